// Check 140's page: the receiver's sensitivity characteristic and input resistance. The HF
// generator's level rises from 1.3 V at f0 while the LF multimeter reads the receiver's output
// current and the HF multimeter its input voltage; where the current falls by a tenth the sweep
// goes back 1.5 steps and takes 5 mV steps, five readings each (the mean of the middle three),
// to half a step past the fall, then 0.05 V steps to a bound and 0.5 V steps without current.
// Whenever the input is above 0.6 V the selective voltmeter gives Zвх = U·75/Uо. At the stop:
// the knee (the sensitivity Uч), the blocking point (Uз) and K = Uз/Uч.
// Cells: 0 and 1 the first point, 2 Uч, 3 Uо, 4 Uз, 5 Zвх's verdict, 6 and 7 the last point,
// 8 K, 9 and 10 the verdicts of Uч and K, 11 Zвх, 12 Uвх, 13 f0; the first, knee, last and
// blocking points' pairs in 14 to 21.
#pragma once

#include "CurvePage.h"
#include "SweepRefinement.h"

#include <array>

namespace wistrop {

class CPageProv101 : public CCurvePage {
public:
    enum : int { IDD = 285 };
    static constexpr int kCells = 150;
    enum : int { IDC_LEVEL = 1050, IDC_VOLTAGE = 1061, IDC_CURRENT = 1062 };

    explicit CPageProv101(CHostConnection* host);

    double Level() const { return m_sweep.Position(); }
    double Bound() const { return m_dBound; }
    const CSweepRefinement& Sweep() const { return m_sweep; }

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnTick() override;
    void OnStopRun() override;

private:
    // Five readings at one fine level: false until the fifth, then the mean of the middle three.
    struct Samples {
        std::array<double, 5> values{};
        int count = 0;
        bool Add(double& value);
    };

    // The output current (or none past the bound); false when the tick ends here.
    bool ReadCurrent(double& current);
    bool ReadInput(double& volts);
    // The current's turn of the sweep and the fine section's means; false when the tick ends.
    bool FollowCurrent(double volts, double current);
    // Zвх whenever the input is above 0.6 V; false when the tick ends.
    bool MeasureInputResistance(double volts);
    void SetLevel();
    void NextLevel();
    // The characteristic points of the graph's curve and K.
    void Evaluate();
    void WritePoint(int cell, double u, double i);

    CSweepRefinement m_sweep;
    double m_dFreq0 = 0.0;
    double m_dBound = 10.0;
    double m_dSelV = -99999.0;
    bool m_bReadOk = true;
    Samples m_samplesU, m_samplesI;
};

}  // namespace wistrop
