// Rastigon: the calibration of the HF multimeter against the operator's reference source at
// 400 kHz. The wizard chooses the meter (step 1), shows the connection scheme (step 2) and runs
// the ranges point by point (step 3), storing each raw reading as a calibration point of the
// host's HF multimeter record.
#pragma once

#include "CalibrationMain.h"

namespace rastigon {

class CRastigon : public calibframe::CCalibrationMain {
public:
    // 0 voltmeter, 1 ammeter.
    int m_nInstrument = 0;

protected:
    void RunWizard() override;
};

}  // namespace rastigon
