// CPageProv102: the prompt and measuring ticks of each ticked command.
#include "PageProv102.h"

#include "CommandDialogs.h"
#include "FentraspPageRule.h"
#include "HostConnection.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <cmath>

namespace fentrasp {

namespace {

constexpr int kLfMeter = 1;
constexpr double kTaken = 9999999.0;  // a value taken, or given up after its tries
constexpr double kGivenUp = 99999.0;  // above this a value reads "----"
constexpr int kVoltageTries = 5;
constexpr int kFrequencyTries = 7;  // counting the discarded first reading
constexpr int kOffFrequencyTries = 10;
constexpr double kFrequencyTolerance = 10.0;  // Hz
constexpr double kDcSettle = 11.25;           // s, the DC source's wait after a change
constexpr int kLastCell = 29;
const CCommandSource::Wording kWording{1202, 1201, 1200, 1201};
constexpr const char* kOutOfRange =
    "Выдаваемое напряжение вышло за разрешенные границы, \nпроверьте правильность подключения";

CCheckPageRule PageRule()
{
    CCheckPageRule rule = FentraspPageRule();
    rule.dStartWaitTimes = 2.0;
    rule.nStartWaitMeter = kLfMeter;
    rule.closingInstruments = {UM_LFMULT, UM_DCSOURCE, UM_LFGEN, UM_RELAYS};
    return rule;
}

std::string CellText(double value, const char* format) { return value > kGivenUp ? "----" : plat::Format(format, value); }

}  // namespace

CPageProv102::CPageProv102(CHostConnection* host)
    : CCheckPage(IDD, kCells, PageRule(), 32, host), m_source(*host->m_pSetup)
{
    setWindowTitle(QString::fromStdString(plat::LoadString(1228)));
}

void CPageProv102::BuildTemplate() { plat::BuildDialogTemplate(*this, CommandDialog102()); }

plat::BOOL CPageProv102::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && id >= kFirstCommandBox && id < kFirstCommandBox + 15) {
        OnCommandsChanged();
        return plat::TRUE;
    }
    return CCheckPage::OnPageCommand(wParam, lParam);
}

void CPageProv102::OnFirstActivation()
{
    m_source.Word(*this, kWording);
    CreateContactOverControl(&m_contact, kRelayIndicator);
    m_contact.SetOnOffContact(2);
    m_contact.SetBoType(1);
    m_contact.SetNumber(0);
    m_contact.setEnabled(false);
    CheckDlgButton(kEraseBox, 1);
    for (int id : {kStepCaption, CCommandSource::IDC_WARNING}) {
        QPalette colours = GetDlgItem(id)->palette();
        colours.setColor(QPalette::WindowText, QColor(255, 0, 0));
        GetDlgItem(id)->setPalette(colours);
    }
    OnCommandsChanged();
}

int CPageProv102::NextSelected(int index) const
{
    for (int command = std::max(0, (index - 1) / 2); command < 15; ++command)
        if (IsDlgButtonChecked(kFirstCommandBox + command) != 0)
            return 2 * command + 1;
    return kNone;
}

bool CPageProv102::IsSelected(int index) const
{
    const int command = (index - 1) / 2;
    return command >= 0 && command < 15 && IsDlgButtonChecked(kFirstCommandBox + command) != 0;
}

void CPageProv102::OnCommandsChanged()
{
    if (m_bRunning)
        return;
    m_nIndex = NextSelected(1);
    EnableDlgItem(m_rule.ids.nStartStop, m_nIndex <= kCells);
    m_nIndex = kIdle;
}

bool CPageProv102::ValidateStart()
{
    m_nIndex = NextSelected(1);
    if (m_nIndex > kCells) {
        m_nIndex = kIdle;
        return false;
    }
    return true;
}

void CPageProv102::ResetResults()
{
    if (IsDlgButtonChecked(kEraseBox) != 0)
        m_strCell.assign(kCells, "не изм.");
}

void CPageProv102::SwitchOnInstruments()
{
    ShowDlgItem(CCommandSource::IDC_WARNING, true);
    m_dVoltage = 0.0;
    m_dLowLimit = 0.0;
    m_dHighLimit = m_source.HighLimit();
    const int code = int(Records().MeasureTimeCode(kLfMeter));
    SendMessageToFrame(UM_LFMULT, CMD_ON, code);
    SendMessageToFrame(UM_LFMULT, CMD_ON, 1197);  // the frequency measured by its period
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 2);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 0);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_FREQ_U);
    m_dGenFreq = 50.0;
    m_dOutLevel = 0.0;
    m_dStep = m_source.IsGenerator() ? 0.02 : 1.0;
    m_source.SwitchOn(*this, code);
    Apply();
    EnableBoxes(false);
    ShowStep();
}

void CPageProv102::AfterStartWait() { m_bPrompt = true; }

void CPageProv102::OnStopRun()
{
    m_contact.SetOnOffContact(2);
    m_contact.setEnabled(false);
    m_bPrompt = false;
    m_nIndex = kIdle;
    SendMessageToFrame(UM_LFMULT, CMD_OFF, CMD_OFF);
    m_source.SwitchOff(*this);
    for (int id : {CCommandSource::IDC_LEVEL, CCommandSource::IDC_FREQUENCY, kMeasuredVoltage, kMeasuredFrequency})
        SetDlgItemText(id, QString());
    ShowDlgItem(CCommandSource::IDC_WARNING, false);
    EnableBoxes(true);
    ShowStep();
}

void CPageProv102::EnableBoxes(bool enable)
{
    for (int command = 0; command < 15; ++command)
        EnableDlgItem(kFirstCommandBox + command, enable);
    EnableDlgItem(kEraseBox, enable);
}

void CPageProv102::ShowStep()
{
    std::string caption;
    const int command = m_nIndex / 2 + 1;
    if (m_nIndex != kIdle && command <= 14)
        caption = plat::Format(plat::LoadString(1208).c_str(), command, CommandFrequency(command));
    else if (m_nIndex != kIdle && command == 15)
        caption = plat::LoadString(1209);
    SetDlgItemText(kStepCaption, QString::fromStdString(caption));
    const bool current = m_nIndex != kIdle && m_nIndex <= kLastCell;
    m_painter.Paint(*this, m_rule.ids.nFirstCell, kCells, {}, current ? m_nIndex - 1 : -1,
                    {current ? m_rule.ids.Cell(m_nIndex) : 0});
}

void CPageProv102::OnTick()
{
    if (!IsSelected(m_nIndex)) {
        m_nIndex = NextSelected(m_nIndex);
        if (m_nIndex > kCells) {
            StopPage();
            return;
        }
        ShowStep();
        m_bBusy = 0;
        return;
    }
    UpdateDataGuarded(plat::FALSE);
    if (m_bPrompt)
        PromptTick();
    else
        MeasureTick();
}

// The source to 0, the operator's prompt for the command input, relay 0 on and the source at
// its command level (the control frequency needs neither).
void CPageProv102::PromptTick()
{
    SetDlgItemText(kMeasuredVoltage, QString());
    SetDlgItemText(kMeasuredFrequency, QString());
    m_dOutLevel = 0.0;
    Apply();
    const bool generator = m_source.IsGenerator();
    if (!WaitStillBusy(generator ? MeterMs() * 1.5 / 1000.0 : kDcSettle))
        return;
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, 0);
    m_contact.SetOnOffContact(1);
    if (m_nIndex > kLastCell - 1) {
        plat::AfxMessageBox(1198);
    } else {
        plat::AfxMessageBox(plat::Format(plat::LoadString(1199).c_str(), m_nIndex / 2 + 1).c_str());
        if (!m_bRunning)
            return;  // stopped while the box showed: nothing is switched on again
        SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, 0);
        if (!WaitStillBusy(MeterMs() / 1000.0))
            return;
        m_contact.SetOnOffContact(0);
        m_dOutLevel = generator ? 3.0 : 150.0;
        Apply();
        if (!WaitStillBusy(generator ? MeterMs() * 5.0 / 1000.0 : kDcSettle) || (generator && !WaitStillBusy(2.0)))
            return;
    }
    if (!m_bRunning)
        return;
    m_bPrompt = false;
    m_dVoltage = 0.0;
    m_bBusy = 0;
}

void CPageProv102::MeasureTick()
{
    const double nominal = CommandFrequency(m_nIndex / 2 + 1);
    if (m_dVoltage < kGivenUp && !TakeVoltage())
        return;
    UpdateDataGuarded(plat::FALSE);
    if (!TakeFrequency(nominal))
        return;
    UpdateDataGuarded(plat::FALSE);
    m_nFreqRetry = m_nReadRetry = 0;
    m_strCell[size_t(m_nIndex - 1)] = CellText(m_dFreqReading, "%0.2f");
    UpdateDataGuarded(plat::FALSE);
    m_dVoltage = 0.0;
    NextCommand();
}

bool CPageProv102::TakeVoltage()
{
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, int(Records().MeasureTimeCode(kLfMeter)));
    if (!WaitStillBusy(2.0 * MeterMs() / 1000.0))
        return false;
    m_dVoltage = Records().LfVoltage();
    ShowReading(kMeasuredVoltage, m_dVoltage, "%0.3f", kTaken);
    if (m_dVoltage < 0.0) {
        if (++m_nReadRetry < kVoltageTries) {
            m_bBusy = 0;
            return false;
        }
        m_dVoltage = kTaken;
    }
    m_strCell[size_t(m_nIndex)] = CellText(m_dVoltage, "%0.3f");
    UpdateDataGuarded(plat::FALSE);
    m_dVoltage = kTaken;
    return true;
}

bool CPageProv102::TakeFrequency(double nominal)
{
    const int code = int(Records().MeasureTimeCode(kLfMeter));
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 1);
    if (!WaitStillBusy(2.5 * MeterMs() / 1000.0))
        return false;
    SendMessageToFrame(UM_LFMULT, CMD_READ_F_U, code);
    if (!WaitStillBusy(2.5 * MeterMs() / 1000.0))
        return false;
    m_dFreqReading = Records().LfFrequency();
    ShowReading(kMeasuredFrequency, m_dFreqReading, "%0.2f", 999999.0);
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 2);
    if (!WaitStillBusy(3.0 * MeterMs() / 1000.0))
        return false;
    if (m_dFreqReading < 0.0 || m_nReadRetry == 0) {
        if (++m_nReadRetry < kFrequencyTries) {
            m_bBusy = 0;
            return false;
        }
        m_dFreqReading = kTaken;
    }
    ShowReading(kMeasuredFrequency, m_dFreqReading, "%0.2f", 999999.0);
    if (std::fabs(m_dFreqReading - nominal) > kFrequencyTolerance && ++m_nFreqRetry < kOffFrequencyTries) {
        m_bBusy = 0;
        return false;
    }
    return true;
}

void CPageProv102::NextCommand()
{
    m_nIndex += 2;
    m_bPrompt = true;
    ShowStep();
    m_dOutLevel += m_dStep;
    if (m_dOutLevel < m_dLowLimit || m_dOutLevel > m_dHighLimit) {
        m_dOutLevel = 0.0;
        Apply();
        const int answer = plat::AfxMessageBox(kOutOfRange, plat::MB_ICONWARNING | plat::MB_ABORTRETRYIGNORE);
        if (answer == plat::IDABORT || !m_bRunning) {
            if (m_bRunning)
                StopPage();
            return;
        }
        if (answer == plat::IDRETRY) {
            m_dOutLevel = 3.0;
        } else {
            m_nIndex += 2;
            ShowStep();
        }
    }
    if (m_nIndex > kCells) {
        StopPage();
        return;
    }
    Apply();
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

// A reading shown while it is a value (above 0, below `upper`), else blank.
void CPageProv102::ShowReading(int id, double value, const char* format, double upper)
{
    const QString text = value > 0.0 && value < upper ? QString::fromStdString(plat::Format(format, value)) : QString();
    if (GetDlgItemText(id) != text)
        SetDlgItemText(id, text);
}

}  // namespace fentrasp
