// The run step of a calibration wizard: "Сохранить" saves through the plug-in's saver, and
// leaving asks the question about coefficients the run changed and nobody saved: "Выход" (Esc,
// the close box) always, "Назад" and Enter too when the plug-in's rules ask on OK. Without that
// rule Enter never ends the run step; only "Назад" goes through OK.
#pragma once

#include "CalibrationStep.h"
#include "CoefficientSaver.h"

namespace calibframe {

class CCalibrationRunStep : public CCalibrationStep {
public:
    CCalibrationRunStep(plat::UINT templateId, int backId, int saveId, CCoefficientSaver& saver,
                        QWidget* parent = nullptr);

protected:
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

    CCoefficientSaver& m_saver;

private:
    int m_nSaveId;
};

}  // namespace calibframe
