// A check page the user fills in by hand (the protocol header, the inspection, the insulation,
// values measured outside the test set): cell i is the text of the edit ids.Cell(i), stored as
// typed, and a choice cell is a state of two: set exactly when the cell handed in reads "1", shown
// by a check box or by the second of a radio pair, handed back as "1" or "0"; the page
// has no instrument, timer or run of its own. From the first activation on the frame box keeps
// 7 px to the page's sides. A page object the sheet never showed builds its controls at its
// first activation, so that a sibling can work on it, and a page reads a sibling's cells through
// the sheet's page list as they stand in the sibling object. A page passes its dialog family's
// ids and its dialog as data, or builds its dialog itself.
#pragma once

#include "CPP.h"
#include "CheckCells.h"
#include "CheckPage.h"
#include "platform/dialogtemplate.h"

#include <string>
#include <vector>

// A cell of two states: a check box, set while the state is; or a radio pair from nControl
// on, its second button chosen while the state is set.
struct CChoiceCell {
    enum class Shown { checkBox, radioPair };
    int nCell;
    int nControl;
    Shown shown = Shown::checkBox;
};

struct CTypedEntryRule {
    CCheckPageIds ids = CCheckPageIds::FirstLine();
    // The page's dialog; none for a page that builds its own.
    plat::DialogTemplate dialog;
    std::vector<CChoiceCell> choices;
};

class CTypedEntryPage : public CPP, public CCheckCells {
public:
    enum : int { kCapacity = 50 };

    CTypedEntryPage(plat::UINT templateId, const char* title, int nCells, CTypedEntryRule rule);

    plat::BOOL OnSetActive() override;
    // A choice the page never showed goes back as "1" or "0" too.
    void CellsTakenBack() override;
    // Whether choice k of the rule is set.
    bool ChoiceSet(size_t k) const { return m_strCell[size_t(m_choices[k].nCell)] == "1"; }

    // The cells of the sheet's page at `index`; std::invalid_argument without a sheet, with
    // fewer pages or an entry that holds no cells.
    const CCheckCells& SiblingCells(int index) const;

    // Control factories of the templates: a text edit, and one that takes digits only.
    static QWidget* NewTextEdit(QWidget* parent);
    static QWidget* NewDigitsEdit(QWidget* parent);

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void resizeEvent(QResizeEvent* e) override;
    // The page's own set-up at its first activation, before it is laid out.
    virtual void OnFirstActivation() {}
    // The page's own work at every activation, after the first one's layout.
    virtual void OnActivate() {}
    // Cell i and its control.
    void SetCell(int i, const std::string& text);
    // The page's own work of an activation once more, its controls built if the sheet never
    // showed it: before OK takes the cells back, so that they are what the page would show.
    void RedoActivation();

    const CCheckPageIds m_ids;

private:
    bool IsChoice(int cell) const;
    void ExchangeChoice(plat::CDataExchange* pDX, const CChoiceCell& choice);

    plat::DialogTemplate m_dialog;
    std::vector<CChoiceCell> m_choices;
    bool m_bLaidOut = false;
};
