// CPageProv102: frequency, retuning, level and the selective voltmeter's range each tick.
#include "AkaTxPageProv102.h"

#include "CommandList.h"
#include "CommandValue.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/text.h"

#include <cmath>
#include <cstdlib>

namespace aka::tx {

namespace {

constexpr double kZeroLevel = 0.775;  // V, 0 dB

// The page's timer interval is the HF meter's measuring time divided by timerDivisor, so a divisor
// of 2 ticks twice per measurement. A divisor of zero must not be passed.
CPageProvRule RunRule(double timerDivisor)
{
    return {.timer = CPageTimerRule::MeasureTime(kHfMeter, 1.0 / timerDivisor), .instruments = {UM_HFMULT, UM_SELV}};
}

}  // namespace

// The base class is initialised before m_txRule, so its arguments must come from the parameter;
// reading m_txRule there would use a member not yet constructed.
CPageProv102::CPageProv102(CCommandTransmissionRule rule, CHostConnection* host)
    : CSignalRunPage(IDD, kCells, RunRule(rule.dTimerDivisor),
                     {"Параметры передачи команд", "Измеренные величины", "В", "Гц"}, rule.labels, host),
      m_txRule(rule)
{
}

std::vector<CListColumn> CPageProv102::ResultColumns() const
{
    const auto& widths = m_txRule.columnWidths;
    return {{"Частота, Гц", widths[1], plat::LVCFMT_CENTER},
            {"Напряжение, В", widths[2], plat::LVCFMT_CENTER},
            {"Уровень передачи, дБн", widths[3], plat::LVCFMT_CENTER}};
}

std::vector<std::string> CPageProv102::ResultTexts(int row) const
{
    // A row takes three cells, so row 5 reads cells 15 to 17. An index past the page's cells gives
    // an empty text instead of reading outside m_strCell.
    const auto cell = [this](int i) { return i < m_nCells ? m_strCell[size_t(i)] : std::string(); };
    return {cell(3 * row), cell(3 * row + 1), cell(3 * row + 2)};
}

void CPageProv102::OnRowsKnown()
{
    // The lower band edge is read here, before measuring, because the switching on, the displayed
    // offset and the recorded row all depend on it.
    m_dBandLower = HeaderReader().Hz(CHeaderField::bandLower);
    m_pList->SetRuleWidth(0, m_txRule.columnWidths[0]);
}

void CPageProv102::SwitchOnInstruments()
{
    // The control row starts on ranges 3 and 4, a command row on 4 and 5. Either way the HF
    // multimeter stands one range below the selective voltmeter, the same relation RangeChanged
    // keeps.
    const bool control = IsControlRow(m_nRow);
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_FREQ_U);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, control ? 3 : 4);
    SendMessageToFrame(UM_HFMULT, CMD_RESTART_FREQ, 1);
    SendMessageToFrame(UM_HFMULT, CMD_SET_FREQ_SOURCE, 0);
    SendMessageToFrame(UM_SELV, CMD_ON,
                       Records().RequestSelV(control ? 4 : 5, 0, m_dBandLower, Records().MeasureTimeCode(kSelVMeter)));
    // Clearing the level keeps the previous row's value from being carried over when the first
    // reading of the new row has no value.
    m_dLevel = 0.0;
}

void CPageProv102::OnTick()
{
    SendMessageToFrame(UM_HFMULT, CMD_READ_F_U, 0);
    // Dividing milliseconds by 500 gives twice the measuring time in seconds: 1000 ms becomes 2.0.
    if (!WaitStillBusy(MeterTimeMs(kHfMeter) / 500.0))
        return;
    MeasureFrequency();
    // MeasureFrequency returns nothing, so m_bBusy has to be tested again to learn whether the run
    // was stopped during its wait. The level comes second because the voltmeter must be tuned
    // first.
    if (!m_bBusy || !MeasureLevel())
        return;
    if (RangeChanged()) {
        m_bBusy = 0;
        return;
    }
    // The last level is updated only when the range stayed the same, so the next tick compares
    // with a level that was actually shown.
    m_dLast[0] = m_dLevel;
    ShowReadings(plat::Format("%0.3f", m_dLevel), plat::Format("%0.1f", m_dFreq));
    SetDlgItemText(IDC_OFFSET, QString::fromStdString(plat::Format("%0.1f", m_dFreq - m_dBandLower)));
    m_bShown = m_dLevel > 0.0 && m_dFreq > 0.0;
    PaintReadings();
    m_bBusy = 0;
}

// The voltmeter follows the signal's frequency; one that stays within a ten-thousandth of the
// frequency it was tuned to is not retuned.
void CPageProv102::MeasureFrequency()
{
    m_dFreq = Records().HfFrequency();
    double& tuned = m_dLast[1];
    // A negative value means the voltmeter has not been tuned yet. At 100000 Hz a deviation above
    // 10 Hz retunes it. The comparison is with the tuned frequency, not the previous reading, so
    // slow drift adds up until it causes a retune.
    if (tuned < 0.0 || std::abs(tuned - m_dFreq) > tuned / 10000.0) {
        SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, Hertz{m_dFreq});
        if (!WaitStillBusy(MeterTimeMs(kSelVMeter) / 500.0))
            return;
        m_nState[1] = changing;
        // Stored only after the wait has succeeded; an interrupted retuning is thus repeated if
        // the deviation is still there.
        tuned = m_dFreq;
    } else {
        m_nState[1] = stable;
    }
}

// A reading without a value keeps the level it had.
bool CPageProv102::MeasureLevel()
{
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    if (!WaitStillBusy(MeterTimeMs(kSelVMeter) / 500.0))
        return false;
    const double reading = Records().SelVLevel();
    if (reading < 0.0) {
        m_nState[0] = changing;
        return true;
    }
    m_dLevel = reading;
    const double last = m_dLast[0];
    // The tolerance is half a percent of the last level: after 2.000 V, a change above 0.010 V
    // counts as changing. A negative last level always gives changing, since no absolute
    // difference is below zero.
    m_nState[0] = std::abs(last - m_dLevel) > last / 200.0 ? changing : stable;
    return true;
}

// A new selective range takes the HF multimeter's range one below it; nothing is shown.
bool CPageProv102::RangeChanged()
{
    int range = Records().MeterRange(UM_SELV);
    if (!halvorsk::CalcPredelAuto(UM_SELV, m_dLevel, range, CMD_READ_U))
        return false;
    m_nState = {changing, changing};
    SendMessageToFrame(UM_SELV, CMD_SET_RANGE_U, range);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, range - 1);
    // The result of this wait can be ignored, because OnTick ends the tick after a range change in
    // either case.
    WaitStillBusy(2.0);
    PaintReadings();
    return true;
}

// Needs a level above zero for the logarithm. The first cell holds the offset from the lower band
// edge, not the absolute frequency: 101000 Hz with an edge at 100000 Hz is recorded as 1000.0. A
// level of 7.75 V gives 20 · log10(10) = 20.000 dB.
void CPageProv102::RecordRow(int row)
{
    m_strCell[size_t(3 * row)] = plat::Format("%0.1f", m_dFreq - m_dBandLower);
    m_strCell[size_t(3 * row + 1)] = plat::Format("%0.3f", m_dLevel);
    m_strCell[size_t(3 * row + 2)] = plat::Format("%0.3f", 20.0 * std::log10(m_dLevel / kZeroLevel));
}

}  // namespace aka::tx
