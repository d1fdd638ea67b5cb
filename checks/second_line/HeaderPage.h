// The base of the pages typed by hand, the protocol header's (check 132), the inspection's and
// the insulation's (checks 133 and 134): cell i in control 1000 + i, the frame
// box kept 7 px inside the page, and a sibling's cells read through the sheet's page list as
// they stand in the sibling object, whether or not its window was ever made. The pages touch
// no instrument.
#pragma once

#include "CPP.h"
#include "CheckCells.h"
#include "platform/dialogtemplate.h"

#include <string>

class CHeaderPage : public CPP, public CCheckCells {
public:
    enum : int { IDC_FRAME = 991, IDC_FIRST_CELL = 1000, IDC_DEFAULTS = 1222 };
    enum : int { kCapacity = 50 };
    // The sheet's page list: "Лист 2" and "Лист 3".
    enum : int { kSheet2 = 1, kSheet3 = 2 };

    CHeaderPage(plat::UINT templateId, const char* caption, int nCells);

    plat::BOOL OnSetActive() override;

    // The cells of the sheet's page at `index`; std::invalid_argument without a sheet, with
    // fewer pages or an empty entry.
    const CCheckCells& SiblingCells(int index) const;

    // Control factories of the templates.
    static QWidget* NewTextEdit(QWidget* parent);
    static QWidget* NewDigitsEdit(QWidget* parent);

protected:
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void resizeEvent(QResizeEvent* e) override;
    // The page's own work at every activation, after the first one's layout.
    virtual void OnActivate() {}
    // Cell i and its control.
    void SetCell(int i, const std::string& text);

private:
    bool m_bLaidOut = false;
};
