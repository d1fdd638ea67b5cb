// The sweep-parameter step of either role (templates 1002 and 1010): start, stop and step in
// kHz within the band the HF generator and the selective voltmeter share, the generator level
// in dBn, and for the receiver the pass band and full scale. The pause and wait it hands back
// are its own; the R edits, time edits and measuring-time lists are shown, never exchanged.
#pragma once

#include "StepDialog.h"

namespace halvorsk {
struct tagSetup;
}

namespace ferrostek {

class CKanalZatuchParams : public measurement::CStepDialog {
public:
    // `receiver`: the selective-voltmeter role's template and checks.
    CKanalZatuchParams(plat::UINT templateId, QWidget* parent, const halvorsk::tagSetup& setup, bool outInfo,
                       bool receiver);

    int m_nRole = 0;
    double m_dR1 = 0.0, m_dR2 = 0.0;
    double m_fMax = 0.0, m_fMin = 0.0;  // kHz
    double m_uMax = 0.0, m_uMin = 0.0;  // dBn
    double m_dFreqStart = 0.0, m_dFreqStop = 0.0, m_dFreqStep = 0.0;  // kHz
    double m_dLevel = 0.0;  // dBn
    double m_dPause = 0.005, m_dWait = 0.02;
    int m_nBand = 0, m_nRange = 0, m_nTimeIndex = 0;

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(measurement::CMeasureSettings& settings, int& mode) const override;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;

    // The level's check, whatever the bounds of the set-up.
    static constexpr double kLevelLow = -15.0, kLevelHigh = 10.0;

protected:
    void BuildTemplate() override;

private:
    void ApplyBounds();
    void ExchangeFrequencies(plat::CDataExchange* pDX);

    const halvorsk::tagSetup& m_setup;
    const bool m_bOutInfo;
    const bool m_bReceiver;
    measurement::CMeasureSettings m_given;  // what the step does not show goes back unchanged
};

}  // namespace ferrostek
