// The input impedance characteristic: the frequency grid, the point a tick, Zвх = U / I.
#include "PageProv511.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <algorithm>
#include <cmath>

namespace morvane {

namespace {

// Half the width of the band, in Hz. It must agree with the 6.0 kHz written into FrequencyGrid,
// where 13 points at 1 kHz steps reach from 6 kHz below the receiving frequency to 6 kHz above it.
constexpr double kSpanHz = 6000.0;

CCheckPageRule Page511Rule()
{
    CCheckPageRule rule;
    rule.timer = CPageTimerRule::MeasureTime(kHfMeter, 0.5);
    rule.dStartWaitTimes = 0.0;
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.instruments = {UM_HFMULT, UM_HFGEN, UM_SELV};
    rule.noValue = {10, CNoValueRule::Then::goOn};
    // The frequency cells 0..12 and the level cell 26 are listed here; the result cells 13..25 are
    // not.
    for (int i = 0; i < CPageProv511::kPoints; ++i)
        rule.setupControls.push_back(kFirstLineIds.Cell(i));
    rule.setupControls.push_back(kFirstLineIds.Cell(CPageProv511::kLevelCell));
    return rule;
}

CResistanceWalkRule WalkRule()
{
    CResistanceWalkRule rule;
    rule.nPoints = CPageProv511::kPoints;
    rule.ids = {CPageProv511::IDC_CURRENT, CPageProv511::IDC_VOLTAGE, CPageProv511::IDC_GEN_FREQ,
                CPageProv511::IDC_GRAPH};
    rule.nLevelCell = CPageProv511::kLevelCell;
    rule.selvOn = CResistanceWalkRule::SelVOn::zero;
    rule.bFaceWhileRunning = true;
    return rule;
}

// Tells a cell still holding its initial text by the first character alone. An empty cell does not
// count as initial, so a cell the user cleared is not filled again.
bool Initial(const std::string& text) { return !text.empty() && text[0] == 'T'; }

}  // namespace

// The HF limits are copied from the setup once, here; FitFrequencyRange goes on using these copies
// if the setup changes later.
CPageProv511::CPageProv511(CHostConnection* host)
    : CResistanceWalkPage(IDD, 27, Page511Rule(), 100, WalkRule(), host), m_dHfMin(double(m_pSetup->m_dHFreqMin)),
      m_dHfMax(double(m_pSetup->m_dHFreqMax))
{
    setWindowTitle(QStringLiteral("Хар-ка входного сопротивления"));
}

// Returns the points in ascending order. With rx = 100000 the plain grid is 94, 95 ... 106 kHz,
// and index 6 is the receiving frequency. A tx of 102700 replaces 103, and 102300 replaces 102.
// The exact middle, 102500, replaces the lower point.
std::vector<double> CPageProv511::FrequencyGrid(double rxHz, double txHz)
{
    const auto g = [rxHz](int s) { return rxHz / 1000.0 - 6.0 + double(s); };
    // The transmitting frequency goes in only from 24 kHz up, more than 100 Hz away from rx and
    // strictly inside the band. Otherwise, as with a tx of 0, the plain grid is returned.
    const bool insert = txHz >= 24000.0 && std::fabs(rxHz - txHz) > 100.0 && rxHz - kSpanHz < txHz
                        && txHz < rxHz + kSpanHz;
    std::vector<double> grid(kPoints);
    for (int s = 0; s < kPoints;) {
        // The test for the last index comes before g(s + 1) is looked at, so the branches below
        // may write s + 1 without passing the end. Both comparisons are strict: a tx exactly on a
        // grid point needs no replacement.
        if (!insert || s == kPoints - 1 || !(g(s) * 1000.0 < txHz && txHz < g(s + 1) * 1000.0)) {
            grid[size_t(s)] = g(s);
            ++s;
        } else if (s == 6) {
            // Never in place of the receiving frequency: beside it, in place of the next point.
            grid[6] = g(6);
            grid[7] = txHz / 1000.0;
            // Index 7 is already filled, so the walk resumes at 8. With rx = 100000 and tx =
            // 100300 the points run 100, 100.3, 102.
            s = 8;
        } else if (std::fabs(txHz - g(s + 1) * 1000.0) < std::fabs(txHz - g(s) * 1000.0) && s + 1 != 6) {
            // The condition s + 1 != 6 keeps the receiving frequency. A tx of 99700 is nearer to
            // 100 kHz, yet it falls to the last branch and replaces 99.
            grid[size_t(s)] = g(s);
            grid[size_t(s + 1)] = txHz / 1000.0;
            s += 2;
        } else {
            grid[size_t(s)] = txHz / 1000.0;
            ++s;
        }
    }
    return grid;
}

void CPageProv511::BuildTemplate()
{
    using plat::DialogControl;
    plat::DialogTemplate dialog{400, 236, {
        {DialogControl::group, m_rule.ids.nFrame, {4, 4, 392, 228}},
        {DialogControl::label, plat::IDC_STATIC, {14, 12, 44, 8}, "F, кГц"},
        {DialogControl::label, plat::IDC_STATIC, {62, 12, 44, 8}, "Zвх, Ом"},
    }};
    // Row i pairs frequency cell i, which can be typed in, with read-only result cell 13 + i. The
    // last row starts at y = 190 and ends at 202, above the buttons at 212.
    for (int i = 0; i < kPoints; ++i) {
        const int y = 22 + 14 * i;
        dialog.items.push_back({DialogControl::custom, m_rule.ids.Cell(i), {14, y, 44, 12}, "", nullptr, 0, NewCellEdit});
        dialog.items.push_back(
            {DialogControl::edit, m_rule.ids.Cell(kResultCell + i), {62, y, 44, 12}, "", nullptr, plat::ES_READONLY});
    }
    const std::vector<plat::DialogItem> rest = {
        {DialogControl::group, plat::IDC_STATIC, {114, 10, 110, 30}, "ВЧ генератор"},
        {DialogControl::label, plat::IDC_STATIC, {120, 24, 8, 8}, "U"},
        {DialogControl::custom, m_rule.ids.Cell(kLevelCell), {130, 22, 30, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, plat::IDC_STATIC, {162, 24, 10, 8}, "B,"},
        {DialogControl::label, plat::IDC_STATIC, {174, 24, 8, 8}, "F"},
        {DialogControl::label, IDC_GEN_FREQ, {182, 24, 28, 8}},
        {DialogControl::label, plat::IDC_STATIC, {211, 24, 12, 8}, "Гц"},
        {DialogControl::group, plat::IDC_STATIC, {228, 10, 58, 30}, "ВЧ амперметр"},
        {DialogControl::label, plat::IDC_STATIC, {234, 24, 8, 8}, "I"},
        {DialogControl::label, IDC_CURRENT, {242, 24, 28, 8}},
        {DialogControl::label, plat::IDC_STATIC, {272, 24, 12, 8}, "mА"},
        {DialogControl::group, plat::IDC_STATIC, {290, 10, 98, 30}, "Селективный вольтметр"},
        {DialogControl::label, plat::IDC_STATIC, {296, 24, 8, 8}, "U"},
        {DialogControl::label, IDC_VOLTAGE, {306, 24, 34, 8}},
        {DialogControl::label, plat::IDC_STATIC, {342, 24, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {114, 46, 274, 8},
         "Норма входного сопротивления на рабочей полосе частот: от 45 до 125", nullptr, plat::WS_HIDDEN},
        {DialogControl::group, IDC_GRAPH, {114, 46, 274, 160}, "", nullptr, plat::WS_HIDDEN},
        {DialogControl::button, m_rule.ids.nStartStop, {14, 212, 50, 14}, "Старт"},
        {DialogControl::button, m_rule.ids.nNext, {70, 212, 50, 14}, "Дальше", nullptr, plat::WS_HIDDEN | plat::WS_DISABLED},
        {DialogControl::label, m_rule.ids.nSpin, {70, 215, 12, 8}, "|"},
    };
    dialog.items.insert(dialog.items.end(), rest.begin(), rest.end());
    plat::BuildDialogTemplate(*this, dialog);
}

// The order matters: the header frequencies are needed by WriteGrid, and the cells must be filled
// before the stored points are plotted and the axis is fitted to them.
void CPageProv511::OnFirstActivation()
{
    PlaceGraph();
    // A level never recorded is 4 V, and the edit shows it rather than the cell's initial text.
    if (Initial(m_strCell[kLevelCell]))
        m_strCell[kLevelCell] = "4.0";
    m_dLevelSet = CellNumber(kLevelCell);
    TakeHeader();
    // The grid is written only if cell 0 was never filled. A stored grid is kept with its results,
    // even when the header's frequencies now differ.
    if (Initial(m_strCell[0]))
        WriteGrid();
    UpdateDataGuarded(plat::FALSE);
    // This range around the receiving frequency stays in force at whichever end FitFrequencyRange
    // finds outside the HF limits.
    m_graph.SetMinMaxX(m_dRxFreq - kSpanHz, m_dRxFreq + kSpanHz);
    m_graph.SetMinX(m_dRxFreq - kSpanHz);
    m_graph.SetMaxX(m_dRxFreq + kSpanHz);
    PlotStoredResults();
    FitFrequencyRange();
    RedrawGraph();
}

void CPageProv511::TakeHeader()
{
    const CHeaderReader header = HeaderReader();
    m_dRxFreq = header.ChannelOrUnfilled(header.Hz(CHeaderField::receive));
    m_dTxFreq = header.Hz(CHeaderField::transmit);
}

// Overwrites all 26 frequency and result cells, so calling it on a filled page loses the results.
// Frequencies are kept in kHz to one decimal: a tx of 102740 Hz becomes "102.7", and the plot
// later works from that rounded text.
void CPageProv511::WriteGrid()
{
    const std::vector<double> grid = FrequencyGrid(m_dRxFreq, m_dTxFreq);
    for (int i = 0; i < kPoints; ++i) {
        m_strCell[size_t(i)] = plat::Format("%0.1f", grid[size_t(i)]);
        m_strCell[size_t(kResultCell + i)] = "---";
    }
}

// The cells hold kHz and the graph works in Hz, hence the factor of 1000.
void CPageProv511::PlotStoredResults()
{
    for (int i = 0; i < kPoints; ++i)
        ShowStoredPoint(i, CellNumber(i) * 1000.0);
}

// Takes the lowest and highest frequency from the cells themselves, not from the header or the
// cell order, since the user can retype them. Each end is applied only if it lies within the HF
// limits, bounds included; an end outside them leaves that side of the axis as it was.
void CPageProv511::FitFrequencyRange()
{
    double max = -1.0, min = 1e13;
    for (int i = 0; i < kPoints; ++i) {
        const double v = CellNumber(i);
        max = std::max(max, v);
        min = std::min(min, v);
    }
    max *= 1000.0;
    min *= 1000.0;
    const auto inBand = [this](double hz) { return hz >= m_dHfMin && hz <= m_dHfMax; };
    if (inBand(min) && inBand(max))
        m_graph.SetMinMaxX(min, max);
    if (inBand(min))
        m_graph.SetMinX(min);
    if (inBand(max))
        m_graph.SetMaxX(max);
}

void CPageProv511::RedrawGraph()
{
    m_graph.ShowGraph();
    m_graph.update();
}

void CPageProv511::ResetResults() { StartWalk(); }

// Refuses no start. The axis is fitted again because the frequency cells may have been edited
// since the last fit.
bool CPageProv511::ValidateStart()
{
    // The graph keeps the points of earlier runs and of the protocol.
    FitFrequencyRange();
    RedrawGraph();
    return true;
}

void CPageProv511::PrepareRun()
{
    m_noValue.Hit();
    // The level as typed when the run starts.
    m_dLevelSet = CellNumber(kLevelCell);
    // m_dLevelSet keeps the typed value, while m_dLevel starts the run equal to it.
    m_dLevel = m_dLevelSet;
}

void CPageProv511::OnStopRun()
{
    // The base class finishes its stop first; the axis and the graph are then brought up to date
    // with the cells.
    CResistanceWalkPage::OnStopRun();
    FitFrequencyRange();
    RedrawGraph();
}

}  // namespace morvane
