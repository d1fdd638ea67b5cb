// Step 0 of the automatic calibration (dialog 1208): calibration or verification.
#pragma once

#include "CalibrationStep.h"

namespace kestrubal {

class CKestrubalstep0 : public calibframe::CCalibrationStep {
public:
    explicit CKestrubalstep0(QWidget* parent = nullptr);

    int m_nChoice = 0;  // 0 "Калибровка ", 1 the verification, -1 none
    int m_nBand = 1;
    int m_nMode = 1;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
};

}  // namespace kestrubal
