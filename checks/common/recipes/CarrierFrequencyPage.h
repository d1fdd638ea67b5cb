// A carrier board's two generators, one socket pair at a time, on the HF multimeter: the
// operator types each generator's nominal frequency, ticks the pairs, connects the meter to the
// pair the page names and presses "Дальше" when the live level and frequency are steady; the
// readings go into the pair's cells and are judged against the level norm and the nominal. The
// readings shown are those the previous tick requested. Cells: 0, 1 the nominals (Hz), 2, 3 the
// levels (mV), 4, 5 the frequencies (Hz), pair 1 first.
#pragma once

#include "CheckPage.h"
#include "ResultPainter.h"

#include <vector>

struct CCarrierFrequencyRule {
    int nFirstPairBox = 1244;  // pair i's box is this + i
    int nNext = 1166;          // "Дальше"
    int nLiveLevel = 1006;     // mV
    int nLiveFrequency = 1007;  // Hz
    // The prompt with the pair's two socket numbers for its "%i-%i".
    unsigned nPrompt = 32843;
    int nFirstSocket[2] = {3, 6};
    double dLowLevel = 90.0;  // mV, both bounds inside
    double dHighLevel = 130.0;
    double dFrequencyTolerance = 1.0;  // Hz off the nominal, inside
    unsigned nTitle = 145;  // the check's title in the string table
    // The HF multimeter's element of the measurement times its reads ask for.
    int nReadMeter = 2;
    // "Старт" enabled only while a pair is ticked (else it starts nothing).
    bool bStartNeedsPair = true;
};

class CCarrierFrequencyPage : public CCheckPage {
public:
    static constexpr int kCells = 6;

    // `page` names the Start/Stop, spinner and frame ids and the timer; the instruments it
    // switches off hold UM_HFMULT.
    CCarrierFrequencyPage(plat::UINT templateId, CCarrierFrequencyRule rule, CCheckPageRule page, CHostConnection* host);

    // 0 idle, else the pair (1 or 2) measured now.
    int SocketPair() const { return m_nSocketPair; }
    bool NormOk(int cell) const { return m_bNormOk[size_t(cell)] != 0; }

protected:
    // The dialog of both programs on the page's ids.
    void BuildTemplate() override;
    void OnFirstActivation() override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    bool IsPairTicked(int pair) const { return IsDlgButtonChecked(m_carrier.nFirstPairBox + pair - 1) != 0; }
    // Kind 2 the level of the pair (index 0, 1) in mV, kind 4 its frequency in Hz; any other
    // kind judges nothing.
    void CheckNorm(int kind, int pairIndex, double value);
    void OnSocketsChanged();
    void OnNextPair();
    void EnablePair(int pair, bool enable);
    void BeginPair(int pair);
    void Repaint();

    CCarrierFrequencyRule m_carrier;
    std::vector<int> m_bNormOk;
    double m_dLevel = 0.0;    // V
    double m_dCarrier = 0.0;  // Hz
    int m_nSocketPair = 0;
    CResultPainter m_painter;
};
