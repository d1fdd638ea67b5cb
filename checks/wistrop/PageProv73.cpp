// CPageProv73: the HF multimeter switched on, ranged and read, the frequency judged.
#include "PageProv73.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace wistrop {

namespace {

// Takes one HF multimeter reading of the transmitter: first the voltage, to settle the range, then
// the frequency, which is judged against the nominal one. The nominal frequency is fetched at the
// first activation and kept in m_dNominalHz, and RecordFrequency relies on it for both the
// deviation and the verdict. SwitchOnInstruments has to set up the voltmeter and frequency parts
// before MeasureTick asks them for values. MeasureTick answers with an Outcome and leaves the
// course of the run to the base page.
constexpr int kPage73Cells = 4;
constexpr int kStartRange = 2;
constexpr double kPage73SettleSeconds = 2.0;
// The deviation allowed: a thousandth of the nominal frequency.
constexpr double kToleranceParts = 1000.0;

CPageProvRule Page73Rule()
{
    CPageProvRule rule;
    rule.timer = CPageTimerRule::MeasureTime(3, 1.0);
    rule.instruments = {UM_HFMULT};
    return rule;
}

}  // namespace

CPageProv73::CPageProv73(CHostConnection* host) : COneShotPage(IDD, kPage73Cells, Page73Rule(), 50, host)
{
    setWindowTitle(QStringLiteral("Проверка"));
    m_strCell[0] = "36";
}

void CPageProv73::BuildTemplate()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    plat::BuildDialogTemplate(*this, {250, 150, {
        {DialogControl::group, IDC_FRAME, {4, 4, 242, 142}},
        {DialogControl::group, IDC_STATIC, {12, 14, 110, 62}, "Частота передатчика"},
        {DialogControl::label, IDC_STATIC, {20, 32, 24, 8}, "Fпрд"},
        {DialogControl::edit, IDC_FIRST_CELL, {46, 30, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {100, 32, 18, 8}, "кГц"},
        {DialogControl::label, IDC_STATIC, {20, 52, 24, 8}, "U"},
        {DialogControl::edit, IDC_FIRST_CELL + 1, {46, 50, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {100, 52, 18, 8}, "В"},
        {DialogControl::group, IDC_STATIC, {12, 82, 226, 40}, "Расчётные значения"},
        {DialogControl::label, IDC_STATIC, {20, 100, 50, 8}, "отклонение F"},
        {DialogControl::edit, IDC_FIRST_CELL + 2, {72, 98, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {126, 100, 10, 8}, "%"},
        {DialogControl::edit, IDC_FIRST_CELL + 3, {142, 98, 88, 12}, "", nullptr, readOnly},
        {DialogControl::button, IDC_START_STOP, {130, 32, 60, 16}, "Старт"},
        {DialogControl::label, IDC_SPIN, {196, 36, 20, 8}, "|"},
    }});
}

void CPageProv73::OnFirstActivation() { m_dNominalHz = HeaderReader().Hz(CHeaderField::receive); }

void CPageProv73::ResetResults()
{
    UpdateDataGuarded(plat::TRUE);
    for (int i = 0; i < kPage73Cells; ++i)
        m_strCell[size_t(i)] = "не изм.";
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv73::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, kStartRange);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_FREQ_U);
}

COneShotPage::Outcome CPageProv73::MeasureTick()
{
    // Milliseconds divided by 400 give seconds worth 2.5 measuring times: 200 ms becomes a wait of
    // 0.5 s.
    const double readSeconds = MeterTimeMs(kHfMeter) / 400.0;
    if (!RequestReadingSettled(UM_HFMULT, readSeconds))
        return Outcome::stopped;
    const double volts = Records().HfVoltage();
    // A negative voltage means no value. Zero passes as a value, but its cell keeps the mark set
    // by the reset.
    if (volts < 0.0)
        return Outcome::invalid;
    // A range change ends the tick before anything is recorded, so the voltage cell only gets a
    // value read on a range that held.
    if (AutoRange(UM_HFMULT, volts, CMD_READ_U))
        return Outcome::retry;
    // Remembered because the frequency reading moves the meter off this range; it is set again at
    // the end of the tick.
    const int range = Records().MeterRange(UM_HFMULT);
    if (volts > 0.0)
        m_strCell[1] = plat::Format("%0.3f", volts);
    // The frequency is read one range lower, where the voltage channel counts surely.
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, std::max(range - 1, 1));
    if (!WaitStillBusy(kPage73SettleSeconds))
        return Outcome::stopped;
    SendMessageToFrame(UM_HFMULT, CMD_READ_F_U, 0);
    if (!WaitStillBusy(1.0))
        return Outcome::stopped;
    // The frequency is requested twice, and only the record after this second request is used.
    SendMessageToFrame(UM_HFMULT, CMD_READ_F_U, 0);
    if (!WaitStillBusy(readSeconds))
        return Outcome::stopped;
    RecordFrequency(Records().HfFrequency());
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, range);
    if (!WaitStillBusy(kPage73SettleSeconds))
        return Outcome::stopped;
    return Outcome::result;
}

void CPageProv73::RecordFrequency(double hertz)
{
    // Without a frequency the three frequency cells keep their marks.
    if (hertz <= 0.0)
        return;
    // The sign is dropped, so both sides are judged alike. With 50000 Hz nominal, 50040 Hz
    // deviates by 40 Hz, shown as 0.080 %, and passes the limit of 50 Hz; 50060 Hz does not.
    const double deviation = std::fabs(hertz - m_dNominalHz);
    m_strCell[0] = plat::Format("%0.3f", hertz / 1000.0);
    m_strCell[2] = m_dNominalHz > 0.0 ? plat::Format("%0.3f", deviation * 100.0 / m_dNominalHz) : "не опр.";
    m_strCell[3] = m_dNominalHz > 0.0 && deviation <= m_dNominalHz / kToleranceParts ? "в допуске" : "не в допуске";
}

}  // namespace wistrop
