// The dialog base of the plug-ins, the instrument windows, the host and the check programs:
// data exchange is never re-entered, leaving an edit validates the fields, Cancel and the
// close box validate first, and Ctrl+Shift key presses also go to a chosen window.
#pragma once

#include "platform/dialog.h"

namespace halvorsk {

class CDialogM : public plat::CDialog {
public:
    explicit CDialogM(plat::UINT templateId = 2000, QWidget* parent = nullptr);

    plat::Window* m_pKeyWnd = nullptr;

    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    // Cancel and the close box end the dialog only while its fields are valid.
    void OnCancel() override;

    // The range check of a typed number, the bounds in either order: outside them the user is
    // told the range (string 61715), control `id` keeps the focus and the exchange fails.
    static void DDV_MinMaxDouble(plat::CDataExchange* pDX, int id, double& value, double a, double b);

protected:
    // The close box: the same rule as Cancel, then the dialog's own Cancel.
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace halvorsk
