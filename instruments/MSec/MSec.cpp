// CMSec: the runs of a series, the request record, the contact outputs of the start, the
// results and the table.
#include "MSec.h"

#include "MSecIds.h"

#include "DlgTable.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QComboBox>

#include <algorithm>

namespace corvinel {

using plat::LPARAM;
using plat::WPARAM;

namespace {

// Runs a series of time measurements between a start and a stop event and shows the last,
// shortest, mean and longest time. OnStart sends the request record to the frame and starts a
// timer; OnMeasureTick then polls m_bStarted and m_nTimeCount, which the owner sets. A count goes
// to OnResult, directly or as a message through OnMSec. OnResult stores the time and either arms
// the pause timer, whose end calls OnStart again, or ends the series through OnStop_. m_nRun holds
// the place in the series, and an enabled Start button marks a series that was stopped.
const instr::InstrumentClass kClass = {IDD_MSEC, "Corvinel.dll", "CMSec", UM_STOPWATCH, UM_STOPWATCH_UPDATE};

// The run timer repeats until the run ends; OnTimer kills the pause timer at its first tick, so it
// fires once per pause.
enum : plat::UINT_PTR { kRunTimer = 1, kPauseTimer = 2 };
enum : short { kStartNumber = 17, kStopNumber = 18 };
enum : int { kControlsUpdate = 123 };

// The combo box's selection as an index.
void DDX_CBIndex(plat::CDataExchange* pDX, int id, int& index)
{
    auto* combo = pDX->m_pDlgWnd->Item<QComboBox>(id);
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index);
}

QString Text(const char* format, double value)
{
    return QString::fromStdString(plat::Format(format, value));
}

int64_t Now()
{
    return plat::SystemClock().Now();
}

}  // namespace

CMSec::CMSec(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
             instr::tagSELV_W* selv, instr::tagMSEC_W* msec)
    : instr::CInstrumentWnd(kClass, frame, setup, pribor, selv, msec)
{
    // Without this the zeros of the member initializer would pass for results, and the table would
    // list 100 runs of 0 s.
    std::fill(std::begin(m_dResults), std::end(m_dResults), -1.0);
}

CMSec::CMSec(QWidget* parent) : CMSec(nullptr, nullptr, nullptr, nullptr, nullptr)
{
    setParent(parent);
}

int CMSec::Create()
{
    if (!m_pSetup)
        return 0;  // a window made without the shared records cannot run
    return instr::CInstrumentWnd::Create();
}

void CMSec::AfterCreate()
{
    // The indicators get their saved states first, because SetMessageStateK reads the start one to
    // switch the output.
    m_ContactStart.SetOnOffContact(static_cast<short>(m_nContactStart));
    m_ContactStop.SetOnOffContact(static_cast<short>(m_nContactStop));
    m_ContactStart.SetBoType(1);
    m_ContactStop.SetBoType(1);
    SetMessageStateK();
    m_ContactStart.SetNumber(kStartNumber);
    m_ContactStop.SetNumber(kStopNumber);
    m_nRun = 0;
}

plat::BOOL CMSec::OnInitDialog()
{
    instr::CInstrumentWnd::OnInitDialog();
    const QString tip = LS(IDS_TIP);
    for (int id : {IDC_STOP_CONTACT, IDC_START_CONTACT})
        GetDlgItem(id)->setToolTip(tip);
    m_ContactStart.setToolTip(tip);
    m_ContactStop.setToolTip(tip);

    m_pScreenTime->SetDigitFont(11, false);
    m_pScreenTime->SetTextColor(plat::RGB(0, 0, 0), false);
    m_pScreenTime->SetScaleColor(plat::RGB(0, 0, 0), false);
    m_pScreenTime->SetBkColor(plat::RGB(0, 255, 0), false);
    m_pScreenTime->SetHorzAlignment(plat::CStaticText::ALIGNHORZ_RIGHT, false);
    m_pScreenTime->SetVertAlignment(plat::CStaticText::ALIGNVERT_TOP, false);
    m_pScreenTime->SetFontName(QStringLiteral("Arial Cyr"), false);
    m_pScreenTime->SetCharSet(204, false);
    m_pScreenTime->SetLabel(QString(), false);
    m_pScreenTime->SetRange(m_dWaitTime, 1, false);
    ShowTime();

    m_nRun = 0;
    for (auto [c, id] : {std::pair{&m_ContactStart, IDC_START_CONTACT}, std::pair{&m_ContactStop, IDC_STOP_CONTACT}}) {
        c->Create(this, 0);
        c->show();
        PlaceOver(c, id);
    }
    SetButtonState(1);
    // Fills the start list before UpdateData selects m_nStartBy in it; an empty combo box cannot
    // hold the index.
    OnCloseupRegimStartStop();
    UpdateData(plat::FALSE);
    return plat::TRUE;
}

void CMSec::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Text(pDX, IDC_PAUSE, m_dPause);
    // The field is read as a double and then cut and clamped: 2.7 gives 2 runs, 0 gives 1 and 250
    // gives 100. After a failed read m_nStarts keeps its value.
    double starts = m_nStarts;
    plat::DDX_Text(pDX, IDC_STARTS, starts);
    if (pDX->m_bSaveAndValidate && !pDX->m_bFailed)
        m_nStarts = std::clamp(static_cast<int>(starts), 1, kMaxRuns);
    plat::DDX_Text(pDX, IDC_WAIT, m_dWaitTime);
    DDX_CBIndex(pDX, IDC_MODE, m_nMode);
    DDX_CBIndex(pDX, IDC_START_BY, m_nStartBy);
    DDX_CBIndex(pDX, IDC_STOP_BY, m_nStopBy);
    // The readouts only show: taking the controls' values never overwrites a result.
    if (!pDX->m_bSaveAndValidate) {
        plat::DDX_Text(pDX, IDC_COUNT, m_sCount);
        plat::DDX_Text(pDX, IDC_RUNNING, m_sRunning);
        plat::DDX_Text(pDX, IDC_TAVE, m_sTAve);
        plat::DDX_Text(pDX, IDC_TMAX, m_sTMax);
        plat::DDX_Text(pDX, IDC_TMIN, m_sTMin);
    }
}

plat::BOOL CMSec::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = static_cast<int>(plat::LOWORD(wParam));
    const plat::UINT code = plat::HIWORD(wParam);
    if (id == IDC_MODE && code == CBN_CLOSEUP) {
        // Takes the choices while the old start list still stands, rebuilds that list, then
        // selects again, since clearing a combo box loses its selection.
        UpdateData(plat::TRUE);
        OnCloseupRegimStartStop();
        UpdateData(plat::FALSE);
        return plat::TRUE;
    }
    if (id == IDC_WAIT && code == plat::EN_KILLFOCUS) {
        UpdateData(plat::TRUE);
        // Writing back makes the field show the value that was stored.
        UpdateData(plat::FALSE);
        return plat::TRUE;
    }
    if (code == plat::BN_CLICKED) {
        switch (id) {
        case IDC_START:
            OnStart();
            return plat::TRUE;
        case IDC_STOP:
            OnStop_();
            return plat::TRUE;
        case IDC_RESET:
            OnReset();
            return plat::TRUE;
        case IDC_TABLE:
            OnTable();
            return plat::TRUE;
        case ID_COPY_TIME:
            return CopyIndicatorText(IDC_TIME);
        default:
            break;
        }
    }
    return instr::CInstrumentWnd::OnCommand(wParam, lParam);
}

void CMSec::OnDeltaPos(int id, int delta)
{
    if (id != IDC_SPIN || !UpdateData(plat::TRUE))
        return;
    // A step up from 100 or down from 1 leaves the number as it is.
    m_nStarts = std::clamp(m_nStarts + delta, 1, kMaxRuns);
    UpdateData(plat::FALSE);
}

plat::LRESULT CMSec::WindowProc(plat::UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == UM_CONTACT_ONOFF)
        return OnOnOffKontakt(wParam, lParam);
    return instr::CInstrumentWnd::WindowProc(message, wParam, lParam);
}

// Indicator state 0 means output on, any other state off. With m_nStartBy 1 and state 0 the frame
// gets CMD_OUTPUT_ON for output 1, listed as K2. In mode 0 nothing is posted.
void CMSec::SetMessageStateK()
{
    if (m_nMode == 1)
        PostToFrame(UM_RELAYS, m_ContactStart.GetOnOffContact() == 0 ? CMD_OUTPUT_ON : CMD_OUTPUT_OFF,
                           m_nStartBy);
}

void CMSec::RelaysOff()
{
    PostToFrame(UM_RELAYS, CMD_OUTPUT_OFF, 0);
    PostToFrame(UM_RELAYS, CMD_OUTPUT_OFF, 1);
}

void CMSec::OnCloseupRegimStartStop()
{
    auto* combo = Item<QComboBox>(IDC_START_BY);
    combo->clear();
    if (m_nMode == 0) {
        for (int n = 1; n <= 8; ++n)
            combo->addItem(QStringLiteral("D%1").arg(n));
        // No contact output takes part in this mode, so both are switched off.
        RelaysOff();
    } else {
        // An input such as D5 (index 4) has no counterpart among the two outputs, so the choice
        // falls back to K1.
        if (m_nStartBy > 1)
            m_nStartBy = 0;
        combo->addItem(QStringLiteral("K1"));
        combo->addItem(QStringLiteral("K2"));
        SetMessageStateK();
    }
}

// Besides locking the settings during a series, this sets what OnResult and OnPauseEnd go by:
// while Start is disabled the series goes on.
void CMSec::SetButtonState(int idle)
{
    for (int id : {IDC_START, IDC_RESET, IDC_TABLE, IDC_START_BY, IDC_STOP_BY, IDC_PAUSE, IDC_STARTS,
                   IDC_SPIN, IDC_WAIT, IDC_MODE})
        EnableDlgItem(id, idle != 0);
    m_ContactStart.setEnabled(idle != 0);
    m_ContactStop.setEnabled(idle != 0);
    EnableDlgItem(IDC_STOP, idle == 0);
}

void CMSec::FillRequest()
{
    // The members are refreshed even without a request record, since MoveSettings saves them too.
    m_nContactStart = m_ContactStart.GetOnOffContact();
    m_nContactStop = m_ContactStop.GetOnOffContact();
    halvorsk::tagMSEC_W* r = m_pMSEC_W;
    if (!r)
        return;
    r->m_nAux2 = m_nStarts;
    r->m_nAux3 = m_nMode;
    r->m_dAux1 = m_dPause;
    r->m_nAux4 = m_nAux4;
    r->m_nAux5 = m_nAux5;
    r->m_nAux6 = m_nStopBy;
    r->m_nAux7 = m_nStartBy;
    r->m_dAux2 = m_dWaitTime;
    r->m_nAux8 = m_nAux8;
    r->m_nAux9 = m_nAux9;
    r->m_nAux10 = m_nContactStart;
    r->m_nAux11 = m_nContactStop;
    r->m_dAux3 = m_dGenFreq;
    r->m_dAux4 = m_dGenFreq2;
    r->m_dAux5 = m_dGenLevel;
}

void CMSec::OnStart()
{
    if (!UpdateData(plat::TRUE))
        return;
    if (m_bPausing) {
        KillTimer(kPauseTimer);  // a new series does not wait for the old one's pause
        m_bPausing = 0;
    }
    // Only the first run empties the table and locks the controls. OnPauseEnd comes back here with
    // m_nRun above 0, and the earlier results must then stay.
    if (m_nRun == 0) {
        std::fill(std::begin(m_dResults), std::end(m_dResults), -1.0);
        m_nRun = 1;
        SetButtonState(0);
    }
    FillRequest();
    m_pScreenTime->SetRange(m_dWaitTime, 1, false);
    m_pScreenTime->SetLabel(Text("%0.2f с", m_dWaitTime), true);
    SendMessageToFrame(CMD_ON, reinterpret_cast<LPARAM>(m_pMSEC_W));
    m_nCounter = 0;
    // A start flag or count left from the previous run would be taken by the first tick as
    // belonging to this one.
    m_bStarted = 0;
    m_nTimeCount = 0;
    m_dTime = 0;
    m_nTimer = SetTimer(kRunTimer, 1);
    if (m_nTimer || m_bMeasuring) {
        // The waiting limit is measured from here, while the running time gets its own zero point
        // once the start has been seen.
        m_nStartClock = Now();
        m_bProcessSeen = 0;
        m_bMeasuring = 1;
    } else {
        m_bMeasuring = 0;
    }
}

void CMSec::OnTimer(plat::UINT_PTR id)
{
    if (id == kPauseTimer) {
        KillTimer(kPauseTimer);
        // OnStart and OffPribor clear this flag, so a late tick cannot begin another run.
        if (m_bPausing)
            OnPauseEnd();
    } else if (id == kRunTimer && m_bMeasuring) {
        OnMeasureTick();
    }
}

void CMSec::OnMeasureTick()
{
    ShowSpinner(IDC_ACTIVITY, m_nCounter);
    const int64_t now = Now();
    // The clock counts in ms: with a limit of 10 s the run is given up once 10000 ms have passed.
    if (m_dWaitTime <= (now - m_nStartClock) / 1000.0) {
        // Which contact failed is told by what the run saw, before the stop forgets it.
        const bool stopMissing = m_bProcessSeen || m_nMode != 0;
        SendMessageToFrame(CMD_OFF, 0);
        OnStop_();
        m_nRun = 0;
        const QString text = LS(stopMissing ? IDS_NO_STOP : IDS_NO_START);
        // Inputs are stored from 0 but labelled from 1, so m_nStopBy 2 is reported as D3.
        const int input = (stopMissing ? m_nStopBy : m_nStartBy) + 1;
        plat::MessageBox(this, QString::fromStdString(plat::Format(text.toStdString().c_str(), input)),
                         windowTitle(), plat::MB_OK | plat::MB_ICONINFORMATION);
        return;
    }
    if (m_bStarted) {
        // The first tick that sees the start sets the zero point, unless CMD_ALL_METERS_ON has
        // already set it.
        if (!m_bProcessSeen) {
            m_nProcessClock = now;
            m_bProcessSeen = 1;
        }
        m_dTime = (now - m_nProcessClock) / 1000.0;
        if (m_nTimeCount != 0) {
            OnResult(m_nTimeCount);
            // OnResult has already shown the final time and may have ended the series, so nothing
            // more is drawn here.
            return;
        }
        m_sRunning = Text("%5.3f", m_dTime);
        SetDlgItemText(IDC_RUNNING, m_sRunning);
    }
    ShowTime();
}

void CMSec::ShowTime()
{
    m_pScreenTime->SetValue(m_dTime, false);
    m_pScreenTime->SetText(Text("%7.3f", m_dTime) + QStringLiteral(" с"), true);
}

// Ends one run, not the series: m_nRun and the buttons stay as they are, so OnResult can still
// file the time and decide what follows.
void CMSec::StopMeasuring()
{
    KillTimer(kRunTimer);
    m_nTimer = 0;
    m_bMeasuring = 0;
    m_bProcessSeen = 0;
    SetMessageStateK();
}

void CMSec::OnResult(int count)
{
    StopMeasuring();
    // One count is 256 clock periods. With a clock of 2560000 Hz, a count of 1000 gives 0.1 s;
    // mode 1 then takes off 0.005 s, leaving 0.095 s, and never goes below 0.
    m_dTime = count * 256.0 / m_pSetup->m_dTimerClockFreq;
    if (m_nMode == 1)
        m_dTime = std::max(m_dTime - 0.005, 0.0);
    m_sCount = QString::number(count);
    ShowTime();
    // Takes the fields' current values first, so that the write-back below does not replace them
    // with older ones.
    UpdateData(plat::TRUE);
    if (m_nRun == 0) {
        UpdateData(plat::FALSE);  // a count after the series ended is shown, not kept
        return;
    }
    m_nRun = std::clamp(m_nRun, 1, kMaxRuns);
    // Run 1 goes to index 0; the clamp above keeps the index inside the array.
    m_dResults[m_nRun - 1] = m_dTime;
    const double* first = m_dResults;
    const double* last = m_dResults + m_nRun;
    // Covers only the runs done so far: times of 0.10, 0.12 and 0.14 give a minimum of 0.1000, a
    // maximum of 0.1400 and a mean of 0.1200.
    const auto [low, high] = std::minmax_element(first, last);
    double sum = 0;
    for (const double* t = first; t != last; ++t)
        sum += *t;
    m_sTMin = Text("%5.4f", *low);
    m_sTMax = Text("%5.4f", *high);
    m_sTAve = Text("%5.4f", sum / m_nRun);
    UpdateData(plat::FALSE);
    // In a series of 3, the first two results raise m_nRun to 2 and then 3, each followed by a
    // pause; the third finds 3 < 3 false and closes the series.
    if (m_nRun < m_nStarts) {
        ++m_nRun;
        if (GetDlgItem(IDC_START)->isEnabled()) {
            OnStop_();
        } else {
            // The pause between runs, while the window keeps handling its messages.
            m_bPausing = 1;
            // A pause of 0.1 s becomes 100 ms and a negative one 0. If no timer is to be had, the
            // series goes on at once instead of standing still.
            if (!SetTimer(kPauseTimer, static_cast<plat::UINT>(std::max(m_dPause, 0.0) * 1000)))
                OnPauseEnd();
        }
    } else {
        m_nRun = 0;
        OnStop_();
    }
}

void CMSec::OnPauseEnd()
{
    m_bPausing = 0;
    // Stop pressed during the pause has enabled Start again; the series is then closed, not
    // continued.
    if (GetDlgItem(IDC_START)->isEnabled())
        OnStop_();
    else
        OnStart();
}

// Ends the whole series at any point. m_dResults is left alone, so the table can still be opened
// afterwards.
void CMSec::OnStop_()
{
    SetButtonState(1);
    m_bMeasuring = 0;
    m_bProcessSeen = 0;
    KillTimer(kRunTimer);
    m_nTimer = 0;
    m_nRun = 0;
    SetMessageStateK();
    m_bStarted = 0;
    m_nTimeCount = 0;
}

void CMSec::OnReset()
{
    if (m_bMeasuring)
        KillTimer(kRunTimer);
    // Only the shown time is cleared; the stored results stay until the next series begins.
    m_dTime = 0;
    m_bMeasuring = 0;
    m_bProcessSeen = 0;
    ShowTime();
}

void CMSec::OnTable()
{
    std::vector<std::pair<double, double>> rows;
    // Stops at the first empty entry. The limit of -0.5 lies between the empty mark -1.0 and a
    // time of 0, so a result of 0 is still listed.
    for (int i = 0; i < kMaxRuns && m_dResults[i] > -0.5; ++i)
        rows.emplace_back(i + 1, m_dResults[i]);
    // Declared before the dialog, so it stays in force until the dialog has been destroyed.
    const plat::ResourceModuleGuard resources(kClass.moduleFile);
    CDlgTable table(std::move(rows), this);
    table.DoModal();
}

void CMSec::OnContextMenu(QWidget* pWnd, plat::CPoint point)
{
    ShowContextMenu(pWnd, point, {{IDC_TIME, ID_COPY_TIME}}, 0);
}

void CMSec::OnCancel()
{
    if (m_bMeasuring)
        KillTimer(kRunTimer);
    m_dTime = 0;
    m_bMeasuring = 0;
    SendMessageToFrame(CMD_OPEN_WINDOW, 0);
}

void CMSec::OnDestroy()
{
    RelaysOff();
    // Brings the members up to date before the base class takes over, because CopyBack saves the
    // members and not the controls.
    UpdateData(plat::TRUE);
    m_nContactStart = m_ContactStart.GetOnOffContact();
    m_nContactStop = m_ContactStop.GetOnOffContact();
    instr::CInstrumentWnd::OnDestroy();
}

int CMSec::OffPribor()
{
    KillTimer(kRunTimer);
    // Without this, a series switched off during its pause could begin its next run.
    KillTimer(kPauseTimer);
    m_nTimer = 0;
    m_bMeasuring = 0;
    m_bPausing = 0;
    m_bOn = 0;
    SendMessageToFrame(CMD_OFF, CMD_OFF);
    return 1;
}

void CMSec::EnablePribors()
{
    m_pScreenTime->setEnabled(true);
    m_pScreenTime->repaint();
}

plat::LRESULT CMSec::OnMSec(WPARAM code, LPARAM value)
{
    switch (static_cast<int>(code)) {
    case kControlsUpdate:
        UpdateData(plat::FALSE);
        break;
    case CMD_ON:
        m_bOn = 1;
        break;
    case CMD_OFF:
    case CMD_OFF_BY_HOST:
        m_bOn = 0;
        break;
    case CMD_STOPWATCH_TIME_1:
    case CMD_REFRESH:
        OnResult(static_cast<int>(value));
        break;
    case CMD_ALL_METERS_ON:
        // Sets the zero point of the running time as the message arrives, so that the next tick
        // does not set a later one. Falling through also shows the chosen start contact as
        // switched on.
        m_nProcessClock = Now();
        m_bProcessSeen = 1;
        [[fallthrough]];
    case CMD_OUTPUT_ON:
    case CMD_OUTPUT_OFF:
        // The low 16 bits of value name the output, and a message about the other output leaves
        // the indicator alone. State 1 is off and 0 is on, as SetMessageStateK reads it.
        if (m_nMode == 1 && static_cast<short>(value & 0xFFFF) == m_nStartBy)
            m_ContactStart.SetOnOffContact(code == CMD_OUTPUT_OFF ? 1 : 0);
        break;
    default:
        break;
    }
    return 0;
}

plat::LRESULT CMSec::OnOnOffKontakt(WPARAM code, LPARAM number)
{
    // Only the start contact switches an output, and only in mode 1; the stop contact, number 18,
    // is passed over.
    if (m_nMode != 1 || number != kStartNumber)
        return 0;
    // Reads the list first, so that m_nStartBy names the output now chosen.
    UpdateData(plat::TRUE);
    PostToFrame(UM_RELAYS, code, m_nStartBy);
    return 0;
}

void CMSec::CopyIn(const instr::HostHandOver&)
{
    MoveSettings(true);
}

void CMSec::CopyBack()
{
    MoveSettings(false);
}

void CMSec::MoveSettings(bool intoWindow)
{
    halvorsk::tagMSEC_W& record = m_pVirtualPribor->m_MSec;
    // One list of pairs serves both directions, so loading and saving cannot drift apart; a new
    // setting needs a single line here.
    auto move = [intoWindow](auto& field, auto& member) {
        if (intoWindow)
            member = field;
        else
            field = member;
    };
    // The on state is kept in this record only; FillRequest does not put it into the request.
    move(record.m_nAux1, m_bOn);
    move(record.m_nAux2, m_nStarts);
    move(record.m_nAux3, m_nMode);
    move(record.m_dAux1, m_dPause);
    move(record.m_nAux4, m_nAux4);
    move(record.m_nAux5, m_nAux5);
    move(record.m_nAux6, m_nStopBy);
    move(record.m_nAux7, m_nStartBy);
    move(record.m_dAux2, m_dWaitTime);
    move(record.m_nAux8, m_nAux8);
    move(record.m_nAux9, m_nAux9);
    move(record.m_nAux10, m_nContactStart);
    move(record.m_nAux11, m_nContactStop);
    move(record.m_dAux3, m_dGenFreq);
    move(record.m_dAux4, m_dGenFreq2);
    move(record.m_dAux5, m_dGenLevel);
}

bool CMSec::IsAnyPartOn() const
{
    // Follows the frame's on and off messages and not m_bMeasuring, so the instrument still counts
    // as on between runs.
    return m_bOn;
}

}  // namespace corvinel

ZEMIL_INSTRUMENT_EXPORTS(corvinel::CMSec)
