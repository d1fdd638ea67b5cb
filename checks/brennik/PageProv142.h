// The receiver's pass band (dialog 217): the HF generator at 1 V sweeps 3 kHz above and below the
// receiving frequency f0 in steps of 150 Hz, up from f0 first, then down from it; the HF
// multimeter's reading at every second tick is drawn; the stop finds the edges where the reading
// fell to 0.7 of its value at f0, the band's width and its centre, with the width's norm.
#pragma once

#include "CheckPage.h"
#include "GraphWnd.h"
#include "SweptCharacteristic.h"

#include <string>

namespace brennik {

class CPageProv142 : public CCheckPage {
public:
    enum : int { IDD = 217, IDC_LEVEL = 1183, IDC_FREQ = 1187 };

    explicit CPageProv142(CHostConnection* host);

    // Cell 0 read again as f0, brought into the generator's band; a change resets the results.
    void OnKillFocusFrequency() override;

    double m_dValue0 = -9999.0;  // the reading at f0 (-9999: none yet)
    graph::CGraphWnd m_graph;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;
    void SetCurrentPoint(int) override {}

private:
    long Code() const;
    double CentreHz() const;
    void ShowGeneratorSetting();
    // The reading drawn; false while it is retried or when a stop came meanwhile.
    bool TakeReading();
    // The next frequency sent; false when the sweep ended or a stop came meanwhile.
    bool StepFrequency();
    // Whether the sweep left the generator's band; the user is told so and the page stops.
    bool LeftBand();
    // The edges found, and with both the band's width and centre.
    void WriteBand();
    // The sweep's reach each way and the width's norm, as every start and band show them.
    void WriteSweepAndNorm();

    CSweptCharacteristic m_sweep;
    double m_dLevel = 1.0;
    int m_nFailures = 0;
    bool m_bSweep = false;
    bool m_bSkipTick = false;
    std::string m_strLevel;
    std::string m_strFreq;
};

}  // namespace brennik
