// The manipulation characteristic page.
#include "PageProv1121.h"

#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <QLineEdit>

namespace morvane {

namespace {

// Takes a current against voltage characteristic: the quiescent current first, with a relay
// closed, then pairs of current and voltage while the LF generator's level rises. OnTick drives it
// through TakeCurrent, TakeQuiescent, TakeVoltage and StepLevel, and m_curve turns the pairs into
// cell texts, graph points and the size of the next step. m_bFirstPoint keeps the ticks on the
// quiescent current until it is known, and m_bDiscard drops a current reading that belongs to the
// level before. PrepareRun must set both flags before the first tick. OnStopRun switches the
// instruments off and has the curve work out the full manipulation.
constexpr int kShownCells = 14;
// With the eight visible cells these make up all 14, numbers 0 to 13.
constexpr int kHiddenCells[] = {3, 6, 7, 11, 12, CPageProv1121::kFrequencyCell};
// Goes with the request for a current whose answer TakeCurrent is going to drop; a reading that
// will be used is requested with 0.
constexpr int kDiscardedRequest = -9999;
constexpr int kQuiescentRelay = 1;
constexpr double kFrequency = 50.0;  // Hz of the LF generator

CFirstLinePageRule Rule()
{
    CFirstLinePageRule rule;
    rule.dStartWaitTimes = 0.0;  // the start waits 1 s of its own
    rule.nShownCells = kShownCells;
    rule.extraInstruments = {UM_LFMULT, UM_LFGEN, UM_RELAYS};
    return rule;
}

}  // namespace

CPageProv1121::CPageProv1121(CHostConnection* host)
    : CFirstLinePage(IDD, 100, Rule(), 100, host), m_curve(CManipulationRule{})
{
    setWindowTitle(QStringLiteral("Проверка"));
    m_dFreq = 0.0;
}

void CPageProv1121::BuildTemplate()
{
    const CCheckPageIds& ids = m_rule.ids;
    using plat::DialogControl;
    using C = DialogControl;
    std::vector<plat::DialogItem> controls = {
        FrameBox(ids, {4, 4, 392, 262}),
        {C::group, IDC_GRAPH, {14, 14, 374, 110}, "", nullptr, plat::WS_HIDDEN},
        {C::group, plat::IDC_STATIC, {14, 128, 120, 60}, "Параметры проверки"},
        {C::label, plat::IDC_STATIC, {20, 142, 50, 8}, "U НЧ ген."},
        {C::label, IDC_LEVEL, {72, 142, 36, 8}},
        {C::label, plat::IDC_STATIC, {110, 142, 12, 8}, "В"},
        {C::label, plat::IDC_STATIC, {20, 158, 20, 8}, "f0", nullptr, plat::WS_HIDDEN},
        CellEditItem(ids, kFrequencyCell, {42, 156, 50, 12}, plat::WS_HIDDEN),
        {C::label, plat::IDC_STATIC, {96, 158, 14, 8}, "Гц", nullptr, plat::WS_HIDDEN},
        {C::group, plat::IDC_STATIC, {140, 128, 248, 26}, "Измерено"},
        {C::label, plat::IDC_STATIC, {148, 140, 20, 8}, "Uм"},
        {C::label, IDC_VOLTAGE, {170, 140, 40, 8}},
        {C::label, plat::IDC_STATIC, {212, 140, 40, 8}, "В,  Iпрм "},
        {C::label, IDC_CURRENT, {254, 140, 40, 8}},
        {C::label, plat::IDC_STATIC, {296, 140, 14, 8}, "мА"},
        {C::group, plat::IDC_STATIC, {140, 158, 248, 86}, "Расчётные значения"},
        {C::label, plat::IDC_STATIC, {148, 172, 40, 8}, "Iпок"},
        CellEditItem(ids, 0, {190, 170, 50, 12}),
        {C::label, plat::IDC_STATIC, {244, 172, 14, 8}, "мА"},
        CellEditItem(ids, 5, {262, 170, 70, 12}),
        {C::label, plat::IDC_STATIC, {148, 188, 40, 8}, "Uнач.ман."},
        CellEditItem(ids, 2, {190, 186, 50, 12}),
        {C::label, plat::IDC_STATIC, {244, 188, 14, 8}, "В"},
        {C::label, plat::IDC_STATIC, {148, 204, 40, 8}, "Uполн.м."},
        CellEditItem(ids, 4, {190, 202, 50, 12}),
        {C::label, plat::IDC_STATIC, {244, 204, 14, 8}, "В"},
        CellEditItem(ids, 9, {262, 202, 70, 12}),
        {C::group, plat::IDC_STATIC, {144, 214, 240, 28}, "при Uм = 100В"},
        {C::label, plat::IDC_STATIC, {148, 226, 20, 8}, "Iпр"},
        CellEditItem(ids, 1, {170, 224, 44, 12}),
        {C::label, plat::IDC_STATIC, {216, 226, 14, 8}, "мА"},
        {C::label, plat::IDC_STATIC, {234, 226, 8, 8}, "y"},
        CellEditItem(ids, 8, {244, 224, 44, 12}),
        CellEditItem(ids, 10, {292, 224, 70, 12}),
        RunButtonItem(ids, RunButton::startStop, 14, 248),
        RunButtonItem(ids, RunButton::next, 70, 248, plat::WS_DISABLED),
        BusyIndicator(ids, 126, 251),
    };
    // The frequency cell already stands in the list above, so it is passed over here; a second
    // edit would carry the same control id.
    for (int cell : kHiddenCells)
        if (cell != kFrequencyCell)
            controls.push_back(CellEditItem(ids, cell, {0, 0, 10, 12}, plat::WS_HIDDEN));
    plat::BuildDialogTemplate(*this, {400, 270, controls});
    // The user cannot type into the cells, since their texts come from the curve and the header.
    for (int i = 0; i < kShownCells; ++i)
        if (auto* edit = dynamic_cast<QLineEdit*>(CellEdit(i)))
            edit->setReadOnly(true);
}

plat::BOOL CPageProv1121::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // "Дальше" is there and does nothing.
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == m_rule.ids.nNext)
        return plat::TRUE;
    return CFirstLinePage::OnPageCommand(wParam, lParam);
}

// The graph is made first, because the calls after it work on m_graph, and shown last, when it is
// already filled. Redraw comes before FitVoltageAxis, which goes by the number of points on the
// graph.
void CPageProv1121::OnFirstActivation()
{
    CreateHiddenGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.SetTypeProw(4);
    m_graph.SetStateMarker(-1, -1, -1);
    m_graph.ClearColl();
    m_graph.ClearCollInscription(1);
    m_graph.ClearCollInscription(2);
    AddVoltageInscriptions(m_graph, 1);
    m_graph.AddInscriptionToColl("y,°", 7, 3, 1000.0, 2);
    m_graph.SetV_dBn(0);
    m_graph.SetMinMaxY(0, 0.01);
    // The header's receive frequency goes into the hidden cell; the LF generator is not set to it
    // but to kFrequency.
    m_dFreq = HeaderReader().Hz(CHeaderField::receive);
    m_strCell[kFrequencyCell] = plat::Format("%0.0f", m_dFreq);
    UpdateDataGuarded(plat::FALSE);
    m_graph.SetMinMaxX(0.2, 0.3);
    m_curve.Redraw(m_strCell, m_graph);
    FitVoltageAxis();
    m_graph.show();
    m_graph.ShowGraph();
    m_graph.update();
}

void CPageProv1121::ResetResults()
{
    // The curve and the graph are reset together: with old points left on the graph, the test for
    // a first point in OnTick would not hold and the voltage axis would keep its empty range.
    m_curve.Start(m_strCell);
    m_graph.ClearColl();
    m_graph.update();
}

void CPageProv1121::FitVoltageAxis()
{
    // The empty graph's 0.2...0.3 V would hide the characteristic: with points the axis spans them.
    if (m_graph.GetCountPoints() > 0)
        m_graph.SetMinMaxX(0, 0);
}

void CPageProv1121::SetEmptyRanges()
{
    m_graph.SetMinMaxY(0, 0.01);
    m_graph.SetMinMaxX(0.2, 0.3);
    m_graph.update();
}

void CPageProv1121::PrepareRun()
{
    // The first current of a run is dropped, and the one after it becomes the quiescent current.
    m_bDiscard = 1;
    m_dLevel = 0.0;
    SetEmptyRanges();
    m_dStep = 0.01;
    m_bFirstPoint = 1;
    SetDlgItemText(IDC_VOLTAGE, QString());
    SetDlgItemText(IDC_CURRENT, QString());
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.3f", m_dLevel)));
}

void CPageProv1121::SwitchOnInstruments()
{
    const int tizm = int(MeasureTimeLF());
    SendMessageToFrame(UM_LFMULT, CMD_ON, tizm);
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_I, 1);
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 1);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_AMMETER);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_LFGEN, CMD_SWITCH_OPTION, CMD_ON);
    SendMessageToFrame(UM_LFGEN, CMD_ON, tizm);
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, Hertz{kFrequency});
    // The generator starts at 0 V, the same as m_dLevel after PrepareRun, so the first point of
    // the characteristic is taken at zero level.
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Volts{0.0});
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
}

void CPageProv1121::AfterStartWait() { WaitStillBusy(1.0); }

// With no reading missed and no range change, tick 1 drops its current, tick 2 gives the quiescent
// current, tick 3 the first point, tick 4 drops the current again and tick 5 gives the second
// point. A tick that ends early leaves the level as it was, so the same point is tried again.
void CPageProv1121::OnTick()
{
    double current = 0.0, voltage = 0.0;
    if (!TakeCurrent(current))
        return;
    if (m_bFirstPoint) {
        TakeQuiescent(current);
        return;
    }
    if (!TakeVoltage(voltage))
        return;
    m_dStep = m_curve.AddPoint(m_strCell, m_graph, voltage, current);
    // One change is enough: the axis then spans the points until SetEmptyRanges gives it the empty
    // range again.
    if (m_graph.GetCountPoints() == 1)
        FitVoltageAxis();
    m_graph.ShowGraph();
    UpdateDataGuarded(plat::FALSE);
    StepLevel(voltage);
}

bool CPageProv1121::TakeCurrent(double& current)
{
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
    if (!WaitStillBusy(0.5))
        return false;
    // The relay is closed on each tick until the quiescent current has been taken, with 2 s for
    // the current to settle before the request.
    if (m_bFirstPoint) {
        SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, kQuiescentRelay);
        if (!WaitStillBusy(2.0))
            return false;
    }
    SendMessageToFrame(UM_LFMULT, CMD_READ_I, m_bDiscard ? kDiscardedRequest : 0);
    if (!WaitStillBusy(halvorsk::GetTime(MeasureTimeLF()) / 250.0))
        return false;
    current = Records().LfCurrent();
    // The reading after a point or after no reading comes from the level before: it is not used.
    if (current < 0.0 || m_bDiscard) {
        m_bDiscard = 0;
        m_bBusy = 0;
        return false;
    }
    // The record is in amperes and the label in mA: 0.0123 A shows as "12.30".
    SetDlgItemText(IDC_CURRENT, QString::fromStdString(plat::Format("%0.2f", current * 1000.0)));
    return true;
}

void CPageProv1121::TakeQuiescent(double current)
{
    m_curve.SetQuiescent(m_strCell, current);
    // From here on TakeCurrent no longer closes the relay. It is opened and given 2 s before the
    // tick ends, so that the first point is not read with it still closed.
    m_bFirstPoint = 0;
    UpdateDataGuarded(plat::FALSE);
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, kQuiescentRelay);
    // A false return means the wait was cut short by a stop, and m_bBusy is then left as the stop
    // set it.
    if (WaitStillBusy(2.0))
        m_bBusy = 0;
}

bool CPageProv1121::TakeVoltage(double& voltage)
{
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 0);
    if (!WaitStillBusy(0.5))
        return false;
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
    if (!WaitStillBusy(halvorsk::GetTime(MeasureTimeLF()) / 250.0))
        return false;
    voltage = Records().LfVoltage();
    if (voltage < 0.0) {
        // The generator's level has not moved, so the next current is good and need not be
        // dropped.
        m_bDiscard = 0;
        m_bBusy = 0;
        return false;
    }
    m_bDiscard = 1;  // points come every second tick
    SetDlgItemText(IDC_VOLTAGE, QString::fromStdString(plat::Format("%0.2f", voltage)));
    // After a range change the voltage is requested once more on the new range, but that answer
    // makes no point. m_bDiscard is already 1, so the next tick drops its current and the one
    // after reads current and voltage as a fresh pair.
    if (AutoRange(UM_LFMULT, voltage, CMD_READ_U)) {
        SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
        if (WaitStillBusy(2.0))
            m_bBusy = 0;
        return false;
    }
    return true;
}

void CPageProv1121::StepLevel(double voltage)
{
    // The step is the one AddPoint has just returned for this point.
    m_dLevel += m_dStep;
    // The point that passed kVoltageMax is already on the curve, while a level above kLevelMax is
    // not sent to the generator.
    if (m_dLevel > kLevelMax || voltage > kVoltageMax) {
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Volts{m_dLevel});
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.3f", m_dLevel)));
    if (WaitStillBusy(1.0))
        m_bBusy = 0;
}

void CPageProv1121::OnStopRun()
{
    for (plat::UINT instrument : {UM_LFMULT, UM_LFGEN, UM_RELAYS})
        SendMessageToFrame(instrument, CMD_OFF, CMD_OFF);
    // The relays' CMD_OFF only ends their scanning: a stop during the quiescent current opens
    // the relay itself.
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, kQuiescentRelay);
    for (int id : {IDC_VOLTAGE, IDC_CURRENT, IDC_LEVEL})
        SetDlgItemText(id, QString());
    // Runs on whatever points the run has left, whether it came to a limit or was stopped by the
    // user.
    m_curve.FindFullManipulation(m_strCell, m_graph);
}

void CPageProv1121::OnDestroy()
{
    SwitchOff({UM_LFMULT, UM_LFGEN});
    // The page may be closed while the quiescent current is being taken, so the relay is opened
    // here as well, before the base class takes the page down.
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, kQuiescentRelay);
    CFirstLinePage::OnDestroy();
}

}  // namespace morvane
