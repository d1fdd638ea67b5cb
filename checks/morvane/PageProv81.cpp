// The transmitter residual voltage check: the selective voltmeter read on every tick, relay K1
// switched from its indicator, the level recorded in millivolts.
#include "PageProv81.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QEvent>


namespace morvane {

namespace {

// Used from the start of a run and again whenever K1 is switched off.
constexpr int kPage81SelVRange = 5;
constexpr int kSensitiveRange = 1;       // while K1 holds the transmitter stopped

CFirstLinePageRule Page81Rule()
{
    CFirstLinePageRule rule;
    rule.timer = CPageTimerRule::Fixed(100);
    rule.dStartWaitTimes = 0.0;
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.extraInstruments = {UM_RELAYS, UM_SELV};
    // Nothing was switched on yet: a refused start only goes back to the stopped look.
    rule.refusal = {"измерено селективным вольтметром, Гц", CFrequencyRefusal::Undo::stoppedLook,
                    CPageProv81::IDC_FREQUENCY};
    return rule;
}

}  // namespace

CPageProv81::CPageProv81(CHostConnection* host) : CFirstLinePage(IDD, 1, Page81Rule(), 50, host)
{
    setWindowTitle(QStringLiteral("Остаточное напряжение передатчика"));
}

void CPageProv81::BuildTemplate()
{
    const CCheckPageIds& ids = m_rule.ids;
    using plat::DialogControl;
    plat::BuildDialogTemplate(*this, {342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::label, plat::IDC_STATIC, {14, 16, 316, 8}, "Порядок проведения проверки:"},
        {DialogControl::label, plat::IDC_STATIC, {14, 28, 316, 16},
         "1. Подсоедините выходы К1 Земил-ВЧ к зажимам ХТ3:1(+100 В)  ХТ3:3 (ОСТАНОВ) ПВЗ-90"},
        {DialogControl::label, plat::IDC_STATIC, {14, 46, 316, 16},
         "2. Введите в окно задания частоты приема селективного вольтметра частоту передачи поста"},
        {DialogControl::label, plat::IDC_STATIC, {14, 64, 316, 8}, "3. Запустите передатчик путем размыкания К1"},
        {DialogControl::label, plat::IDC_STATIC, {14, 76, 316, 8}, "4. Остановите передатчик путем замыкания К1"},
        {DialogControl::label, plat::IDC_STATIC, {14, 96, 12, 8}, "К1"},
        {DialogControl::label, IDC_K1, {28, 92, 24, 14}, "contact"},
        {DialogControl::group, IDC_POINT_BOX, {14, 112, 316, 34}},
        {DialogControl::label, plat::IDC_STATIC, {20, 128, 150, 8}, "Измерено селективным вольтметром"},
        MeasuredLabel(ids, {172, 128, 46, 8}, "0"),
        {DialogControl::label, plat::IDC_STATIC, {220, 128, 24, 8}, "B, на"},
        {DialogControl::custom, IDC_FREQUENCY, {246, 126, 56, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, plat::IDC_STATIC, {306, 128, 14, 8}, "Гц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 158, 130, 8}, "Остаточное напряжение"},
        CellEditItem(ids, 0, {146, 156, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {200, 158, 16, 8}, "мB"},
        RunButtonItem(ids, RunButton::startStop, 14, 188),
        RunButtonItem(ids, RunButton::record, 70, 188, plat::WS_DISABLED),
        BusyIndicator(ids, 128, 191),
    }});
}

void CPageProv81::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_FREQUENCY, m_dFreq);
}

// Leaving the frequency edit is handled here and goes no further; other commands pass to the base.
plat::BOOL CPageProv81::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::EN_KILLFOCUS && int(plat::LOWORD(wParam)) == IDC_FREQUENCY) {
        OnKillFocusFrequency();
        return plat::TRUE;
    }
    return CFirstLinePage::OnPageCommand(wParam, lParam);
}

// A click on the K1 indicator arrives as this message, so the relay is switched from here and not
// from the tick.
plat::LRESULT CPageProv81::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (message == UM_CONTACT_ONOFF) {
        OnContactSwitched(wParam, lParam);
        return 0;
    }
    return CFirstLinePage::WindowProc(message, wParam, lParam);
}

// Only watches the focus arriving: the event still goes on to the base. With the EN_KILLFOCUS
// branch of OnPageCommand it brackets the time m_bEditing is set.
bool CPageProv81::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && watched == GetDlgItem(IDC_FREQUENCY))
        OnSetFocusFrequency();
    return CFirstLinePage::eventFilter(watched, e);
}

// The header's transmitting frequency is a starting value that the user may retype. The indicator
// gets number 17, which OnContactSwitched subtracts to find the relay.
void CPageProv81::OnFirstActivation()
{
    m_dFreq = HeaderReader().Hz(CHeaderField::transmit);
    UpdateDataGuarded(plat::FALSE);
    CreateContactOverControl(&m_contactK1, IDC_K1);
    m_contactK1.SetOnOffContact(2);
    m_contactK1.SetBoType(1);
    m_contactK1.SetNumber(kK1Number);
}

bool CPageProv81::ValidateStart() { return AcceptStartFrequency(m_dFreq); }

// The request carrying range, frequency and measuring time goes out before the voltmeter is
// switched on. The indicator moves from its stopped state 2 to state 0.
void CPageProv81::SwitchOnInstruments()
{
    m_nPoint = 1;
    Records().RequestSelV(kPage81SelVRange, 0, m_dFreq, Records().MeasureTimeCode(kSelVMeter));
    m_contactK1.SetOnOffContact(0);
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, 0);
    SendMessageToFrame(UM_SELV, CMD_ON, 0);
    SendMessageToFrame(UM_SELV, CMD_OUTPUT_ON, 0);
}

void CPageProv81::OnStopRun() { SwitchOffInstruments(); }

// Shared by the normal stop and by OnDestroy, which sends these commands whether or not a run is
// on.
void CPageProv81::SwitchOffInstruments()
{
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, 0);
    SendMessageToFrame(UM_SELV, CMD_OFF, CMD_OFF);
    SendMessageToFrame(UM_SELV, CMD_OUTPUT_OFF, 0);
}

void CPageProv81::OnTick()
{
    // While the user is typing, the tick neither reads nor exchanges data: writing m_dFreq back to
    // the dialog would overwrite the half-typed frequency.
    if (!m_bEditing) {
        SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
        m_dValue = Records().SelVLevel();
        m_strMeasured = plat::Format("%0.5f", m_dValue);
        UpdateDataGuarded(plat::FALSE);
    }
    // Cleared on the skipped ticks as well; otherwise the page would stay busy after the edit is
    // left.
    m_bBusy = 0;
}

// Number 17 becomes relay 0; codes other than on and off are ignored. Switching K1 on stops the
// transmitter, so the voltmeter goes to range 1 and recording is allowed. Switching it off
// restores range 5 and disables the button, so a level taken with the transmitter running can't be
// recorded.
void CPageProv81::OnContactSwitched(plat::WPARAM code, plat::LPARAM number)
{
    if (code != CMD_OUTPUT_ON && code != CMD_OUTPUT_OFF)
        return;
    const bool on = code == CMD_OUTPUT_ON;
    // On closing, the relay command precedes the range change, so the transmitter is told to stop
    // before the voltmeter is made more sensitive.
    SendMessageToFrame(UM_RELAYS, int(code), int(number) - kK1Number);
    SendMessageToFrame(UM_SELV, CMD_SET_RANGE_U, on ? kSensitiveRange : kPage81SelVRange);
    EnableDlgItem(m_rule.ids.nRecord, on);
}

// The page has a single cell, filled whatever the point. Volts become millivolts: 0.0123 gives
// "12.300".
void CPageProv81::Record(int point, double volts)
{
    // A reading the host could not take is negative: it is no residual voltage.
    m_strCell[0] = volts < 0.0 ? "не изм." : plat::Format("%0.3f", volts * 1000.0);
    CFirstLinePage::Record(point, volts);
}

// The indicator shows state 0 during a run and 2 otherwise. Point 0 blanks the box title; any
// other point opens the frequency edit.
void CPageProv81::SetCurrentPoint(int point)
{
    m_contactK1.SetOnOffContact(m_bRunning ? 0 : 2);
    if (point == 0)
        SetDlgItemText(IDC_POINT_BOX, QString());
    else
        EnableDlgItem(IDC_FREQUENCY, true);
}

// The dialog is read into the members before the flag stops the ticks from refreshing it.
void CPageProv81::OnSetFocusFrequency()
{
    UpdateDataGuarded(plat::TRUE);
    m_bEditing = 1;
}

// Takes the typed text into m_dFreq, retunes the voltmeter, and only then lets the ticks read
// again, so the next reading follows the retune command.
void CPageProv81::OnKillFocusFrequency()
{
    UpdateDataGuarded(plat::TRUE);
    SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    m_bEditing = 0;
}

// The off commands go out ahead of the base's own teardown, so closing the page in mid-run still
// sends them.
void CPageProv81::OnDestroy()
{
    SwitchOffInstruments();
    CFirstLinePage::OnDestroy();
}

}  // namespace morvane
