// CDlgSorry: "Назад" sends IDOK to the dialog itself.
#include "DlgSorry.h"

#include "StepIds.h"
#include "StepTemplate.h"
#include "platform/ui.h"

namespace measurement {

namespace {

using plat::DialogControl;

// The button's IDC_BACK is the id OnCommand waits for, so the two have to stay the same.
const plat::DialogTemplate kTemplate{187, 71, {
    {DialogControl::label, plat::IDC_STATIC, {20, 16, 150, 10}, "Эта ветвь еще не реализована",
     "This branch is not implemented yet", plat::SS_CENTER},
    {DialogControl::button, IDC_BACK, {68, 44, 50, 14}, "Назад", "Back"},
}};

}  // namespace

// The template id is passed twice: the second one serves as the help context.
CDlgSorry::CDlgSorry(plat::UINT templateId, QWidget* parent) : CStepDialog(templateId, parent, templateId) {}

void CDlgSorry::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kTemplate);
    setWindowTitle(TemplateText("Извините", "Sorry"));
}

plat::BOOL CDlgSorry::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::LOWORD(wParam) == IDC_BACK && plat::HIWORD(wParam) == plat::BN_CLICKED) {
        // The click is turned into IDOK and reported as handled, so the base class doesn't see
        // IDC_BACK itself. Other commands, and other notifications of this button, go on to it.
        SendCommand(plat::IDOK);
        return plat::TRUE;
    }
    return CStepDialog::OnCommand(wParam, lParam);
}

}  // namespace measurement
