// The page of a filter whose band is swept around the centre of the working band: the table of
// seven rows (two stop-band rows on each side, the band's edges and its centre), the working
// frequencies Fрабн and Fрабв typed in kilohertz, the live values and the graph. The input filter
// and the ПФВЧ-1 pages pass their rows' labels, norms and cells.
#pragma once

#include "FilterSweepPage.h"

#include <array>

struct CBandFilterLayout {
    std::array<const char*, 7> rowLabels;
    double dOuterNorm;  // dB at least, the outer stop-band rows
    double dInnerNorm;  // dB at least, the inner ones
    int nLowCell;       // the cell of Fрабн; Fрабв follows it
    bool bRippleCell;   // cell 14 is the pass band's limit shown in static 1136
};

class CBandFilterPage : public CFilterSweepPage {
public:
    // The ripple limit's static; the two after it repeat it on the rows fср and fв.
    enum : int { IDC_WORK_LOW = 1014, IDC_WORK_HIGH = 1018, IDC_RIPPLE = 1136 };

    CBandFilterPage(plat::UINT templateId, int nCells, CFilterSweepRule rule, CBandFilterLayout layout,
                    CHostConnection* host);

    // The working band's edges typed, Hz.
    double WorkLow() const;
    double WorkHigh() const;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    int Norm(int cell, double value) const override;
    std::vector<int> ResultCells() const override;
    std::vector<int> SetupControls() const override { return {IDC_WORK_LOW, IDC_WORK_HIGH}; }
    // The ripple limit of cell 14 on the rows fср and fв too.
    void ShowRipple();
    // The pass band's limit of attenuation, dB at most.
    virtual double PassLimit() const = 0;

    const CBandFilterLayout m_layout;
};
