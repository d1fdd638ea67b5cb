// CPageProv122: the line's voltage and current each tick, the power and its norm per row.
#include "AkaTxPageProv122.h"

#include "CommandList.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/text.h"

#include <cmath>
#include <cstdlib>

namespace aka::tx {

namespace {

// Passed to the page rule as nBadReadingLimit. OnTick asks BadReading() after each tick without a
// value and goes on to show the readings only once that returns true.
constexpr int kPage122NoValueLimit = 10;

struct CPowerNorm {
    double dMin, dMax;  // dBm
};
// The norms are 1 dB wide and lie 14 dB apart, so a level that suits a command can't suit the
// control signal: 45 dBm passes as a command and fails as control.
constexpr CPowerNorm kControlNorm{30.5, 31.5};
constexpr CPowerNorm kCommandNorm{44.5, 45.5};

// Whether a stored cell holds a power: neither the fresh protocol's "T…" nor "не изм.".
bool HoldsPower(const std::string& cell)
{
    // rfind with position 0 tests only the start of the cell, so it works as a prefix test. An
    // empty cell must be refused before cell[0] is looked at.
    return !cell.empty() && cell[0] != 'T' && cell.rfind("н", 0) != 0;
}

}  // namespace

CPageProv122::CPageProv122(CHostConnection* host)
    : CSignalRunPage(IDD, kCells,
                     {.timer = CPageTimerRule::MeasureTime(kHfMeter, 0.5), .nBadReadingLimit = kPage122NoValueLimit,
                      .instruments = {UM_HFMULT}},
                     {"Выходная мощность", "ВЧ мультиметр", "В", "А"}, {}, host)
{
    // OutOfNorm() reads these flags when rows are painted, so they start as passed. A row without
    // a recorded power must not show as a failure.
    m_bPass.fill(1);
}

bool CPageProv122::InNorm(int row, double dbm)
{
    const CPowerNorm& norm = IsControlRow(row) ? kControlNorm : kCommandNorm;
    return dbm >= norm.dMin && dbm <= norm.dMax;
}

std::vector<CListColumn> CPageProv122::ResultColumns() const
{
    return {{"U вч лин, В", 80, plat::LVCFMT_CENTER},
            {"I вч, А", 80, plat::LVCFMT_CENTER},
            {"P вых, Вт", 80, plat::LVCFMT_CENTER},
            {"P вых, дБм", 80, plat::LVCFMT_CENTER}};
}

std::vector<std::string> CPageProv122::ResultTexts(int row) const
{
    return {m_strCell[size_t(3 * row)], m_strCell[size_t(3 * row + 1)], m_strCell[size_t(3 * row + 2)],
            m_strCell[size_t(kDbmCells + row)]};
}

// The rows out of their norm found again from the stored powers.
void CPageProv122::OnRowsKnown()
{
    for (int row = 0; row < kMaxRows; ++row) {
        const std::string& cell = m_strCell[size_t(kDbmCells + row)];
        // Only the cells are stored, not the flags, so each flag is derived again from the dBm
        // text. A row holding no power counts as passed.
        m_bPass[size_t(row)] = !HoldsPower(cell) || InNorm(row, std::atof(cell.c_str()));
    }
}

void CPageProv122::ResetResults()
{
    m_bPass.fill(1);
    m_noValue.Hit();
    CSignalRunPage::ResetResults();
}

void CPageProv122::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    // These two ranges are just the starting point. RangesChanged() replaces them as soon as a
    // reading calls for another range.
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 5);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_AMMETER);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, 2);
}

void CPageProv122::OnTick()
{
    const int code = int(Records().MeasureTimeCode(kHfMeter));
    // Milliseconds divided by 500 give twice the measuring time in seconds: a 1000 ms measurement
    // waits 2 s. The voltage and the current each get this wait.
    const double wait = MeterTimeMs(kHfMeter) / 500.0;
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, code);
    if (!WaitStillBusy(wait))
        return;
    SendMessageToFrame(UM_HFMULT, CMD_READ_I, code);
    if (!WaitStillBusy(wait))
        return;
    m_dU = Records().HfVoltage();
    m_dI = Records().HfCurrent();
    const bool noValue = m_dU < 0.0 || m_dI < 0.0;
    // Until the limit is reached, a tick without a value only marks both readings as changing and
    // leaves the rest to the next tick.
    if (noValue && !BadReading()) {
        m_nState = {changing, changing};
        PaintReadings();
        m_bBusy = 0;
        return;
    }
    if (!noValue) {
        GoodReading();
        // A reading is stable when it moved by no more than 0.5 % of the previous one. After 20.0
        // V the allowed step is 0.1 V, so 20.08 V is stable and 20.2 V is changing.
        m_nState[0] = std::abs(m_dLast[0] - m_dU) > m_dLast[0] / 200.0 ? changing : stable;
        m_nState[1] = std::abs(m_dLast[1] - m_dI) > m_dLast[1] / 200.0 ? changing : stable;
    }
    // Readings taken before a range change are dropped: they are neither shown as final nor kept
    // in m_dLast for the next comparison.
    if (!noValue && RangesChanged()) {
        m_bBusy = 0;
        return;
    }
    if (!noValue)
        m_dLast = {m_dU, m_dI};
    ShowReadings(plat::Format("%0.3f", m_dU), plat::Format("%0.3f", m_dI));
    // The tenth reading without a value is shown, never recorded.
    m_bShown = !noValue;
    PaintReadings();
    m_bBusy = 0;
}

bool CPageProv122::RangesChanged()
{
    bool changed = false;
    int range = Records().MeterRange(UM_HFMULT);
    // CalcPredelAuto changes `range` itself when it returns true, and that new range is what gets
    // sent. Voltage and current are both checked before the single 2 s wait, so one tick can
    // correct both.
    if (halvorsk::CalcPredelAuto(UM_HFMULT, m_dU, range, CMD_READ_U)) {
        m_nState[0] = changing;
        SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, range);
        changed = true;
    }
    range = Records().MeterCurrentRange(UM_HFMULT);
    if (halvorsk::CalcPredelAuto(UM_HFMULT, m_dI, range, CMD_READ_I)) {
        m_nState[1] = changing;
        SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, range);
        changed = true;
    }
    PaintReadings();
    if (changed)
        WaitStillBusy(2.0);
    return changed;
}

void CPageProv122::RecordRow(int row)
{
    const double power = m_dU * m_dI;
    // Power relative to 1 mW. With 50 V and 0.6 A, P is 30 W and the level is 10·log10(30000) =
    // 44.771 dBm, inside the command norm.
    const double dbm = 10.0 * std::log10(power / 0.001);
    m_strCell[size_t(3 * row)] = plat::Format("%0.3f", m_dU);
    m_strCell[size_t(3 * row + 1)] = plat::Format("%0.3f", m_dI);
    m_strCell[size_t(3 * row + 2)] = plat::Format("%0.3f", power);
    m_strCell[size_t(kDbmCells + row)] = plat::Format("%0.3f", dbm);
    m_bPass[size_t(row)] = InNorm(row, dbm);
}

}  // namespace aka::tx
