// The amplitude characteristic of the receiving path: the trip of D1, the bases, and the five
// input points.
#include "PageProv1112.h"

#include "GraphInscriptions.h"
#include "LinearInterpolate.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvane {

namespace {

// The receiver's sensitivity setting of each jumper: its lower level, V.
constexpr double kJumperLower[5] = {0.1, 0.175, 0.315, 0.55, 1.0};
constexpr int kLastJumper = 4;
// RaiseInput and PlotPoint reach these through m_nLevelIndex, which counts from 1, so the target
// of index 3 is 10 dB.
constexpr double kTargets[CPageProv1112::kInputPoints] = {3, 6, 10, 14, 20};  // dB over Uосн
// A COLORREF holds blue in the high byte and red in the low one, the reverse of the usual web
// order.
constexpr plat::COLORREF kRed = 0x0000FF;
constexpr plat::COLORREF kBlue = 0xFF0000;
// Cell 0 is the frequency, 1 to 5 the rises at the amplifier (Uувч), 6 to 10 those at Uпч, 11 to
// 15 the input rises actually reached, and 16 to 18 the three base voltages.
constexpr int kPage1112Cells = 19;
constexpr int kUIfCell = 16, kUAmpCell = 17, kUBaseCell = 18;

// The search takes D1's initial state from the first tick, not from a preset as on the sensitivity
// page, so TakeInitialState can accept either state.
CTripSearchRule Page1112SearchRule()
{
    CTripSearchRule rule;
    rule.bInitialFromFirstTick = true;
    return rule;
}

CFirstLinePageRule Page1112Rule()
{
    CFirstLinePageRule rule;
    rule.timer = CPageTimerRule::MeasureTime(2, 1.0, 3);
    rule.instruments = {UM_HFMULT, UM_HFGEN};
    rule.extraInstruments = {UM_RELAYS};
    rule.dFrequencyTolerance = 0.01;
    // Sets how missing readings are treated: after the tenth in a row the run goes on, which
    // ReadStep handles.
    rule.noValue = {10, CNoValueRule::Then::goOn};
    // Cells 0 to 10 are the visible ones. The bases in 16 to 18 are exchanged by this page's own
    // DoDataExchange, and 11 to 15 have no control at all.
    rule.nShownCells = 11;
    rule.bFrequencyEdit = true;
    rule.bClampFrequency = true;
    rule.refusal.column = "Fпер.";
    rule.setupControls = {rule.ids.Cell(0)};
    for (int i = 0; i <= kLastJumper; ++i)
        rule.setupControls.push_back(CPageProv1112::IDC_JUMPER + i);
    return rule;
}

}  // namespace

CPageProv1112::CPageProv1112(CHostConnection* host)
    : CFirstLinePage(IDD, kPage1112Cells, Page1112Rule(), 50, host), m_search(Page1112SearchRule())
{
    setWindowTitle(QStringLiteral("Амплитудная характеристика"));
    // In hertz; the dialog shows and takes kilohertz, so this is 36 there.
    m_dFreq = 36000.0;
}

void CPageProv1112::BuildTemplate()
{
    const CCheckPageIds& ids = m_rule.ids;
    using plat::DialogControl;
    constexpr plat::UINT group = plat::WS_GROUP;
    // Kept in a vector because the five table columns are added in a loop below. The hidden
    // one-letter-wide edits for cells 16 to 18 exist so that the data exchange has controls to
    // work with.
    std::vector<plat::DialogItem> controls = {
        FrameBox(ids, {4, 4, 412, 262}),
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 34, 8}, "F пер."},
        CellEditItem(ids, 0, {50, 16, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {104, 18, 20, 8}, "кГц"},
        {DialogControl::group, plat::IDC_STATIC, {14, 34, 126, 74}, "Перемычки"},
        {DialogControl::radio, IDC_JUMPER, {20, 46, 116, 10}, "1-6(14) (100-150 мВ)", nullptr, group},
        {DialogControl::radio, IDC_JUMPER + 1, {20, 58, 116, 10}, "2-6(14) (175-200 мВ)"},
        {DialogControl::radio, IDC_JUMPER + 2, {20, 70, 116, 10}, "3-6(14) (315-475 мВ)"},
        {DialogControl::radio, IDC_JUMPER + 3, {20, 82, 116, 10}, "4-6(14) (550-850 мВ)"},
        {DialogControl::radio, IDC_JUMPER + 4, {20, 94, 116, 10}, "5-6(14) (1000-1500 мВ)"},
        {DialogControl::label, plat::IDC_STATIC, {14, 114, 76, 8}, "состояние входа D1"},
        {DialogControl::label, IDC_D1, {92, 110, 24, 14}, "contact"},
        {DialogControl::group, IDC_STEP, {14, 128, 126, 20}},
        {DialogControl::label, plat::IDC_STATIC, {14, 154, 90, 8}, "Выдаем ВЧ генератором"},
        {DialogControl::label, IDC_LEVEL, {14, 164, 30, 8}},
        {DialogControl::label, plat::IDC_STATIC, {46, 164, 12, 8}, "В,"},
        {DialogControl::label, IDC_FREQ_KHZ, {60, 164, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {102, 164, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 176, 126, 8}, "Измерено ВЧ Мультиметром"},
        MeasuredLabel(ids, {14, 186, 40, 8}),
        {DialogControl::label, plat::IDC_STATIC, {56, 186, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {14, 200, 24, 8}, "Uувч"},
        {DialogControl::label, IDC_U_AMP, {40, 200, 36, 8}},
        {DialogControl::label, plat::IDC_STATIC, {78, 200, 24, 8}, "Uпч"},
        {DialogControl::label, IDC_U_IF, {102, 200, 36, 8}},
        {DialogControl::label, plat::IDC_STATIC, {14, 212, 30, 8}, "Уровень"},
        {DialogControl::label, IDC_DELTA_IN, {46, 212, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {88, 212, 12, 8}, "дБ"},
        {DialogControl::group, plat::IDC_STATIC, {148, 10, 260, 88}, "Расчетные значения и нормы, в дБ"},
        {DialogControl::label, plat::IDC_STATIC, {154, 22, 40, 8}, "dUвх"},
        {DialogControl::label, plat::IDC_STATIC, {154, 36, 40, 8}, "Нормы"},
        {DialogControl::label, plat::IDC_STATIC, {154, 52, 40, 8}, "dUувч"},
        {DialogControl::label, plat::IDC_STATIC, {154, 70, 40, 8}, "dUпч"},
        {DialogControl::group, IDC_GRAPH, {148, 104, 260, 136}, "", nullptr, plat::WS_HIDDEN},
        CellEditItem(ids, 16, {14, 224, 10, 10}, plat::WS_HIDDEN),
        CellEditItem(ids, 17, {26, 224, 10, 10}, plat::WS_HIDDEN),
        CellEditItem(ids, 18, {38, 224, 10, 10}, plat::WS_HIDDEN),
        RunButtonItem(ids, RunButton::startStop, 14, 246),
        RunButtonItem(ids, RunButton::back, 70, 246, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::next, 126, 246, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::record, 182, 246, plat::WS_HIDDEN | plat::WS_DISABLED),
        BusyIndicator(ids, 70, 249),
    };
    static const char* const kTargetTexts[] = {"3", "6", "10", "14", "20"};
    static const char* const kNormTexts[] = {"2-4", "5-7", "9-11", "13-15", "19-21"};
    // Columns start 42 units apart, at 196, 238, 280, 322 and 364. The last edit ends at 402,
    // inside the group that ends at 408. Each column holds a target, its norm, and the cells 1 + i
    // and 6 + i.
    for (int i = 0; i < kInputPoints; ++i) {
        const int x = 196 + 42 * i;
        controls.push_back({DialogControl::label, plat::IDC_STATIC, {x + 4, 22, 34, 8}, kTargetTexts[i]});
        controls.push_back({DialogControl::label, plat::IDC_STATIC, {x + 4, 36, 34, 8}, kNormTexts[i]});
        controls.push_back(CellEditItem(ids, 1 + i, {x, 50, 38, 12}));
        controls.push_back(CellEditItem(ids, 6 + i, {x, 68, 38, 12}));
    }
    plat::BuildDialogTemplate(*this, {420, 270, controls});
    for (int i = 1; i <= 10; ++i)
        if (auto* edit = dynamic_cast<QLineEdit*>(CellEdit(i)))
            edit->setReadOnly(true);
}

long CPageProv1112::Tizm() const { return m_pSetup->m_nTizm[2].Get(); }

// The last jumper's levels need range 4. It is used whenever the multimeter returns to the input
// point; the amplifier stages choose their range separately.
int CPageProv1112::PointRange() const { return m_nJumper == kLastJumper ? 4 : 3; }

void CPageProv1112::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    for (int cell : {kUIfCell, kUAmpCell, kUBaseCell})
        plat::DDX_Text(pDX, m_rule.ids.Cell(cell), m_strCell[size_t(cell)]);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strLevel);
    plat::DDX_Text(pDX, IDC_U_IF, m_strUIf);
    plat::DDX_Text(pDX, IDC_U_AMP, m_strUAmp);
    plat::DDX_Text(pDX, IDC_DELTA_IN, m_strDeltaIn);
    plat::DDX_Text(pDX, IDC_FREQ_KHZ, m_strFreqKHz);
    plat::DDX_Radio(pDX, IDC_JUMPER, m_nJumper);
}

// Redraws the graph from the stored cells, so results of an earlier run are seen when the page
// opens, then sets the idle look of the D1 indicator.
void CPageProv1112::OnFirstActivation()
{
    CreateGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.ClearCollInscription(0);
    AddGraphInscriptions(m_graph, 1);
    ClearGraph();
    m_graph.SetTypeGraph(1);
    for (int i = 1; i <= kInputPoints; ++i) {
        // The rise really reached is preferred as abscissa. A stored value below 1 dB gives way to
        // the nominal target, so a 0 for the third point is drawn at 10.
        double x = CellNumber(m_strCell[size_t(10 + i)]);
        if (x < 1.0)
            x = kTargets[i - 1];
        double amp = CellNumber(m_strCell[size_t(i)]);
        double inter = CellNumber(m_strCell[size_t(5 + i)]);
        m_graph.ChangeColor(kRed);
        m_graph.AddPointToColl(x, amp, 0, 1, 0, 0);
        m_graph.ChangeColor(kBlue);
        m_graph.AddPointToColl(x, inter, 0, 1, 0, 0);
    }
    m_graph.ShowGraph();
    m_graph.update();
    CreateContactOverControl(&m_contactD1, IDC_D1);
    m_contactD1.SetOnOffContact(2);
    m_contactD1.SetBoType(1);
    m_contactD1.SetNumber(0);
    m_contactD1.setEnabled(false);
    // The results belong to one frequency, so they are reset when this call returns true.
    if (TakeHeaderFrequency(CHeaderField::transmit))
        ResetResults();
    OnKillFocusFrequency();
}

void CPageProv1112::ClearGraph()
{
    m_graph.ClearColl();
    m_graph.CheckLogAxis(1);
    m_graph.CheckLogAxis(0);
    // Both axes run from 0 to 22 dB, which leaves room above the highest target of 20 and its norm
    // of 21.
    m_graph.SetMinMaxY(0, 22);
    m_graph.SetMinMaxX(0, 22);
}

bool CPageProv1112::ValidateStart()
{
    m_dFreq = CellNumber(m_strCell[0]) * 1000.0;
    return AcceptStartFrequency(m_dFreq);
}

// Sets up the trip search and wipes the previous run's graph and labels before anything is
// switched on.
void CPageProv1112::PrepareRun()
{
    // The search starts one fifth below the jumper's lower level: 0.08 V for the first jumper, 0.8
    // V for the last. The same value is the lower limit.
    const double lower = kJumperLower[m_nJumper >= 0 && m_nJumper <= kLastJumper ? m_nJumper : 0] * 0.8;
    m_search.Start(lower, 0.1, lower, double(m_pSetup->m_dHGenUMax));
    m_dLevel = lower;
    // The page's own step, apart from the one inside the search; ReadBases replaces it before
    // RaiseInput uses it.
    m_dStep = 0.1;
    ClearGraph();
    m_graph.ClearCollInscription(0);
    AddGraphInscriptions(m_graph, 1);
    m_graph.ShowGraph();
    m_graph.update();
    m_strMeasured.clear();
    m_strLevel.clear();
    m_strFreqKHz.clear();
    m_strDeltaIn.clear();
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv1112::SwitchOnInstruments()
{
    m_nPoint = 1;
    // Index 0 means that the bases are being taken, and only then are the base cells written.
    // ReadBases sets it to 1.
    m_nLevelIndex = 0;
    const long tizm = Tizm();
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(tizm));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, PointRange());
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(tizm));
    SendGeneratorOutput();
    // The selective voltmeter's request is written for the pages that follow; no message goes.
    Records().RequestSelV(4, 0, m_dFreq, Records().MeasureTimeCode(3));
    m_contactD1.setEnabled(true);
    ShowLevel();
}

void CPageProv1112::AfterStartWait()
{
    m_bRefined = false;
    m_bStepping = 1;
    SetStepCaption(1);
}

void CPageProv1112::SendGeneratorOutput()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    UpdateDataGuarded(plat::FALSE);
}

// Shows m_dLevel as it stands and does not ask the search, because from point 6 on the page moves
// the level itself. FindTrip therefore has to copy the search's level first.
void CPageProv1112::ShowLevel()
{
    m_strLevel = plat::Format("%0.3f", m_dLevel);
    m_strFreqKHz = plat::Format("%0.3f", m_dFreq / 1000.0);
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv1112::SetStepCaption(int step)
{
    // Entries are for steps 1 to 8. Steps 2, 3 and 7 share one string and 4, 5 and 8 another, as
    // they concern the same probe position. Any other step empties the caption.
    static const unsigned kStepStrings[] = {1169, 1170, 1170, 1171, 1171, 1172, 1170, 1171};
    if (step < 1 || step > 8) {
        SetDlgItemText(IDC_STEP, QString());
        return;
    }
    const QString insert = QString::fromStdString(plat::LoadString(kStepStrings[step - 1]));
    SetDlgItemText(IDC_STEP, QString::fromStdString(plat::LoadString(IDS_STEP)).replace("%s", insert));
}

// Brings the search, the stepping flag, the level index and the indicator back to idle. The result
// cells and the graph are left for the operator to read.
void CPageProv1112::OnStopRun()
{
    m_search.m_bStepping = 0;
    m_search.m_bCheckInitial = 0;
    m_bStepping = 0;
    m_nLevelIndex = 0;
    SetStepCaption(0);
    m_contactD1.SetOnOffContact(2);
    m_contactD1.setEnabled(false);
    m_strLevel.clear();
    m_strFreqKHz.clear();
    m_strDeltaIn.clear();
}

void CPageProv1112::StopWithRangeMessage()
{
    ShowMessage(plat::Format("Напряжение на выходе вышло за границы рабочего диапазона (%0.3f...%0.3f В), "
                             "\nпроверьте правильность подключения",
                             m_search.m_dLower, m_search.m_dUpper));
    m_bBusy = 0;
    OnStartStop();
}

// Runs the point as a state: 1 finds the trip, 2 and 4 ask for the probe to be moved, 3 and 5 read
// the bases, 6 raises the input to the next target, 7 and 8 read the two stages there. Points 6 to
// 8 repeat for each target.
void CPageProv1112::OnTick()
{
    // The pause lets the circuit settle; if the run is stopped meanwhile, the tick ends without
    // acting on any point.
    if (!WaitStillBusy(0.5))
        return;
    UpdateDataGuarded(plat::FALSE);
    switch (m_nPoint) {
    case 1:
        FindTrip();
        break;
    case 2:
    case 4:
        if (m_nPoint == 2)
            m_contactD1.setEnabled(false);
        ShowMessage(plat::LoadString(m_nPoint == 2 ? IDS_PROBE_UVCH : IDS_PROBE_PCH));
        OnNext();
        break;
    case 3:
    case 5:
        ReadBases();
        break;
    case 6:
        RaiseInput();
        break;
    case 7:
    case 8:
        if (ReadStep())
            PlotPoint(m_nPoint == 8);
        break;
    default:
        break;
    }
    m_bBusy = 0;
}

// Acts only while the initial check is pending. A D1 already at 1 is put to the operator: a
// refusal stops the run and returns false, consent lets the search adopt that state.
bool CPageProv1112::TakeInitialState()
{
    if (!m_search.m_bCheckInitial)
        return true;
    m_nInitD1 = halvorsk::GetBit(m_dwInputs, 1);
    if (m_nInitD1 == 1) {
        const std::string question = plat::Format(
            "Начальное состояние D1(%s) отличается от нач. состояния для ПВЗ-90М.\n"
            "Принять это состояние за начальное и продолжить?",
            "Н0");
        if (plat::AfxMessageBox(question, plat::MB_YESNO) != plat::IDYES) {
            m_bBusy = 0;
            OnStartStop();
            return false;
        }
    }
    // The result is not needed: the search rule takes the initial state from this first reading.
    m_search.CheckInitial(m_dwInputs);
    return true;
}

// Raises the level through the search until D1 trips, then takes the input voltage at that moment
// as the 0 dB base for all input points.
void CPageProv1112::FindTrip()
{
    if (!ReadInputs(m_dwInputs) || !TakeInitialState())
        return;
    const bool d1 = halvorsk::GetBit(m_dwInputs, 1) != 0;
    m_contactD1.SetOnOffContact(short(d1));
    UpdateDataGuarded(plat::FALSE);
    switch (m_search.OnTick(m_search.IsTripped(m_dwInputs, 1))) {
    case CTripSearch::Action::measure:
        SendMessageToFrame(UM_HFMULT, CMD_READ_U, int(Tizm()));
        // The reading is fetched from the records only after this wait, which grows with the
        // measurement time. A run stopped during it stores nothing.
        if (!WaitStillBusy(halvorsk::GetTime(Tizm()) / 500.0))
            return;
        m_dValue = Records().HfVoltage();
        m_strMeasured = plat::Format("%0.3f", m_dValue);
        m_dUBase = m_dValue;
        if (m_nLevelIndex == 0)
            m_strCell[kUBaseCell] = plat::Format("%0.3f", m_dUBase);
        // The search has done its work; from here on the page steps the level itself and uses only
        // the search's limits.
        m_search.m_bStepping = 0;
        SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 3);
        OnNext();
        SetStepCaption(m_nPoint);
        m_contactD1.setEnabled(false);
        UpdateDataGuarded(plat::FALSE);
        break;
    case CTripSearch::Action::outOfRange:
        StopWithRangeMessage();
        break;
    case CTripSearch::Action::lowered:
    case CTripSearch::Action::raised:
        // Has to come before ShowLevel and SendGeneratorOutput, which both use m_dLevel.
        m_dLevel = m_search.m_dLevel;
        ShowLevel();
        SendGeneratorOutput();
        break;
    default:
        break;
    }
}

// Returns true with m_dValue ready for use. False means that the run was stopped or the reading is
// to be tried again, and the caller then leaves the point as it is for the next tick.
bool CPageProv1112::ReadStep()
{
    if (!TakeReading(UM_HFMULT, Tizm(), m_dValue)) {
        if (!m_bBusy || m_noValueThen == CNoValueRule::Then::retry)
            return false;
        m_dValue = Records().HfVoltage();  // the tenth miss in a row is used as it came
    }
    m_strMeasured = plat::Format("%0.3f", m_dValue);
    UpdateDataGuarded(plat::FALSE);
    return true;
}

// Point 3 stores the amplifier's base and point 5 the Uпч base, both taken at the trip level. The
// second then prepares the climb through the input points.
void CPageProv1112::ReadBases()
{
    if (!ReadStep())
        return;
    const std::string text = plat::Format("%0.3f", m_dValue);
    if (m_nPoint == 3) {
        m_dUHfAmpBase = m_dValue;
        m_strUAmp = text;
        if (m_nLevelIndex == 0)
            m_strCell[kUAmpCell] = text;
        OnNext();
        SetStepCaption(m_nPoint);
        return;
    }
    m_dUIfBase = m_dValue;
    m_strUIf = text;
    if (m_nLevelIndex == 0)
        m_strCell[kUIfCell] = text;
    OnNext();
    SetStepCaption(m_nPoint);
    // The climb starts again from the lower limit, below the trip level, so the first target is
    // approached from beneath.
    m_dLevel = m_search.m_dLower;
    // One tenth of the base, but at least 1 mV: a base of 0.12 V gives steps of 0.012 V.
    m_dStep = std::max(m_dUBase / 10.0, 0.001);
    m_bRefined = false;
    ShowLevel();
    SendGeneratorOutput();
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, PointRange());
    ShowMessage(plat::LoadString(IDS_PROBE_OUT));
    m_nLevelIndex = 1;
    m_bStepping = 1;
}

// Climbs in coarse steps until the target is passed, goes back one step and climbs again in steps
// ten times finer. If the reading equals the level sent, a base of 0.1 V and a 3 dB target pass at
// 0.15 V, return to 0.14 V, and end at 0.142 V, which is 3.05 dB.
void CPageProv1112::RaiseInput()
{
    if (!ReadStep())
        return;
    m_dDeltaIn = Decibels(m_dValue, m_dUBase);
    SetStepCaption(6);
    m_strDeltaIn = FormatResult("%0.3f", m_dDeltaIn);
    const double target = m_nLevelIndex >= 1 && m_nLevelIndex <= kInputPoints ? kTargets[m_nLevelIndex - 1] : 3.0;
    if (!m_bRefined) {
        if (m_dDeltaIn > target) {
            m_bRefined = true;
            // Undoes the coarse step that overshot; the common addition further down then adds the
            // first fine one.
            m_dLevel -= m_dStep;
            m_dStep = std::max(m_dStep / 10.0, 0.001);
        }
        m_bStepping = 1;
    } else if (m_dDeltaIn > target) {
        m_bStepping = 0;
        // The last target gives the largest signal, so the stages are read on range 4 there and on
        // range 3 otherwise.
        SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, m_nLevelIndex == kInputPoints ? 4 : 3);
        ShowMessage(plat::LoadString(IDS_PROBE_UVCH));
        m_bRefined = false;
        // The next target begins with coarse steps again, but from the present level: the targets
        // ascend, so there is no need to go back down.
        m_dStep = m_dUBase / 10.0;
        OnNext();
        SetStepCaption(m_nPoint);
        return;
    } else {
        m_bStepping = 1;
    }
    if (!m_bBusy || !m_bStepping) {
        UpdateDataGuarded(plat::FALSE);
        return;
    }
    m_dLevel += m_dStep;
    // The limit is the generator's maximum from the setup. The test comes before the sending, so a
    // level above it never reaches the generator from here.
    if (m_dLevel > m_search.m_dUpper) {
        StopWithRangeMessage();
        return;
    }
    ShowLevel();
    SendGeneratorOutput();
}

// Computes the stage's rise over its own base, plots it against the input rise reached and stores
// both. After the first stage it asks for the probe to be moved; after the second it starts the
// next target or ends the run.
void CPageProv1112::PlotPoint(bool ifStage)
{
    m_bStepping = 0;
    const double rise = Decibels(m_dValue, ifStage ? m_dUIfBase : m_dUHfAmpBase);
    m_graph.ChangeColor(ifStage ? kBlue : kRed);
    double x = m_dDeltaIn, y = rise;
    m_graph.AddPointToColl(x, y, 0, 1, 0, 0);
    // For level index 3 the amplifier's rise goes to cell 3, the Uпч rise to cell 8 and the input
    // rise to cell 13. Both stages write the last one, with the same value.
    m_strCell[size_t((ifStage ? 5 : 0) + m_nLevelIndex)] = FormatResult("%0.3f", rise);
    m_strCell[size_t(10 + m_nLevelIndex)] = FormatResult("%0.3f", m_dDeltaIn);
    m_graph.ShowGraph();
    UpdateDataGuarded(plat::FALSE);
    if (!ifStage) {
        ShowMessage(plat::LoadString(IDS_PROBE_PCH));
        OnNext();
        SetStepCaption(m_nPoint);
        return;
    }
    // The index becomes 6 after the fifth target, and the run ends.
    if (++m_nLevelIndex > kInputPoints) {
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, PointRange());
    ShowMessage(plat::LoadString(IDS_PROBE_OUT));
    m_bStepping = 1;
    // Set directly, since the way leads back from point 8 to 6 and not on to a next point.
    // RaiseInput renews the step caption on the following tick.
    m_nPoint = 6;
}

// A voltage ratio of 10 gives 20 dB. A reading or base of zero or less gives NaN, which compares
// false with every target, so RaiseInput treats it as not yet reached and goes on raising the
// level up to the limit.
double CPageProv1112::Decibels(double reading, double base)
{
    if (reading <= 0.0 || base <= 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return 20.0 * std::log10(reading / base);
}

}  // namespace morvane
