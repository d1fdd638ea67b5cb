// Step 1 (dialog 1200): the limit and the mode of the calibration. The limits below 10 % of a
// range and the prefilter limits are calibrated by hand only; the 100 В limit from the own
// generator warns of its three stages, the zero calibration of the shorted, grounded input.
#pragma once

#include "CalibrationStep.h"
#include "tagSetup.h"

namespace ubrennol {

class CUbrennolstep1 : public calibframe::CCalibrationStep {
public:
    // The values are read from and written back to the wizard's on OK.
    CUbrennolstep1(int& limit, int& band, int& mode, const halvorsk::tagSetup& setup, QWidget* parent = nullptr);

    int m_nLimit = 0;
    int m_nBand = 0;
    int m_nMode = 0;

    // The mode radios and the warnings by the limit and the mode.
    void OnAutoHand();

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnOK() override;

private:
    void DeleteLimits(int from, int count);
    void ColourWarnings();

    int& m_nWizardLimit;
    int& m_nWizardBand;
    int& m_nWizardMode;
    const halvorsk::tagSetup& m_setup;
};

}  // namespace ubrennol
