// The check page skeleton: start, stop, ticks, points and the header frequency.
#include "CheckPage.h"

#include "GraphInscriptions.h"
#include "GraphWnd.h"
#include "HostConnection.h"
#include "MeasurementHelpers.h"
#include "PageProtocolView.h"
#include "SheetButtons.h"
#include "ZemilMessages.h"
#include "host/include/HostInterface.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

// What m_pView points at from construction until Attach, so the pointer is never null and a page
// not yet attached reads this default view.
const CPageProtocolView kNoProtocol;
// Readings without a value past the page's own misses before the run stops for them.
constexpr int kNoReadingGrace = 5;
constexpr char kNoReading[] =
    "Измеритель не дает показаний: прибор не подключен к гнездам или оборван провод. Проверка остановлена.";
constexpr char kNoInstrument[] =
    "Без подключенного прибора измерения не выполняются. Значения можно ввести вручную.";

}  // namespace

// The host must not be null, and its records must already be mapped: m_pSetup is copied from it
// here once, so a mapping made later would not reach the page. The kit base takes spinWrap before
// the rule is moved into m_rule; m_noValue is therefore built from m_rule, not from the parameter.
CCheckPage::CCheckPage(plat::UINT templateId, int nCells, CCheckPageRule rule, int capacity, CHostConnection* host)
    : CPP(templateId), CCheckCells(nCells, capacity), CCheckPageKit(*this, *host, rule.spinWrap),
      m_rule(std::move(rule)), m_pSetup(host->m_pSetup), m_noValue(m_rule.noValue), m_pHost(host),
      m_pView(&kNoProtocol), m_measureWorker(CONTROL_WINDOW_NAME)
{
}

CCheckPage::~CCheckPage() = default;

// Only the address is kept, so the protocol view must outlive the page's use of it.
void CCheckPage::Attach(const CPageContext& context) { m_pView = &context.protocol; }

// Merges the three lists in order, without duplicates and without what is listed as switched off
// only. Lists {A, B}, {B, C} and {D} with C switched off only give A, B, D. An empty result lets
// OnStartStop run the page without an instrument.
std::vector<plat::UINT> CCheckPage::Instruments() const
{
    const auto listed = [](const std::vector<plat::UINT>& list, plat::UINT instrument) {
        return std::find(list.begin(), list.end(), instrument) != list.end();
    };
    std::vector<plat::UINT> instruments;
    for (const std::vector<plat::UINT>* list : {&m_rule.instruments, &m_rule.closingInstruments, &m_rule.extraInstruments})
        for (plat::UINT instrument : *list)
            if (!listed(instruments, instrument) && !listed(m_rule.switchedOffOnly, instrument))
                instruments.push_back(instrument);
    return instruments;
}

void CCheckPage::DoDataExchange(plat::CDataExchange* pDX)
{
    // The save below overwrites cell 0, so its old frequency, kHz turned into Hz, is put by first
    // for OnKillFocusFrequency to compare with.
    if (pDX->m_bSaveAndValidate)
        m_dFrequencyBeforeSave = CellNumber(m_strCell[0]) * 1000.0;
    // A negative nShownCells means all of the page's cells; the cap by the vector's size keeps the
    // index valid when the page has more cells than its capacity.
    const int shown = std::min(m_rule.nShownCells < 0 ? m_nCells : m_rule.nShownCells, int(m_strCell.size()));
    for (int i = 0; i < shown; ++i)
        plat::DDX_Text(pDX, m_rule.ids.Cell(i), m_strCell[size_t(i)]);
    if (m_rule.ids.nMeasured)
        plat::DDX_Text(pDX, m_rule.ids.nMeasured, m_strMeasured);
}

plat::BOOL CCheckPage::OnSetActive()
{
    // Done once, on the first showing. The flag is set first because resizeEvent lays out the
    // frame box only on an activated page.
    if (!m_bActivated) {
        m_bActivated = true;
        // Covers a cell that already holds a value, which TakeHeaderFrequency leaves alone; the
        // placeholder "T1" reads as 0 here.
        m_dFrequencyBeforeSave = CellNumber(m_strCell[0]) * 1000.0;
        if (m_rule.headerFrequency)
            TakeHeaderFrequency(*m_rule.headerFrequency);
        if (m_rule.ids.nUpDown)
            SetUpDownRange(m_rule.ids.nUpDown, m_rule.ids.nUpDownLower, m_rule.ids.nUpDownUpper);
        OnFirstActivation();
        if (m_bCellsReadOnly)
            LockCells();
        // No real resize happened: the null event skips the base handler and only the frame box is
        // laid out.
        resizeEvent(nullptr);
    }
    TakeFrameOfSheet(GetParentSheet());
    return CPP::OnSetActive();
}

void CCheckPage::LockCells()
{
    for (int i = 0; i < m_nCells; ++i)
        if (auto* edit = qobject_cast<QLineEdit*>(CellEdit(i)))
            edit->setReadOnly(true);
}

bool CCheckPage::TakeHeaderFrequency(CHeaderField field, TakenFrequency taken)
{
    // Only the untouched placeholder is replaced; a frequency already in the cell wins over the
    // header's.
    if (m_strCell[0] != "T1")
        return false;
    const double kHz = HeaderReader().KHz(field);
    // The control shows two decimals while the cell keeps three: 123.456 kHz shows as 123.46, and
    // the next save takes the shown text into the cell.
    SetDlgItemText(m_rule.ids.Cell(0), QString::fromStdString(plat::Format("%0.2f", kHz)));
    m_strCell[0] = plat::Format("%0.3f", kHz);
    if (taken == TakenFrequency::saved)
        m_dFrequencyBeforeSave = kHz * 1000.0;
    return true;
}

bool CCheckPage::HeaderChannel(CHeaderField field, double& hz, double offsetHz)
{
    const CHeaderRefusal refusal = HeaderReader().Channel(field, hz, offsetHz);
    if (refusal == CHeaderRefusal::none)
        return true;
    // The refusal's value is itself the id of the message string, so each refusal needs a string
    // resource of that number.
    plat::AfxMessageBox(unsigned(refusal), plat::MB_ICONERROR);
    return false;
}

void CCheckPage::resizeEvent(QResizeEvent* e)
{
    if (e)
        CPP::resizeEvent(e);
    if (m_bActivated)
        FitFrameBox(m_rule.ids.nFrame);
}

void CCheckPage::keyPressEvent(QKeyEvent* e)
{
    // During a run Enter never reaches the base handler. It is swallowed even when the focus is
    // not on an editable field of this page; otherwise the edit's id goes to OnEnterWhileRunning.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!enter || !m_bRunning) {
        CPP::keyPressEvent(e);
        return;
    }
    e->accept();
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()); edit && isAncestorOf(edit) && !edit->isReadOnly())
        OnEnterWhileRunning(GetDlgCtrlID(edit));
}

plat::BOOL CCheckPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM)
{
    const int id = int(plat::LOWORD(wParam));
    const plat::UINT code = plat::HIWORD(wParam);
    const CCheckPageIds& ids = m_rule.ids;
    const bool frequencyCell = m_rule.headerFrequency || m_rule.bFrequencyEdit;
    if (code == plat::EN_KILLFOCUS && id == ids.nFirstCell && frequencyCell) {
        OnKillFocusFrequency();
        return plat::TRUE;
    }
    // Id 0 is turned away because a control id left at 0 in the rule means the page has no such
    // control, and would otherwise match.
    if (code != plat::BN_CLICKED || id == 0)
        return plat::FALSE;
    if (id == ids.nStartStop)
        OnStartStop();
    else if (id == ids.nBack)
        OnBack();
    else if (id == ids.nNext)
        OnNext();
    else if (id == ids.nRecord)
        OnRecord();
    else
        return plat::FALSE;
    return plat::TRUE;
}

// Without the instrument (the demo mode) a page that measures is not started: it says so and
// stays as it is, its sheet open for the values the user types.
void CCheckPage::OnStartStop()
{
    // Running is tested first, so a run can be stopped even after the instrument's link has gone.
    if (m_bRunning)
        StopRun();
    else if (!m_pHost->HasInstrument() && !Instruments().empty())
        ShowMessage(kNoInstrument);
    else
        StartRun();
}

void CCheckPage::StartRun()
{
    // Set before validation because a refusal may undo the start through OnStartStop, which stops
    // only when the flag is up and would otherwise start again.
    m_bRunning = 1;
    m_nNoReadings = 0;
    const bool firstLineOrder = m_rule.flow.start == CPageFlow::Start::saveResetValidate;
    if (!(firstLineOrder ? SaveResetAndValidate() : ValidateAndReset()))
        return;
    PrepareRun();
    // Ticks that arrive before the start is finished are dropped by OnTimer; the flag falls only
    // after AfterStartWait.
    m_bBusy = 1;
    if (!StartPageTimer(m_rule.timer.Period(Records()))) {
        // Without its timer the page cannot run: it stays stopped and usable, nothing switched on.
        m_bRunning = 0;
        m_bBusy = 0;
        SetDlgItemText(m_rule.ids.nStartStop, QStringLiteral("Старт"));
        if (firstLineOrder)
            CommonEnd();
        return;
    }
    SwitchOnInstruments();
    if (m_rule.dStartWaitTimes > 0.0) {
        // The rule's own wait meter comes first, then the timer's meter, then code 2 when both are
        // negative. A measuring time of 400 ms with dStartWaitTimes 2.5 gives a wait of 1 second.
        const int waitMeter = m_rule.nStartWaitMeter >= 0 ? m_rule.nStartWaitMeter : m_rule.timer.nMeter;
        const double measureMs = halvorsk::GetTime(Records().MeasureTimeCode(waitMeter < 0 ? 2 : waitMeter));
        if (!WaitStillBusy(measureMs * m_rule.dStartWaitTimes / 1000.0) || !m_bRunning)
            return;  // stopped during the wait: the stop did the rest
    }
    AfterStartWait();
    m_bBusy = 0;
    if (firstLineOrder)
        CommonEnd();
    else
        UpdateDataGuarded(plat::FALSE);
}

// Here the old results are erased before validation, so a refused start loses them too.
bool CCheckPage::SaveResetAndValidate()
{
    UpdateDataGuarded(plat::TRUE);
    ResetResults();
    SetDlgItemText(m_rule.ids.nStartStop, QStringLiteral("Стоп"));
    UpdateDataGuarded(plat::FALSE);
    if (ValidateStart())
        return true;
    // ValidateStart may already have stopped the run itself; the test avoids a second stop.
    if (m_bRunning)
        StopRun();
    return false;
}

// Validation comes first, so a refusal by itself leaves the results and the button's caption as
// they were.
bool CCheckPage::ValidateAndReset()
{
    if (!ValidateStart()) {
        m_bRunning = 0;
        return false;
    }
    SetDlgItemText(m_rule.ids.nStartStop, QStringLiteral("Стоп"));
    m_noValue.Hit();
    ResetResults();
    UpdateDataGuarded(plat::FALSE);
    return true;
}

void CCheckPage::StopRun()
{
    m_bRunning = 0;
    if (m_rule.flow.stop == CPageFlow::Stop::timerFirst)
        StopTimerFirst();
    else
        StopBusyThroughSwitchOff();
}

// The point is zeroed only after OnStopRun, which can still see where the run ended. The reading
// is cleared before CommonEnd, whose exchange then empties its control.
void CCheckPage::StopTimerFirst()
{
    KillPageTimer();
    m_bBusy = 0;
    OnStopRun();
    m_nPoint = 0;
    SwitchOffInstruments();
    m_strMeasured.clear();
    SetDlgItemText(m_rule.ids.nStartStop, QStringLiteral("Старт"));
    CommonEnd();
}

// The page stays busy until the timer is dead, so a tick arriving during the switching off does
// nothing. The point and the last reading are not cleared here, unlike in StopTimerFirst.
void CCheckPage::StopBusyThroughSwitchOff()
{
    m_bBusy = 1;
    OnStopRun();
    SetDlgItemText(m_rule.ids.nStartStop, QStringLiteral("Старт"));
    SwitchOffInstruments();
    KillPageTimer();
    m_bBusy = 0;
    UpdateDataGuarded(plat::FALSE);
}

void CCheckPage::SwitchOffInstruments()
{
    for (plat::UINT instrument : m_rule.instruments)
        SwitchOff({instrument});
}

// Ends both a start and a stop: the controls follow m_bRunning, which the caller must have set
// beforehand.
void CCheckPage::CommonEnd()
{
    UpdateDataGuarded(plat::FALSE);
    for (int id : m_rule.setupControls)
        EnableDlgItem(id, !m_bRunning);
    EnableDlgItem(m_rule.ids.nBack, m_bRunning != 0);
    EnableDlgItem(m_rule.ids.nRecord, false);
    SetCurrentPoint(m_nPoint);
}

void CCheckPage::OnTimer(plat::UINT_PTR id)
{
    // Before the busy test, so the spinner keeps turning while a long tick is still at work.
    TurnSpinner(id, m_rule.ids.nSpin);
    if (m_bBusy || id != m_nTimerId || (m_rule.flow.bTickNeedsRunning && !m_bRunning))
        return;
    // Nothing here lowers the flag again: the tick's own code must clear it when done, or every
    // later tick is dropped.
    m_bBusy = 1;
    OnTick();
}

int CCheckPage::StartMeasureThread()
{
    // The worker runs Measure on this page object, so it must be stopped before the page goes;
    // OnDestroy does that first.
    return m_measureWorker.Start([this] { Measure(); }) ? 0 : -1;
}

int CCheckPage::StopMeasureThread() { return m_measureWorker.Stop(); }

plat::LRESULT CCheckPage::SendToControlWindow(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    return m_measureWorker.SendToControlWindow(Records().HostWindow(), message, wParam, lParam);
}

void CCheckPage::EnableSheetButtons(bool enable)
{
    // A sheet without these buttons, or no sheet at all, gives null and nothing happens.
    if (auto* buttons = dynamic_cast<CSheetButtons*>(GetParentSheet()))
        buttons->EnableSheetButtons(enable);
}

void CCheckPage::OnDestroy()
{
    StopMeasureThread();
    KillPageTimer();
    // A tick waiting while the sheet closes ends in its wait: nothing is sent after the switching off.
    m_bRunning = 0;
    m_bBusy = 0;
    SwitchOffInstruments();
    for (plat::UINT instrument : m_rule.closingInstruments)
        SwitchOff({instrument});
    CPP::OnDestroy();
}

// The host answers a read of the inputs with its last scan of them, made every 75 ms. Asked at
// once, the read could get a scan from before what the tick before changed (a level step at its
// end, and the next tick less than a scan after it on a short measuring time or a busy host):
// the change would be found a tick late. The 0.1 s wait therefore comes before the read.
bool CCheckPage::ReadInputs(uint32_t& inputs)
{
    // On false `inputs` is left unwritten, so the caller must not use it.
    if (!WaitStillBusy(0.1))
        return false;
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    inputs = Records().Inputs();
    return true;
}

// Waits twice the measuring time: 400 ms / 500 gives 0.8 s. False means a wait cut short, a run
// stopped for missing readings, or a negative reading; only the last sets m_noValueThen. Any meter
// other than UM_SELV is read as the HF voltage.
bool CCheckPage::TakeReading(plat::UINT meter, long measureTimeCode, double& value)
{
    SendMessageToFrame(meter, CMD_READ_U, int(measureTimeCode));
    if (!WaitStillBusy(halvorsk::GetTime(measureTimeCode) / 500.0) || StopsWithoutReading(meter))
        return false;
    value = meter == UM_SELV ? Records().SelVLevel() : Records().HfVoltage();
    if (value < 0.0) {
        m_noValueThen = m_noValue.Miss();
        return false;
    }
    m_noValue.Hit();
    return true;
}

double CCheckPage::MeterTimeMs(int meter) { return halvorsk::GetTime(Records().MeasureTimeCode(meter)); }

// On false `volts` is unchanged. True can still come with a negative value, since
// StopsWithoutReading lets the first misses pass.
bool CCheckPage::ReadLfVoltageSettled(int code, double seconds, double& volts)
{
    if (!RequestReadingSettled(UM_LFMULT, seconds, code))
        return false;
    volts = Records().LfVoltage();
    return true;
}

bool CCheckPage::RequestReadingSettled(plat::UINT meter, double seconds, int code)
{
    SendMessageToFrame(meter, CMD_READ_U, code);
    return WaitStillBusy(seconds) && !StopsWithoutReading(meter);
}

// Counts negative readings in a row, over all three meters together; a reading of 0 or more clears
// the count, and so does any other meter, taken as 0.
bool CCheckPage::StopsWithoutReading(plat::UINT meter)
{
    const double reading = meter == UM_HFMULT ? Records().HfVoltage()
                           : meter == UM_LFMULT ? Records().LfVoltage()
                           : meter == UM_SELV   ? Records().SelVLevel()
                                                : 0.0;
    if (reading >= 0.0) {
        m_nNoReadings = 0;
        return false;
    }
    // With nMisses 3 the limit is max(3, 5) + 5, so the tenth miss stops the run; with 8 it is the
    // thirteenth.
    if (++m_nNoReadings < std::max(m_rule.noValue.nMisses, kNoReadingGrace) + kNoReadingGrace || !m_bRunning)
        return false;
    m_nNoReadings = 0;
    // The run is on at this point, so this call stops it, and the stop is done before the message
    // box waits for the user.
    OnStartStop();
    ShowMessage(kNoReading);
    return true;
}

void CCheckPage::PlaceResponseGraph(graph::CGraphWnd& graph, plat::UINT placeholder)
{
    CreateHiddenGraphOverControl(&graph, placeholder);
    graph.SetStateMarker(0.7, -1, -1);
    AddFrequencyInscriptions(graph);
    AddGraphInscriptions(graph, 0);
    graph.SetMinMaxY(0, 1);
}

void CCheckPage::OnRecord() { Record(m_nPoint, m_dValue); }

void CCheckPage::Record(int, double) { UpdateDataGuarded(plat::FALSE); }

void CCheckPage::OnBack()
{
    EnableDlgItem(m_rule.ids.nRecord, false);
    // No lower limit is tested here; SetPointButtons keeps Back disabled below point 2.
    --m_nPoint;
    SetCurrentPoint(m_nPoint);
    OnBackReset();
}

void CCheckPage::OnNext()
{
    ++m_nPoint;
    SetCurrentPoint(m_nPoint);
}

void CCheckPage::SetCurrentPoint(int point) { SetPointButtons(point, m_nCells - 1); }

// Point 0 means no point and disables both buttons. With lastPoint 7, Next still works at 7 and
// leads to 8, where it goes off.
void CCheckPage::SetPointButtons(int point, int lastPoint)
{
    EnableDlgItem(m_rule.ids.nBack, point >= 2);
    EnableDlgItem(m_rule.ids.nNext, point <= lastPoint && point != 0);
}

void CCheckPage::ShowPointHint(unsigned hintString, int point)
{
    if (point == 0) {
        SetDlgItemText(m_rule.ids.nHint, QString());
        return;
    }
    // The hint's strings must have consecutive ids: for hintString 500 and point 3, string 503
    // replaces "%s" in string 500.
    const QString insert = QString::fromStdString(plat::LoadString(hintString + unsigned(point)));
    SetDlgItemText(m_rule.ids.nHint, QString::fromStdString(plat::LoadString(hintString)).replace("%s", insert));
}

void CCheckPage::OnKillFocusFrequency()
{
    // Must be read before the save below. On a lost focus CPP::OnCommand has already saved once,
    // leaving the old frequency here: with 100 kHz changed to 101, `before` is 100000, while the
    // second save would make it 101000 and hide the change.
    const double before = m_dFrequencyBeforeSave;
    UpdateDataGuarded(plat::TRUE);
    m_dFreq = CellNumber(m_strCell[0]) * 1000.0;
    if (std::fabs(m_dFreq - before) > m_rule.dFrequencyTolerance)
        ResetResults();
    if (m_rule.bClampFrequency) {
        // std::clamp needs the lower bound not above the upper, so with margins the set-up range
        // must span at least 42000 Hz.
        const double clamped = std::clamp(m_dFreq, WorkingMin(), WorkingMax());
        // The cell's text is rewritten only when the limit changed the value; otherwise the user's
        // own spelling stays.
        if (clamped != m_dFreq)
            m_strCell[0] = plat::Format("%0.3f", clamped / 1000.0);
        m_dFreq = clamped;
    }
    UpdateDataGuarded(plat::FALSE);
}

double CCheckPage::WorkingMin() const { return double(m_pSetup->m_dHFreqMin) + (m_rule.bWorkingMargins ? 12000.0 : 0.0); }

double CCheckPage::WorkingMax() const { return double(m_pSetup->m_dHFreqMax) - (m_rule.bWorkingMargins ? 30000.0 : 0.0); }

// Both bounds count as inside. The method only reports: stopping the run is left to the caller.
bool CCheckPage::LeftWorkingRange(double hertz)
{
    if (hertz <= WorkingMax() && hertz >= WorkingMin())
        return false;
    ShowMessage(plat::Format("Частота на выходе вышла за границы рабочего диапазона (%0.1f...%0.1f Гц), "
                             "\nпроверьте правильность подключения",
                             WorkingMin(), WorkingMax()));
    return true;
}

bool CCheckPage::AcceptStartFrequency(double hertz)
{
    // An exact zero is what CellNumber gives for an empty cell or a placeholder such as "T1".
    if (hertz != 0.0)
        return true;
    const CFrequencyRefusal& refusal = m_rule.refusal;
    ShowMessage(std::string("Укажите рабочую частоту проверки в графе ") + refusal.column);
    if (refusal.undo == CFrequencyRefusal::Undo::fullStop) {
        OnStartStop();
    } else {
        // The lighter undo suffices during validation, when neither the timer nor the instruments
        // have been started.
        m_bRunning = 0;
        SetDlgItemText(m_rule.ids.nStartStop, QStringLiteral("Старт"));
    }
    if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(refusal.nFocus ? refusal.nFocus : m_rule.ids.Cell(0)))) {
        edit->setFocus();
        edit->selectAll();
    }
    return false;
}

void CCheckPage::ShowMessage(const std::string& text) { plat::AfxMessageBox(text, plat::MB_OK); }
