// The property sheet of a check: the caption of its check, the scheme page first (with the
// picture of the instrument model in use, read once when the sheet is built) and the check
// pages of its row, tabs or not; a sizing border without minimise, maximise or restore; the tab
// control 7 pixels inside the edges and Help, Cancel and OK in the bottom right-hand corner,
// 7 pixels apart and from the edges; the active page filling the tab control whatever the size
// and the tab; and the check's help for every help request of its pages.
#pragma once

#include "CheckTable.h"
#include "SheetButtons.h"
#include "platform/propertysheet.h"

#include <memory>
#include <vector>

namespace plat {
class Window;
}
class CPageProvShema;

class CCheckSheet : public plat::CPropertySheet, public CSheetButtons {
public:
    enum : int { kMargin = 7 };

    // parentFrame: the program's main frame, also the sheet's parent window; newModel: the
    // instrument is the newer wide-band model; context: the host and the protocol's view every
    // page is made on (it must outlive the sheet), each with its row's page index.
    CCheckSheet(const CSheetRow& row, const CSchemeLayout& scheme, plat::Window* parentFrame, bool newModel,
                const CPageContext& context);
    ~CCheckSheet() override;

    // The main frame, the sheet's parent window and so the frame its pages work with; null for
    // a sheet built without a parent.
    plat::Window* const m_pParentFrame;

    // Every page in member order, the scheme first: tabs and pages that are none.
    const std::vector<std::unique_ptr<plat::CPropertyPage>>& Pages() const { return m_pages; }
    CPageProvShema* SchemePage() const { return m_pScheme; }
    // Whether the page takes cells of the check (the scheme holds none, a row may say none).
    bool TakesCells(const plat::CPropertyPage* page) const;
    // Whether the page is given its cells when the sheet opens (else it only gives them back).
    bool FilledAtStart(const plat::CPropertyPage* page) const;
    // The context the help of the active page opens.
    plat::DWORD HelpContext() const;
    void OnCommandHelp() override;
    // Where the active page lies: the display area of the tab control, in client coordinates.
    plat::CRect PageArea() const;
    // OK, Cancel and Help, and the sheet's closing, allowed or refused (while a page's worker
    // runs).
    void EnableSheetButtons(bool enable) override;
    bool AreSheetButtonsEnabled() const { return m_bButtonsEnabled; }
    void OnOK() override;
    void OnCancel() override;

protected:
    bool EnsureBuilt() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void AddPages(const CSchemeLayout& scheme, bool newModel, const CPageContext& context);
    void LayOut();
    const plat::CPropertyPage* FirstCheckPage() const;

    const CSheetRow& m_row;
    std::vector<std::unique_ptr<plat::CPropertyPage>> m_pages;
    std::vector<const plat::CPropertyPage*> m_unfilled;
    std::vector<const plat::CPropertyPage*> m_givingBackOnly;
    CPageProvShema* m_pScheme = nullptr;
    bool m_bLaidOut = false;
    bool m_bButtonsEnabled = true;
};
