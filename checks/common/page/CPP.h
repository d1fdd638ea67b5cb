// The base of the check pages: its data exchange never runs inside its own, so what an exchange
// does to the controls cannot save half-written fields; the fields are saved whenever an edit
// loses the focus and when the page is cancelled or closed, and a field the page refuses gets
// the member's value back (a Cancel closes the sheet all the same); help requests (the Help command, F1, WM_HELP) go to the sheet,
// which knows the check's help.
#pragma once

#include "platform/propertysheet.h"

class CPP : public plat::CPropertyPage {
public:
    explicit CPP(plat::UINT templateId);

    // FALSE without doing anything while the page's own data exchange runs; otherwise the
    // exchange and its result.
    plat::BOOL UpdateDataGuarded(plat::BOOL save);
    plat::BOOL UpdateData(plat::BOOL saveAndValidate = plat::TRUE) override;
    bool IsExchanging() const { return m_bExchanging; }

    // An edit's lost focus saves the fields; a refused field shows the members again and the
    // command goes no further. The help command goes to the sheet. What passes reaches
    // OnPageCommand.
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    // The page's own commands and notifications.
    virtual plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) { return plat::FALSE; }

    // Cancel and close save the fields first; a refused field gets its member back, and keeps
    // the page open on a close, never on a Cancel.
    plat::BOOL OnQueryCancel() override;
    void OnCancel() override;
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Lays the page's frame box (control `frameId`, when the page has one) 7 px inside its sides.
    void FitFrameBox(int frameId);

private:
    // Saves the fields, or puts the members back when the page refuses them.
    bool SaveOrRestore();
    void RelayHelpToSheet();

    bool m_bExchanging = false;
};
