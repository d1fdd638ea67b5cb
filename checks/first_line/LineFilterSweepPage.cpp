// CLineFilterSweepPage: the line filter's attenuation by the generator's level and the filter's
// output, and its 3 dB band.
#include "LineFilterSweepPage.h"

#include "BandEdgeSearch.h"
#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

CLineFilterSweepPage::CLineFilterSweepPage(CLineFilterSweepRule rule, CHostConnection* host)
    : CLineFilterPage(rule.nDialog, rule.nCells, rule.page, rule.curve, host), m_filter(std::move(rule))
{
    setWindowTitle(QString::fromUtf8(m_filter.title));
    // Taken from m_filter because rule has been moved from by now. This is only the starting
    // value; the R2 edit can change it.
    m_dR2 = m_filter.dR2;
}

// The sweep through the centre runs in half steps, so that F − reach·W and F both lie on it.
namespace {
// A reach of 1.5 widths at 10 steps per width gives 30 half steps to each side. Rounding keeps a
// product such as 29.999 from losing one.
int HalfSteps(double reach, int steps) { return int(std::lround(2.0 * reach * steps)); }
}  // namespace

const CLineFilterVariant* CLineFilterSweepPage::Variant() const
{
    const std::vector<CLineFilterVariant>& variants = m_filter.variants;
    if (variants.empty())
        return nullptr;
    const CLineFilterVariant* serving = VariantServing(variants, m_dFreq);
    // A frequency above every band is served by the last variant, so null comes back only when the
    // rule has no variants at all.
    return serving ? serving : &variants.back();
}

// The upper norm of the band is the unit for the sweep's step, its reach and the graph's span, so
// all three follow the variant or F.
double CLineFilterSweepPage::Width() const { return Range().normHigh; }

double CLineFilterSweepPage::R1() const
{
    const CLineFilterVariant* variant = Variant();
    return variant ? variant->dR1 : m_filter.dR1;
}

CBandRange CLineFilterSweepPage::Range() const
{
    if (const CLineFilterVariant* variant = Variant())
        return variant->range;
    // Without variants the norms are shares of F with a floor: a share of 0.01 at 100 kHz gives
    // 1000 Hz, but a least norm of 2000 Hz replaces it.
    return {m_filter.dBandLow, m_filter.dBandHigh, std::max(m_filter.dNormLowFraction * m_dFreq, m_filter.dNormLeast),
            std::max(m_filter.dNormHighFraction * m_dFreq, m_filter.dNormLeast)};
}

bool CLineFilterSweepPage::TunesSelectiveVoltmeter() const
{
    // The page has no separate switch for this: listing the selective voltmeter among the rule's
    // instruments is what makes the sweep tune it.
    const std::vector<plat::UINT>& instruments = m_rule.instruments;
    return std::find(instruments.begin(), instruments.end(), plat::UINT(UM_SELV)) != instruments.end();
}

void CLineFilterSweepPage::BuildTemplate() { plat::BuildDialogTemplate(*this, m_filter.dialog); }

void CLineFilterSweepPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CLineFilterPage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, m_filter.nLevelText, m_strLevel);
    plat::DDX_Text(pDX, m_filter.nR2Edit, m_dR2);
    plat::DDX_Text(pDX, m_filter.nU2Text, m_strU2);
    plat::DDX_Text(pDX, m_filter.nAttenuationText, m_strAtten);
    plat::DDX_Text(pDX, m_filter.nFrequencyText, m_strFreqKHz);
    plat::DDX_Text(pDX, m_filter.nR1Text, m_strR1);
}

plat::BOOL CLineFilterSweepPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // The point buttons are there for the skeleton only.
    const int id = int(plat::LOWORD(wParam));
    const CCheckPageIds& ids = m_rule.ids;
    // Returning TRUE marks the click as handled, so the base class never moves or records a point
    // on this page.
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && (id == ids.nNext || id == ids.nBack || id == ids.nRecord))
        return plat::TRUE;
    return CLineFilterPage::OnPageCommand(wParam, lParam);
}

void CLineFilterSweepPage::ResetResults()
{
    WriteRangeCells(m_strCell, Range());
    for (int i : {2, 3, 4, 6, m_filter.nCentreCell})
        m_strCell[size_t(i)] = "не изм.";
    m_sweep.ResetCells(m_strCell);
}

void CLineFilterSweepPage::ShowNormText()
{
    CBandCells at;
    // The range is written into a copy and only the norm's cell is taken back, which keeps the
    // other range cells of the protocol as stored.
    std::vector<std::string> texts(m_strCell);
    WriteRangeCells(texts, Range(), at);
    m_strCell[size_t(at.nNorm)] = texts[size_t(at.nNorm)];
}

void CLineFilterSweepPage::OnKillFocusFrequency()
{
    CLineFilterPage::OnKillFocusFrequency();
    // A variant's range row follows F; the fixed range row stays as it is.
    if (m_filter.variants.empty())
        ShowNormText();
    else
        WriteRangeCells(m_strCell, Range());
    // R1 depends on the variant serving F, so its text is renewed after the base class has dealt
    // with the edited frequency.
    m_strR1 = plat::Format("%0.0f", R1());
    UpdateDataGuarded(plat::FALSE);
}

void CLineFilterSweepPage::OnFirstActivation()
{
    // A protocol whose frequency was never written shows no results yet, and may take F from
    // its header.
    if (m_strCell[0] == "T1") {
        if (m_filter.freshFrequency)
            TakeHeaderFrequency(*m_filter.freshFrequency, TakenFrequency::changed);
        ResetResults();
    }
    CreateGraphOverControl(&m_graph, m_filter.nGraph);
    m_graph.SetStateMarker(0.7, -1, -1);
    AddFrequencyInscriptions(m_graph);
    m_graph.SetMinMaxY(0, 1);
    UpdateDataGuarded(plat::FALSE);
    OnKillFocusFrequency();
    // The clearing needs F and its width, so it follows the frequency's update, and it must
    // precede Redraw or the stored curve would be wiped.
    ClearGraph();
    m_graph.SetTypeProw(4);
    m_graph.SetV_dBn(1);
    AddGraphInscriptions(m_graph, 1);
    m_sweep.Redraw(m_strCell, m_graph);
    m_graph.ShowGraph();
    m_graph.update();
}

void CLineFilterSweepPage::ClearGraph()
{
    // With a reach of 3 and a width of 2000 Hz the axis shows 6000 Hz on each side of F.
    const double span = m_filter.dGraphReach * Width();
    m_graph.ClearColl();
    m_graph.ClearCollInscription(2);
    m_graph.CheckLogAxis(1);
    m_graph.SetMinMaxY(0, 0);
    m_graph.SetMinMaxX(m_dFreq - span, m_dFreq + span);
}

bool CLineFilterSweepPage::ValidateStart()
{
    // F is read first because ClearGraph centres the axis on it.
    m_dFreq = CellNumber(m_strCell[0]) * 1000.0;
    ClearGraph();
    AddGraphInscriptions(m_graph, 1);
    m_graph.ShowGraph();
    m_graph.update();
    UpdateDataGuarded(plat::FALSE);
    m_dLevel = m_filter.dLevel;
    m_nBadCount = 0;
    return true;
}

void CLineFilterSweepPage::SwitchOnInstruments()
{
    // The sweep must be placed before the generator and the selective voltmeter are set, as both
    // take their first frequency from it.
    StartSweep();
    // Marks the attenuation at F as not measured yet; NextFrequency tests for it with a bound of
    // -8888.
    m_dAtten0 = -9999.0;
    const long tizm = Records().MeasureTimeCode(2);
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(tizm));
    if (m_filter.nVoltageRange)
        SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, m_filter.nVoltageRange);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(tizm));
    m_sweep.SendGeneratorOutput(*this, m_dLevel);
    if (TunesSelectiveVoltmeter()) {
        // The voltmeter is tuned along with the sweep but never read.
        Records().RequestSelV(4, 0, m_sweep.Frequency(), Records().MeasureTimeCode(3));
        SendMessageToFrame(UM_SELV, CMD_ON, 0);
    }
    ShowGeneratorTexts();
    m_bStepping = 1;
    m_nSettle = 0;
}

void CLineFilterSweepPage::StartSweep()
{
    // This order starts at F itself with whole steps of the width divided by nSteps.
    if (m_filter.order == CLineFilterSweepRule::Order::upThenDown) {
        m_sweep.Start(m_dFreq, Width() / m_filter.nSteps);
        return;
    }
    // The other order counts in half steps from the low end: with a width of 2000 Hz, 10 steps and
    // a reach of 1.5 the step is 100 Hz and the sweep starts at index -30, which is F - 3000 Hz.
    m_sweep.Start(m_dFreq, Width() / m_filter.nSteps / 2.0);
    m_sweep.MoveTo(-HalfSteps(m_filter.dReach, m_filter.nSteps));
}

bool CLineFilterSweepPage::NextFrequency()
{
    if (m_filter.order == CLineFilterSweepRule::Order::upThenDown)
        return m_sweep.AdvanceUpThenDown(int(std::lround(m_filter.dReach * m_filter.nSteps)));
    // Two half steps make one whole step. From an odd start such as -25 the indexes go ..., -1, 1
    // and would miss F, so the jump below puts 0 in place of 1; the sweep then goes on with 2, 4
    // and so on. An even start meets 0 by itself.
    m_sweep.MoveTo(m_sweep.Index() + 2);
    if (m_sweep.Index() > 0 && m_dAtten0 < -8888.0)
        m_sweep.MoveTo(0);  // F itself is measured
    return m_sweep.Index() <= HalfSteps(m_filter.dReach, m_filter.nSteps);
}

void CLineFilterSweepPage::OnTick()
{
    if (!WaitStillBusy(0.5))
        return;
    UpdateDataGuarded(plat::FALSE);
    // The rule chooses how settling ticks are spent: here they pass without a reading, while with
    // bReadWhileSettling the meter is read and the value thrown away further down.
    if (!m_filter.bReadWhileSettling && !Settled()) {
        m_bBusy = 0;
        return;
    }
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, int(Records().MeasureTimeCode(2)));
    // Milliseconds divided by 500 wait two measurement times: 1000 ms gives 2 s.
    if (!WaitStillBusy(MeterTimeMs(2) / 500.0))
        return;
    m_dU1 = Records().HfVoltage();
    if (m_filter.bReadWhileSettling && !Settled()) {
        m_bBusy = 0;
        return;
    }
    // U2 is the level set on the generator, not a measured voltage.
    m_dU2 = m_dLevel;
    // With equal resistances, 1 V from the generator and 0.5 V at the output give 0 dB, and 0.25 V
    // gives 6.02 dB. The floor of 0.001 V keeps a zero or missing U1 out of the division; Accepted
    // still sees the raw m_dU1 and rejects a negative one.
    m_dAtten = 20.0 * std::log10(m_dU2 / (2.0 * std::max(m_dU1, 0.001))) + 10.0 * std::log10(m_dR2 / R1());
    if (!Accepted()) {
        m_bBusy = 0;
        return;
    }
    StoreReading();
    // If the run was stopped meanwhile, the generator must not be moved on to another frequency.
    if (!m_bBusy)
        return;
    UpdateDataGuarded(plat::FALSE);
    m_dLevel = m_filter.dLevel;
    if (m_bStepping && !StepFrequency())
        return;
    m_bBusy = 0;
}

bool CLineFilterSweepPage::Settled()
{
    // With two settling ticks the first two calls return false and the third returns true and
    // restarts the count. A repeated bad reading therefore settles again as well.
    if (m_nSettle < m_filter.nSettleTicks) {
        ++m_nSettle;
        return false;
    }
    m_nSettle = 0;
    return true;
}

void CLineFilterSweepPage::StoreReading()
{
    ShowReading();
    const double f = m_sweep.Frequency();
    m_sweep.AddPoint(m_strCell, m_graph, f, m_dAtten);
    m_graph.ShowGraph();
    // Neighbouring points lie at least one step away, so only the point at F sets the centre cell
    // and the reference for the band.
    if (std::fabs(f - m_dFreq) < m_sweep.Step()) {
        m_dAtten0 = m_dAtten;
        m_strCell[size_t(m_filter.nCentreCell)] = plat::Format("%0.3f", m_dAtten);
    }
}

bool CLineFilterSweepPage::StepFrequency()
{
    // NextFrequency moves the sweep as it answers, so the working range is tested on the new
    // frequency, before it is sent to the generator.
    if (!NextFrequency() || LeftWorkingRange(m_sweep.Frequency())) {
        m_bBusy = 0;
        OnStartStop();
        return false;
    }
    ShowGeneratorTexts();
    SendFrequency();
    UpdateDataGuarded(plat::FALSE);
    return m_bBusy != 0;
}

void CLineFilterSweepPage::SendFrequency()
{
    m_sweep.SendGeneratorOutput(*this, m_dLevel);
    if (TunesSelectiveVoltmeter())
        m_sweep.RetuneSelectiveVoltmeter(*this);
}

void CLineFilterSweepPage::OnStopRun()
{
    m_bStepping = 0;
    m_nSettle = 0;
    ClearRunTexts();
    // The band is worked out at every stop, so a run ended early is judged by the points it has
    // collected.
    WriteBand();
}

void CLineFilterSweepPage::WriteBand()
{
    m_dFreq = CellNumber(m_strCell[0]) * 1000.0;
    // The edges lie where the attenuation has risen 3 dB above its value at F: with 1.2 dB at the
    // centre the search looks for 4.2 dB.
    const CBandEdges edges = FindBandEdges(m_graph, m_dFreq, {m_dAtten0 + 3.0, CBandEdgeRule::Direction::rising});
    // The rule picks whether a lone edge may be written; the range cells are rewritten only when
    // the chosen function returns true.
    if (m_filter.bLoneEdge ? WriteFoundEdges(m_strCell, edges) : WriteBandCells(m_strCell, edges))
        WriteRangeCells(m_strCell, Range());
}
