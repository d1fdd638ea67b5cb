// The step dialogs' shared commands and caption.
#include "StepDialog.h"

#include "StepIds.h"
#include "platform/help.h"
#include "platform/htmlview.h"
#include "platform/ui.h"

namespace measurement {

CStepDialog::CStepDialog(plat::UINT templateId, QWidget* parent, plat::UINT helpContext)
    : halvorsk::CDialogM(templateId, parent)
{
    m_nIDHelp = helpContext;
}

plat::BOOL CStepDialog::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        switch (plat::LOWORD(wParam)) {
        case IDC_BACK:
            if (!m_bBackThroughOK) {
                EndDialog(IDBACK);
                return plat::TRUE;
            }
            m_bBack = 1;
            OnOK();
            return plat::TRUE;
        case plat::IDHELP:
            ShowDialogHelp(*this);
            return plat::TRUE;
        }
    }
    return halvorsk::CDialogM::OnCommand(wParam, lParam);
}

void CStepDialog::FormatCaption()
{
    if (m_nStep != 0)
        setWindowTitle(windowTitle().replace(QStringLiteral("%d"), QString::number(m_nStep)));
}

void ShowDialogHelp(plat::CDialog& dialog)
{
    plat::HtmlHelp(&dialog, dialog.m_nIDHelp, plat::HH_HELP_CONTEXT);
    // The help window belongs to the asking dialog, so that the dialog's modal loop leaves it
    // usable; it closes with the dialog.
    plat::HtmlView* view = plat::HelpView();
    QWidget* window = view ? view->window() : nullptr;
    if (window && window->parentWidget() != &dialog) {
        window->setParent(&dialog, window->windowFlags() | Qt::Window);
        window->show();
    }
}

}  // namespace measurement
