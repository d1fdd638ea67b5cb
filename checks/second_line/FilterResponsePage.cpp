// CFilterResponsePage: one point a tick, its attenuation on the graph and in its cell.
#include "FilterResponsePage.h"

#include "GraphInscriptions.h"
#include "ZemilMessages.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures one attenuation per cell while stepping through the rule's frequencies. ResetResults
// picks the first point, SwitchOnInstruments sets up the meter and clears the graph, and each
// completed OnTick reads, stores and judges a point before tuning to the next. m_nPoint counts
// from 1, whereas cells, frequencies and norms are indexed from 0. OnFirstActivation rebuilds the
// graph and verdicts from the stored cells.
constexpr int kFilterRange = 2;
constexpr int kAc = 0;
// Keeps the logarithm finite; at a level of 2 V it gives 20·lg(2 / 0.00002) = 100 dB, the top of
// the limited range.
constexpr double kNoReading = 0.00001;  // V

}  // namespace

// The base is initialised before m_response, so the frequencies are counted before the rule is
// moved from. The rule needs at least one frequency, and a norm for each.
CFilterResponsePage::CFilterResponsePage(plat::UINT templateId, CFilterResponseRule rule, CHostConnection* host)
    : CLfGeneratorPage(templateId, int(rule.frequencies.size()), true, host), m_response(std::move(rule))
{
}

double CFilterResponsePage::Attenuation(double level, double reading)
{
    // Half the level counts as no loss: at 2 V a reading of 1 V gives 0 dB and 0.1 V gives 20 dB,
    // while 1.5 V comes out negative and is raised to 0.
    const double attenuation = 20.0 * std::log10(level / (2.0 * std::max(reading, kNoReading)));
    return std::clamp(attenuation, 0.0, 100.0);
}

void CFilterResponsePage::CheckNorm(int point, int offset, double attenuation)
{
    const int cell = point + offset;
    if (cell < 0 || cell >= m_nCells)
        return;
    m_bNorm[size_t(cell)] = m_response.norms[size_t(cell)].Passes(attenuation);
}

void CFilterResponsePage::SetUpGraph()
{
    CreateGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.SetStateMarker(0.7, -1, -1);
    AddFrequencyInscriptions(m_graph);
    AddGraphInscriptions(m_graph, 0);
    m_graph.SetMinMaxY(0, 1);
}

void CFilterResponsePage::ResetCharacteristic()
{
    m_graph.ClearColl();
    m_graph.ClearCollInscription(2);
    m_graph.m_nYStyle = 0;
    m_graph.CheckLogAxis(1);
    m_graph.SetMinMaxY(0, 0.5);
    m_graph.SetMarker(-99999, 0, 0);
    m_graph.SetMinMaxX(m_response.dMinX, m_response.dMaxX);
    m_graph.AddInscriptionToColl("дБ", 7, 2, 1000, 2);
}

// The stored characteristic drawn again with its verdicts: only the points measured, so that a
// run stopped early neither draws its placeholders at 0 dB nor fails them.
void CFilterResponsePage::OnFirstActivation()
{
    SetUpGraph();
    bool drawn = false;
    for (int i = 0; i < m_nCells; ++i) {
        double y = 0.0;
        if (!MeasuredValue(m_strCell[size_t(i)], y))
            continue;
        // Cleared only once a measured point turns up, so a page without results keeps the plain
        // axes from SetUpGraph.
        if (!drawn)
            ResetCharacteristic();
        drawn = true;
        double x = m_response.frequencies[size_t(i)];
        CheckNorm(i, 0, y);
        m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
    }
    if (drawn)
        m_graph.ShowGraph();
    Repaint();
}

void CFilterResponsePage::ResetResults()
{
    m_dFreq = m_response.frequencies.front();
    m_dLevel = m_response.dLevel;
    m_nPoint = 1;
}

void CFilterResponsePage::SwitchOnInstruments()
{
    SwitchOnLf(kFilterRange, kAc);
    ResetCharacteristic();
    m_graph.ShowGraph();
    Repaint();
    WaitStillBusy(MeterTimeMs(kMeterTime) / 150.0);
}

void CFilterResponsePage::OnTick()
{
    if (!ReadLfVoltageSettled(0, MeterTimeMs(kMeterTime) / 200.0, m_dReading))
        return;
    // A negative reading is replaced before it is shown, so the edit reads 0.000.
    if (m_dReading < 0)
        m_dReading = kNoReading;
    SetDlgItemText(IDC_READING, Formatted("%0.3f", m_dReading));
    // Uses the m_nPoint and m_dFreq of the reading just taken, so it must precede both the
    // increment and the retuning.
    StorePoint(Attenuation(m_dLevel, m_dReading));
    if (++m_nPoint > m_nCells) {
        OnStartStop();
        return;
    }
    Repaint();
    // m_nPoint is already the next point: after the first reading it is 2, and frequencies[1] is
    // tuned.
    Retune(m_response.frequencies[size_t(m_nPoint - 1)]);
    if (!WaitStillBusy(MeterTimeMs(kMeterTime) / 200.0))
        return;
    m_bBusy = 0;
}

void CFilterResponsePage::StorePoint(double attenuation)
{
    double x = m_dFreq, y = attenuation;
    m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
    m_graph.ShowGraph();
    m_strCell[size_t(m_nPoint - 1)] = Formatted("%0.1f", attenuation).toStdString();
    CheckNorm(m_nPoint - 1, 0, attenuation);
    UpdateDataGuarded(plat::FALSE);
}
