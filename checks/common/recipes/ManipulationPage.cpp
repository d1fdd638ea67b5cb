// The manipulation characteristic page.
#include "ManipulationPage.h"

#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <QLineEdit>

#include <algorithm>

// Runs the manipulation characteristic as a state machine that OnTick advances and m_bFirstPoint
// and m_bDiscard steer. PrepareRun arms both flags, so the first current reading is dropped, the
// next good one becomes the quiescent current, and later ticks pair a current with a voltage. That
// pair goes to m_curve, which fills the cells and the graph and returns the next level step.
// StepLevel then raises the generator, or ends the run past the tops. A tick that ends normally
// clears m_bBusy itself; after a wait that returned false the code leaves at once and does not
// touch the flag.
CManipulationPage::CManipulationPage(CManipulationPageRule rule, CHostConnection* host)
    : CCheckPage(rule.nDialog, rule.nCells, rule.page, std::max(rule.nCells, 100), host), m_dStep(rule.dStep),
      m_curve(rule.curve),
      m_manipulation(std::move(rule))
{
    // The rule has been moved into m_manipulation by now, so the body reads the member. The base,
    // m_dStep and m_curve take their parts from the parameter first, which holds only while
    // m_manipulation is declared after them.
    setWindowTitle(QString::fromUtf8(m_manipulation.title));
    m_dFreq = 0.0;
}

void CManipulationPage::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, m_manipulation.dialog);
    for (int i = 0; i < m_rule.nShownCells; ++i)
        if (auto* edit = dynamic_cast<QLineEdit*>(CellEdit(i)))
            edit->setReadOnly(true);
}

plat::BOOL CManipulationPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // "Дальше" is there and does nothing.
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && int(plat::LOWORD(wParam)) == m_rule.ids.nNext)
        return plat::TRUE;
    return CCheckPage::OnPageCommand(wParam, lParam);
}

void CManipulationPage::OnFirstActivation()
{
    CreateHiddenGraphOverControl(&m_graph, m_manipulation.nGraph);
    m_graph.SetTypeProw(4);
    m_graph.SetStateMarker(-1, -1, -1);
    m_graph.ClearColl();
    m_graph.ClearCollInscription(1);
    m_graph.ClearCollInscription(2);
    AddVoltageInscriptions(m_graph, 1);
    m_graph.AddInscriptionToColl("y,°", 7, 3, 1000.0, 2);
    m_graph.SetV_dBn(0);
    m_graph.SetMinMaxY(0, 0.01);
    m_dFreq = HeaderReader().Hz(CHeaderField::receive);
    m_strCell[size_t(m_manipulation.nFrequencyCell)] = plat::Format("%0.0f", m_dFreq);
    UpdateDataGuarded(plat::FALSE);
    // The placeholder range goes in before the stored points are redrawn; FitVoltageAxis must
    // follow Redraw because it goes by the number of points.
    m_graph.SetMinMaxX(0.2, 0.3);
    m_curve.Redraw(m_strCell, m_graph);
    FitVoltageAxis();
    m_graph.show();
    m_graph.ShowGraph();
    m_graph.update();
}

void CManipulationPage::ResetResults()
{
    m_curve.Start(m_strCell);
    // The points must go together with the cells: FindFullManipulation searches whatever the graph
    // holds at the stop, and OnTick fits the axis when the count reaches 1.
    m_graph.ClearColl();
    m_graph.update();
}

void CManipulationPage::FitVoltageAxis()
{
    // The empty graph's 0.2...0.3 V would hide the characteristic: with points the axis spans them.
    if (m_graph.GetCountPoints() > 0)
        m_graph.SetMinMaxX(0, 0);
}

void CManipulationPage::SetEmptyRanges()
{
    m_graph.SetMinMaxY(0, 0.01);
    m_graph.SetMinMaxX(0.2, 0.3);
    m_graph.update();
}

void CManipulationPage::PrepareRun()
{
    // The first reading of a run is dropped like one taken after a level change.
    m_bDiscard = 1;
    m_dLevel = 0.0;
    SetEmptyRanges();
    // AddPoint and StepBack overwrite m_dStep during a run, so the rule's first step is restored
    // here.
    m_dStep = m_manipulation.dStep;
    m_bFirstPoint = 1;
    SetDlgItemText(m_manipulation.nVoltage, QString());
    SetDlgItemText(m_manipulation.nCurrent, QString());
    SetDlgItemText(m_manipulation.nLevel, QString::fromStdString(plat::Format("%0.3f", m_dLevel)));
}

void CManipulationPage::SwitchOnInstruments()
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
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, Hertz{m_manipulation.dGeneratorHz});
    // The level starts at 0 V and stays there until the first point is taken, so the quiescent
    // current is read without manipulation voltage.
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Volts{0.0});
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
}

void CManipulationPage::AfterStartWait() { WaitStillBusy(m_manipulation.dStartWait); }

void CManipulationPage::OnTick()
{
    double current = 0.0, voltage = 0.0;
    if (!TakeCurrent(current))
        return;
    if (m_bFirstPoint) {
        // This tick takes no voltage and leaves the level alone, so the first point of the curve
        // is measured at level 0 too.
        TakeQuiescent(current);
        return;
    }
    if (!TakeVoltage(voltage))
        return;
    // An overshooting reading is neither drawn nor stored; only the level and the step change
    // before the next try.
    if (m_curve.Overshoots(voltage)) {
        StepBack();
        return;
    }
    // The step returned here is the one StepLevel adds at the end of this same tick.
    m_dStep = m_curve.AddPoint(m_strCell, m_graph, voltage, current);
    if (m_graph.GetCountPoints() == 1)
        FitVoltageAxis();
    m_graph.ShowGraph();
    UpdateDataGuarded(plat::FALSE);
    StepLevel(voltage);
}

bool CManipulationPage::TakeCurrent(double& current)
{
    // TakeVoltage leaves the meter restarted with 0, so it has to be put back to 1 and given time
    // to settle before a current is asked for.
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
    if (!WaitStillBusy(m_manipulation.dSwitchSettle))
        return false;
    // While the quiescent current is still pending the relay output is closed anew on each tick,
    // including the one whose reading is dropped.
    if (m_bFirstPoint) {
        SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, m_manipulation.nQuiescentRelay);
        if (!WaitStillBusy(2.0))
            return false;
    }
    SendMessageToFrame(UM_LFMULT, CMD_READ_I, m_bDiscard ? m_manipulation.nDiscardedRequest : 0);
    if (m_manipulation.bCurrentReadTwice)
        SendMessageToFrame(UM_LFMULT, CMD_READ_I, 0);
    if (!WaitStillBusy(ReadWait()))
        return false;
    current = Records().LfCurrent();
    // The reading after a point or after no reading comes from the level before: it is not used.
    if (current < 0.0 || m_bDiscard) {
        // Cleared in both cases, so a dropped reading costs one tick. A point at tick 5 sets the
        // flag, tick 6 clears it here, and tick 7 can give the next point.
        m_bDiscard = 0;
        m_bBusy = 0;
        return false;
    }
    SetDlgItemText(m_manipulation.nCurrent, QString::fromStdString(plat::Format("%0.2f", current * 1000.0)));
    return !m_manipulation.bCurrentReadTwice || TakeCurrentAgain(current);
}

bool CManipulationPage::TakeCurrentAgain(double& current)
{
    // TakeCurrent has already sent the second request; this only waits for its answer and replaces
    // the first value.
    if (!WaitStillBusy(ReadWait()))
        return false;
    current = Records().LfCurrent();
    if (current < 0.0) {
        // Unlike a missing first reading, a missing second one makes the next tick's reading a
        // dropped one as well.
        m_bDiscard = 1;
        m_bBusy = 0;
        return false;
    }
    SetDlgItemText(m_manipulation.nCurrent, QString::fromStdString(plat::Format("%0.2f", current * 1000.0)));
    return true;
}

void CManipulationPage::TakeQuiescent(double current)
{
    m_curve.SetQuiescent(m_strCell, current);
    // From the next tick on OnTick goes past the quiescent branch. m_bDiscard is 0 here, so that
    // tick's current is used at once.
    m_bFirstPoint = 0;
    UpdateDataGuarded(plat::FALSE);
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, m_manipulation.nQuiescentRelay);
    if (WaitStillBusy(2.0))
        m_bBusy = 0;
}

bool CManipulationPage::TakeVoltage(double& voltage)
{
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 0);
    if (!WaitStillBusy(m_manipulation.dSwitchSettle))
        return false;
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
    if (!WaitStillBusy(ReadWait()))
        return false;
    voltage = Records().LfVoltage();
    // A negative value means no reading; zero is a valid voltage, as at the start level.
    if (voltage < 0.0) {
        m_bDiscard = m_manipulation.bDiscardAfterNoVoltage ? 1 : 0;
        m_bBusy = 0;
        return false;
    }
    m_bDiscard = 1;  // points come every second tick
    SetDlgItemText(m_manipulation.nVoltage, QString::fromStdString(plat::Format("%0.2f", voltage)));
    // After a range change the value just read is not used. The meter is asked again on the new
    // range, and since m_bDiscard is already 1 the next tick drops its current before a new pair
    // is taken.
    if (AutoRange(UM_LFMULT, voltage, CMD_READ_U)) {
        SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
        if (WaitStillBusy(2.0))
            m_bBusy = 0;
        return false;
    }
    return true;
}

void CManipulationPage::StepLevel(double voltage)
{
    m_dLevel += m_dStep;
    // The raised level is checked before it is sent: with a top of 5 V, a level of 4.8 and a step
    // of 0.5 give 5.3, and the run stops without the generator getting it. The voltage is that of
    // the point just stored, so the point past the top is still kept.
    if (m_dLevel > m_manipulation.dLevelMax || voltage > m_manipulation.dVoltageMax) {
        // The tick is marked as finished before the stop is started from inside it.
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    SetLevel();
    if (WaitStillBusy(m_manipulation.dLevelSettle))
        m_bBusy = 0;
}

void CManipulationPage::StepBack()
{
    // m_dLevel is passed by reference and lowered by the call. TakeVoltage has left m_bDiscard at
    // 1, so the current read next, right after the change, is dropped.
    m_dStep = m_curve.StepBack(m_dLevel, m_dStep);
    SetLevel();
    if (WaitStillBusy(m_manipulation.dLevelSettle))
        m_bBusy = 0;
}

void CManipulationPage::SetLevel()
{
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Volts{m_dLevel});
    SetDlgItemText(m_manipulation.nLevel, QString::fromStdString(plat::Format("%0.3f", m_dLevel)));
}

double CManipulationPage::ReadWait()
{
    // The measurement time is in milliseconds, so dividing by 250 gives four of them in seconds:
    // 500 ms makes a wait of 2 s.
    return m_manipulation.dReadWait > 0.0 ? m_manipulation.dReadWait : halvorsk::GetTime(MeasureTimeLF()) / 250.0;
}

void CManipulationPage::OnStopRun()
{
    for (plat::UINT instrument : {UM_LFMULT, UM_LFGEN, UM_RELAYS})
        SendMessageToFrame(instrument, CMD_OFF, CMD_OFF);
    // The relays' CMD_OFF only ends their scanning: a stop during the quiescent current opens
    // the relay itself.
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, m_manipulation.nQuiescentRelay);
    for (int id : {m_manipulation.nVoltage, m_manipulation.nCurrent, m_manipulation.nLevel})
        SetDlgItemText(id, QString());
    // Runs at every stop, by hand or at the top, so the search covers just the points gathered so
    // far.
    m_curve.FindFullManipulation(m_strCell, m_graph);
}

void CManipulationPage::OnDestroy()
{
    SwitchOff({UM_LFMULT, UM_LFGEN});
    // Opened here too, so that a page closed while the quiescent current is being read does not
    // leave the output closed.
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, m_manipulation.nQuiescentRelay);
    CCheckPage::OnDestroy();
}
