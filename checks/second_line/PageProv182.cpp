// CPageProv182: the band's values by the working frequency.
#include "PageProv182.h"

#include <QLineEdit>

#include <cstdlib>

namespace {

CFilterSweepRule Rule()
{
    CFilterSweepRule rule;
    rule.dLevel = 2.0;
    rule.dStartDivisor = 200.0;
    rule.dReadDivisor = rule.dRetuneDivisor = 150.0;
    rule.bClamp = false;
    rule.dPlotBelow = CFilterSweepPage::kMaxAttenuation;
    rule.dYMax = 70.0;
    return rule;
}

constexpr CBandFilterLayout kLayout = {
    {"fн-f2", "fн-f1", "fн", "fср", "fв", "fв+f1", "fв+f2"}, 47.0, 28.0, 15, true};

// By the working frequency F (Hz, up to): offsets, the pass band's limit, step and span.
struct WorkRange {
    double low, high;
    double offset1, offset2;
    const char* ripple;
    double step, span;
};
constexpr WorkRange kRanges[] = {
    {32000, 160000, 4000, 14000, "4.5", -1000, 6000},
    {160000, 200000, 5000, 14000, "4.5", -1500, 7500},
    {200000, 400000, 8000, 20000, "9", -3000, 12000},
};
constexpr WorkRange kOtherwise = {0, 0, 12000, 24000, "9", -3000, 18000};

const WorkRange& RangeOf(double f)
{
    if (f >= kRanges[0].low && f <= kRanges[0].high)
        return kRanges[0];
    for (const WorkRange& range : kRanges)
        if (f > range.low && f <= range.high)
            return range;
    return kOtherwise;
}

}  // namespace

CPageProv182::CPageProv182(CHostConnection* host) : CBandFilterPage(IDD, 17, Rule(), kLayout, host)
{
    setWindowTitle(QStringLiteral("Частотная характеристика ПФВЧ-1"));
}

void CPageProv182::OnFirstActivation()
{
    CBandFilterPage::OnFirstActivation();
    if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_WORK_LOW)))
        connect(edit, &QLineEdit::textChanged, this, [this] { OnChangeWorkFrequency(); });
}

void CPageProv182::OnChangeWorkFrequency()
{
    const double f = GetDlgItemText(IDC_WORK_LOW).toDouble() * 1000.0;
    const WorkRange& range = RangeOf(f);
    m_workBand = {f, range.step, range.span, range.offset1, range.offset2};
    m_strCell[14] = range.ripple;
    SetDlgItemText(IDC_RIPPLE, QString::fromUtf8(range.ripple));
    ShowRipple();
}

CFilterBand CPageProv182::Band()
{
    OnChangeWorkFrequency();
    return m_workBand;
}

void CPageProv182::GraphRange(double& xMin, double& xMax, double& marker)
{
    xMin = m_workBand.dCentre - (m_workBand.dSpan + 5000.0);
    xMax = m_workBand.dCentre + (m_workBand.dSpan + 5000.0);
    marker = kNoMarker;
}

double CPageProv182::PassLimit() const { return std::atof(m_strCell[14].c_str()); }
