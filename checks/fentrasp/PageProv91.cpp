// CPageProv91: the pick-up and drop-out searches of each ticked command.
#include "PageProv91.h"

#include "CommandDialogs.h"
#include "FentraspPageRule.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

namespace fentrasp {

namespace {

// Finds the voltages at which a relay picks up and drops out for each ticked command, by ramping a
// generator or a DC source in small steps. PromptTick brings the source to 0, has the operator
// wire the command and starts the upward ramp; MeasureTick steps it until input D1 changes; Found
// records the voltage and prepares the opposite search. m_nIndex counts positions from 1, odd for
// pick-up and even for drop-out, while m_bPrompt and m_bChangeFound carry the state between ticks.
// Clearing m_bBusy is what admits the next tick.
constexpr CCommandSource::Wording kPage91Wording{1202, 1201, 1200, 1201};
constexpr double kPage91GivenUp = 999999.0;  // above this a voltage reads "----"
constexpr int kNegativeTries = 5;
constexpr unsigned kSearchCaption = 1190;  // "Ищем напряжение %s, В"
constexpr const char* kPage91OutOfRange =
    "Выдаваемое напряжение вышло за разрешенные границы, \nпроверьте правильность подключения";

// Per source: the pick-up's start, the drop-out's highest start and the level it is limited
// from, the level after a drop-out.
struct SourceLevels {
    double pickupStart, dropoutCeiling, dropoutLimitAbove, afterDropout, retryDropout, retryDropoutWait;
};
// In both rows the drop-out ceiling is one ramp step above its limit (4.5 + 0.02, 200 + 1),
// because Found steps once before applying it. The level after a drop-out is one step below the
// pick-up start.
constexpr SourceLevels kGenerator{1.0, 4.52, 4.5, 0.98, 4.5, 0.0};
constexpr SourceLevels kDcSource{50.0, 201.0, 200.0, 49.0, 200.0, 15.0};

CCheckPageRule Page91PageRule()
{
    CCheckPageRule rule = FentraspPageRule();
    rule.dStartWaitTimes = 2.0;
    rule.nStartWaitMeter = kLfMeter;
    rule.closingInstruments = {UM_LFMULT, UM_LFGEN, UM_DCSOURCE, UM_RELAYS};
    return rule;
}

}  // namespace

CPageProv91::CPageProv91(CHostConnection* host)
    : CCommandSignalPage(IDD, kCells, {14, kPage91Wording}, Page91PageRule(), host), m_ramp({1.0, 1.0, 1})
{
    setWindowTitle(QString::fromStdString(plat::LoadString(139)));
}

void CPageProv91::BuildTemplate() { plat::BuildDialogTemplate(*this, CommandDialog91()); }

// The search includes the command that the position belongs to and returns its pick-up position:
// from 5, with command index 2 unticked and 3 ticked, the result is 7.
int CPageProv91::NextSelected(int position) const
{
    for (int command = std::max(0, (position - 1) / 2); command < 14; ++command)
        if (IsTicked(command))
            return 2 * command + 1;
    return kNone;
}

void CPageProv91::SwitchOnInstruments()
{
    const int code = int(Records().MeasureTimeCode(kLfMeter));
    // The warning is shown and the message box answered before anything is switched on.
    ShowDlgItem(CCommandSource::IDC_WARNING, true);
    plat::AfxMessageBox(1193);
    SendMessageToFrame(UM_LFMULT, CMD_ON, code);
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 4);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    // The step depends on the source, so it is chosen before the ramp is built from it.
    m_dStep = m_source.IsGenerator() ? 0.02 : 1.0;
    m_ramp = CLevelRamp({m_dStep, m_dStep, 1});
    m_nNegative = 0;
    SwitchOnSource(code);
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
}

void CPageProv91::AfterStartWait()
{
    m_ramp.Start(0.0, 1);
    CCommandSignalPage::AfterStartWait();
}

void CPageProv91::OnStopRun()
{
    m_ramp.Stop();
    // A change left over from this run would make the next one record a voltage before its ramp
    // had moved.
    m_bChangeFound = false;
    SendMessageToFrame(UM_LFMULT, CMD_OFF, CMD_OFF);
    CCommandSignalPage::OnStopRun();
    SendMessageToFrame(UM_RELAYS, CMD_OFF, 0);
}

void CPageProv91::ShowStep()
{
    std::string caption;
    // Idle and past-the-end positions get an empty caption and no highlighted cell.
    if (m_nIndex != kIdle && m_nIndex <= kPositions)
        caption = plat::Format(plat::LoadString(kSearchCaption).c_str(), plat::LoadString(IsPickup() ? 1191 : 1192).c_str());
    SetDlgItemText(kStepCaption, QString::fromStdString(caption));
    const bool current = m_nIndex != kIdle && m_nIndex <= kPositions;
    m_painter.Paint(*this, m_rule.ids.nFirstCell, kPositions, {}, current ? m_nIndex - 1 : -1, {});
}

// Sends the ramp's level and waits for it to settle. A DC source changed by more than 5 V gets
// 0.075 s per volt, so 200 V take 15 s; otherwise the wait is two meter times. On false the
// callers return without clearing m_bBusy.
bool CPageProv91::ApplySettled(double change)
{
    m_dOutLevel = m_ramp.Level();
    Apply();
    const double generatorWait = MeterMs() * 2.0 / 1000.0;
    const double seconds = !m_source.IsGenerator() && std::fabs(change) > 5.0 ? std::fabs(change) * 0.075 : generatorWait;
    return WaitStillBusy(seconds) && m_bRunning;
}

// A pick-up ignores the argument and climbs from its fixed start; a drop-out descends from the
// level passed in.
void CPageProv91::StartSearch(double from)
{
    const bool generator = m_source.IsGenerator();
    const SourceLevels& levels = generator ? kGenerator : kDcSource;
    m_ramp.Start(IsPickup() ? levels.pickupStart : from, IsPickup() ? 1 : -1);
}

// A command's pick-up begins: the source to 0, the operator wires the command, the ramp's start.
void CPageProv91::PromptTick()
{
    uint32_t inputs = 0;
    if (!ReadInputs(inputs) || !m_bRunning)
        return;
    m_contact.SetOnOffContact(short(inputs & 1));
    // Taken before the ramp is reset, as the settling time depends on how far the source has to
    // fall.
    const double before = m_ramp.Level();
    m_ramp.Start(0.0, 1);
    if (!ApplySettled(before))
        return;
    // Pick-up positions are odd, so integer division gives the command number: position 5 is
    // command 3.
    const int command = m_nIndex / 2 + 1;
    plat::AfxMessageBox(plat::Format(plat::LoadString(1197).c_str(), command, command).c_str());
    // The run may have ended while the message box was open.
    if (!m_bRunning)
        return;
    StartSearch(0.0);
    if (!ApplySettled(m_ramp.Level()))
        return;
    m_bPrompt = false;
    m_bBusy = 0;
}

void CPageProv91::MeasureTick()
{
    uint32_t inputs = 0;
    if (!ReadInputs(inputs) || !m_bRunning)
        return;
    const int d1 = int(inputs & 1);  // 1: the relay at rest, 0: picked up
    m_contact.SetOnOffContact(short(d1));
    UpdateDataGuarded(plat::FALSE);
    // With a change already found the ramp is not consulted again: its level stays put while Found
    // repeats the reading.
    if (m_bChangeFound || m_ramp.OnInput(d1) == CLevelRamp::Watch::found) {
        m_bChangeFound = true;
        Found();
        return;
    }
    if (m_ramp.OnStep(0.0, m_source.HighLimit()) == CLevelRamp::Step::outOfRange) {
        OutOfRange();
        return;
    }
    m_dOutLevel = m_ramp.Level();
    Apply();
    m_bBusy = 0;
}

// Returns false when the tick must end without a result. Up to four negative readings in a row
// free the page for another try; the fifth becomes 9999999, which is above kPage91GivenUp and is
// stored as "----". Zero blanks the readout but still counts as a reading.
bool CPageProv91::TakeVoltage(double& volts)
{
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, int(Records().MeasureTimeCode(kLfMeter)));
    if (!WaitStillBusy(MeterMs() / 500.0) || !m_bRunning)
        return false;
    volts = Records().LfVoltage();
    SetDlgItemText(kMeasuredVoltage, volts > 0.0 ? QString::fromStdString(plat::Format("%0.3f", volts)) : QString());
    if (volts < 0.0 && ++m_nNegative < kNegativeTries) {
        m_bBusy = 0;
        return false;
    }
    if (volts < 0.0)
        volts = 9999999.0;
    m_nNegative = 0;
    return true;
}

// D1 has followed the relay: the voltage recorded and the next search set up.
void CPageProv91::Found()
{
    double volts = 0.0;
    if (!TakeVoltage(volts))
        return;  // the change stays found: the next tick reads again
    m_bChangeFound = false;
    m_strCell[size_t(m_nIndex - 1)] = volts > kPage91GivenUp ? "----" : plat::Format("%0.3f", volts);
    UpdateDataGuarded(plat::FALSE);
    const bool generator = m_source.IsGenerator();
    const SourceLevels& levels = generator ? kGenerator : kDcSource;
    const double level = m_ramp.Level();
    // Kept before m_nIndex moves on, because IsPickup then answers for the next position, which is
    // what StartSearch needs.
    const bool pickup = IsPickup();
    ++m_nIndex;
    ShowStep();
    if (m_nIndex > kPositions) {
        StopPage();
        return;
    }
    if (pickup) {
        // The drop-out starts 20 % above the pick-up level, within the ceiling: a generator at 3.0
        // starts from 3.6, but at 4.0 the product 4.8 exceeds 4.5 and 4.52 is used.
        const double from = 1.2 * level > levels.dropoutLimitAbove ? levels.dropoutCeiling : 1.2 * level;
        StartSearch(from);
        if (m_ramp.OnStep(0.0, m_source.HighLimit()) == CLevelRamp::Step::outOfRange) {
            OutOfRange();
            return;
        }
        if (!ApplySettled(m_ramp.Level() - level))
            return;
    } else {
        // The next position is a pick-up, so the operator is prompted again. The generator's new
        // level is not sent here, since PromptTick first takes the source to 0.
        m_ramp.Start(levels.afterDropout, 1);
        m_bPrompt = true;
        if (!generator && !ApplySettled(levels.afterDropout - level))
            return;
    }
    m_bBusy = 0;
}

void CPageProv91::OutOfRange()
{
    // The source is taken down before the question appears, and the old level decides how long
    // that takes to settle.
    const double before = m_ramp.Level();
    m_ramp.Start(0.0, 1);
    m_ramp.Stop();
    if (!ApplySettled(before))
        return;
    const int answer = plat::AfxMessageBox(kPage91OutOfRange, plat::MB_ICONWARNING | plat::MB_ABORTRETRYIGNORE);
    if (!m_bRunning)
        return;
    if (answer == plat::IDABORT) {
        StopPage();
        return;
    }
    // Ignore moves to the next position and Retry repeats the present one. IsPickup is asked after
    // the increment, so skipping a drop-out leads to the wiring prompt of the following pick-up.
    if (answer == plat::IDIGNORE) {
        ++m_nIndex;  // the cell keeps its text
        m_bPrompt = IsPickup();
        ShowStep();
        if (m_nIndex > kPositions) {
            StopPage();
            return;
        }
    }
    const SourceLevels& levels = m_source.IsGenerator() ? kGenerator : kDcSource;
    StartSearch(levels.retryDropout);
    // A start past the bound is not sent: the next step finds it out of range.
    if (!m_bPrompt && m_ramp.Level() <= m_source.HighLimit() && !ApplySettled(m_ramp.Level()))
        return;
    m_bBusy = 0;
}

}  // namespace fentrasp
