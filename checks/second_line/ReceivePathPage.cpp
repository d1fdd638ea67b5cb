// The receive path response page: its manual and automatic stages.
#include "ReceivePathPage.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "tagSetup.h"
#include "platform/propertysheet.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Runs a measurement in two stages on one button. In the manual stage m_nPoint is 1 and the user
// moves the level while ManualTick shows the HF reading; StartAutomatic then takes half of that
// reading as the target, and AutomaticTick steps the level towards it at each offset before
// RecordPoint stores the LF voltage. m_nPoint ties the stages together, as it selects the
// frequency, the offset and the cell. m_bBusy stays set during the waits, and a wait that returns
// false means the method must leave at once without touching the run.
constexpr double kLowestUpperEdge = 300.0;  // Hz: below it the channel's upper edge counts as not given

CPageProvRule EngineRule(const CReceivePathRule& rule)
{
    CPageProvRule page{CPageTimerRule::MeasureTime(kHfMeter, 0.5), 10, rule.stopInstruments};
    page.closingInstruments = rule.closingInstruments;
    page.switchedOffOnly = rule.switchedOffOnly;
    return page;
}

}  // namespace

CReceivePathPage::CReceivePathPage(plat::UINT templateId, int nCells, CReceivePathRule rule, CHostConnection* host)
    : CPageProv(templateId, nCells, EngineRule(rule), nCells, host), m_rule(std::move(rule))
{
}

plat::BOOL CReceivePathPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) != plat::BN_CLICKED || plat::LOWORD(wParam) != IDC_START_STOP)
        return CPageProv::OnPageCommand(wParam, lParam);
    switch (m_nState) {
    case idle:
        m_nState = manual;
        OnStartStop();
        // A refused start leaves the page not running; without this the next click would enter the
        // automatic stage with no run behind it.
        if (!IsRunning())
            m_nState = idle;
        break;
    // The run goes on from the manual stage, so OnStartStop is not called here; it would end the
    // run.
    case manual: StartAutomatic(); break;
    case automatic: OnStartStop(); break;
    }
    return plat::TRUE;
}

void CReceivePathPage::OnFirstActivation()
{
    PlaceResponseGraph(m_graph, IDC_GRAPH);
    const std::string& limit = m_strCell[size_t(m_rule.nLimitCell)];
    // The empty test must come first, since front() needs a character. A limit cell beginning with
    // 'T' keeps the stored points from being drawn.
    if (limit.empty() || limit.front() != 'T') {
        ClearGraph();
        for (size_t i = 0; i < m_rule.offsets.size(); ++i) {
            double x = m_rule.offsets[i];
            // The cells hold mV and the graph V, so "250" is drawn at 0.25; an empty cell reads as
            // 0.
            double y = std::atof(m_strCell[size_t(m_rule.nFirstPointCell) + i].c_str()) / 1000.0;
            m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
        }
    }
    m_graph.show();
    EnableDlgItem(m_rule.nUpDown, false);
}

void CReceivePathPage::ClearGraph()
{
    m_graph.ClearColl();
    m_graph.SetMinMaxY(0, 0.5);
    m_graph.SetStateMarker(-99999.0, -1, -1);
    m_graph.SetMinMaxX(0, 4000);
}

bool CReceivePathPage::ValidateStart()
{
    // Only takes the dialog's values over; nothing entered there refuses the start.
    UpdateDataGuarded(plat::TRUE);
    return true;
}

void CReceivePathPage::ResetResults()
{
    const auto kHz = [this](int cell) { return std::atof(m_strCell[size_t(cell)].substr(0, 6).c_str()) * 1000.0; };
    const double low = kHz(m_rule.nChannelLowCell), high = kHz(m_rule.nChannelLowCell + 1);
    // Without an upper edge the points lie above the lower one, else below the upper.
    const double edge = high < kLowestUpperEdge ? low : high;
    const double side = high < kLowestUpperEdge ? 1.0 : -1.0;
    // With an upper edge of 104 kHz and the offset 3120 Hz the manual frequency is 100880 Hz; with
    // only a lower edge of 100 kHz it is 103120 Hz. Index 0 is the manual frequency, so offset i
    // lies at i + 1.
    m_dPointFreq = {edge + side * m_rule.dManualOffset};
    for (double offset : m_rule.offsets)
        m_dPointFreq.push_back(edge + side * offset);
    m_dFreq = m_dPointFreq.front();
    m_dLevel = 0.0;
    m_dReading = 0.0;
    m_nPoint = 1;
}

void CReceivePathPage::SwitchOnInstruments()
{
    SetDlgItemText(IDC_START_STOP, QStringLiteral("Ok"));
    EnableSheetOk(false);
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 2);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendFrequency();
    // ResetResults has set the level to 0, so the generator starts from 0 V and the user raises
    // it.
    SendLevel();
    SendMessageToFrame(UM_LFMULT, CMD_ON, int(Records().MeasureTimeCode(kLfMeter)));
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 2);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 0);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    ClearGraph();
    m_graph.show();
    m_graph.ShowGraph();
    if (QWidget* level = GetDlgItem(m_rule.nLevelEdit))
        level->setFocus();
    EnableDlgItem(m_rule.nUpDown, true);
    Repaint();
    // Shown last, when the instruments have their commands and the up-down is ready for what the
    // prompt asks.
    plat::AfxMessageBox(kLimitingPrompt);
}

void CReceivePathPage::OnDeltaPos(int id, int delta)
{
    // Once the automatic stage has begun the level belongs to the regulation, so the up-down is
    // ignored.
    if (id != m_rule.nUpDown || m_nPoint != 1)
        return;
    MoveLevel(m_dLevel + delta * m_rule.dManualStep, m_rule.dMaxLevel);
}

void CReceivePathPage::MoveLevel(double volts, double highest)
{
    // `highest` must not be negative, as std::clamp needs ordered bounds. Rounding also makes the
    // exact comparison below dependable: 0.1 + 0.2 becomes the same number as 0.3, and an
    // unchanged level is not sent again.
    const double level = std::round(std::clamp(volts, 0.0, highest) * 1e6) / 1e6;
    if (level == m_dLevel)
        return;
    m_dLevel = level;
    SendLevel();
}

void CReceivePathPage::StartAutomatic()
{
    m_nState = automatic;
    // Keeps the ticks from regulating while the frequency and the level are still being set;
    // cleared only at the end.
    m_bBusy = 1;
    m_nPoint = 2;
    SetDlgItemText(IDC_START_STOP, QStringLiteral("Стоп"));
    EnableSheetOk(true);
    m_dTarget = m_dReading * 0.5;
    // Index 1 is the first offset's frequency, so the rule must hold at least one offset.
    m_dFreq = m_dPointFreq[1];
    SendFrequency();
    if (!HfWait(150.0))
        return;
    // Half the level is the first guess for half the reading; the ticks then correct what is left.
    MoveLevel(m_dLevel * 0.5, m_pSetup->m_dHGenUMax.Get());
    if (!HfWait(150.0))
        return;
    EnableDlgItem(m_rule.nUpDown, false);
    Repaint();
    m_bBusy = 0;
}

void CReceivePathPage::OnTick()
{
    if (m_nPoint == 1)
        ManualTick();
    else
        AutomaticTick();
}

void CReceivePathPage::ManualTick()
{
    // The reading asked for on the tick before.
    m_dReading = Records().HfVoltage();
    m_strCell[size_t(m_rule.nLimitCell)] = plat::Format("%0.3f", m_dReading);
    SetDlgItemText(IDC_FIRST_CELL + m_rule.nLimitCell, QString::fromStdString(m_strCell[size_t(m_rule.nLimitCell)]));
    // Asked for here and read on the next tick, so the manual stage needs no wait of its own.
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, 0);
    m_bBusy = 0;
}

void CReceivePathPage::AutomaticTick()
{
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, 0);
    if (!HfWait(200.0))
        return;
    m_dReading = Records().HfVoltage();
    const double scale = m_rule.bRelative ? m_dTarget : 1.0;
    // With a target of 2 V, a tolerance of 0.1 and a step of 0.05, the absolute rule accepts 1.9
    // to 2.1 V and moves by 0.05 V; the relative one accepts 1.8 to 2.2 V and moves by 0.1 V.
    const double tolerance = m_rule.dTolerance * scale, step = m_rule.dStep * scale;
    if (m_dReading < m_dTarget - tolerance || m_dReading > m_dTarget + tolerance) {
        // A target the generator cannot reach holds the level at its bound.
        MoveLevel(m_dLevel + (m_dReading < m_dTarget ? step : -step), m_pSetup->m_dHGenUMax.Get());
        if (HfWait(200.0))
            m_bBusy = 0;
        return;
    }
    // The LF meter is asked only when the HF reading is within the tolerance, so a recorded output
    // belongs to the regulated input.
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
    if (!WaitStillBusy(MeterTimeMs(kLfMeter) / 200.0))
        return;
    RecordPoint();
}

void CReceivePathPage::RecordPoint()
{
    // A negative reading is stored as 0; 0.123 V is written as "123".
    m_dLfReading = std::max(Records().LfVoltage(), 0.0);
    m_strCell[size_t(PointCell())] = plat::Format("%0.0f", m_dLfReading * 1000.0);
    UpdateDataGuarded(plat::FALSE);
    m_graph.AddPointToColl(m_rule.offsets[size_t(m_nPoint - 2)], m_dLfReading, 1, 1, 0, 0);
    ++m_nPoint;
    // m_nPoint is 2 for the first offset. With three offsets it reaches 5 after the last, and 5 -
    // 2 = 3 stops the run before m_dPointFreq is read past its end.
    if (m_nPoint - 2 >= int(m_rule.offsets.size())) {
        OnStartStop();
        return;
    }
    Repaint();
    m_dFreq = m_dPointFreq[size_t(m_nPoint - 1)];
    SendFrequency();
    if (HfWait(200.0))
        m_bBusy = 0;
}

void CReceivePathPage::OnStopRun()
{
    m_nState = idle;
    // Cleared before Repaint, which then finds no current cell to highlight.
    m_nPoint = 0;
    EnableDlgItem(m_rule.nUpDown, false);
    EnableSheetOk(true);
    SetDlgItemText(m_rule.nLevelEdit, QString());
    SetDlgItemText(m_rule.nFreqEdit, QString());
    Repaint();
}

void CReceivePathPage::SendLevel()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SetDlgItemText(m_rule.nLevelEdit, ValueText("%0.3f", m_dLevel));
}

void CReceivePathPage::SendFrequency()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SetDlgItemText(m_rule.nFreqEdit, ValueText("%0.3f", m_dFreq / 1000.0));
}

bool CReceivePathPage::HfWait(double divisor)
{
    // A larger divisor waits less: 150 gives a wait a third longer than 200.
    return WaitStillBusy(MeterTimeMs(kHfMeter) / divisor);
}

void CReceivePathPage::EnableSheetOk(bool enable)
{
    if (auto* sheet = dynamic_cast<plat::CPropertySheet*>(GetParentSheet()))
        if (QWidget* ok = sheet->GetDlgItem(plat::IDOK))
            ok->setEnabled(enable);
}

void CReceivePathPage::Repaint()
{
    // m_nPoint must already name the new point when this is called, as the highlighted cell is
    // worked out from it.
    const int current = m_nPoint == 1 ? m_rule.nLimitCell : m_nPoint >= 2 ? PointCell() : -1;
    std::vector<int> ids = {IDC_FIRST_CELL + m_rule.nLimitCell};
    for (size_t i = 0; i < m_rule.offsets.size(); ++i)
        ids.push_back(IDC_FIRST_CELL + m_rule.nFirstPointCell + int(i));
    for (int id : ids)
        if (QWidget* edit = GetDlgItem(id)) {
            const bool now = IsRunning() && id == IDC_FIRST_CELL + current;
            m_colours.Paint(edit, now ? CPointColours::blue : CPointColours::face,
                            now ? plat::RGB(255, 255, 255) : plat::RGB(0, 0, 0));
        }
    for (int id : {m_rule.nLevelEdit, m_rule.nFreqEdit})
        if (QWidget* edit = GetDlgItem(id))
            m_colours.Paint(edit, IsRunning() ? CPointColours::blue : CPointColours::face,
                            IsRunning() ? plat::RGB(255, 255, 255) : plat::RGB(0, 0, 0));
}
