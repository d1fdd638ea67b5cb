// Step 2 (dialog 1201): the connection scheme that fits the mode, the limit and the model.
#pragma once

#include "CalibrationStep.h"
#include "tagSetup.h"

namespace ubrennol {

class CUbrennolstep2 : public calibframe::CCalibrationStep {
public:
    CUbrennolstep2(int limit, int mode, const halvorsk::tagSetup& setup, QWidget* parent = nullptr);

    int m_nLimit;
    int m_nMode;
    // 1005 .. 1008.
    unsigned PictureId() const;

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;

private:
    const halvorsk::tagSetup& m_setup;
};

}  // namespace ubrennol
