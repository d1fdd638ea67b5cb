// The parameter step (template 1002): the level sweep (start, stop, step) in volts, or in dBn
// when the instrument shows output information, the generator frequency in kHz, the selective
// voltmeter's pass band (pair 0 only) and the measuring time. On opening it bounds what it was
// given by the pair: the generator's band narrowed by the meter's, the generator's level ceiling.
#pragma once

#include "StepDialog.h"
#include "SweepStepDialog.h"

namespace lumbrecht {

class CAmplitudestep2 : public measurement::CStepDialog {
public:
    CAmplitudestep2(QWidget* parent, const measurement::StepEnvironment& env);

    int m_nPair = 0;
    double m_dLevelStart = 0.0;
    double m_dLevelStop = 0.0;
    double m_dLevelStep = 0.0;
    double m_dFreq = 0.0;  // kHz
    int m_nBand = 0;
    int m_nTimeIndex = 0;
    // Bounds: the frequency in kHz, the level in the step's unit and its least step.
    double m_fMin = 0.0;
    double m_fMax = 0.0;
    double m_uMin = 0.0;
    double m_uMax = 0.0;
    double m_uStepMin = 0.0;

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(measurement::CMeasureSettings& settings, int& mode) const override;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;

private:
    void ApplyBounds();
    void ShowUnits();

    const measurement::StepEnvironment m_env;
};

}  // namespace lumbrecht
