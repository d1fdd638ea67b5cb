// The first step of the meter and source calibrations: which instrument is calibrated,
// "Вольтметр" (0) or "Амперметр" (1), in a drop-down list. The plug-in gives the template id,
// the list's id and the caption.
#pragma once

#include "CalibrationStep.h"

#include <string>

namespace calibframe {

class CMeterChoiceStep : public CCalibrationStep {
public:
    // The choice is read from and written back to `instrument` on OK.
    CMeterChoiceStep(plat::UINT templateId, int comboId, const std::string& caption, int& instrument,
                     QWidget* parent = nullptr);

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nComboId;
    int& m_nInstrument;
};

}  // namespace calibframe
