// CImpedanceGridPage: the resistance walk over a grid around the receiving frequency.
#include "ImpedanceGridPage.h"

#include "platform/text.h"
#include "tagSetup.h"

#include <algorithm>
#include <cstring>

namespace {

// Half the width of the graph's x axis, six grid steps of 1 kHz on either side of the centre. It
// belongs with kPoints = 13 and the 6.0 in WriteGrid, so the three must change together.
constexpr double kSpanHz = 6000.0;
// Results follow the frequencies in the same cell array: the result for the frequency in cell s is
// in cell 13 + s.
constexpr int kResultCell = CImpedanceGridPage::kPoints;

}  // namespace

// The base is built while this page's own members do not exist yet. That works because Walked only
// stores the page pointer in the predicate and reads nothing through it.
CImpedanceGridPage::CImpedanceGridPage(CImpedanceGridRule rule, CHostConnection* host)
    : CResistanceWalkPage(rule.nDialog, 2 * kPoints, rule.page, 100, Walked(rule.walk, this), host),
      m_grid(std::move(rule))
{
    setWindowTitle(QString::fromUtf8(m_grid.title));
}

CResistanceWalkRule CImpedanceGridPage::Walked(CResistanceWalkRule walk, const CImpedanceGridPage* page)
{
    walk.nPoints = kPoints;
    // The predicate looks at the cell when it is called, so edits made to the grid after
    // construction count in the next walk.
    walk.walked = [page](int point) { return HoldsNumber(page->m_strCell[size_t(point)]); };
    return walk;
}

bool CImpedanceGridPage::HoldsNumber(const std::string& text)
{
    // Only the first character is tested, so the "---" of an unmeasured result passes too. The
    // page therefore applies this test to the frequency cells 0 .. 12, not to the results.
    return !text.empty() && std::strchr("0123456789.+-eE", text[0]) != nullptr;
}

void CImpedanceGridPage::BuildTemplate() { plat::BuildDialogTemplate(*this, m_grid.dialog); }

void CImpedanceGridPage::OnFirstActivation()
{
    PlaceGraph();
    m_dRxFreq = HeaderReader().Hz(CHeaderField::receive);
    if (m_dRxFreq < m_grid.dLeastChannelHz)
        m_dRxFreq = m_grid.dNoChannelHz;
    // A first cell beginning with 'T' still holds its default name, so the grid has never been
    // laid. A stored grid is kept even when the header's frequency now differs.
    if (!m_strCell[0].empty() && m_strCell[0][0] == 'T')
        WriteGrid();
    UpdateDataGuarded(plat::FALSE);
    m_graph.SetMinMaxX(m_dRxFreq - kSpanHz, m_dRxFreq + kSpanHz);
    PlotStoredResults();
    FitGraphScale();
    RedrawGraph();
}

void CImpedanceGridPage::WriteGrid()
{
    for (int s = 0; s < kPoints; ++s) {
        // For 100000 Hz the cells run from 94 at s = 0 through 100 at s = 6 to 106 at s = 12.
        m_strCell[size_t(s)] = plat::Format(m_grid.gridFormat, m_dRxFreq / 1000.0 - 6.0 + double(s));
        m_strCell[size_t(kResultCell + s)] = "---";
    }
}

void CImpedanceGridPage::PlotStoredResults()
{
    for (int i = 0; i < kPoints; ++i)
        if (HoldsNumber(m_strCell[size_t(i)]))
            ShowStoredPoint(i, CellNumber(i) * 1000.0);
}

void CImpedanceGridPage::FitGraphScale()
{
    // Start values outside the HF band: with no number in the grid both band tests below fail and
    // the x limits stay as they were.
    double max = -1.0, min = 1e13;
    for (int i = 0; i < kPoints; ++i) {
        if (!HoldsNumber(m_strCell[size_t(i)]))
            continue;
        max = std::max(max, CellNumber(i) * 1000.0);
        min = std::min(min, CellNumber(i) * 1000.0);
    }
    const auto inBand = [this](double hz) {
        return hz >= double(m_pSetup->m_dHFreqMin) && hz <= double(m_pSetup->m_dHFreqMax);
    };
    // Each end is tested by itself, so a frequency outside the band leaves only its own limit
    // unchanged.
    if (inBand(min))
        m_graph.SetMinX(min);
    if (inBand(max))
        m_graph.SetMaxX(max);
    FitResistanceAxis();
}

void CImpedanceGridPage::RedrawGraph()
{
    m_graph.ShowGraph();
    m_graph.update();
}

bool CImpedanceGridPage::ValidateStart()
{
    if (!StartWalk()) {
        ShowMessage(m_grid.noFrequencies);
        // Nothing was switched on: the page only goes back to its stopped look.
        m_bRunning = 0;
        SetDlgItemText(m_rule.ids.nStartStop, QStringLiteral("Старт"));
        return false;
    }
    // The curve of the earlier results goes before the new walk draws its points; the scale is
    // then fitted to the cells as they stand at the start.
    m_graph.ClearColl();
    FitGraphScale();
    RedrawGraph();
    m_noValue.Hit();
    UpdateDataGuarded(plat::FALSE);
    return true;
}

void CImpedanceGridPage::OnStopRun()
{
    CResistanceWalkPage::OnStopRun();
    FitGraphScale();
    RedrawGraph();
}
