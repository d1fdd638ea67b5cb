// CPageProv142: the pass band's sweep and edges.
#include "PageProv142.h"

#include "BandEdgeSearch.h"
#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "PageControls.h"
#include "PageRecords.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brennik {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::WS_DISABLED;
using plat::WS_HIDDEN;

constexpr int kPage142Cells = 7;
constexpr int IDC_GRAPH = 1213;
constexpr double kLevel = 1.0;       // V
constexpr double kStepHz = 150.0;
constexpr double kReachHz = 3000.0;  // each way from f0
// A fall to 0.7 of the voltage is about 3 dB: 20·log10(0.7) is roughly -3.1.
constexpr double kEdgeOfValue0 = 0.7;
// Nine negative readings in a row are retried at the same frequency; the tenth is taken as the
// point's value so that the sweep can go on.
constexpr int kMissesTaken = 10;
constexpr char kNorm[] = "1,3...2,2";
// These numbers must agree with the cells in Page142Dialog, where each edit stands beside its
// label. Cell 0, the typed f0, is no part of the band.
constexpr CBandCells kBand{.nLower = 2, .nUpper = 3, .nWidth = 4, .nMean = 6, .nRangeBand = 1, .nNorm = 5};

const plat::DialogTemplate& Page142Dialog()
{
    static const plat::DialogTemplate dialog = [] {
        plat::DialogTemplate d{342, 216, {
            {DialogControl::group, kDastrelIds.nFrame, {4, 4, 334, 208}},
            {DialogControl::label, IDC_STATIC, {14, 18, 30, 8}, "F пр."},
            {DialogControl::edit, kDastrelIds.Cell(0), {46, 16, 56, 12}},
            {DialogControl::label, IDC_STATIC, {106, 18, 16, 8}, "кГц"},
            {DialogControl::edit, kDastrelIds.Cell(1), {126, 16, 50, 12}, "", nullptr, WS_HIDDEN},
            {DialogControl::label, IDC_GRAPH, {14, 34, 178, 110}, "", nullptr, WS_HIDDEN},
            {DialogControl::group, 1197, {198, 12, 132, 132}, "Рачетные значения и нормы, в кГц"},
            {DialogControl::label, IDC_STATIC, {206, 30, 40, 8}, "Fн"},
            {DialogControl::edit, kDastrelIds.Cell(2), {256, 28, 52, 12}, "", nullptr, WS_DISABLED},
            {DialogControl::label, IDC_STATIC, {206, 48, 40, 8}, "Fв"},
            {DialogControl::edit, kDastrelIds.Cell(3), {256, 46, 52, 12}, "", nullptr, WS_DISABLED},
            {DialogControl::label, IDC_STATIC, {206, 66, 40, 8}, "f (полоса)"},
            {DialogControl::edit, kDastrelIds.Cell(4), {256, 64, 52, 12}, "", nullptr, WS_DISABLED},
            {DialogControl::label, IDC_STATIC, {206, 84, 40, 8}, "Норма"},
            {DialogControl::edit, kDastrelIds.Cell(5), {256, 82, 52, 12}, "", nullptr, WS_DISABLED},
            {DialogControl::label, IDC_STATIC, {206, 102, 40, 8}, "F0ср"},
            {DialogControl::edit, kDastrelIds.Cell(6), {256, 100, 52, 12}, "", nullptr, WS_DISABLED},
            {DialogControl::group, 1190, {14, 148, 316, 34}, ""},
            {DialogControl::label, IDC_STATIC, {22, 158, 112, 8}, "Измерено ВЧ Мультиметром"},
            {DialogControl::label, kDastrelIds.nMeasured, {136, 158, 40, 8}, ""},
            {DialogControl::label, IDC_STATIC, {178, 158, 10, 8}, "В"},
            {DialogControl::label, IDC_STATIC, {22, 170, 112, 8}, "Выдаем ВЧ генератором"},
            {DialogControl::label, CPageProv142::IDC_LEVEL, {136, 170, 40, 8}, ""},
            {DialogControl::label, IDC_STATIC, {178, 170, 10, 8}, "В"},
            {DialogControl::label, CPageProv142::IDC_FREQ, {196, 170, 50, 8}, ""},
            {DialogControl::label, IDC_STATIC, {248, 170, 20, 8}, "кГц"},
        }};
        // The point buttons are on the form but never shown.
        AddRunButtons(d.items, kDastrelIds, {.y = 190,
                                      .buttons = {{RunButton::startStop},
                                                  {RunButton::back, WS_HIDDEN},
                                                  {RunButton::next, WS_HIDDEN},
                                                  {RunButton::record, WS_HIDDEN | WS_DISABLED}},
                                      .nIndicatorX = 72});
        return d;
    }();
    return dialog;
}

CCheckPageRule Page142Rule()
{
    CCheckPageRule rule;
    rule.ids = kDastrelIds;
    rule.timer = CPageTimerRule::MeasureTime(kHfMeter, 1.0);
    rule.bFrequencyEdit = true;
    rule.instruments = {UM_HFMULT, UM_HFGEN};
    rule.setupControls = {kDastrelIds.Cell(0)};
    return rule;
}

}  // namespace

CPageProv142::CPageProv142(CHostConnection* host)
    : CCheckPage(IDD, kPage142Cells, Page142Rule(), 50, host), m_sweep({.nBaseCell = kPage142Cells, .nPairs = 0})
{
    // Gives OnKillFocusFrequency a value to compare with on the first activation: a cell 0 that
    // differs from 36 kHz then resets the results.
    m_dFreq = 36000.0;
    setWindowTitle(QStringLiteral("Проверка ППП"));
}

void CPageProv142::BuildTemplate() { plat::BuildDialogTemplate(*this, Page142Dialog()); }

void CPageProv142::DoDataExchange(plat::CDataExchange* pDX)
{
    CCheckPage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strLevel);
    plat::DDX_Text(pDX, IDC_FREQ, m_strFreq);
}

long CPageProv142::Code() const { return m_pSetup->m_nTizm[kHfMeter].Get(); }

// Cell 0 is the source of f0: "36.5" gives 36500 Hz, and text that is no number gives 0.
double CPageProv142::CentreHz() const { return std::atof(m_strCell[0].c_str()) * 1000.0; }

// The graph has to be created before the calls that set it up. The focus handler is run last, by
// hand, to bring the typed frequency into bounds and fill the norm cells without waiting for the
// user to leave the edit.
void CPageProv142::OnFirstActivation()
{
    CreateGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.SetStateMarker(0.7, -1, -1);
    AddFrequencyInscriptions(m_graph);
    m_graph.SetMinMaxY(0, 1);
    m_graph.ShowGraph();
    m_graph.update();
    OnKillFocusFrequency();
}

void CPageProv142::WriteSweepAndNorm()
{
    // The sweep reaches equally far down and up, so the same figure stands twice: "3.0...3.0".
    m_strCell[size_t(kBand.nRangeBand)] = plat::Format("%0.1f...%0.1f", kReachHz / 1000.0, kReachHz / 1000.0);
    m_strCell[size_t(kBand.nNorm)] = kNorm;
}

void CPageProv142::ResetResults()
{
    WriteSweepAndNorm();
    for (int cell : {kBand.nLower, kBand.nUpper, kBand.nWidth, kBand.nMean})
        m_strCell[size_t(cell)] = "не изм.";
}

// Compares the typed frequency with the old one before bounding it, so an entry out of bounds
// resets the results even when it ends at the same bound as before.
void CPageProv142::OnKillFocusFrequency()
{
    const double before = m_dFreq;
    UpdateDataGuarded(plat::TRUE);
    m_dFreq = CentreHz();
    if (std::fabs(m_dFreq - before) > 0.01)
        ResetResults();
    // std::clamp needs the setup's lower bound to be no greater than its upper one.
    const double bounded = std::clamp(m_dFreq, double(m_pSetup->m_dHFreqMin), double(m_pSetup->m_dHFreqMax));
    if (bounded != m_dFreq)
        m_strCell[0] = plat::Format("%0.3f", bounded / 1000.0);
    // Read back from the cell so that m_dFreq equals the text shown, which a bounded value has
    // rounded to three decimals of a kHz, that is to 1 Hz.
    m_dFreq = CentreHz();
    WriteSweepAndNorm();
    UpdateDataGuarded(plat::FALSE);
}

bool CPageProv142::ValidateStart()
{
    m_dFreq = CentreHz();
    // The points of the last run have to go, because WriteBand searches this graph for the edges.
    m_graph.ClearColl();
    m_graph.SetMinMaxY(0, 0);
    // One step of margin is left beyond each end of the sweep: for f0 = 100 kHz the axis runs from
    // 96850 to 103150 Hz.
    m_graph.SetMinMaxX(m_dFreq - kReachHz - kStepHz, m_dFreq + kReachHz + kStepHz);
    m_graph.ShowGraph();
    m_graph.update();
    m_dLevel = kLevel;
    m_nFailures = 0;
    return true;
}

void CPageProv142::SwitchOnInstruments()
{
    m_nPoint = 1;
    // Marks the value at f0 as not yet read. The sweep starts at f0, so the first reading taken
    // replaces the mark.
    m_dValue0 = -9999.0;
    // Must come before SendGeneratorOutput, which sends the output for the sweep's current
    // frequency.
    m_sweep.Start(m_dFreq, kStepHz);
    const int code = int(Code());
    SendMessageToFrame(UM_HFMULT, CMD_ON, code);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 4);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, code);
    m_sweep.SendGeneratorOutput(*this, m_dLevel);
    ShowGeneratorSetting();
}

void CPageProv142::ShowGeneratorSetting()
{
    m_strLevel = plat::Format("%0.3f", m_dLevel);
    // The frequency comes from the sweep, since m_dFreq stays at f0 for the whole run.
    m_strFreq = plat::Format("%0.3f", m_sweep.Frequency() / 1000.0);
}

void CPageProv142::AfterStartWait()
{
    m_bSweep = true;
    // The first tick after the start is therefore an idle one, which gives the filter time to
    // settle at f0.
    m_bSkipTick = true;
}

void CPageProv142::OnStopRun()
{
    m_bSweep = false;
    m_bSkipTick = false;
    m_strLevel.clear();
    m_strFreq.clear();
    // Runs on a stop by the user as well as at the sweep's end, so a broken sweep has its edges
    // looked for among the points drawn so far.
    WriteBand();
}

// A measuring tick reads at the current frequency and then sends the next one; the idle tick after
// it lets the output settle. The helpers clear m_bBusy themselves when they end the tick early,
// except when a stop interrupted a wait.
void CPageProv142::OnTick()
{
    if (!WaitStillBusy(0.5))
        return;
    UpdateDataGuarded(plat::FALSE);
    // Every second tick measures.
    if (m_bSkipTick) {
        m_bSkipTick = false;
        m_bBusy = 0;
        return;
    }
    // Set before the reading, so a retry after a miss also has an idle tick in front of it.
    m_bSkipTick = true;
    if (!TakeReading())
        return;
    m_dLevel = kLevel;
    if (m_bSweep && !StepFrequency())
        return;
    m_bBusy = 0;
}

// Asks for the voltage, waits, and only then takes it from the records; without the wait the value
// there could be that of an earlier frequency. Zero is a valid reading here, and only a negative
// one is a miss.
bool CPageProv142::TakeReading()
{
    const long code = Code();
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, int(code));
    if (!WaitStillBusy(halvorsk::GetTime(code) / 500.0))
        return false;
    m_dValue = Records().HfVoltage();
    if (m_dValue < 0.0 && ++m_nFailures < kMissesTaken) {
        // Lets the next tick run while the sweep stays where it is, since the caller returns
        // before StepFrequency.
        m_bBusy = 0;
        return false;
    }
    m_nFailures = 0;
    m_strMeasured = plat::Format("%0.3f", m_dValue);
    m_sweep.AddPoint(m_strCell, m_graph, m_sweep.Frequency(), m_dValue);
    m_graph.ShowGraph();
    // Any value below -8888 can only be the -9999 mark, which spares an exact comparison of
    // doubles. Later readings leave the value at f0 alone.
    if (m_dValue0 < -8888.0)
        m_dValue0 = m_dValue;
    UpdateDataGuarded(plat::FALSE);
    return true;
}

bool CPageProv142::StepFrequency()
{
    // 3000 / 150 makes 20 steps each way. Rounding keeps a quotient that falls just short of a
    // whole number from losing a step if the constants are changed.
    if (!m_sweep.AdvanceUpThenDown(int(std::lround(kReachHz / kStepHz)))) {
        m_bBusy = 0;
        OnStartStop();
        return false;
    }
    // Checked before anything is sent, so the generator is not given a frequency outside its band.
    if (LeftBand())
        return false;
    ShowGeneratorSetting();
    m_sweep.SendGeneratorOutput(*this, m_dLevel);
    UpdateDataGuarded(plat::FALSE);
    return true;
}

// Both bounds belong to the band. Passing the upper one on the way up ends the whole run, so the
// half below f0 is then not measured.
bool CPageProv142::LeftBand()
{
    const double hertz = m_sweep.Frequency();
    const double lowest = m_pSetup->m_dHFreqMin, highest = m_pSetup->m_dHFreqMax;
    if (hertz <= highest && hertz >= lowest)
        return false;
    ShowMessage(plat::Format("Частота на выходе вышла за границы рабочего диапазона (%0.1f...%0.1f Гц), "
                             "\nпроверьте правильность подключения",
                             lowest, highest));
    m_bBusy = 0;
    OnStartStop();
    return true;
}

// The limit is relative to the reading at f0: 0.8 V there puts the edges where the curve falls to
// 0.56 V on either side. The sweep's reach and the norm are written again when WriteFoundEdges
// returns true.
void CPageProv142::WriteBand()
{
    m_dFreq = CentreHz();
    const CBandEdges edges =
        FindBandEdges(m_graph, m_dFreq, {.dLimit = kEdgeOfValue0 * m_dValue0, .direction = CBandEdgeRule::Direction::falling});
    if (WriteFoundEdges(m_strCell, edges, kBand))
        WriteSweepAndNorm();
}

}  // namespace brennik
