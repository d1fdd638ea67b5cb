// CPageProv52: the warning level search and the alarm's two timings.
#include "PageProv52.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "tagSetup.h"
#include "platform/clock.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <algorithm>

namespace second_line {

namespace {

// Runs the signalling check as a chain of steps picked by m_nStep, with BeforeStep refreshing D1
// and the voltmeter reading ahead of them. Steps 0 to 2 wait for a working receiver and search for
// the warning level, step 3 removes the control signal, and the base class times the alarm. Steps
// 6 to 8 store that result and watch D2 after the supply goes off. The steps share m_dLevel, the
// level last set, and m_dRestoreLevel, found by the search and needed again after the timing.
constexpr int kCells = 7;
constexpr double kStepUp = 0.1;     // V
constexpr double kStepDown = 0.01;  // V
constexpr double kStepBack = 0.5;   // V, while the warning stays operated at 1.5 times
constexpr double kRestoreFactor = 1.5;

CAlarmSignalRule Page52Rule()
{
    CAlarmSignalRule rule;
    rule.page.timer = CPageTimerRule::Fixed(0);
    rule.page.instruments = {UM_HFGEN, UM_SELV, UM_RELAYS};
    rule.page.extraInstruments = {UM_STOPWATCH};
    // On this page an open D2 means the general alarm; WatchSupplyOff relies on the same reading
    // of the contact.
    rule.bAlarmClosed = false;
    rule.nStartCondition = 0;
    rule.nStopCondition = 1;
    rule.nAlarmCell = 3;
    rule.nIdleStep = CPageProv52::kIdle;
    // Must be the number of StoreAlarm in the step table, since no method of this page sets step 6
    // itself.
    rule.nAfterTiming = 6;
    return rule;
}

}  // namespace

CPageProv52::CPageProv52(CHostConnection* host) : CAlarmSignalPage(IDD, kCells, 50, Page52Rule(), host)
{
    setWindowTitle(QStringLiteral("Сигнализация"));
    // The numbers are the values of m_nStep. The gap between 3 and 6 belongs to the timing done by
    // the base class.
    SetSteps({
        {0, [this] { WaitForRunning(); }},
        {1, [this] { Climb(); }},
        {2, [this] { Descend(); }},
        {3, [this] { TakeSignalAway(); }},
        {6, [this] { StoreAlarm(); }},
        {7, [this] { AskForSupplyOff(); }},
        {8, [this] { WatchSupplyOff(); }},
    });
}

void CPageProv52::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    // Cells 5 and 6 are built hidden and disabled, but they must exist because kCells counts them
    // and ResetResults writes to all seven.
    constexpr plat::UINT hidden = plat::WS_HIDDEN | plat::WS_DISABLED;
    plat::BuildDialogTemplate(*this, {400, 250, {
        {DialogControl::group, IDC_FRAME, {4, 4, 392, 242}},
        {DialogControl::label, plat::IDC_STATIC, {14, 14, 100, 18}, "Предупредительная     сигнализация"},
        {DialogControl::edit, IDC_FIRST_CELL, {150, 16, 80, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {14, 36, 132, 8}, "Уровень входного сигнала"},
        {DialogControl::edit, IDC_FIRST_CELL + 1, {150, 34, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {202, 36, 20, 8}, "дБм"},
        {DialogControl::edit, IDC_FIRST_CELL + 2, {228, 34, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {280, 36, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {14, 56, 132, 8}, "Аварийная сигнализация"},
        {DialogControl::label, plat::IDC_STATIC, {24, 70, 122, 8}, "Пропадание КС"},
        {DialogControl::edit, IDC_FIRST_CELL + 3, {150, 68, 100, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {24, 86, 122, 8}, "Выключение питания"},
        {DialogControl::edit, IDC_FIRST_CELL + 4, {150, 84, 100, 12}, "", nullptr, readOnly},
        {DialogControl::edit, IDC_FIRST_CELL + 5, {260, 68, 40, 12}, "", nullptr, readOnly | hidden},
        {DialogControl::edit, IDC_FIRST_CELL + 6, {260, 84, 40, 12}, "", nullptr, readOnly | hidden},
        {DialogControl::group, plat::IDC_STATIC, {10, 104, 110, 36}, "Селективный вольтметр"},
        {DialogControl::label, plat::IDC_STATIC, {18, 122, 10, 8}, "U"},
        {DialogControl::edit, IDC_SELV, {30, 120, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {84, 122, 10, 8}, "В"},
        {DialogControl::group, plat::IDC_STATIC, {130, 104, 110, 52}, "ВЧ генератор"},
        {DialogControl::label, plat::IDC_STATIC, {138, 122, 10, 8}, "U"},
        {DialogControl::edit, IDC_GEN_LEVEL, {150, 120, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {204, 122, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {138, 138, 10, 8}, "F"},
        {DialogControl::edit, IDC_GEN_FREQ, {150, 136, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {204, 138, 14, 8}, "Гц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 168, 60, 8}, "Uнач. ВЧ ген."},
        {DialogControl::edit, IDC_START_LEVEL, {76, 166, 40, 12}, ""},
        {DialogControl::label, plat::IDC_STATIC, {120, 168, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {254, 108, 120, 8}, "Сигнал предупреждения"},
        {DialogControl::label, plat::IDC_STATIC, {254, 124, 12, 8}, "D1"},
        {DialogControl::label, IDC_WARNING, {268, 120, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {254, 142, 120, 8}, "Общая авария"},
        {DialogControl::label, plat::IDC_STATIC, {254, 158, 12, 8}, "D2"},
        {DialogControl::label, IDC_ALARM, {268, 154, 24, 14}, "contact"},
        {DialogControl::button, IDC_START_STOP, {14, 226, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {70, 229, 12, 8}, "|"},
        {DialogControl::button, IDC_NEXT, {90, 226, 50, 14}, "Дальше", nullptr, hidden},
    }});
}

void CPageProv52::DoDataExchange(plat::CDataExchange* pDX)
{
    CPageProv::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_START_LEVEL, m_dStartLevel);
}

void CPageProv52::OnFirstActivation()
{
    const CHeaderReader header = HeaderReader();
    m_nCarrier = header.Whole(CHeaderField::carrier);
    m_nSide = header.CarrierSide(m_nCarrier);
    m_nCtrlOffset = header.Whole(CHeaderField::controlOffset);
    // The side is worked out above from the carrier as the header holds it, so this replacement of
    // m_nCarrier has to come after it.
    m_nCarrier = int(header.ChannelOrUnfilled(m_nCarrier));
    PlaceContact(m_contactWarning, IDC_WARNING);
    PlaceContact(m_contactAlarm, IDC_ALARM);
    // Without the carrier on a band edge the control signal's side is unknown.
    EnableDlgItem(IDC_START_STOP, m_nSide != 0);
}

bool CPageProv52::ValidateStart()
{
    // Repeats the condition that disables the start button, so a run cannot begin with a control
    // frequency that has no known side.
    if (m_nSide == 0)
        return false;
    UpdateDataGuarded(plat::TRUE);
    // A typed level outside the generator's range moves to the nearer limit, so -1 starts at 0.
    // The maximum itself must not be negative, or std::clamp has no defined result.
    m_dStartLevel = std::clamp(m_dStartLevel, 0.0, MaxLevel());
    return true;
}

void CPageProv52::ResetResults()
{
    m_nStep = 0;
    // Every cell is marked as not measured first, so a run stopped early shows which results it
    // never reached.
    for (int cell = 0; cell < kCells; ++cell)
        Cell(cell, "не изм.");
    EnableDlgItem(IDC_START_LEVEL, false);
    m_dLevel = m_dStartLevel;
    // The control signal lies inside the band, above a carrier on the lower edge and below one on
    // the upper. With a carrier of 100000 Hz, side -1 and offset 3000 Hz the result is 97000 Hz.
    m_dFreq = m_nCarrier + m_nSide * m_nCtrlOffset;
}

void CPageProv52::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    // Needs m_dLevel and m_dFreq from ResetResults; the generator and the selective voltmeter are
    // both set to the same m_dFreq.
    ApplyLevel();
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SetDlgItemText(IDC_GEN_FREQ, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_SELV, CMD_ON, Records().RequestSelV(3, 0, m_dFreq, Records().MeasureTimeCode(kSelVMeter)));
    WaitStillBusy(1.5);
}

void CPageProv52::OnStopRun()
{
    CAlarmSignalPage::OnStopRun();
    m_contactWarning.SetOnOffContact(contact::CContact::kIdle);
    // Only the live readings are cleared; the result cells keep what the run has stored.
    for (int id : {IDC_SELV, IDC_GEN_LEVEL, IDC_GEN_FREQ})
        SetDlgItemText(id, QString());
    EnableDlgItem(IDC_START_LEVEL, true);
}

// Every tick takes the selective voltmeter's reading.
bool CPageProv52::BeforeStep()
{
    m_contactWarning.SetOnOffContact(short(D1Closed()));
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    // The reading is requested first and fetched from Records() after this wait. If the run ends
    // meanwhile, false is returned and the old value is not taken for a new one.
    if (!WaitStillBusy(0.5))
        return false;
    m_dReading = Records().SelVLevel();
    SetDlgItemText(IDC_SELV, QString::fromStdString(plat::Format("%0.3f", m_dReading)));
    UpdateDataGuarded(plat::FALSE);
    return true;
}

bool CPageProv52::D1Closed() const
{
    return halvorsk::GetBit(m_dwInputs, 1) != 0;
}

double CPageProv52::MaxLevel() const
{
    return m_pSetup->m_dHGenUMax.Get();
}

void CPageProv52::ApplyLevel()
{
    SetDlgItemText(IDC_GEN_LEVEL, QString::fromStdString(plat::Format("%0.2f", m_dLevel)));
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
}

void CPageProv52::WaitForRunning()
{
    // A closed D2 shows the receiver working without an alarm, and only then does the search
    // begin. Otherwise the user is prompted and the step number stays 0, so the contact is checked
    // again.
    if (D2Closed()) {
        m_nStep = 1;
        return;
    }
    if (AskToPressStart())
        WaitStillBusy(1.0);
}

// The level moved by `delta`; past 0 or the generator's maximum the run stops with its
// message. False when it stopped.
bool CPageProv52::StepLevel(double delta)
{
    m_dLevel += delta;
    const bool belowZero = m_dLevel < 0;
    // Exactly 0 and exactly the maximum are still allowed. With a maximum of 10 V, a step of 0.1
    // from 9.95 gives 10.05, and the run stops before that level reaches the generator.
    if (belowZero || m_dLevel > MaxLevel()) {
        plat::AfxMessageBox(belowZero ? IDS_NO_WARNING_AT_ZERO : IDS_WARNING_AT_MAX);
        OnStartStop();
        return false;
    }
    ApplyLevel();
    UpdateDataGuarded(plat::FALSE);
    return true;
}

// D1 closed: the warning is not operated.
void CPageProv52::Climb()
{
    if (!WaitStillBusy(1.5))
        return;
    // D1 is read once, before the level moves, so the direction of the step and the change to step
    // 2 rest on the same state. From 0.5 V with D1 open the level goes to 0.6, then 0.7; if D1 is
    // closed there, it drops to 0.69 and the fine descent takes over.
    const bool closed = D1Closed();
    if (!StepLevel(closed ? -kStepDown : kStepUp))
        return;
    if (closed)
        m_nStep = 2;
    WaitStillBusy(0.5);
}

void CPageProv52::Descend()
{
    // The level is left alone once D1 opens, so StoreWarning measures at the very level that
    // operated the warning.
    if (!D1Closed())
        StoreWarning();
    else if (StepLevel(-kStepDown))
        WaitStillBusy(0.5);
}

void CPageProv52::StoreWarning()
{
    // A fresh reading with a longer wait replaces the one from BeforeStep. If the run ends during
    // the wait, no cell is written.
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    if (!WaitStillBusy(1.0))
        return;
    m_dReading = Records().SelVLevel();
    SetDlgItemText(IDC_SELV, QString::fromStdString(plat::Format("%0.3f", m_dReading)));
    Cell(2, plat::Format("%0.3f", m_dReading));
    Cell(1, plat::Format("%0.3f", halvorsk::ConvertVTodB(m_dReading, 4, 75, 1, 400)));
    Cell(0, "Сработала");
    // If the warning operated at 0.62 V, the level becomes 0.93 V, clear of the threshold. With a
    // maximum of 10 V, a warning at 8 V would ask for 12 V and gets 10 V.
    m_dRestoreLevel = std::min(m_dLevel * kRestoreFactor, MaxLevel());
    m_dLevel = m_dRestoreLevel;
    ApplyLevel();
    UpdateDataGuarded(plat::FALSE);
    m_nStep = 3;
    WaitStillBusy(0.5);
}

void CPageProv52::TakeSignalAway()
{
    // The signal may go only after the warning has released. While D1 stays open the level rises
    // by 0.5 V a pass, and StepLevel ends the run if that exceeds the maximum.
    if (!D1Closed()) {
        if (StepLevel(kStepBack))
            WaitStillBusy(0.5);
        return;
    }
    // The stop-watch, started at once by D2 standing as it stands, is armed right before the
    // control signal goes, so that it times the alarm from the loss itself.
    MarkSignalGone();
    ArmStopwatch();
    // Arming can outlast the run; in that case the generator is not touched any more.
    if (!IsRunning())
        return;
    m_dLevel = 0.0;
    ApplyLevel();
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv52::StoreAlarm()
{
    Cell(m_alarmRule.nAlarmCell, AlarmText());
    // The signal returns so that the receiver can leave the alarm, because AskForSupplyOff goes on
    // only with D2 closed.
    m_dLevel = m_dRestoreLevel;
    ApplyLevel();
    UpdateDataGuarded(plat::FALSE);
    m_nStep = 7;
    WaitStillBusy(0.5);
}

// D2 closed: the receiver runs without the general alarm.
void CPageProv52::AskForSupplyOff()
{
    if (!D2Closed()) {
        if (AskToPressStart())
            WaitStillBusy(1.0);
        return;
    }
    if (!AskToSwitchOff())
        return;
    // Time zero is the moment the prompt returns, not the moment it appeared.
    m_nSupplyMark = plat::SystemClock().Now();
    m_nStep = 8;
}

void CPageProv52::WatchSupplyOff()
{
    // The clock counts milliseconds, so a difference of 2500 is shown as 2.500 s.
    const double t = double(plat::SystemClock().Now() - m_nSupplyMark) / 1000.0;
    Cell(4, plat::Format("%0.3f c", t));
    // The limit is tested before the contact, so a D2 found open only at 10 s or later counts as
    // not operated.
    if (t >= kSupplyTimeout) {
        Cell(4, "Не сработала");
        plat::AfxMessageBox(IDS_NO_ALARM_AT_SWITCH_OFF);
        OnStartStop();
        return;
    }
    if (D2Closed()) {
        UpdateDataGuarded(plat::FALSE);
        return;
    }
    // The verdict replaces the running time that was shown in the cell while waiting.
    Cell(4, "сработала");
    OnStartStop();
}

}  // namespace second_line
