// COutputPowerPage: a transmitter's output at the levels of its supply.
#include "OutputPowerPage.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QLineEdit>
#include <QPalette>

#include <cmath>
#include <cstdlib>

// Measures voltage, current and frequency on each tick and turns them into power and level when a
// point is recorded. OnRead picks one of three reading routes, which leave their numbers in
// m_dVoltage, m_dCurrent and m_dMeasFreq; Record later writes those into the point's column. The
// waits inside a route can be cut short by a stop, which shows as m_bBusy being 0, so the routes
// that wait test it before going on.
COutputPowerPage::COutputPowerPage(COutputPowerRule rule, CHostConnection* host)
    : CPointPage(rule.nDialog, rule.points.nPoints * kRows,
                 PointRule(rule.ids, {rule.meter.message}, rule.ids.nHint, rule.ids.nMeasured), WithTypedEdits(rule),
                 host),
      m_powerRule(std::move(rule))
{
}

CPointPageRule COutputPowerPage::WithTypedEdits(const COutputPowerRule& rule)
{
    // Works on a copy because the rule is const here. Point 2's typed current, for example, is
    // cell 6 × 1 + 2 = 8.
    CPointPageRule points = rule.points;
    for (int point = 1; point <= points.nPoints; ++point)
        points.typedEdits.push_back(rule.ids.Cell(kRows * (point - 1) + typedCurrent));
    return points;
}

void COutputPowerPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CPointPage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, m_powerRule.nFrequency, m_strFrequency);
    plat::DDX_Text(pDX, m_powerRule.nCurrent, m_strCurrent);
}

void COutputPowerPage::SwitchOnInstruments()
{
    m_nPoint = 1;
    m_nNoValue = 0;
    SwitchOn(m_powerRule.meter);
}

void COutputPowerPage::OnStopRun()
{
    m_nNoValue = 0;
    m_strCurrent.clear();
    m_strFrequency.clear();
}

bool COutputPowerPage::WaitMeasureTimes(double times)
{
    // The division turns milliseconds into the seconds WaitStillBusy takes: a measurement time of
    // 200 ms and times = 2 wait 0.4 s.
    return WaitStillBusy(halvorsk::GetTime(m_pSetup->m_nTizm[m_powerRule.meter.nMeasureTime].Get()) * times / 1000.0);
}

void COutputPowerPage::RequestCurrentAndVoltage()
{
    // The results of both waits are dropped, so a caller has to check m_bBusy before using the
    // readings.
    const plat::UINT meter = m_powerRule.meter.message;
    SendMessageToFrame(meter, CMD_READ_I, 0);
    WaitMeasureTimes(2);
    SendMessageToFrame(meter, CMD_READ_U, 0);
    WaitMeasureTimes(2);
}

void COutputPowerPage::OnRead()
{
    if (m_powerRule.bAutoRange)
        ReadAutoRanging();
    else if (m_powerRule.bPlainReads)
        ReadPlainly();
    else
        ReadOnFixedRanges();
}

void COutputPowerPage::ReadPlainly()
{
    const plat::UINT meter = m_powerRule.meter.message;
    for (int code : {CMD_READ_I, CMD_READ_U, CMD_READ_F_U})
        SendMessageToFrame(meter, code, 0);
    m_dCurrent = Records().HfCurrent();
    m_dVoltage = Records().HfVoltage();
    m_dMeasFreq = Records().HfFrequency();
    m_strMeasured = plat::Format("%0.3f", m_dVoltage);
    m_strCurrent = plat::Format("%0.3f", m_dCurrent);
    m_strFrequency = plat::Format("%0.1f", m_dMeasFreq);
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

void COutputPowerPage::ReadOnFixedRanges()
{
    const plat::UINT meter = m_powerRule.meter.message;
    RequestCurrentAndVoltage();
    m_dVoltage = Records().HfVoltage();
    m_dCurrent = Records().HfCurrent();
    // A negative voltage or current means no usable reading; the tick ends and the labels keep
    // their earlier texts.
    if (m_dVoltage < 0.0 || m_dCurrent < 0.0 || !m_bBusy) {
        m_bBusy = 0;
        return;
    }
    SendMessageToFrame(meter, CMD_SET_RANGE_U, m_powerRule.nFrequencyRange);
    if (!WaitMeasureTimes(5))
        return;
    SendMessageToFrame(meter, CMD_READ_F_U, 0);
    WaitMeasureTimes(2);
    m_dMeasFreq = Records().HfFrequency();
    // The voltage's own range is put back before the tick ends, since the next tick starts by
    // reading current and voltage without setting any range.
    SendMessageToFrame(meter, CMD_SET_RANGE_U, m_powerRule.meter.nRangeU);
    if (!WaitMeasureTimes(5))
        return;
    m_strMeasured = plat::Format("%0.3f", m_dVoltage);
    m_strCurrent = plat::Format("%0.3f", m_dCurrent);
    // Without a positive count the label keeps its earlier text, although m_dMeasFreq already
    // holds the new value and Record would use that.
    if (m_dMeasFreq > 0.0)
        m_strFrequency = plat::Format("%0.1f", m_dMeasFreq);
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

void COutputPowerPage::ReadAutoRanging()
{
    const plat::UINT meter = m_powerRule.meter.message;
    RequestCurrentAndVoltage();
    m_dVoltage = Records().HfVoltage();
    // The current is that of the last frequency count, the frequency that of the last tick.
    m_dMeasFreq = Records().HfFrequency();
    // Must come before the AutoRange calls, so that a tick without a reading does not move the
    // ranges.
    if (EndsWithoutValue()) {
        m_bBusy = 0;
        return;
    }
    const bool currentMoved = AutoRange(meter, m_dCurrent, CMD_READ_I);
    if (!m_bBusy)
        return;
    const bool voltageMoved = AutoRange(meter, m_dVoltage, CMD_READ_U);
    if (!m_bBusy)
        return;
    // Both ranges may move in one tick. The values were read on the old ranges, so they are not
    // shown and the next tick reads afresh.
    if (currentMoved || voltageMoved) {
        m_bBusy = 0;
        return;
    }
    if (!CountFrequencyBelow(Records().MeterRange(meter)))
        return;
    m_strMeasured = plat::Format("%0.3f", m_dVoltage);
    m_strFrequency = plat::Format("%0.1f", m_dMeasFreq);
    m_strCurrent = plat::Format("%0.3f", m_dCurrent);
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

bool COutputPowerPage::EndsWithoutValue()
{
    if (m_dVoltage >= 0.0 && m_dCurrent >= 0.0) {
        m_nNoValue = 0;
        return false;
    }
    // With nNoValueTicks at 10, nine ticks in a row end here; the tenth resets the count and goes
    // on.
    if (++m_nNoValue < m_powerRule.nNoValueTicks)
        return true;
    m_nNoValue = 0;
    return false;
}

bool COutputPowerPage::CountFrequencyBelow(int voltageRange)
{
    const plat::UINT meter = m_powerRule.meter.message;
    constexpr int kLowestVoltageRange = 2;
    constexpr double kRangeSettle = 2.0;  // s
    // Range 4 is counted on 3 and then restored; range 2 is used as it is, without the two
    // settling waits.
    const bool shift = voltageRange > kLowestVoltageRange;
    if (shift) {
        SendMessageToFrame(meter, CMD_SET_RANGE_U, voltageRange - 1);
        if (!WaitStillBusy(kRangeSettle))
            return false;
    }
    SendMessageToFrame(meter, CMD_READ_F_U, 0);
    WaitMeasureTimes(4);
    m_dCurrent = Records().HfCurrent();
    if (shift) {
        SendMessageToFrame(meter, CMD_SET_RANGE_U, voltageRange);
        if (!WaitStillBusy(kRangeSettle))
            return false;
    }
    return m_bBusy != 0;
}

double COutputPowerPage::PowerCurrent(int base) const
{
    // Text that atof cannot read gives 0, which falls below a positive dLeastTypedCurrent and so
    // leads to the measured current.
    const double typed = std::atof(m_strCell[size_t(base + typedCurrent)].c_str());
    if (typed >= m_powerRule.dLeastTypedCurrent)
        return typed;
    return m_dCurrent < 0.0 ? -1.0 : std::atof(m_strCell[size_t(base + measuredCurrent)].c_str());
}

void COutputPowerPage::Record(int point, double)
{
    if (point < 1 || point > m_points.nPoints)
        return;
    const int base = kRows * (point - 1);
    m_strCell[size_t(base + frequency)] = RecordText("%0.3f", m_dMeasFreq);
    // Has to be written before PowerCurrent is called, because that reads the measured current
    // back from this cell, rounded as recorded.
    m_strCell[size_t(base + measuredCurrent)] = RecordText("%0.3f", m_dCurrent);
    m_strCell[size_t(base + voltage)] = RecordText("%0.3f", m_dVoltage);
    const double current = PowerCurrent(base);
    // NAN marks a power that cannot be worked out because the voltage or the current is negative.
    const double watts = m_dVoltage < 0.0 || current < 0.0 ? NAN : m_dVoltage * current;
    m_strCell[size_t(base + power)] = std::isnan(watts) ? "не опр." : plat::Format("%0.3f", watts);
    // 20 V at 0.5 A is 10 W, or 10·lg(10 / 0.001) = 40 dBm. Zero power has no logarithm and NAN
    // fails the comparison too, so both give "не опр.".
    m_strCell[size_t(base + level)] =
        watts > 0.0 ? plat::Format("%0.3f", 10.0 * std::log10(watts / 0.001)) : std::string("не опр.");
    m_nNoValue = 0;
    UpdateDataGuarded(plat::FALSE);
}

void COutputPowerPage::SetCurrentPoint(int point)
{
    // The base call goes first because the palette reset below has to override the colours it
    // gives the current point. With point 0 no edit matches and all stay read-only.
    CPointPage::SetCurrentPoint(point);
    for (int p = 1; p <= m_points.nPoints; ++p) {
        auto* edit = Item<QLineEdit>(m_points.typedEdits[size_t(p - 1)]);
        if (!edit)
            continue;
        edit->setReadOnly(p != point);
        // Only read-only cells take the point's colours; the one the user types into is plain.
        if (p == point)
            edit->setPalette(QPalette());
    }
}
