// The HF cable and channel pages' common part.
#include "HfChannelPage.h"

#include "MeasurementHelpers.h"
#include "PowerAttenuation.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <QLineEdit>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Runs a measuring page tick by tick. A tick reads current and voltage, may step the voltmeter's
// range instead, and otherwise hands the stage due to RunStage; EndTick then shows the cells and
// lets m_stages decide whether the page stops itself. A stage that needs typed values calls Ask,
// which pauses the ticks until the Next button reaches m_stages. The paths that end a tick clear
// m_bBusy, except where a wait was cut short by a stop.
constexpr int kMissesGoOn = 10;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

CCheckPageRule Rule(const CChannelPageRule& channel)
{
    CCheckPageRule rule;
    rule.ids = channel.ids;
    rule.timer = CPageTimerRule::MeasureTime(kSelVMeter, 1.0);
    rule.nStartWaitMeter = channel.nWaitMeter;
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.instruments = {channel.meter};
    rule.noValue = {kMissesGoOn, CNoValueRule::Then::goOn};
    return rule;
}

// The protocol's initial text of a cell ("T8"), in either alphabet.
bool InitialText(const std::string& text)
{
    // Two literals because the Latin and the Cyrillic letter have different bytes. With position
    // 0, rfind tests the prefix only, so "T8" matches and "75" does not.
    return text.rfind("T", 0) == 0 || text.rfind("Т", 0) == 0;
}

}  // namespace

// The base is initialised before the members, so Rule(rule) still reads the whole rule before
// std::move empties it. m_stages takes its last stage from m_channel, which therefore has to stay
// declared ahead of it.
CHfChannelPage::CHfChannelPage(plat::UINT templateId, int nCells, CChannelPageRule rule, CHostConnection* host)
    : CCheckPage(templateId, nCells, Rule(rule), 50, host), m_channel(std::move(rule)),
      m_stages(m_channel.nLastStage)
{
}

std::string CHfChannelPage::ResultText(double value)
{
    return std::isfinite(value) ? plat::Format("%0.2f", value) : "не опр.";
}

// For example, 2 V across 50 ohms gives 4 / 50 = 0.08 W. The NaN for 0 ohms passes on to
// ResultText, which turns it into words.
double CHfChannelPage::PowerIn(double volts, double ohms) { return ohms != 0.0 ? volts * volts / ohms : kNaN; }

plat::BOOL CHfChannelPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && int(plat::LOWORD(wParam)) == m_rule.ids.nNext) {
        m_stages.OnNext(*this);
        return plat::TRUE;
    }
    return CCheckPage::OnPageCommand(wParam, lParam);
}

void CHfChannelPage::OnFirstActivation()
{
    m_dFreq = HeaderReader().Hz(CHeaderField::receive);
    // The index is tested first because -1 means the page has no such cell. A value that no longer
    // looks like the initial text is left as it is.
    if (m_channel.nImpedanceCell >= 0 && InitialText(m_strCell[size_t(m_channel.nImpedanceCell)])) {
        SetCell(m_channel.nImpedanceCell, "75");
        UpdateDataGuarded(plat::FALSE);
    }
}

void CHfChannelPage::ResetResults()
{
    for (int i = 0; i < m_channel.nResetCells; ++i)
        SetCell(i, "не изм.");
}

void CHfChannelPage::PrepareRun()
{
    // Counted as a hit so that the run does not begin with misses left over from the one before.
    m_noValue.Hit();
    m_stages.Start();
}

void CHfChannelPage::AfterStartWait() { m_stages.Arm(); }

void CHfChannelPage::OnStopRun()
{
    // A run can be stopped while a stage waits for typing, so whatever Ask enabled is disabled
    // again here.
    EnableTypedEdits(false);
    EnableDlgItem(m_rule.ids.nNext, false);
    m_stages.Stop();
}

void CHfChannelPage::OnTick()
{
    if (m_stages.Paused()) {
        m_bBusy = 0;
        return;
    }
    // Due is asked only after usable readings. A tick that ends in either call never reaches
    // EndTick, so it does not count towards the stages.
    if (!TakeReadings() || !RunStage(m_stages.Due()))
        return;
    EndTick();
}

void CHfChannelPage::EndTick()
{
    UpdateDataGuarded(plat::FALSE);
    // The outcome is kept so that m_bBusy is cleared before OnStartStop ends the run.
    const bool done = m_stages.EndTick();
    m_bBusy = 0;
    if (done)
        OnStartStop();
}

bool CHfChannelPage::TakeReadings()
{
    if (!ReadHf(CMD_READ_I, m_dCurrent) || !ReadHf(CMD_READ_U, m_dVoltage))
        return false;
    // A negative reading means no value. Once the misses are used up the tick goes on with it, so
    // stages must expect negative current or voltage.
    if (HoldForMissing(m_dCurrent < 0.0 || m_dVoltage < 0.0))
        return false;
    // After a range step the voltage just read belongs to the old range, so the tick ends and the
    // next one reads both values again.
    if (AutoRange(UM_HFMULT, m_dVoltage, CMD_READ_U)) {
        m_bBusy = 0;
        return false;
    }
    return true;
}

void CHfChannelPage::SwitchOnHfMultimeter(int voltageRange)
{
    // The multimeter gets its measurement time first, then each part's range ahead of that part's
    // switching on.
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, voltageRange);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, 2);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_AMMETER);
}

bool CHfChannelPage::ReadHf(int code, double& value)
{
    SendMessageToFrame(UM_HFMULT, code, 0);
    // Dividing milliseconds by 400 gives 2.5 measurement times in seconds: 200 ms becomes 0.5 s.
    if (!WaitStillBusy(MeterTimeMs(kHfMeter) / 400.0))
        return false;
    value = code == CMD_READ_I ? Records().HfCurrent() : Records().HfVoltage();
    return true;
}

bool CHfChannelPage::HoldForMissing(bool missing)
{
    if (!missing) {
        m_noValue.Hit();
        return false;
    }
    // Anything but a retry lets the tick continue although the value is missing.
    if (m_noValue.Miss() != CNoValueRule::Then::retry)
        return false;
    m_bBusy = 0;
    return true;
}

void CHfChannelPage::Ask(unsigned promptId, std::initializer_list<int> cells)
{
    ShowMessage(plat::LoadString(promptId));
    EnableDlgItem(m_rule.ids.nNext, true);
    // Cells asked for here should also be in typedCells, or OnStopRun will not disable them.
    for (int cell : cells)
        EnableCellEdit(cell, true);
    m_stages.Pause();
}

void CHfChannelPage::EnableTypedEdits(bool enable)
{
    for (int cell : m_channel.typedCells)
        EnableCellEdit(cell, enable);
}

void CHfChannelPage::WriteOwnTransmitter(int first, int voltageCell, int resistanceCell)
{
    // The load's power comes from typed cells alone, so it is written even when the meter gave
    // nothing. With 2 V typed and 75 ohms it is 4 / 75, shown as 0.05.
    const double load = PowerIn(CellValue(voltageCell), CellValue(resistanceCell));
    SetCell(first + 3, ResultText(load));
    if (m_dVoltage > 0.0)
        SetCell(first + 1, plat::Format("%0.2f", m_dVoltage));
    if (m_dCurrent > 0.0)
        SetCell(first, plat::Format("%0.2f", m_dCurrent * 1000.0));
    // Both readings must be positive for a power; otherwise the cells keep their earlier text. 0.1
    // A at 5 V gives 100.00 mA and 0.50 W.
    if (m_dVoltage > 0.0 && m_dCurrent > 0.0) {
        const double power = m_dVoltage * m_dCurrent;
        SetCell(first + 2, plat::Format("%0.2f", power));
        SetCell(first + 4, ResultText(PowerAttenuation(power, load)));
    }
}

double CHfChannelPage::CellValue(int i) const { return CellNumber(m_strCell[size_t(i)]); }

void CHfChannelPage::AddCellRow(std::vector<plat::DialogItem>& items, int x, int y, const char* name, int cellId,
                                   const char* unit)
{
    using plat::DialogControl;
    items.push_back({DialogControl::label, plat::IDC_STATIC, {x, y + 2, 52, 8}, name});
    items.push_back({DialogControl::custom, cellId, {x + 54, y, 50, 12}, "", nullptr, 0, NewCellEdit});
    items.push_back({DialogControl::label, plat::IDC_STATIC, {x + 108, y + 2, 20, 8}, unit});
}

void CHfChannelPage::BuildChannelTemplate(bool ownTransmitter)
{
    const CCheckPageIds& ids = m_rule.ids;
    using plat::DialogControl;
    constexpr int kOwn = 14, kFar = 176;
    // The transmitter's rows go into the left box when it is the own one, and the receiver's row
    // into the other; without it they change places.
    const int transmitterSide = ownTransmitter ? kOwn : kFar;
    const int receiverSide = ownTransmitter ? kFar : kOwn;
    std::vector<plat::DialogItem> items = {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::group, plat::IDC_STATIC, {kOwn, 14, 154, 68}, "свой пост"},
        {DialogControl::group, plat::IDC_STATIC, {kFar, 14, 154, 68}, "на другом конце линии"},
    };
    AddCellRow(items, transmitterSide + 8, 28, "Iпрд", ids.Cell(0), "mA");
    AddCellRow(items, transmitterSide + 8, 44, "Uпрд", ids.Cell(1), "В");
    AddCellRow(items, receiverSide + 8, 28, "Uпрм", ids.Cell(5), "В");
    // The impedance stays in the far end's box. It takes the second line under the receiver's
    // voltage, or the third when the transmitter's two rows are there.
    AddCellRow(items, kFar + 8, ownTransmitter ? 44 : 60, "Zк", ids.Cell(7), "Ом");
    items.push_back({DialogControl::group, plat::IDC_STATIC, {kOwn, 88, 316, 64}, "Расчётные значения"});
    AddCellRow(items, kOwn + 8, 102, "Pвых.прд", ids.Cell(2), "Вт");
    AddCellRow(items, kOwn + 8, 118, "Pпрм", ids.Cell(3), "Вт");
    AddCellRow(items, kOwn + 8, 134, "Ак", ids.Cell(4), "дБ");
    // Cell 6 is hidden and lies beyond the dialog's width of 342, but its edit still exists for
    // the data exchange.
    items.push_back(CellEditItem(ids, 6, {344, 0, 10, 12}, plat::WS_HIDDEN | plat::WS_DISABLED));
    items.push_back(RunButtonItem(ids, RunButton::startStop, 14, 188));
    items.push_back(RunButtonItem(ids, RunButton::next, 70, 188, plat::WS_DISABLED));
    items.push_back(BusyIndicator(ids, 128, 191));
    plat::BuildDialogTemplate(*this, {342, 216, items});
    EnableTypedEdits(false);
}

void CHfChannelPage::MakeReadOnly(std::initializer_list<int> cells)
{
    for (int i : cells)
        if (auto* edit = dynamic_cast<QLineEdit*>(CellEdit(i)))
            edit->setReadOnly(true);
}
