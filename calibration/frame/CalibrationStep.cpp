// The step number in the caption, the back move and the help of a calibration step.
#include "CalibrationStep.h"

#include "platform/help.h"

namespace calibframe {

// Completes the caption when the dialog opens and catches back and help clicks before CDialogM
// sees them; other commands go on to it.
CCalibrationStep::CCalibrationStep(plat::UINT templateId, int backId, QWidget* parent)
    : halvorsk::CDialogM(templateId, parent), m_nBackId(backId)
{
}

plat::BOOL CCalibrationStep::OnInitDialog()
{
    halvorsk::CDialogM::OnInitDialog();
    // A dialog run a second time must not start with the flag of its last back move.
    m_bBack = 0;
    if (m_nStep != 0)
        setWindowTitle(windowTitle().replace("%d", QString::number(m_nStep)));
    return plat::TRUE;
}

plat::BOOL CCalibrationStep::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        const int id = int(plat::LOWORD(wParam));
        if (m_nBackId != 0 && id == m_nBackId) {
            // The flag must be set before OnOK: the virtual call may land in a derived step that
            // reads it, as CCalibrationRunStep does to tell back from Enter.
            m_bBack = 1;
            OnOK();
            return plat::TRUE;
        }
        if (id == plat::IDHELP) {
            OpenDialogHelp(*this);
            return plat::TRUE;
        }
    }
    return halvorsk::CDialogM::OnCommand(wParam, lParam);
}

void OpenDialogHelp(const plat::CDialog& dialog)
{
    plat::WinHelp(0x20000 + dialog.m_nIDHelp, plat::HELP_CONTEXT);
}

}  // namespace calibframe
