// A ПВЗУ panel's line filter swept around its frequency F: the HF generator at a fixed level
// feeds the filter, the HF multimeter reads its output U1 and the attenuation is
// 20·lg(U2 / 2U1) + 10·lg(R2 / R1) with U2 the generator's level. The sweep goes by W / 10,
// W the band's norm: from F − reach·W up to F + reach·W, measuring F itself on the way, or from F
// up past F + reach·W and then from F down past F − reach·W; a reading is taken every few ticks,
// after the generator has settled. W follows F, by fractions of it or by the filter's variant.
// The stop finds where the attenuation rose 3 dB above its value at F.
#pragma once

#include "BandEdgeSearch.h"
#include "LineFilterPage.h"
#include "SweptCharacteristic.h"
#include "platform/dialogtemplate.h"

#include <optional>
#include <vector>

struct CLineFilterSweepRule {
    enum class Order { throughCentre, upThenDown };

    plat::UINT nDialog = 0;
    const char* title = "";
    plat::DialogTemplate dialog;
    CFirstLinePageRule page;
    // The cells of the protocol the page keeps.
    int nCells = 100;
    // F of a protocol that never held one (its cell 0 "T1") from this field of the header
    // (none: it is typed).
    std::optional<CHeaderField> freshFrequency = CHeaderField::receive;
    // The texts: the generator's level and frequency, U2 (the level), R1, the attenuation; the
    // hidden edit of R2 and the graph's placeholder.
    int nLevelText = 0, nFrequencyText = 0, nU2Text = 0, nR1Text = 0, nAttenuationText = 0;
    int nR2Edit = 0, nGraph = 0;
    // The band of the range row (Hz) and the norm of the width: lower and upper fractions of F,
    // each at least dNormLeast (Hz); the upper one is W.
    double dBandLow = 36000.0, dBandHigh = 60000.0;
    double dNormLowFraction = 0.035, dNormHighFraction = 0.045, dNormLeast = 3500.0;
    double dR1 = 75.0, dR2 = 75.0;
    // The variants by F in the order of their bands: the first whose band's top is not below F
    // is the range row and gives the norm and R1, in place of the fields above (the last one
    // above them all).
    std::vector<CLineFilterVariant> variants;
    double dLevel = 10.0;  // V
    // The HF multimeter's voltage range set at the start (0: as it stands).
    int nVoltageRange = 0;
    // The sweep reaches reach·W on either side of F by W / nSteps, in that order; the graph
    // shows graphReach·W on either side.
    Order order = Order::throughCentre;
    double dReach = 1.35;
    int nSteps = 10;
    double dGraphReach = 1.35;
    // Ticks passed over before each reading; they read the multimeter too, the reading unused
    // (false: they read nothing).
    int nSettleTicks = 3;
    bool bReadWhileSettling = true;
    // The attenuation at F.
    int nCentreCell = 7;
    // An edge found without the other is written (false: only a band with both).
    bool bLoneEdge = false;
    CSweptCurveRule curve;
};

class CLineFilterSweepPage : public CLineFilterPage {
public:
    CLineFilterSweepPage(CLineFilterSweepRule rule, CHostConnection* host);

    void OnKillFocusFrequency() override;
    // The band's norm W, Hz.
    double Width() const;
    // The source resistance of the filter at F, Ω.
    double R1() const;

    int m_bStepping = 0;
    int m_nSettle = 0;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void ShowNormText();
    void ClearGraph();
    // The tick passed over while the generator settles; false then.
    bool Settled();
    void StoreReading();
    // The sweep at its first frequency, and the next one; false when the sweep is over.
    void StartSweep();
    bool NextFrequency();
    // The next frequency set; false when the sweep ended.
    bool StepFrequency();
    void WriteBand();
    void SendFrequency();
    CBandRange Range() const;
    const CLineFilterVariant* Variant() const;
    bool TunesSelectiveVoltmeter() const;

    const CLineFilterSweepRule m_filter;
};
