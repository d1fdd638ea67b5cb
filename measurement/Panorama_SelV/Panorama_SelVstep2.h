// The sweep step of the panorama (template 1102), the first dialog the user sees: start, stop
// and step in kHz within the selective voltmeter's band, the measuring time, the full scale,
// the pass band and the level unit. The full-scale list follows the unit, the pass bands offered
// follow the start frequency. The wizard keeps codes; this step shows list lines (pass band:
// line = 3 - code; full scale: line = code - 1, "Авто" the last line on the newer model).
#pragma once

#include "PanoramaStep.h"

namespace halvorsk {
struct tagSetup;
}

namespace zintobar {

class CPanorama_SelVstep2 : public CPanoramaStep {
public:
    CPanorama_SelVstep2(QWidget* parent, const halvorsk::tagSetup& setup);

    int m_nPair = 0;
    double m_dFreqStart = 0.0;
    double m_dFreqStop = 0.0;
    double m_dFreqStep = 0.0;
    double m_dPause = 0.0;
    double m_dWait = 0.0;
    int m_nBand = 0;   // line of list 1247
    int m_nRange = 0;  // line of list 1249
    int m_nTimeIndex = 0;
    double m_fMax = 0.0;
    double m_fMin = 0.0;
    int m_nUnit = 0;

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(measurement::CMeasureSettings& settings, int& mode) const override;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

    // The selective voltmeter's band (from 5 kHz with "100 В" or "Авто" on the newer model)
    // holds start and stop; the pass bands follow the start.
    void SetMinMaxF();
    // The full-scale list refilled in the unit chosen.
    void OnCbnKillfocusOutInfo();
    // Leaving the full-scale list or the start field.
    void OnCbnKillfocusPredelU();

protected:
    void BuildTemplate() override;

private:
    void SetBandLines(double start);

    const halvorsk::tagSetup& m_setup;
};

}  // namespace zintobar
