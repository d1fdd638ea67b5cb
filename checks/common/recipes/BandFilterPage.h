// The page of a band filter swept around a start frequency taken from its working band: the
// table of seven rows (two stop-band rows on each side, the band's edges and its centre), the
// working frequencies Fрабн and Fрабв typed in kilohertz, the live values and the graph. The
// sweep's start (the band's centre or Fрабн), its step and span, the stop-band offsets and the
// pass band's limit follow Fрабн by a table of ranges; the start refuses a band outside the
// instrument's or in the wrong order when the rule says so. The input filter and the ПФВЧ-1
// pages of each program pass their rows' labels, norms, cells and ranges.
#pragma once

#include "FilterSweepPage.h"

#include <array>
#include <vector>

// By the working frequency F: the stop-band offsets, the pass band's limit, the sweep's step
// and half span (Hz).
struct CWorkRange {
    double dUpTo = 0.0;  // the range covers F up to this, above the range before it
    double dOffset1 = 0.0, dOffset2 = 0.0;
    const char* passLimit = "";  // dB, as the page shows it
    double dStep = -3000.0, dSpan = 0.0;
};

struct CBandFilterLayout {
    // Where the sweep starts: the working band's centre, or Fрабн.
    enum class Start { bandCentre, workLow };

    std::array<const char*, 7> rowLabels{};
    double dOuterNorm = 0.0;  // dB at least, the outer stop-band rows
    double dInnerNorm = 0.0;  // dB at least, the inner ones
    int nWorkLowCell = 14;    // the cell of Fрабн; Fрабв follows it
    // The cell of the pass band's limit, shown in the static after "<" on the pass band's rows
    // (-1: the page shows its one range's limit).
    int nRippleCell = -1;
    int nRippleStatic = 1136;  // the two after it repeat it on the rows fср and fв
    int nWorkLength = 3;       // characters typed into each working frequency
    Start start = Start::bandCentre;
    // The ranges in ascending order, the first from dLowestF up (both ends inside; from the
    // instrument's lowest HF frequency when bLowestIsHfMin), then the range for any other F.
    std::vector<CWorkRange> ranges;
    CWorkRange otherwise{};
    double dLowestF = 32000.0;
    bool bLowestIsHfMin = false;
    double dGraphMargin = 0.0;  // Hz beyond the sweep on each side of the graph
    // Fрабн and Fрабв taken from the header's band at each opening.
    bool bWorkBandFromHeader = false;
    // At the first activation: the stored characteristic drawn when no cell is left unfilled;
    // a result of text that is no number judged as 0.
    bool bRedrawStored = false;
    bool bStoredTextIsZero = false;
};

// The input filter Фвх: the sweep of ±15 kHz around the working band's centre in 3 kHz steps,
// the stop-band points 100 and 208 kHz beyond the edges, at most 10 dB in the pass band.
CBandFilterLayout InputFilterLayout();
// The ПФВЧ-1 filter: the sweep around Fрабн, with its span, step, stop-band offsets and pass
// band's limit (cell 14, shown in `rippleStatic`) by Fрабн's range; the working band in cells 15
// and 16.
CBandFilterLayout HfBandFilterLayout(int rippleStatic);

class CBandFilterPage : public CFilterSweepPage {
public:
    enum : int { IDC_WORK_LOW = 1014, IDC_WORK_HIGH = 1018 };

    CBandFilterPage(plat::UINT templateId, int nCells, CFilterSweepRule rule, CBandFilterLayout layout,
                    CCheckPageRule page, CHostConnection* host);

    // The working band's edges typed, Hz.
    double WorkLow() const;
    double WorkHigh() const;
    // The band's values for the Fрабн typed: at every change and every start.
    void OnChangeWorkFrequency();
    const CFilterBand& WorkBand() const { return m_workBand; }

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    bool StartConditionsHold() override;
    CFilterBand Band() override;
    void GraphRange(double& xMin, double& xMax, double& marker) override;
    int Norm(int cell, double value) const override;
    std::vector<int> ResultCells() const override;
    std::vector<int> SetupControls() const override { return {IDC_WORK_LOW, IDC_WORK_HIGH}; }

private:
    const CWorkRange& RangeOf(double f) const;
    // The pass band's limit of attenuation, dB at most.
    double PassLimit() const;
    // The ripple limit of its cell on the rows fср and fв too.
    void ShowRipple();
    void TakeWorkBandFromHeader();

    const CBandFilterLayout m_layout;
    CFilterBand m_workBand;
};
