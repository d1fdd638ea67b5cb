// The line filter's attenuation characteristic and its 3 dB band.
#include "PageProv132.h"

#include "BandEdgeSearch.h"
#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QLineEdit>

#include <cmath>

namespace morvane {

namespace {

// Frequencies in Hz; W is the norm's high end. R1 in ohms.
const std::vector<CLineFilterVariant> kVariants = {
    {{36000, 60000, 4500, 5500}, 112.3},     {{60500, 120000, 4500, 5500}, 56.0},
    {{120500, 300000, 9000, 11000}, 22.3},   {{300500, 400000, 18000, 22000}, 9.0},
    {{401000, 2500000, 22500, 27500}, 11.0},
};
constexpr double kDefaultR1 = 112.3;
constexpr double kDefaultR2 = 75.0;
constexpr double kLevel = 5.0;  // V
constexpr int kSteps = 10;      // a step is W / 10
// With the first variant's W of 5500 Hz a step is 550 Hz, and seven of them reach 3850 Hz from F.
constexpr int kReachSteps = 7;  // the sweep reaches 0.7·W
constexpr int kPage132ShownCells = 7;

CFirstLinePageRule Page132Rule()
{
    CFirstLinePageRule rule;
    rule.timer = CPageTimerRule::MeasureTime(2, 1.0, 3);
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.instruments = {UM_HFMULT, UM_HFGEN, UM_SELV};
    rule.setupControls = {rule.ids.Cell(0), CPageProv132::IDC_R2};
    rule.dFrequencyTolerance = 0.01;
    rule.nShownCells = kPage132ShownCells;
    rule.bFrequencyEdit = true;
    rule.bClampFrequency = true;
    return rule;
}

}  // namespace

// m_pVariant has to point at a variant from here on, because Width dereferences it without a test.
// It points into kVariants, which lives as long as the program.
CPageProv132::CPageProv132(CHostConnection* host)
    : CLineFilterPage(IDD, 100, Page132Rule(), {7, 46, "-9999", "%0.3f", false}, host)
{
    setWindowTitle(QStringLiteral("Проверка ЛФ"));
    m_dFreq = 36000.0;
    m_pVariant = &kVariants.front();
}

double CPageProv132::Width() const { return m_pVariant->range.normHigh; }

void CPageProv132::BuildTemplate()
{
    const CCheckPageIds& ids = m_rule.ids;
    using plat::DialogControl;
    plat::BuildDialogTemplate(*this, {400, 250, {
        FrameBox(ids, {4, 4, 392, 242}),
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 40, 8}, "F пер."},
        CellEditItem(ids, 0, {56, 16, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {110, 18, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 36, 40, 8}, "R2"},
        {DialogControl::custom, IDC_R2, {56, 34, 50, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, plat::IDC_STATIC, {110, 36, 20, 8}, "Ом"},
        {DialogControl::label, plat::IDC_STATIC, {14, 52, 40, 8}, "R1"},
        {DialogControl::label, IDC_R1, {56, 52, 50, 8}},
        {DialogControl::label, plat::IDC_STATIC, {110, 52, 20, 8}, "Ом"},
        {DialogControl::group, 1068, {140, 10, 248, 70}, "Расчетные значения и нормы, в кГц"},
        {DialogControl::label, plat::IDC_STATIC, {148, 24, 56, 8}, "для диапазона"},
        CellEditItem(ids, 1, {206, 22, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {274, 24, 40, 8}, "Норма"},
        CellEditItem(ids, 5, {318, 22, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {148, 42, 56, 8}, "Fн"},
        CellEditItem(ids, 2, {206, 40, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {274, 42, 40, 8}, "Fв"},
        CellEditItem(ids, 3, {318, 40, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {148, 60, 56, 8}, "f (полоса)"},
        CellEditItem(ids, 4, {206, 58, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {274, 60, 40, 8}, "F0ср"},
        CellEditItem(ids, 6, {318, 58, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {14, 70, 90, 8}, "Выдаем ВЧ генератором"},
        {DialogControl::label, IDC_LEVEL, {14, 80, 30, 8}},
        {DialogControl::label, plat::IDC_STATIC, {46, 80, 12, 8}, "В,"},
        {DialogControl::label, IDC_FREQ_KHZ, {60, 80, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {102, 80, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 90, 150, 8}, "Измерено ВЧ Мультиметром"},
        MeasuredLabel(ids, {166, 90, 40, 8}),
        {DialogControl::label, plat::IDC_STATIC, {208, 90, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {14, 100, 150, 8}, "Измерено селективным вольтметром"},
        {DialogControl::label, IDC_U2, {166, 100, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {208, 100, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {240, 100, 44, 8}, "Затухание"},
        {DialogControl::label, IDC_ATTEN, {286, 100, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {328, 100, 12, 8}, "дБ"},
        {DialogControl::group, IDC_GRAPH, {14, 112, 374, 108}, "", nullptr, plat::WS_HIDDEN},
        {DialogControl::button, IDC_ONE_WAY, {14, 226, 50, 14}, "Старт"},
        {DialogControl::button, IDC_TWO_WAY, {70, 226, 50, 14}, "Старт"},
        RunButtonItem(ids, RunButton::back, 126, 226, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::next, 182, 226, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::record, 238, 226, plat::WS_HIDDEN | plat::WS_DISABLED),
        BusyIndicator(ids, 126, 229),
    }});
    // Cells 1..6 are filled by the page, so typing is blocked there; F in cell 0 and R2 stay
    // editable. The cast gives null for a control of another type, which is then left alone.
    for (int i = 1; i < kPage132ShownCells; ++i)
        if (auto* edit = dynamic_cast<QLineEdit*>(CellEdit(i)))
            edit->setReadOnly(true);
}

void CPageProv132::DoDataExchange(plat::CDataExchange* pDX)
{
    CLineFilterPage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strLevel);
    // IDC_R2 is not one of the numbered cell controls; tying it to cell 99 here keeps its text
    // among the cells, where TakeR2 reads it.
    plat::DDX_Text(pDX, IDC_R2, m_strCell[kR2Cell]);
    plat::DDX_Text(pDX, IDC_U2, m_strU2);
    plat::DDX_Text(pDX, IDC_ATTEN, m_strAtten);
    plat::DDX_Text(pDX, IDC_FREQ_KHZ, m_strFreqKHz);
    plat::DDX_Text(pDX, IDC_R1, m_strR1);
}

plat::BOOL CPageProv132::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    if (plat::HIWORD(wParam) != plat::BN_CLICKED)
        return CLineFilterPage::OnPageCommand(wParam, lParam);
    // The point buttons are there for the skeleton only.
    const CCheckPageIds& ids = m_rule.ids;
    if (id == ids.nNext || id == ids.nBack || id == ids.nRecord)
        return plat::TRUE;
    if (id != IDC_ONE_WAY && id != IDC_TWO_WAY)
        return CLineFilterPage::OnPageCommand(wParam, lParam);
    // Both buttons share one run: while one sweep runs the other button does nothing.
    if (m_bRunning && id != m_rule.ids.nStartStop)
        return plat::TRUE;
    // The pressed button becomes nStartStop before OnStartStop runs, so that the shared start and
    // stop code works on it. m_bTwoWay changes only while stopped: the tick's helpers branch on
    // it, and OnStopRun uses it to enable the right button again.
    if (!m_bRunning) {
        m_bTwoWay = id == IDC_TWO_WAY;
        m_rule.ids.nStartStop = id;
    }
    OnStartStop();
    return plat::TRUE;
}

void CPageProv132::ResetResults()
{
    ShowRangeTexts();
    for (int i : {2, 3, 4, 6})
        m_strCell[size_t(i)] = "не изм.";
    m_sweep.ResetCells(m_strCell);
}

void CPageProv132::ShowRangeTexts()
{
    WriteRangeCells(m_strCell, m_pVariant->range);
}

// The base handler comes first, as the variant is chosen by the m_dFreq it leaves. The choice sets
// both the sweep's width, through m_pVariant, and the R1 used in the attenuation.
void CPageProv132::OnKillFocusFrequency()
{
    CLineFilterPage::OnKillFocusFrequency();
    // Above every variant the range row stays as it was, with the first variant's R1.
    const CLineFilterVariant* serving = VariantServing(kVariants, m_dFreq);
    if (serving)
        m_pVariant = serving;
    m_dR1 = serving ? serving->dR1 : kDefaultR1;
    ShowRangeTexts();
    m_strR1 = plat::Format("%0.3f", m_dR1);
    UpdateDataGuarded(plat::FALSE);
}

// Falls back to 75 ohms for a text beginning with 'T' or a negative number; "150" gives 150. The
// cell itself is not changed here.
void CPageProv132::TakeR2()
{
    const std::string& text = m_strCell[kR2Cell];
    m_dR2 = (!text.empty() && text[0] == 'T') || CellNumber(text) < 0.0 ? kDefaultR2 : CellNumber(text);
}

void CPageProv132::OnFirstActivation()
{
    CreateGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.SetStateMarker(0.7, -1, -1);
    AddFrequencyInscriptions(m_graph);
    TakeR2();
    m_strCell[kR2Cell] = plat::Format("%0.3f", m_dR2);
    UpdateDataGuarded(plat::FALSE);
    // A protocol whose frequency was never written takes F from its header.
    if (TakeHeaderFrequency(CHeaderField::transmit, TakenFrequency::changed))
        ResetResults();
    // This must precede ClearGraph, whose frequency axis needs F and the width of the variant in
    // use. Redraw comes last, because ClearGraph would wipe a curve already drawn.
    OnKillFocusFrequency();
    ClearGraph();
    m_sweep.Redraw(m_strCell, m_graph);
    m_graph.ShowGraph();
    m_graph.update();
}

// The axis runs from F - W to F + W, wider than the sweep: with F = 100000 Hz and W = 5500 Hz it
// spans 94500 to 105500 Hz, so the two-way sweep's step to F + 0.8·W still fits.
void CPageProv132::ClearGraph()
{
    m_graph.ClearColl();
    m_graph.ClearCollInscription(2);
    m_graph.CheckLogAxis(1);
    m_graph.SetMinMaxY(0, 0);
    m_graph.SetMinMaxX(m_dFreq - Width(), m_dFreq + Width());
    m_graph.AddInscriptionToColl("dB", 7, 3, 1000.0, 2);
}

// Refuses nothing: it takes R2 and F from the cells, clears the graph and returns true. The
// variant, and with it W and R1, stays as OnKillFocusFrequency left it.
bool CPageProv132::ValidateStart()
{
    TakeR2();
    m_dFreq = CellNumber(m_strCell[0]) * 1000.0;
    ClearGraph();
    m_graph.ShowGraph();
    m_graph.update();
    UpdateDataGuarded(plat::FALSE);
    m_dLevel = kLevel;
    m_nBadCount = 0;
    return true;
}

void CPageProv132::SwitchOnInstruments()
{
    m_nPhase = 1;
    m_sweep.Start(m_dFreq, Width() / kSteps);
    // Marks that no reference exists yet. StoreReading takes a value below -8888 for this mark and
    // puts the first accepted attenuation in its place.
    m_dAtten0 = -9999.0;
    const long tizm = Records().MeasureTimeCode(2);
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(tizm));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 4);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(tizm));
    m_sweep.SendGeneratorOutput(*this, m_dLevel);
    // The host reads its own view of the request record: the message's value means nothing to it.
    Records().RequestSelV(4, 0, m_dFreq, Records().MeasureTimeCode(3));
    SendMessageToFrame(UM_SELV, CMD_ON, 0);
    // The other sweep's button is disabled for the run. OnStopRun enables it by the same
    // condition, so m_bTwoWay must not change in between.
    EnableDlgItem(m_bTwoWay ? IDC_ONE_WAY : IDC_TWO_WAY, false);
    ShowGeneratorTexts();
}

// Turns on what OnStopRun turned off; without it OnTick would keep measuring at one frequency.
void CPageProv132::AfterStartWait() { m_bStepping = 1; }

// Measures one frequency and moves on. A moved range or an unaccepted reading clears m_bBusy and
// returns before anything is stored, so the frequency is not advanced and the next tick measures
// it again.
void CPageProv132::OnTick()
{
    if (!WaitStillBusy(0.5))
        return;
    UpdateDataGuarded(plat::FALSE);
    if (!TakeReadings())
        return;
    if (!RangesKept()) {
        m_bBusy = 0;
        return;
    }
    m_dAtten = halvorsk::ConvertVTodB(m_dU1, 5, m_dR1, m_dU2, m_dR2);
    if (!Accepted()) {
        m_bBusy = 0;
        return;
    }
    StoreReading();
    UpdateDataGuarded(plat::FALSE);
    m_dLevel = kLevel;
    // On false StepFrequency has already ended the run or a wait was broken off, so m_bBusy is not
    // touched here.
    if (m_bStepping && !StepFrequency())
        return;
    m_bBusy = 0;
}

// Reads U1, then U2, waiting five times the meter's measuring time for either: milliseconds
// divided by 200 turn 400 ms into a wait of 2 s.
bool CPageProv132::TakeReadings()
{
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, int(Records().MeasureTimeCode(2)));
    if (!WaitStillBusy(MeterTimeMs(2) / 200.0))
        return false;
    m_dU1 = Records().HfVoltage();
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    if (!WaitStillBusy(MeterTimeMs(3) / 200.0))
        return false;
    m_dU2 = Records().SelVLevel();
    return true;
}

// True if neither AutoRange call moved a range, so that U1 and U2 both count. In the two-way sweep
// a moved multimeter range ends the test early, and the selective voltmeter is left for a later
// tick.
bool CPageProv132::RangesKept()
{
    // The two-way sweep moves one meter's range a tick; the one-way sweep both.
    const bool hfMoved = AutoRange(UM_HFMULT, m_dU1, CMD_READ_U);
    if (hfMoved && m_bTwoWay)
        return false;
    const bool selvMoved = AutoRange(UM_SELV, m_dU2, CMD_READ_U);
    return !hfMoved && !selvMoved;
}

void CPageProv132::StoreReading()
{
    ShowReading();
    const bool reference = m_dAtten0 < -8888.0;
    if (reference)
        m_dAtten0 = m_dAtten;
    // Index -8 is one step too low on purpose: StepFrequency advances before it sends, which makes
    // the first curve point -7, or 96150 Hz for F = 100000 Hz and W = 5500 Hz. The early return
    // keeps the reference out of the curve; the two-way sweep draws it as its first point.
    if (reference && !m_bTwoWay) {
        // F is the one-way sweep's reference only: the curve starts at F − 0.7·W.
        m_sweep.MoveTo(-kReachSteps - 1);
        return;
    }
    m_sweep.AddPoint(m_strCell, m_graph, m_sweep.Frequency(), m_dAtten);
    m_graph.ShowGraph();
}

// One-way, the index is tested after the advance: 7 is still measured, and 8 stops the run before
// it is sent. Two-way, TurnOrEnd tests the point just measured, so on the way up index 8 is
// measured too.
bool CPageProv132::StepFrequency()
{
    if (m_bTwoWay && !TurnOrEnd())
        return false;
    m_sweep.Advance();
    if (!m_bTwoWay && m_sweep.Index() > kReachSteps) {
        m_bBusy = 0;
        OnStartStop();
        return false;
    }
    const double next = m_sweep.Frequency();
    if (LeftWorkingRange(next)) {
        m_bBusy = 0;
        OnStartStop();
        return false;
    }
    ShowGeneratorTexts();
    SendFrequency();
    return m_bBusy != 0;
}

// In phase 1 an index over 7 turns the sweep round; in phase 2 it ends the run. After the turn the
// caller still advances, unless the 2 s wait that follows the range change is broken off.
bool CPageProv132::TurnOrEnd()
{
    if (m_sweep.Index() <= kReachSteps)
        return true;
    if (m_nPhase == 2) {
        m_bBusy = 0;
        OnStartStop();
        return false;
    }
    m_nPhase = 2;
    m_sweep.Reverse();
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 5);
    return WaitStillBusy(2.0);
}

void CPageProv132::SendFrequency()
{
    m_sweep.SendGeneratorOutput(*this, m_dLevel);
    m_sweep.RetuneSelectiveVoltmeter(*this);
    // Both instruments are retuned before these waits, so the next reading finds generator and
    // voltmeter on the same frequency.
    if (!WaitStillBusy(MeterTimeMs(2) / 200.0) ||
        !WaitStillBusy(MeterTimeMs(3) / 200.0))
        return;
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv132::OnStopRun()
{
    m_bStepping = 0;
    m_nPhase = 0;
    ClearRunTexts();
    m_dFreq = CellNumber(m_strCell[0]) * 1000.0;
    ShowResults();
    m_graph.SetLine3dB(false, m_dFreq);
    EnableDlgItem(m_bTwoWay ? IDC_ONE_WAY : IDC_TWO_WAY, true);
}

// A reference of 0.5 dB at F puts the threshold at 3.5 dB. OnStopRun sets m_dFreq back from the
// cell before this call, because the search takes F from it.
void CPageProv132::ShowResults()
{
    if (WriteBandCells(m_strCell, FindBandEdges(m_graph, m_dFreq, {m_dAtten0 + 3.0, CBandEdgeRule::Direction::rising})))
        ShowRangeTexts();
}

}  // namespace morvane
