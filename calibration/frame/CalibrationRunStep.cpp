// Saving from the run step and the question on leaving it.
#include "CalibrationRunStep.h"

namespace calibframe {

// Hands the save button to the shared saver, which must outlive this dialog, and lets the saver
// ask its question before the base class's OnOK or OnCancel runs.
CCalibrationRunStep::CCalibrationRunStep(plat::UINT templateId, int backId, int saveId, CCoefficientSaver& saver,
                                         QWidget* parent)
    : CCalibrationStep(templateId, backId, parent), m_saver(saver), m_nSaveId(saveId)
{
}

plat::BOOL CCalibrationRunStep::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && int(plat::LOWORD(wParam)) == m_nSaveId) {
        m_saver.Save();
        return plat::TRUE;
    }
    return CCalibrationStep::OnCommand(wParam, lParam);
}

void CCalibrationRunStep::OnOK()
{
    // With the rule off, Enter arrives with m_bBack at 0 and is dropped here, while the back
    // button has set it to 1 and passes.
    if (m_saver.AsksOnOk())
        m_saver.AskWhenUnsaved();
    else if (!m_bBack)
        return;
    CCalibrationStep::OnOK();
}

void CCalibrationRunStep::OnCancel()
{
    m_saver.AskWhenUnsaved();
    CCalibrationStep::OnCancel();
}

}  // namespace calibframe
