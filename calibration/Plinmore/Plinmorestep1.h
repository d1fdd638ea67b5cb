// Step 1: which meter is calibrated, the voltmeter or the ammeter.
#pragma once

#include "CalibrationStep.h"

namespace plinmore {

class CPlinmorestep1 : public calibframe::CCalibrationStep {
public:
    // The choice is read from and written back to `instrument` on OK.
    CPlinmorestep1(int& instrument, QWidget* parent = nullptr);

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int& m_nInstrument;
};

}  // namespace plinmore
