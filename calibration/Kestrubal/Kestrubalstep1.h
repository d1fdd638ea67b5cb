// Step 1 of the automatic calibration (dialog 1200): the sixteen limits in four columns with
// their column toggles, and the port controls, which do nothing. OK and "Назад" both build the
// mask of the chosen limits.
#pragma once

#include "CalibrationStep.h"

#include <cstdint>

namespace kestrubal {

class CKestrubalstep1 : public calibframe::CCalibrationStep {
public:
    explicit CKestrubalstep1(QWidget* parent = nullptr);

    int m_nLimit = 0;
    int m_nBand = 1;
    int m_nMode = 1;
    int m_bLimit[20];  // 0..15 the limits, 16..19 the column toggles
    uint32_t m_nLimitMask = 0x7FFFFFFF;  // bit n (from 1) for limit n

    // The limit and the voltmeter (1 selective, 2 wide-band) the run gets for bit n (1..16).
    static int LimitOfBit(int bit);
    static int ModeOfBit(int bit);

    void OnColumnToggle(int column);
    void OnOK() override;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
};

}  // namespace kestrubal
