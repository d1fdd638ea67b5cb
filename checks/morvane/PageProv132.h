// The line filter's attenuation characteristic (check 143, dialog 185): the HF generator at 5 V
// sweeps around the transmission frequency F, the HF multimeter reads the filter's input U1 and
// the selective voltmeter, retuned at every point, its output U2; the attenuation is
// 20·lg(U2 / 2U1) − 10·lg(R1 / R2). One button sweeps one way (F first as the reference, then
// F − 0.7·W up to F + 0.7·W), the other both ways (F up past F + 0.7·W, then down past
// F − 0.7·W); the stop finds where the attenuation rose 3 dB above its value at F.
#pragma once

#include "LineFilterPage.h"

namespace morvane {

class CPageProv132 : public CLineFilterPage {
public:
    enum : int {
        IDD = 185,
        IDC_ONE_WAY = 1059,
        IDC_TWO_WAY = 1061,
        IDC_LEVEL = 1070,
        IDC_U2 = 1071,
        IDC_FREQ_KHZ = 1073,
        IDC_R1 = 1075,
        IDC_ATTEN = 1076,
        IDC_R2 = 1017,
        IDC_GRAPH = 1134,
    };
    static constexpr int kR2Cell = 99;

    explicit CPageProv132(CHostConnection* host);

    void OnKillFocusFrequency() override;
    // The range row's norm high, Hz: the sweep's width.
    double Width() const;

    int m_nPhase = 0;
    int m_bStepping = 1;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void ShowRangeTexts();
    void TakeR2();
    void ClearGraph();
    // Both readings taken and both meters' ranges kept; false when the tick ends.
    bool TakeReadings();
    bool RangesKept();
    void StoreReading();
    // The next frequency set; false when the sweep ended.
    bool StepFrequency();
    // The two-way sweep's turn past F + 0.7·W; false when it has ended past F − 0.7·W.
    bool TurnOrEnd();
    void SendFrequency();
    void ShowResults();

    const CLineFilterVariant* m_pVariant = nullptr;
    double m_dR1 = 112.3;
    bool m_bTwoWay = false;
};

}  // namespace morvane
