// The verification step of the automatic calibration (dialog 1209): the forty verification
// points in four groups with their group toggles, the reply check of the calibrator, and the
// port controls, which do nothing. OK ("Старт") and "Назад" both build the groups' masks.
#pragma once

#include "CalibrationStep.h"
#include "VerificationPoint.h"

#include <cstdint>

namespace kestrubal {

class CKestrubalstep5 : public calibframe::CCalibrationStep {
public:
    explicit CKestrubalstep5(QWidget* parent = nullptr);

    int m_nLimit = 0;
    int m_nBand = 1;
    int m_nMode = 1;
    int m_bPoint[50];  // 0..39 the points; the rest unused
    int m_bGroup[kVerificationGroups];
    int m_bCheckReply = 1;  // "Контроль ответа калибратора вкл"
    uint32_t m_nPointMask[kVerificationGroups];  // bit j (from 1) for the group's j-th point

    void OnGroupToggle(int group);
    void OnOK() override;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
};

}  // namespace kestrubal
