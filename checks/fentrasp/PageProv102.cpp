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

// Must stay above kPage102GivenUp: that makes CellText write dashes for it and MeasureTick skip a
// voltage already done.
constexpr double kTaken = 9999999.0;  // a value taken, or given up after its tries
constexpr double kPage102GivenUp = 99999.0;  // above this a value reads "----"
constexpr int kVoltageTries = 5;
constexpr int kFrequencyTries = 7;  // counting the discarded first reading
constexpr int kOffFrequencyTries = 10;
constexpr double kFrequencyTolerance = 10.0;  // Hz
// The m_nIndex of command 15, the control frequency: commands 1 to 15 run on the odd indexes 1, 3
// and so on to 29.
constexpr int kLastCell = 29;
constexpr CCommandSource::Wording kPage102Wording{1202, 1201, 1200, 1201};
constexpr const char* kPage102OutOfRange =
    "Выдаваемое напряжение вышло за разрешенные границы, \nпроверьте правильность подключения";

CCheckPageRule Page102PageRule()
{
    CCheckPageRule rule = FentraspPageRule();
    rule.dStartWaitTimes = 2.0;
    rule.nStartWaitMeter = kLfMeter;
    rule.closingInstruments = {UM_LFMULT, UM_DCSOURCE, UM_LFGEN, UM_RELAYS};
    return rule;
}

std::string CellText(double value, const char* format)
{
    return value > kPage102GivenUp ? "----" : plat::Format(format, value);
}

}  // namespace

CPageProv102::CPageProv102(CHostConnection* host)
    : CCommandSignalPage(IDD, kCells, {15, kPage102Wording}, Page102PageRule(), host)
{
    setWindowTitle(QString::fromStdString(plat::LoadString(1228)));
}

void CPageProv102::BuildTemplate() { plat::BuildDialogTemplate(*this, CommandDialog102()); }

int CPageProv102::NextSelected(int index) const
{
    // An index maps to its command by (index - 1) / 2, so 5 starts the search at command 2,
    // counted from 0, and returns 5 if that is ticked. An index of 31 starts past the end and
    // gives kNone.
    for (int command = std::max(0, (index - 1) / 2); command < 15; ++command)
        if (IsTicked(command))
            return 2 * command + 1;
    return kNone;
}

void CPageProv102::SwitchOnInstruments()
{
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
    m_dStep = m_source.IsGenerator() ? 0.02 : 1.0;
    SwitchOnSource(code);
}

void CPageProv102::OnStopRun()
{
    SendMessageToFrame(UM_LFMULT, CMD_OFF, CMD_OFF);
    CCommandSignalPage::OnStopRun();
}

void CPageProv102::ShowStep()
{
    std::string caption;
    // Index 1 gives command 1 and 29 gives 15; idle or 31, past the end, leaves the caption empty
    // and no cell marked.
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

// The source to 0, the operator's prompt for the command input, relay 0 on and the source at
// its command level (the control frequency needs neither).
void CPageProv102::PromptTick()
{
    SetDlgItemText(kMeasuredVoltage, QString());
    SetDlgItemText(kMeasuredFrequency, QString());
    m_dOutLevel = 0.0;
    Apply();
    const bool generator = m_source.IsGenerator();
    if (!WaitStillBusy(SettleSeconds(1.5)))
        return;
    // Relay output 0 opens only once the source has been set to 0 and given time to settle.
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
        if (!WaitStillBusy(SettleSeconds(5.0)) || (generator && !WaitStillBusy(2.0)))
            return;
    }
    if (!m_bRunning)
        return;
    // The next tick measures instead of prompting, and a voltage of 0 makes it read the voltage
    // anew.
    m_bPrompt = false;
    m_dVoltage = 0.0;
    m_bBusy = 0;
}

void CPageProv102::MeasureTick()
{
    const double nominal = CommandFrequency(m_nIndex / 2 + 1);
    // After TakeVoltage succeeds m_dVoltage holds kTaken, so ticks that repeat only the frequency
    // skip the voltage. It goes back to 0 once the command is recorded.
    if (m_dVoltage < kPage102GivenUp && !TakeVoltage())
        return;
    UpdateDataGuarded(plat::FALSE);
    if (!TakeFrequency(nominal))
        return;
    UpdateDataGuarded(plat::FALSE);
    m_nFreqRetry = m_nReadRetry = 0;
    // A command's frequency sits just before its voltage: at index 5 the frequency goes to
    // m_strCell[4], the voltage to m_strCell[5].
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
    // A negative reading is retried: tries 1 to 4 free the tick for another go and the fifth gives
    // up with dashes. A reading of 0 is kept as 0.000, though ShowReading blanks it.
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
    // The frequency is read in range 1; range 2 is set again before the reading is judged, so a
    // retry or the next command's voltage starts from it.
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
    // With the retry count still 0 the reading is dropped whatever its value. The count goes on
    // through negative readings, and at 7 the reading becomes kTaken.
    if (m_dFreqReading < 0.0 || m_nReadRetry == 0) {
        if (++m_nReadRetry < kFrequencyTries) {
            m_bBusy = 0;
            return false;
        }
        m_dFreqReading = kTaken;
    }
    ShowReading(kMeasuredFrequency, m_dFreqReading, "%0.2f", 999999.0);
    // Nine readings more than 10 Hz off are taken again and the tenth is accepted as it is. kTaken
    // is off nominal too, so a given-up reading also goes through these tries.
    if (std::fabs(m_dFreqReading - nominal) > kFrequencyTolerance && ++m_nFreqRetry < kOffFrequencyTries) {
        m_bBusy = 0;
        return false;
    }
    return true;
}

void CPageProv102::NextCommand()
{
    // The index moves on before the level check, so Ignore in the box passes over one more
    // command: after index 5 the next is 7, and Ignore makes it 9.
    m_nIndex += 2;
    m_bPrompt = true;
    ShowStep();
    m_dOutLevel += m_dStep;
    if (m_dOutLevel < m_dLowLimit || m_dOutLevel > m_dHighLimit) {
        m_dOutLevel = 0.0;
        Apply();
        const int answer = plat::AfxMessageBox(kPage102OutOfRange, plat::MB_ICONWARNING | plat::MB_ABORTRETRYIGNORE);
        // The run can also be stopped while the box is open; StopPage is then not called a second
        // time.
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
    // After command 15 the index is 31, beyond the 30 cells, and the run ends.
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
    // Only a changed text is written, which spares the control an update when a reading repeats.
    if (GetDlgItemText(id) != text)
        SetDlgItemText(id, text);
}

}  // namespace fentrasp
