// The receiver filters' frequency response: the sweep around F and the band edges at 0.7·U0.
#include "PageProv142.h"

#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace morvane {

namespace {

// Frequencies in Hz; W is the norm's high end.
constexpr CBandRange kRanges[12] = {
    {36000, 120000, 4500, 5500},   {120001, 300000, 9000, 11000}, {300001, 400000, 18000, 22000},
    {400001, 600000, 22500, 27500}, {36000, 120000, 3000, 5000},   {120001, 300000, 5000, 7000},
    {300001, 400000, 6500, 9500},  {400001, 600000, 8000, 12000}, {36000, 600000, 1800, 2200},
    {36000, 600000, 1800, 2200},   {36000, 600000, 1800, 2200},   {36000, 600000, 1800, 2200},
};
// Bands per page in kRanges: the entry is row + 4 · page, so page 1 with row 2 uses entry 6,
// 300001 to 400000 Hz with W = 9500 Hz.
constexpr int kRows = 4;
constexpr int kPage142ShownCells = 7;
// Serves twice: as the share of U0 that marks a band edge, and as the share of W that the sweep
// covers on either side of F.
constexpr double kEdgeRatio = 0.7;
const char* const kInitialTexts[] = {"T1", "T8", "T15"};

CFirstLinePageRule Page142Rule()
{
    CFirstLinePageRule rule;
    rule.timer = CPageTimerRule::MeasureTime(2, 1.0);
    rule.instruments = {UM_HFMULT, UM_HFGEN};
    rule.setupControls = {rule.ids.Cell(0), CPageProv142::IDC_GEN_U};
    rule.dFrequencyTolerance = 0.01;
    rule.nShownCells = kPage142ShownCells;
    rule.noValue = {10, CNoValueRule::Then::goOn};
    rule.bFrequencyEdit = true;
    rule.bClampFrequency = true;
    return rule;
}

// Matches whole texts: "T1" counts, "T10" does not.
bool IsInitialText(const std::string& text)
{
    return std::find(std::begin(kInitialTexts), std::end(kInitialTexts), text) != std::end(kInitialTexts);
}

}  // namespace

CPageProv142::CPageProv142(int pageIndex, CHostConnection* host)
    : CFirstLinePage(IDD, 100, Page142Rule(), 100, host), m_nPageIndex(pageIndex),
      m_sweep({7, 46, "-9999"})
{
    setWindowTitle(QStringLiteral("Проверка ЛФ"));
    m_dFreq = 36000.0;
    // Clamping starts the page at entry 0, 4 or 8, inside the twelve ranges, whatever page index
    // comes in. Width uses m_nRange as an index without a test.
    m_nRange = 4 * std::clamp(pageIndex, 0, 2);
}

double CPageProv142::Width() const { return kRanges[m_nRange].normHigh; }

void CPageProv142::BuildTemplate()
{
    const CCheckPageIds& ids = m_rule.ids;
    using plat::DialogControl;
    plat::BuildDialogTemplate(*this, {400, 236, {
        FrameBox(ids, {4, 4, 392, 228}),
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 40, 8}, "f пер."},
        CellEditItem(ids, 0, {56, 16, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {110, 18, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 36, 40, 8}, "U ген."},
        {DialogControl::custom, IDC_GEN_U, {56, 34, 50, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, plat::IDC_STATIC, {110, 36, 20, 8}, "В"},
        {DialogControl::group, 1068, {140, 10, 248, 70}, "Расчетные значения и нормы, в кГц"},
        {DialogControl::label, plat::IDC_STATIC, {148, 24, 56, 8}, "для диапазона"},
        CellEditItem(ids, 1, {206, 22, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {274, 24, 40, 8}, "Норма"},
        CellEditItem(ids, 5, {318, 22, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {148, 42, 56, 8}, "fн"},
        CellEditItem(ids, 2, {206, 40, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {274, 42, 40, 8}, "fв"},
        CellEditItem(ids, 3, {318, 40, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {148, 60, 56, 8}, "f (полоса)"},
        CellEditItem(ids, 4, {206, 58, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {274, 60, 40, 8}, "f0ср"},
        CellEditItem(ids, 6, {318, 58, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {14, 56, 90, 8}, "Выдаем ВЧ генератором"},
        {DialogControl::label, IDC_LEVEL, {14, 66, 30, 8}},
        {DialogControl::label, plat::IDC_STATIC, {46, 66, 12, 8}, "В,"},
        {DialogControl::label, IDC_FREQ_KHZ, {60, 66, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {102, 66, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 86, 120, 8}, "Измерено ВЧ Мультиметром"},
        MeasuredLabel(ids, {136, 86, 40, 8}),
        {DialogControl::label, plat::IDC_STATIC, {178, 86, 10, 8}, "В"},
        {DialogControl::group, IDC_GRAPH, {14, 98, 374, 108}, "", nullptr, plat::WS_HIDDEN},
        RunButtonItem(ids, RunButton::startStop, 14, 212),
        RunButtonItem(ids, RunButton::back, 70, 212, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::next, 126, 212, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::record, 182, 212, plat::WS_HIDDEN | plat::WS_DISABLED),
        BusyIndicator(ids, 70, 215),
    }});
    for (int i = 1; i < kPage142ShownCells; ++i)
        if (auto* edit = dynamic_cast<QLineEdit*>(CellEdit(i)))
            edit->setReadOnly(true);
}

void CPageProv142::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strLevel);
    plat::DDX_Text(pDX, IDC_GEN_U, m_dGenU);
    plat::DDX_Text(pDX, IDC_FREQ_KHZ, m_strFreqKHz);
}

void CPageProv142::ResetResults()
{
    ShowRangeTexts();
    for (int i : {2, 3, 4, 6})
        m_strCell[size_t(i)] = "не изм.";
    m_sweep.ResetCells(m_strCell);
}

void CPageProv142::ShowRangeTexts()
{
    WriteRangeCells(m_strCell, kRanges[m_nRange]);
}

void CPageProv142::OnKillFocusFrequency()
{
    CFirstLinePage::OnKillFocusFrequency();
    // Comparing upper ends alone works because the first four bands ascend: at 150000 Hz row 0
    // fails, row 1 fits, and page 1 gets entry 5 with W = 7000 Hz. The limits of the first four
    // entries serve whichever page is open. Above 600000 Hz no row fits and the former range
    // stays.
    for (int row = 0; row < kRows; ++row) {
        if (m_dFreq <= kRanges[row].bandHigh) {
            m_nRange = row + 4 * std::clamp(m_nPageIndex, 0, 2);
            break;
        }
    }
    ShowRangeTexts();
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv142::OnFirstActivation()
{
    CreateGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.SetStateMarker(kEdgeRatio, -1, -1);
    m_graph.ClearCollInscription(2);
    AddGraphInscriptions(m_graph, 0);
    AddFrequencyInscriptions(m_graph);
    // A protocol whose frequency or curve was never written takes F from its header.
    for (int cell : {0, 7}) {
        if (!IsInitialText(m_strCell[size_t(cell)]))
            continue;
        const double kHz = HeaderReader().KHz(CHeaderField::transmit);
        // The control gets two decimals and the cell three: 36.127 kHz becomes "36.13" and
        // "36.127".
        SetDlgItemText(m_rule.ids.Cell(0), QString::fromStdString(plat::Format("%0.2f", kHz)));
        m_strCell[0] = plat::Format("%0.3f", kHz);
        ResetResults();
    }
    // Chooses the range before ClearGraph, which takes F and W for its axis. Redraw has to follow
    // ClearGraph, since clearing would wipe the curve.
    OnKillFocusFrequency();
    ClearGraph();
    m_sweep.Redraw(m_strCell, m_graph);
    m_graph.ShowGraph();
    m_graph.update();
}

void CPageProv142::ClearGraph()
{
    m_graph.ClearColl();
    m_graph.SetMinMaxY(0, 0);
    m_graph.SetMinMaxX(m_dFreq - Width(), m_dFreq + Width());
}

// Takes F from its cell and clears the old curve; it never refuses a start.
bool CPageProv142::ValidateStart()
{
    m_dFreq = CellNumber(m_strCell[0]) * 1000.0;
    ClearGraph();
    m_graph.ShowGraph();
    m_graph.update();
    UpdateDataGuarded(plat::FALSE);
    return true;
}

// A typed voltage outside the setup's limits is replaced by the nearer limit, while m_dGenU stays
// as typed. std::clamp needs the minimum not to exceed the maximum.
void CPageProv142::PrepareRun()
{
    m_dLevel = std::clamp(m_dGenU, double(m_pSetup->m_dHGenUMin), double(m_pSetup->m_dHGenUMax));
}

void CPageProv142::SwitchOnInstruments()
{
    m_nPhase = 1;
    m_sweep.Start(m_dFreq, Width() / 10.0);
    // Stands for "no U0 yet": while it is below -8888, OnTick takes the next accepted reading, the
    // one at F, as U0.
    m_dValue0 = -9999.0;
    const long tizm = Records().MeasureTimeCode(2);
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(tizm));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, m_nPageIndex == 2 ? 4 : 3);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(tizm));
    m_sweep.SendGeneratorOutput(*this, m_dLevel);
    ShowGeneratorTexts();
}

// Shows the sweep's frequency, not m_dFreq, so it has to be called after the sweep has started or
// advanced.
void CPageProv142::ShowGeneratorTexts()
{
    m_strLevel = plat::Format("%0.3f", m_dLevel);
    m_strFreqKHz = plat::Format("%0.3f", m_sweep.Frequency() / 1000.0);
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv142::AfterStartWait()
{
    m_bStepping = 1;
    m_bOddTick = 1;  // the first tick lets the generator settle
}

// Works in pairs of ticks: the first waits for the output to settle, the second measures, stores
// the point and sends the next frequency.
void CPageProv142::OnTick()
{
    if (!WaitStillBusy(0.5))
        return;
    UpdateDataGuarded(plat::FALSE);
    if (m_bOddTick) {
        m_bOddTick = 0;
        m_bBusy = 0;
        return;
    }
    // Set before the measurement, so that a retry, a moved range and a new frequency alike get a
    // settling tick first.
    m_bOddTick = 1;
    if (!TakeReading(UM_HFMULT, Records().MeasureTimeCode(2), m_dValue)) {
        // Either the run is no longer busy after the reading or the miss is to be tried again;
        // both leave without a point. A miss that is not retried goes on and is used.
        if (!m_bBusy || m_noValueThen == CNoValueRule::Then::retry) {
            m_bBusy = 0;
            return;
        }
        m_dValue = Records().HfVoltage();  // the tenth miss is used as it came
    }
    // A reading that made the range move is dropped, and the same frequency is measured again
    // after another settling tick.
    if (AutoRange(UM_HFMULT, m_dValue, CMD_READ_U)) {
        m_bBusy = 0;
        return;
    }
    m_strMeasured = plat::Format("%0.3f", m_dValue);
    m_sweep.AddPoint(m_strCell, m_graph, m_sweep.Frequency(), m_dValue);
    m_graph.ShowGraph();
    if (m_dValue0 < -8888.0)
        m_dValue0 = m_dValue;
    UpdateDataGuarded(plat::FALSE);
    if (m_bStepping && !StepFrequency())
        return;
    m_bBusy = 0;
}

// Judges the frequency just measured, so a point past 0.7·W is still taken before the turn or the
// end. With F = 100000 Hz and W = 5500 Hz the sweep turns above 103850 Hz and ends below 96150 Hz.
// The turn does not return: the Advance below it takes the first step back.
bool CPageProv142::StepFrequency()
{
    const double f = m_sweep.Frequency();
    const double reach = kEdgeRatio * Width();
    if (m_nPhase == 1 && f > m_sweep.Centre() + reach) {
        m_nPhase = 2;
        m_sweep.Reverse();
    } else if (m_nPhase == 2 && f < m_sweep.Centre() - reach) {
        m_bBusy = 0;
        OnStartStop();
        return false;
    }
    m_sweep.Advance();
    const double next = m_sweep.Frequency();
    // Tested before sending, so a frequency outside the working range ends the run without
    // reaching the generator.
    if (LeftWorkingRange(next)) {
        m_bBusy = 0;
        OnStartStop();
        return false;
    }
    m_sweep.SendGeneratorOutput(*this, m_dLevel);
    ShowGeneratorTexts();
    return m_bBusy != 0;
}

void CPageProv142::OnStopRun()
{
    m_bStepping = 0;
    m_bOddTick = 0;
    m_nPhase = 0;
    m_strLevel.clear();
    m_strFreqKHz.clear();
    // F is read back from the cell before ShowResults, whose band search takes it from m_dFreq.
    m_dFreq = CellNumber(m_strCell[0]) * 1000.0;
    ShowResults();
    m_graph.SetLine3dB(true, m_dFreq);
}

// With U0 = 2.0 V the threshold is 1.4 V, and the edges are where the response falls through it.
// The range texts are written again when WriteBandCells returns true.
void CPageProv142::ShowResults()
{
    if (WriteBandCells(m_strCell, FindBandEdges(m_graph, m_dFreq, {kEdgeRatio * m_dValue0, CBandEdgeRule::Direction::falling})))
        ShowRangeTexts();
}

}  // namespace morvane
