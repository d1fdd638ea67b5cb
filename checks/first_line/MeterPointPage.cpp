// CMeterPointPage: one meter's voltage by point.
#include "MeterPointPage.h"

#include "ZemilMessages.h"

#include <QWidget>

// Runs one meter through a series of points, with CPointPage handling the stepping and recording.
// SwitchOnInstruments starts at point 1, OnRead turns each voltage into a shown value or a
// warning, and OnPointChanged sends the range for the point reached. CPointPage is built from the
// rule before the rule is moved into m_meterRule.
CMeterPointPage::CMeterPointPage(CMeterPointRule rule, CHostConnection* host)
    : CPointPage(rule.nDialog, rule.nCells, PointRule(rule.ids, {rule.meter.message}, rule.ids.nHint, rule.ids.nMeasured),
                 rule.points, host),
      m_meterRule(std::move(rule))
{
}

void CMeterPointPage::OnFirstActivation()
{
    CPointPage::OnFirstActivation();
    for (int id : m_meterRule.warnings) {
        if (QWidget* warning = GetDlgItem(id)) {
            warning->setAutoFillBackground(true);
            m_colours.Paint(warning, CPointColours::red, plat::RGB(255, 255, 255));
        }
    }
}

void CMeterPointPage::ResetResults()
{
    for (int i = 0; i < m_meterRule.nNotMeasuredAtStart; ++i)
        m_strCell[size_t(i)] = "не изм.";
}

void CMeterPointPage::SwitchOnInstruments()
{
    m_nPoint = 1;
    SwitchOn(m_meterRule.meter);
}

void CMeterPointPage::OnRead()
{
    const double volts = ReadVoltage(m_meterRule.meter.message, 0);
    // Only non-negative volts are scaled: with dScale 1000, 0.25 becomes 250 but -0.5 stays -0.5,
    // so dWarningBelow is compared with an unscaled figure there.
    const double value = volts < 0.0 ? volts : volts * m_meterRule.dScale;
    const bool warned = value < m_meterRule.dWarningBelow;
    for (int id : m_meterRule.warnings)
        ShowDlgItem(id, warned);
    if (!warned) {
        ShowReading(value);
        return;
    }
    // ShowReading is skipped on a warning, so this path must store the value and clear m_bBusy
    // itself.
    m_dValue = value;
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

void CMeterPointPage::OnPointChanged()
{
    if (m_nPoint >= 1 && m_nPoint <= int(m_meterRule.pointRanges.size()))
        SendMessageToFrame(m_meterRule.meter.message, CMD_SET_RANGE_U, m_meterRule.pointRanges[size_t(m_nPoint - 1)]);
}

void CMeterPointPage::SetCurrentPoint(int point)
{
    CPointPage::SetCurrentPoint(point);
    if (m_meterRule.nRemarks != 0)
        EnableDlgItem(m_meterRule.nRemarks, point == 0);
    if (m_meterRule.nInstrumentName != 0)
        EnableDlgItem(m_meterRule.nInstrumentName, m_bRunning == 0);
    for (int i = 0; i < int(m_meterRule.outsideEdits.size()); ++i)
        EnableDlgItem(m_meterRule.outsideEdits[size_t(i)], point == i + 1);
}
