// A page of a property sheet or a wizard: a dialog on its own template that the sheet shows
// under a tab or as a wizard step. The sheet builds every page's template when it starts, runs
// a page's OnInitDialog at its first activation, and asks the page before leaving it.
#pragma once

#include "platform/dialog.h"

namespace plat {

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    // The tab shows the string captionId when given, else the page's own title.
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);

    // The sheet the page was added to (null before AddPage).
    CPropertySheet* GetParentSheet() const { return m_pSheet; }
    QString TabCaption() const;

    // Every activation; FALSE keeps the sheet on the page it was leaving.
    virtual BOOL OnSetActive() { return TRUE; }
    // Before the page is left (another tab, Back, Next, OK): saves and validates its
    // members; FALSE keeps the page.
    virtual BOOL OnKillActive() { return UpdateData(TRUE); }
    // Wizard steps: 0 moves to the next (or previous) page, -1 stays, a template id moves to
    // the page with that template.
    virtual LRESULT OnWizardNext() { return 0; }
    virtual LRESULT OnWizardBack() { return 0; }
    // FALSE keeps the wizard open.
    virtual BOOL OnWizardFinish() { return TRUE; }
    // Cancel asks the active page first; FALSE keeps the sheet open.
    virtual BOOL OnQueryCancel() { return TRUE; }
    // Apply and OK: the sheet calls it for every page that was shown; FALSE keeps it open.
    virtual BOOL OnApply();
    // The sheet ends with OK (after OnApply) or with Cancel, for every page that was shown.
    void OnOK() override {}
    void OnCancel() override {}

    bool WasShown() const { return m_bShown; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class CPropertySheet;

    CPropertySheet* m_pSheet = nullptr;
    UINT m_nCaptionId;
    bool m_bShown = false;
};

}  // namespace plat
