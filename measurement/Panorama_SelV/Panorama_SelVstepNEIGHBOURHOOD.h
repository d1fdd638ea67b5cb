// The neighbourhood step of the panorama (template 1106): a sweep of the given width around a
// centre frequency, kHz, with its pass band (the code, as the list's line), pause and waiting
// time; the full scale is carried. "Дальше" follows the span check whenever a frequency field
// is left. The auto step builds on its members.
#pragma once

#include "PanoramaStep.h"

namespace zintobar {

class CPanorama_SelVstepNEIGHBOURHOOD : public CPanoramaStep {
public:
    explicit CPanorama_SelVstepNEIGHBOURHOOD(QWidget* parent);

    int m_nPair = 0;
    double m_dFreqStart = 0.0;  // the centre
    double m_dFreqStop = 0.0;   // the width
    double m_dFreqStep = 0.0;
    int m_nBand = 0;   // the pass-band code
    int m_nRange = 0;  // carried
    double m_dPause = 0.0;
    double m_dWait = 0.0;

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(measurement::CMeasureSettings& settings, int& mode) const override;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    CPanorama_SelVstepNEIGHBOURHOOD(plat::UINT templateId, QWidget* parent);
    void BuildTemplate() override;
    // Whether leaving a frequency field runs the span check.
    virtual bool SpanChecked() const { return true; }
    void ExchangeFrequencies(plat::CDataExchange* pDX, int first, int second);
    void ExchangeBandAndTimes(plat::CDataExchange* pDX);

private:
    void OnSpanCheck();
};

}  // namespace zintobar
