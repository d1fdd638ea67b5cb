// CPageProv55: the alarm time and the alarm at the supply's switching off.
#include "PageProv55.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

namespace second_line {

namespace {

// Checks the general alarm twice: when the control signal disappears and when the supply is
// switched off. Step 1 removes the signal once no alarm stands, the base class times D2, and step
// 2 stores the time and brings the signal back. Step 3 has the user switch the supply off and
// waits, and step 4 reads the contact. The measured m_dAlarmTime sets the length of that wait, so
// the first part has to come before the second.
constexpr double kSupplyMargin = 2.0;   // s after the alarm time
constexpr double kSupplyNoAlarm = 6.0;  // s without one

CAlarmSignalRule Page55Rule()
{
    CAlarmSignalRule rule;
    rule.page.instruments = {UM_RELAYS};
    rule.page.extraInstruments = {UM_HFGEN, UM_STOPWATCH};
    rule.bAlarmClosed = true;
    rule.nStartCondition = 1;
    rule.nStopCondition = 0;
    rule.nAlarmCell = 0;
    rule.nIdleStep = 0;
    // Must stay the number of StoreAlarm in the step table, which takes over once the timing is
    // done.
    rule.nAfterTiming = 2;
    return rule;
}

}  // namespace

CPageProv55::CPageProv55(CHostConnection* host) : CAlarmSignalPage(IDD, 2, 20, Page55Rule(), host)
{
    setWindowTitle(QStringLiteral("Сигнализация"));
    SetSteps({
        {1, [this] { TakeSignalAway(); }},
        {2, [this] { StoreAlarm(); }},
        {3, [this] { AskForSupplyOff(); }},
        {4, [this] { ReadAlarm(); }},
    });
}

void CPageProv55::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    constexpr plat::UINT hidden = plat::WS_HIDDEN | plat::WS_DISABLED;
    plat::BuildDialogTemplate(*this, {330, 160, {
        {DialogControl::group, IDC_FRAME, {4, 4, 322, 152}},
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 100, 8}, "Сигнализация"},
        {DialogControl::label, plat::IDC_STATIC, {24, 34, 90, 8}, "Пропадание КС"},
        {DialogControl::edit, IDC_FIRST_CELL, {118, 32, 100, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {24, 52, 90, 8}, "Выключение питания"},
        {DialogControl::edit, IDC_FIRST_CELL + 1, {118, 50, 100, 12}, "", nullptr, readOnly},
        {DialogControl::group, plat::IDC_STATIC, {10, 76, 110, 36}, "ВЧ генератор"},
        {DialogControl::label, plat::IDC_STATIC, {18, 94, 10, 8}, "U"},
        {DialogControl::edit, IDC_GEN_LEVEL, {30, 92, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {84, 94, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {140, 80, 80, 8}, "Общая авария"},
        {DialogControl::label, 1136, {140, 96, 12, 8}, "D2"},
        {DialogControl::label, IDC_ALARM, {154, 92, 24, 14}, "contact"},
        {DialogControl::button, IDC_START_STOP, {14, 136, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {70, 139, 12, 8}, "|"},
        {DialogControl::button, IDC_NEXT, {90, 136, 50, 14}, "Дальше", nullptr, hidden},
    }});
}

void CPageProv55::OnFirstActivation()
{
    PlaceContact(m_contactAlarm, IDC_ALARM);
}

void CPageProv55::ResetResults()
{
    Cell(0, "не изм.");
    Cell(1, "не изм.");
    // Set before PaintCells, which picks the highlighted cell from the step number.
    m_nStep = 1;
    m_dLevel = kLevel;
    m_dFreq = HeaderReader().ControlFrequency();
    PaintCells();
}

void CPageProv55::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendControlSignal();
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
}

void CPageProv55::SendControlSignal()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SetDlgItemText(IDC_GEN_LEVEL, QString::fromStdString(plat::Format("%0.1f", m_dLevel)));
}

bool CPageProv55::WaitMeasureTimes()
{
    // Waits two measuring times of the HF meter, converted from milliseconds: 1500 ms gives 2.0 *
    // 1500 / 1000 = 3 s.
    return WaitStillBusy(2.0 * MeterTimeMs(kHfMeter) / 1000.0);
}

// D2 closed: the general alarm stands operated.
void CPageProv55::TakeSignalAway()
{
    // An alarm that already stands leaves nothing to time. After the prompt the signal is sent
    // again and given time to act, and the step stays 1, so D2 is checked anew.
    if (AlarmOperated()) {
        if (!AskToPressStart())
            return;
        SendControlSignal();
        WaitMeasureTimes();
        return;
    }
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{0.0});
    SetDlgItemText(IDC_GEN_LEVEL, QStringLiteral("0.0"));
    MarkSignalGone();
    ArmStopwatch();
    PaintCells();
}

void CPageProv55::StoreAlarm()
{
    Cell(0, AlarmText());
    // Restored before step 3, which does not go on while the lost signal still holds the alarm.
    SendControlSignal();
    if (!WaitMeasureTimes())
        return;
    m_nStep = 3;
    Finish();
}

void CPageProv55::AskForSupplyOff()
{
    if (AlarmOperated()) {
        AskToPressStart();
        return;
    }
    if (!AskToSwitchOff())
        return;
    // The wait covers the alarm's own delay plus a margin: a measured 4.2 s gives 6.2 s, while no
    // measured time gives the fixed 6 s. If the run ends during it, step 4 is not reached.
    if (!WaitStillBusy(m_dAlarmTime > 0 ? m_dAlarmTime + kSupplyMargin : kSupplyNoAlarm))
        return;
    m_nStep = 4;
    Finish();
}

void CPageProv55::ReadAlarm()
{
    // One reading is enough because step 3 has already waited longer than the measured alarm time.
    Cell(1, AlarmOperated() ? "Сработала" : "Не сработала");
    m_nStep = kDone;
    Finish();
}

void CPageProv55::Finish()
{
    PaintCells();
    UpdateDataGuarded(plat::FALSE);
    // The earlier steps call this too, just to refresh the page; only kDone ends the run.
    if (m_nStep == kDone)
        OnStartStop();
}

void CPageProv55::PaintCells()
{
    // With -1 neither cell is current. During a run the first cell covers removal, timing and
    // storing, the second covers both supply steps.
    int current = -1;
    if (m_bRunning && (m_nStep == 3 || m_nStep == 4))
        current = 1;
    else if (m_bRunning && (m_nStep == 1 || m_nStep == 2 || m_nStep == kTimingStep))
        current = 0;
    m_colours.Paint({GetDlgItem(IDC_FIRST_CELL), GetDlgItem(IDC_FIRST_CELL + 1)}, current);
}

void CPageProv55::OnStopRun()
{
    CAlarmSignalPage::OnStopRun();
    SendMessageToFrame(UM_HFGEN, CMD_OFF, 0);
    SetDlgItemText(IDC_GEN_LEVEL, QString());
    PaintCells();
}

void CPageProv55::OnDestroy()
{
    // Closing the page in the middle of a run must not leave the generator transmitting, so it is
    // switched off before the base class handles the destruction.
    SendMessageToFrame(UM_HFGEN, CMD_OFF, 0);
    CAlarmSignalPage::OnDestroy();
}

}  // namespace second_line
