// The main frame's life: construction with the profile values, the window with its menu, bars
// and status pane, the frame timer, the link's switch and alarms, and the close rule.
#include "MainFrame.h"

#include "dialogs/DlgOnOff.h"
#include "dialogs/DlgReadFlash.h"
#include "dialogs/DlgSetupDebug.h"
#include "Calculator.h"
#include "include/FrameIds.h"
#include "LockIndicators.h"
#include "StatusPane.h"
#include "commands/ContactCommands.h"
#include "commands/MeterCommands.h"
#include "commands/SelVCommands.h"
#include "commands/SourceCommands.h"
#include "HollcarnApp.h"
#include "views/HollcarnView.h"
#include "include/InstrumentCommands.h"
#include "views/LeftView.h"
#include "InstrumentWnd.h"
#include "services/PluginLauncher.h"
#include "ToolBarPictures.h"
#include "RegistryHelpers.h"
#include "ZemilMessages.h"
#include "include/HostInterface.h"
#include "platform/ipc.h"
#include "platform/mainwnd.h"
#include "platform/menubar.h"
#include "platform/profile.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>


using namespace halvorsk;

namespace {

constexpr char kFrameClassName[] = "HollcarnMainFrame";
constexpr char kStatusBarClassName[] = "msctls_statusbar32";
// The alarm the link is registered to raise in the frame: wParam the code, lParam a link loss.
constexpr plat::UINT kLinkAlarmMessage = 0x471;
constexpr plat::UINT WM_KEYDOWN = 0x0100;  // what CDialogM passes on
constexpr char kWindowKeyRoot[] = "software\\Talvirex\\Zemil KLD\\dialog window\\";

constexpr unsigned TIMER_SCAN = 101;
constexpr unsigned SCAN_PERIOD_MS = 75;

// Command numbers and string numbers meet here: OnToolTipText and GetMessageString pass a
// command's number straight to LoadString, so a command's text must carry the same number as the
// command.
enum : unsigned {
    ID_LINK_SWITCH_BAR = 205,
    IDS_STANDARD_BAR = 257,
    IDR_INSTRUMENT_BAR = 246,
    IDR_MAINFRAME_BAR = 214,
    ID_LOAD_COEFFICIENTS = 32774,
    ID_PARAMETERS = 32797,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_VIEW_TOOLBAR = 59392,
    IDS_INSTRUMENT_BAR = 258,
    ID_FACTORY_COEFFICIENTS = 32781,
    ID_DC_SOURCE = 32780,
    ID_RESET_POSITIONS = 32795,
    ID_INSTRUMENT_BAR = 32816,
    IDS_CLOSE_REFUSED = 32821,
    ID_DRIVER_HELP = 32923,
    IDR_MAINFRAME = 214,
};

// The part of a string resource after its first line feed (the tip), or all of it.
std::string AfterLineFeed(const std::string& text)
{
    // "Parameters\nSet up" gives "Set up"; a text without a line feed comes back whole, and one
    // that ends in the feed gives an empty string.
    size_t feed = text.find('\n');
    return feed == std::string::npos ? text : text.substr(feed + 1);
}

// Commands whose menu item carries a check mark: the instrument windows, the bars, the link.
bool IsCheckedCommand(unsigned id)
{
    // The instrument commands come from the same table that OnCommand and CreateBars walk, so an
    // instrument added there becomes checkable here too.
    for (const InstrumentCommand& instrument : kInstrumentCommands)
        if (instrument.command == id)
            return true;
    return id == ID_INSTRUMENT_BAR || id == ID_LINK_SWITCH_BAR || id == ID_VIEW_TOOLBAR || id == ID_TOGGLE_LINK;
}

}  // namespace

// The hooks given to the members capture this and look up m_pSourceCommands and the menu only when
// they are called. That is why they can be set up before the body has made the command objects,
// and why none that reaches those objects may run before then.
CMainFrame::CMainFrame(CHollcarnApp* app)
    : m_pApp(app),
      m_settings(*app),
      m_programs(*this, *app),
      m_windows(*app, *this, this, m_programs,
                {[this] { return m_pSourceCommands->HandOver(); }, [this] { UpdateInstrumentMenu(); }}),
      m_link(*this, *app, *this, m_windows, m_programs,
             {[this] { ShowLinkState(); },
              [this] {
                  ResetAveragingBuffers(0);
                  AdaptToModel();
              },
              this}),
      m_scan(*this, *app, m_link, [this](plat::WPARAM code, plat::LPARAM loss) { m_link.OnInstrumentAlarm(code, loss); }),
      m_barState(*this, [this](unsigned id) { return ControlBar(id); }, [this](unsigned id) { return MenuAction(id); }),
      m_pCalibratorPort(std::make_unique<CCalibratorPort>(this)),
      m_pLauncher(std::make_unique<CPluginLauncher>(PluginServices()))
{
    tagSetup* setup = m_pApp->m_pSetup;
    for (int i = 0; i < 9; ++i)
        setup->m_nMassFreqMax[i] = 3;
    // The initial values go into the records before the profile is read, so that where both set a
    // field the profile's value stands.
    m_settings.SetInitialRecordValues();
    m_windows.ConstructInstrumentWindows();
    m_pDlgOnOff = new CDlgOnOff(*this, *this, this);
    m_settings.ReadProfileValues();
    // The order follows the references: the meter commands take the selective voltmeter's, and the
    // contact commands take the sources'. Each must exist before it is dereferenced for the next.
    m_pSelVCommands = std::make_unique<CSelVCommands>(*m_pApp, *this, m_link, m_windows, m_programs);
    m_pMeterCommands = std::make_unique<CMeterCommands>(*m_pApp, *this, m_link, m_windows, m_programs, *m_pSelVCommands);
    m_pSourceCommands = std::make_unique<CSourceCommands>(*m_pApp, *this, m_link, m_windows, *this);
    m_pContactCommands =
        std::make_unique<CContactCommands>(*m_pApp, *this, m_link, m_windows, m_programs, *this, *m_pSourceCommands);
    // The handlers hold plain references to the four command objects, so they are registered only
    // once all four exist, and before the link is opened.
    RegisterInstrumentHandlers();
    m_link.OpenInstrumentLink();
    // The passport read with the link may name another model than the profile did.
    CRecordSettings::ApplyModelFrequencyLimits(*m_pApp->m_pSetup);
    m_programs.NotifyDevicePrograms();
    // Comes last, so the tables are filled after the model's frequency limits have been applied
    // for the second time.
    m_settings.FillGeneratorTables();
}

// The qualified call destroys only the platform window. The frame's own DestroyWindow, with its
// timers and its notice to the device programs, is the path of an ordinary close, after which the
// handle is already zero and this step is skipped.
CMainFrame::~CMainFrame()
{
    if (GetSafeHwnd())
        plat::Window::DestroyWindow();
    m_windows.DeleteInstrumentWindows();
    // The handlers refer to the command objects, so they are dropped while those objects still
    // exist.
    m_handlers.clear();
    m_link.Close();
    m_settings.WriteProfileValues(m_bLinkOn);
}

// Each instrument's command message to its handler.
void CMainFrame::RegisterInstrumentHandlers()
{
    CSourceCommands& sources = *m_pSourceCommands;
    CMeterCommands& meters = *m_pMeterCommands;
    CSelVCommands& selv = *m_pSelVCommands;
    CContactCommands& contacts = *m_pContactCommands;
    SetInstrumentHandler(UM_HFGEN, [&sources](plat::WPARAM w, plat::LPARAM l) { return sources.OnHfGeneratorMessage(w, l); });
    SetInstrumentHandler(UM_LFGEN, [&sources](plat::WPARAM w, plat::LPARAM l) { return sources.OnLfGeneratorMessage(w, l); });
    SetInstrumentHandler(UM_DCSOURCE, [&sources](plat::WPARAM w, plat::LPARAM l) { return sources.OnDcSourceMessage(w, l); });
    SetInstrumentHandler(UM_HFMULT, [&meters](plat::WPARAM w, plat::LPARAM l) { return meters.OnHfMultimeterMessage(w, l); });
    SetInstrumentHandler(UM_LFMULT, [&meters](plat::WPARAM w, plat::LPARAM l) { return meters.OnLfMultimeterMessage(w, l); });
    SetInstrumentHandler(UM_SELV, [&selv](plat::WPARAM w, plat::LPARAM l) { return selv.OnSelectiveVoltmeterMessage(w, l); });
    SetInstrumentHandler(UM_RELAYS, [&contacts](plat::WPARAM w, plat::LPARAM l) { return contacts.OnRelayMessage(w, l); });
    SetInstrumentHandler(UM_STOPWATCH, [&contacts](plat::WPARAM w, plat::LPARAM l) { return contacts.OnStopwatchMessage(w, l); });
}

// Builds the frame in a fixed order: the platform window first, because the panes, the status bar
// window and the link all need its handle; then the panes, the menu and the bars, which the
// model's texts are written into; and the timer only when everything a tick touches is there. If
// the platform window cannot be made, it returns false with none of that built.
bool CMainFrame::Create(const std::string& title)
{
    m_strFrameTitle = title;
    setWindowTitle(QString::fromStdString(title));
    resize(800, 600);
    if (!plat::Window::Create(kFrameClassName, title))
        return false;
    // What other programs send: the search for the host, the instrument commands the device
    // programs pass on, their close of the host, and the starts of the mode tree's entries.
    // Numbers only.
    plat::AcceptFromOtherProcesses(GetSafeHwnd(), {g_uFindHostMessage, UM_DCSOURCE, UM_DCSOURCE_2, UM_HFGEN, UM_HFMULT,
                                                   UM_LFGEN, UM_LFMULT, UM_RELAYS, UM_STOPWATCH, UM_SELV,
                                                   UM_DANGER_WINDOW, UM_REMOTE_MODE, plat::WM_CLOSE, UM_RUN_TEST,
                                                   UM_RUN_CALIBR, UM_RUN_MEASURE, UM_RUN_PROGRAM});
    AttachWidget(this);
    plat::AfxSetMainWnd(GetSafeHwnd());
    OnCreateClient();
    CreateMenu();
    CreateBars();
    // Needs the menu items, the bar buttons and the mode tree in place, since it renames the
    // first, renews the tips of the second and adapts the third.
    AdaptToDcSourceModel(m_pApp->m_pSetup->m_dLGenUMax);
    m_nScanTimer = unsigned(SetTimer(TIMER_SCAN, SCAN_PERIOD_MS));
    // There may be no link object, and then no alarm is registered. With one, its alarms come back
    // as kLinkAlarmMessage and WindowProc passes them to m_link.
    if (m_link.m_pLink)
        m_link.m_pLink->SetAskMessage(GetSafeHwnd(), kLinkAlarmMessage, 0, 99);
    UpdateStatusPane();
    m_pHelpView->OnInitialUpdate();
    m_pLeftView->OnInitialUpdate();
    return true;
}

// One row, two columns of half the width each: the mode tree and the help view.
void CMainFrame::OnCreateClient()
{
    m_wndSplitter = new QSplitter(Qt::Horizontal, this);
    m_wndSplitter->setChildrenCollapsible(false);
    // The tree is made before the help view, so it gets the view's handle afterwards through
    // SetPanes.
    m_pLeftView = new CLeftView(*m_pApp, *this, GetSafeHwnd(), m_wndSplitter);
    m_pHelpView = new CHollcarnView(m_pLauncher->m_strHostFolder, GetSafeHwnd(), m_wndSplitter);
    m_pLeftView->SetPanes(GetSafeHwnd(), m_pHelpView->GetSafeHwnd());
    m_wndSplitter->setStretchFactor(0, 1);
    m_wndSplitter->setStretchFactor(1, 1);
    setCentralWidget(m_wndSplitter);
    m_wndSplitter->setSizes({width() / 2, width() / 2});
}

void CMainFrame::CreateMenu()
{
    m_pMenu = new QMenu(this);
    // Without the menu resource the method stops here and m_actions stays empty. MenuAction then
    // answers null, which its callers test for.
    std::optional<std::vector<plat::MenuItem>> items = plat::LoadMenu(IDR_MAINFRAME);
    if (!items)
        return;
    const std::vector<QMenu*> menus = plat::FillMenuBar(
        menuBar(), *items, [this](unsigned id) { OnCommand(id); },
        [this](unsigned id, QAction* action) {
            // The callback runs for the items as they are made and files each under its command
            // number. Checkable must be set here, because QAction ignores setChecked on an action
            // that is not checkable.
            action->setCheckable(IsCheckedCommand(id));
            m_actions[id] = action;
        });
    // The checks and grey states are worked out again each time a menu opens, so a window that was
    // closed without a toggle is shown correctly too.
    for (QMenu* menu : menus)
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateInstrumentMenu(); });
    if (QAction* dcSource = MenuAction(ID_DC_SOURCE); dcSource && m_pApp->m_bPriborNew200)
        dcSource->setText(QString::fromStdString(plat::LoadString(IDS_DC_SOURCE_15V)));
    // Matches the three bars, which CreateBars makes right after this and which start out shown;
    // ToggleBar keeps item and bar together from then on.
    for (unsigned id : {ID_INSTRUMENT_BAR, ID_LINK_SWITCH_BAR, ID_VIEW_TOOLBAR})
        if (QAction* bar = MenuAction(id))
            bar->setChecked(true);
}

// The standard bar, the instrument bar and the link switch bar, docked in this order; 0 in a
// button list is a separator.
void CMainFrame::CreateBars()
{
    const std::vector<unsigned> standard = {ID_LOAD_COEFFICIENTS, ID_PARAMETERS, 0, ID_CALCULATOR, 0, ID_APP_ABOUT};
    std::vector<unsigned> instruments;
    // The buttons follow the order of kInstrumentCommands, and so the window indices.
    for (const InstrumentCommand& instrument : kInstrumentCommands)
        instruments.push_back(instrument.command);
    m_pStandardBar = CreateToolBar(IDR_MAINFRAME_BAR, IDS_STANDARD_BAR, standard);
    m_pInstrumentBar = CreateToolBar(IDR_INSTRUMENT_BAR, IDS_INSTRUMENT_BAR, instruments);
    m_pDlgOnOff->setWindowTitle("Вкл/Выкл");
    addToolBar(Qt::TopToolBarArea, m_pDlgOnOff);
    m_pStatusPane = new CStatusPane(this);
    statusBar()->addWidget(m_pStatusPane, 1);
    m_pLockIndicators = new CLockIndicators(statusBar());
    // The status bar is a window of its own, whose text other programs can read.
    m_wndStatusBar.Create(kStatusBarClassName, "", GetSafeHwnd());
}

QToolBar* CMainFrame::CreateToolBar(unsigned barId, unsigned titleId, const std::vector<unsigned>& buttons)
{
    QToolBar* bar = addToolBar(QString::fromStdString(plat::LoadString(titleId)));
    // Qt tells toolbars apart by object name when it saves their state, so the name is built from
    // the bar's number, "ToolBar246" for the instrument bar, and not from its translated title.
    bar->setObjectName(QString::fromStdString(plat::Format("ToolBar%u", barId)));
    bar->setIconSize(QSize(32, 32));
    for (unsigned id : buttons) {
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        // A click goes through WM_COMMAND and WindowProc to OnCommand, the same method the menu
        // items call directly, so button and item cannot drift apart.
        QAction* button = bar->addAction(QIcon(ToolBarPicture(id)), QString(), this,
                                         [this, id] { SendMessage(plat::WM_COMMAND, id, 0); });
        m_barButtons[id] = button;
    }
    // Renews the tips of all buttons made so far, not just this bar's, since m_barButtons is
    // shared by the bars.
    RefreshToolTips();
    return bar;
}

// The DC source's tip depends on the model, so it is read from m_bPriborNew200 at each call;
// RefreshToolTips has to run again whenever that flag changes.
std::string CMainFrame::OnToolTipText(unsigned id) const
{
    if (id == 0)
        return {};
    std::string text = m_pApp->m_bPriborNew200 && id == ID_DC_SOURCE ? plat::LoadString(IDS_DC_SOURCE_15V)
                                                                      : AfterLineFeed(plat::LoadString(id));
    // The tip's buffer holds 80 characters with the terminator.
    QString tip = QString::fromStdString(text);
    // The cut is made on the QString, so it counts UTF-16 units and not bytes: a Cyrillic tip of
    // 100 letters keeps 79 of them, and no letter is split in its UTF-8 form.
    return tip.left(79).toStdString();
}

void CMainFrame::RefreshToolTips()
{
    for (auto& [id, button] : m_barButtons)
        button->setToolTip(QString::fromStdString(OnToolTipText(id)));
}

QAction* CMainFrame::MenuAction(unsigned id) const
{
    auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

QToolBar* CMainFrame::ControlBar(unsigned id) const
{
    // Takes the bars' own numbers, which for the standard and the instrument bar differ from the
    // menu commands that toggle them. An unknown number gives null.
    switch (id) {
    case ID_STANDARD_BAR: return static_cast<QToolBar*>(m_pStandardBar);
    case IDR_INSTRUMENT_BAR: return static_cast<QToolBar*>(m_pInstrumentBar);
    case ID_LINK_SWITCH_BAR: return m_pDlgOnOff;
    default: return nullptr;
    }
}

QAction* CMainFrame::BarButton(unsigned id) const
{
    auto found = m_barButtons.find(id);
    return found == m_barButtons.end() ? nullptr : found->second;
}

// Takes the frame down in order and does nothing when the platform window is already gone. It asks
// no questions: the close rule is checked earlier, in closeEvent.
void CMainFrame::DestroyWindow()
{
    if (!GetSafeHwnd())
        return;
    // Minimized is tested first, so a window that is both minimized and maximized is stored as 2;
    // a plain one is stored as 1.
    plat::WriteProfileInt("Window POS", "State window", isMinimized() ? 2 : isMaximized() ? 3 : 1);
    // The timers stop first, so no scan or ramp step starts on parts that the next lines take
    // away.
    for (unsigned id : {TIMER_SCAN, TIMER_DC_RAMP, TIMER_LF_RAMP, TIMER_STOPWATCH})
        KillTimer(id);
    m_nScanTimer = m_nDcRampTimer = m_nLfRampTimer = m_nStopwatchTimer = 0;
    // The device programs are told to close and then served while the control thread and the
    // instrument windows still exist.
    m_programs.BroadcastCloseToDevicePrograms();
    m_programs.ServeClosingDevicePrograms();
    m_pApp->EndControlThread();
    m_windows.DeleteInstrumentWindows();
    m_wndStatusBar.DestroyWindow();
    plat::Window::DestroyWindow();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A refused close leaves everything as it was: the calibrator port, the bar state and the
    // window are touched only after CanClose has agreed.
    if (!CanClose()) {
        event->ignore();
        return;
    }
    m_pCalibratorPort->Shutdown();
    // Has to come before DestroyWindow, while the bars still stand as the user left them.
    m_barState.SaveBarState(CMainFrame::kBarStateName);
    DestroyWindow();
    event->accept();
}

// Refuses while a ramp is running or a part of the instrument is on, and tells the user so. It
// shows a message box, so it is not a silent query.
plat::BOOL CMainFrame::CanClose()
{
    const bool anyOn =
        m_pSourceCommands->m_bDcRampRunning || m_pSourceCommands->m_bLfRampRunning || m_windows.IsAnyPartOn();
    if (!anyOn)
        return plat::TRUE;
    plat::AfxMessageBox(IDS_CLOSE_REFUSED, plat::MB_OK);
    return plat::FALSE;
}

// The order of the tests matters. UM_DCSOURCE_2 is first turned into UM_DCSOURCE, so both numbers
// reach the same window and the same handler. CMD_OPEN_WINDOW is then taken out before the handler
// map, so an instrument's handler does not see the request to toggle its window.
plat::LRESULT CMainFrame::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (message == plat::WM_TIMER)  // every scan and poll tick: no instrument handler takes it
        return plat::Window::WindowProc(message, wParam, lParam);
    if (message == g_uFindHostMessage)
        return OnFindHost(wParam, lParam);
    if (message == UM_DCSOURCE_2)
        message = UM_DCSOURCE;
    if (message == UM_DANGER_WINDOW)
        return m_windows.OnDangerWindow(wParam);
    if (wParam == CMD_OPEN_WINDOW)
        for (int i = 0; i < WND_COUNT; ++i)
            if (message == kInstrumentCommands[i].message) {
                m_windows.ToggleInstrumentWindow(i);
                return 0;
            }
    if (auto handler = m_handlers.find(message); handler != m_handlers.end()) {
        // The handler's result is dropped and the sender gets 0, so a handler cannot answer
        // through its return value.
        handler->second(wParam, lParam);
        // Asked with the folded message number and after the handler has run, so readings taken
        // before the change are not kept as if they belonged to the new state.
        if (CMeterCommands::ChangesWhatMetersMeasure(message, wParam))
            m_pMeterCommands->ForgetReadings();
        return 0;
    }
    switch (message) {
    // The mode tree takes the calibrator's answers.
    case UM_SERIAL_OPEN: return m_pCalibratorPort->OnSerialOpen(m_pLeftView ? m_pLeftView->GetSafeHwnd() : 0);
    case UM_SERIAL_CLOSE: return m_pCalibratorPort->OnSerialClose();
    // lParam is a pointer and means something only inside this process, so this message must stay
    // out of the list that Create accepts from other programs.
    case UM_SERIAL_WRITE: return m_pCalibratorPort->OnSerialWrite(reinterpret_cast<const char*>(lParam));
    case plat::WM_CLOSE:
        // Goes through Qt's close and so through closeEvent, which means that a close sent by
        // another program meets the same refusal while a part is on.
        close();
        return 0;
    case WM_KEYDOWN:
        OnInstrumentWindowKey(wParam);
        return 0;
    case plat::WM_COMMAND:
        OnCommand(unsigned(wParam & 0xFFFF));
        return 0;
    case kLinkAlarmMessage:
        return m_link.OnInstrumentAlarm(wParam, lParam);
    case UM_RUN_MEASURE: return m_pLauncher->OnRunMeasurement(wParam);
    case UM_RUN_TEST: return m_pLauncher->OnRunTest(wParam);
    case UM_RUN_CALIBR: return m_pLauncher->OnRunCalibration(wParam);
    case UM_RUN_PROGRAM: return m_pLauncher->OnRunDeviceProgram(wParam);
    case UM_REMOTE_MODE:
        // Other codes leave the mode as it is. While it is on, OnTimer skips the scan, the ramps
        // and the stop-watch.
        if (wParam == CMD_ON || wParam == CMD_OFF)
            m_bRemoteMode = wParam == CMD_ON;
        return 0;
    default:
        return plat::Window::WindowProc(message, wParam, lParam);
    }
}

void CMainFrame::OnInstrumentWindowKey(plat::WPARAM virtualKey)
{
    // Letters and digits are their own virtual-key codes; the windows pass no others.
    const auto key = static_cast<int>(virtualKey);
    if (!((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)))
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier | Qt::ShiftModifier);
    // sendEvent delivers the key before it returns and does not take the event over, so the event
    // may live on the stack.
    QApplication::sendEvent(this, &press);
}

// Runs after a toggle, through the hook given to m_windows, and whenever a menu is about to open.
// Actions that were never made are passed over.
void CMainFrame::UpdateInstrumentMenu()
{
    for (int i = 0; i < WND_COUNT; ++i)
        if (QAction* item = MenuAction(kInstrumentCommands[i].command))
            item->setChecked(m_windows.IsInstrumentWindowOpen(i));
    // The DC source and the LF generator share the LF generator's hardware.
    const std::pair<int, int> exclusive[] = {{WND_DCGEN, WND_NGEN}, {WND_NGEN, WND_DCGEN}};
    for (auto [own, other] : exclusive) {
        unsigned command = kInstrumentCommands[own].command;
        bool enabled = !m_windows.IsInstrumentWindowOpen(other);
        for (QAction* action : {MenuAction(command), BarButton(command)})
            if (action)
                action->setEnabled(enabled);
    }
    if (QAction* link = MenuAction(ID_TOGGLE_LINK))
        link->setChecked(m_bLinkOn == 1);
}

// Tries the instrument windows first, then the launcher's viewers, then the frame's own commands.
// True means that the number was taken; WindowProc ignores the answer.
bool CMainFrame::OnCommand(unsigned id)
{
    for (int i = 0; i < WND_COUNT; ++i)
        if (id == kInstrumentCommands[i].command) {
            m_windows.ToggleInstrumentWindow(i);
            return true;
        }
    if (m_pLauncher->OnViewerCommand(id))
        return true;
    switch (id) {
    case ID_LOAD_COEFFICIENTS:
        m_pApp->CoefficientFiles().OnLoadCoefficients();
        return true;
    case ID_FACTORY_COEFFICIENTS:
        CDlgReadFlash::OnLoadFactoryCoefficients(FactoryCoefficientsServices());
        return true;
    case ID_PARAMETERS:
        CDlgSetupDebug::OnParameters(ParametersServices());
        return true;
    case ID_APP_ABOUT:
        m_pApp->OnAppAbout();
        return true;
    case ID_APP_EXIT:
        close();  // as the close box: the same warning while a part is on
        return true;
    case ID_DRIVER_HELP:
        m_pHelpView->ShowHelpPage("driver.html");
        return true;
    case ID_CALCULATOR:
        OnCalculator();
        return true;
    case ID_TOGGLE_LINK:
        m_link.OnToggleLink();
        return true;
    case ID_LINK_SWITCH_BAR:
        ToggleBar(m_pDlgOnOff, id);
        return true;
    case ID_INSTRUMENT_BAR:
        ToggleBar(m_pInstrumentBar, id);
        return true;
    case ID_VIEW_TOOLBAR:
        ToggleBar(m_pStandardBar, id);
        return true;
    case ID_RESET_POSITIONS:
        for (int i = 0; i < 8; ++i)
            DeleteKey(kWindowKeyRoot, m_pApp->m_pSetup->m_szWndKey[i].Text().c_str());
        DeleteKey(kWindowKeyRoot, m_pApp->m_pSetup->m_szWndKey[9].Text().c_str());
        return true;
    default:
        return false;
    }
}

// isHidden tells whether the bar itself was hidden. isVisible would also be false while the frame
// is not shown, and the toggle would then go the wrong way.
void CMainFrame::ToggleBar(QWidget* bar, unsigned id)
{
    if (!bar)
        return;
    bool shown = !bar->isHidden();
    if (QAction* item = MenuAction(id))
        item->setChecked(!shown);
    bar->setVisible(!shown);
}

void CMainFrame::SetInstrumentHandler(plat::UINT message, InstrumentHandler handler)
{
    m_handlers[message] = std::move(handler);
}

// Steps one job per tick, chosen by the timer's number. The link switch and the status pane are
// brought up to date even in remote mode, when the job itself is skipped.
void CMainFrame::OnTimer(plat::UINT_PTR id)
{
    // A step may let further timer messages in before it is done; m_bInTimer makes such a nested
    // tick skip its job instead of starting a second one on the same link.
    if (!m_bRemoteMode && !m_bInTimer) {
        m_bInTimer = 1;
        if (id == TIMER_SCAN) {
            m_scan.ScanStep();
        } else if (id == TIMER_DC_RAMP) {
            m_pSourceCommands->StepDcRamp();
            // A ramp step moves the source's level, so readings taken at the old level no longer
            // apply.
            m_pMeterCommands->ForgetReadings();
        } else if (id == TIMER_LF_RAMP) {
            m_pSourceCommands->StepLfRamp();
            m_pMeterCommands->ForgetReadings();
        } else if (id == TIMER_STOPWATCH) {
            m_pContactCommands->PollStopwatch();
        }
        m_bInTimer = 0;
    }
    // Catches any change of m_bLinkOn, whoever made it, at the next tick of any timer.
    if (m_pDlgOnOff && m_pDlgOnOff->m_nState != m_bLinkOn)
        m_pDlgOnOff->UpdateFromFrame();
    // The pane animates at the scan's pace: the stop-watch's and the ramps' fast timers would
    // redraw it on every tick.
    if (id == TIMER_SCAN)
        UpdateStatusPane();
}

CPluginLauncherServices CMainFrame::PluginServices()
{
    return {*m_pApp, *this, *this, this, m_windows, m_programs, m_pApp->CoefficientFiles()};
}

CParametersServices CMainFrame::ParametersServices()
{
    return {*m_pApp, *this, *this, m_programs, [this] { AdaptToModel(); }, [this] { ShowLinkState(); }, this};
}

void CMainFrame::ShowLinkState()
{
    if (m_pDlgOnOff)
        m_pDlgOnOff->UpdateFromFrame();
}

// The model's frequency limits, and the menu and the mode tree following the DC source's model.
void CMainFrame::AdaptToModel()
{
    CRecordSettings::ApplyModelFrequencyLimits(*m_pApp->m_pSetup);
    AdaptToDcSourceModel(m_pApp->m_pSetup->m_dLGenUMax);
}

CFactoryCoefficientsServices CMainFrame::FactoryCoefficientsServices()
{
    return {*this, m_link.m_passport, m_pApp->CoefficientFiles(), this};
}

// The tick figures are cleared before the link changes and the averaging buffers after it, so
// neither mixes values from before and after the switch.
void CMainFrame::ApplyLinkSettings(int linkOn, const std::string& portName, uint32_t deviceIndex)
{
    m_scan.ResetTickFigures();
    m_link.ApplyLinkSettings(linkOn, portName, deviceIndex);
    ResetAveragingBuffers(0);
}

// The pane changes on every scan tick by its dots alone: the status is composed again only when
// what it shows has changed.
void CMainFrame::UpdateStatusPane()
{
    const int key = m_scan.PaneStatusKey();
    // A negative key forces a new status each time; otherwise an unchanged key skips the work.
    // Keys 5, 5, 6 compose it for the first 5 and for the 6.
    if (key < 0 || key != m_nPaneStatusKey) {
        m_nPaneStatusKey = key;
        if (QAction* factory = MenuAction(ID_FACTORY_COEFFICIENTS))
            factory->setEnabled(m_bLinkOn == 1);
        std::string status = m_scan.PaneStatus();
        // A new key can still give the same words, and then neither the published text nor the
        // stored one is touched.
        if (status != m_strStatusPane) {
            // Other programs read the status without its activity dots, so that the published
            // text changes only when the status does.
            if (m_wndStatusBar.GetSafeHwnd())
                m_wndStatusBar.SetWindowText(status);
            m_qPaneStatus = QString::fromStdString(status);
            m_strStatusPane = std::move(status);
        }
    }
    const int dots = m_scan.PaneDots();
    if (m_bTitleDirty) {
        // With the link off the number is put back to -999 before the title is composed, so the
        // title does not keep the number of an instrument that is no longer connected.
        if (!m_bLinkOn)
            m_nInstrumentNumber = -999;
        UpdateTitle();
    }
    m_scan.CountPaneTick();
    if (m_pStatusPane)
        m_pStatusPane->SetStatus(m_qPaneStatus, dots);
}

// The document composes the title from the link and the coefficient file; the frame shows it
// before its own name.
void CMainFrame::UpdateTitle()
{
    CTitleParts parts;
    parts.m_nInstance = m_pApp->m_nInstance;
    parts.m_nComPort = m_nComPort;
    parts.m_nInstrumentNumber = m_nInstrumentNumber;
    parts.m_bNewHF25 = m_pApp->m_pSetup->m_bNewHF25;
    parts.m_strCfgFileName = m_pApp->m_pVirtualPribor->m_szCfgFileName.Text();
    // The flag travels through an int and is stored back after the call. If it is still set then,
    // the next scan tick composes the title again.
    int dirty = m_bTitleDirty;
    m_document.SetTitle(parts, GetSafeHwnd() != 0, dirty);
    m_bTitleDirty = static_cast<unsigned char>(dirty);
    setWindowTitle(QString::fromStdString(m_document.GetTitle() + " - " + m_strFrameTitle));
}

std::string CMainFrame::GetMessageString(unsigned id) const
{
    if (m_pApp->m_bPriborNew200 && id == ID_DC_SOURCE)
        return plat::LoadString(IDS_DC_SOURCE_15V);
    return plat::LoadString(id);
}

// The mode tree's calibration items follow the model with the tree itself.
int CMainFrame::AdaptToDcSourceModel(double lfGenUMax)
{
    // The LF generator's top voltage decides the model: 9.9 counts as low voltage and gives the DC
    // source a maximum of 15, while 10 gives 250.
    int lowVoltage = lfGenUMax < 10 ? 1 : 0;
    m_pApp->m_pVirtualPribor->m_OperTok.m_nAux5 = lowVoltage;
    std::string title = AfterLineFeed(plat::LoadString(lowVoltage ? IDS_DC_SOURCE_15V : ID_DC_SOURCE));
    if (QAction* item = MenuAction(ID_DC_SOURCE))
        item->setText(QString::fromStdString(title));
    m_pApp->m_pSetup->m_dOperTokUMax = lowVoltage ? 15.0 : 250.0;
    m_pApp->m_bPriborNew200 = lowVoltage;
    // Must follow the change of m_bPriborNew200, which OnToolTipText reads to choose the DC
    // source's tip.
    RefreshToolTips();
    if (m_pLeftView)
        m_pLeftView->AdaptToDcSourceModel(lfGenUMax, m_pApp->m_pSetup->m_bNewHF25 != 0);
    return 0;
}

void CMainFrame::ResetAveragingBuffers(int code)
{
    m_pMeterCommands->ResetAveragingBuffers(code);
}

// Answers other programs that look for the host. Any code but CMD_GET_INSTANCE gets the message's
// own number back, by which the sender can tell the host from a window that does not know the
// message.
plat::LRESULT CMainFrame::OnFindHost(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (wParam == CMD_GET_INSTANCE)
        return m_pApp->m_nInstance;
    if (wParam == CMD_INSTRUMENT_OPENED)
        m_programs.OnProgramAnnounced();
    return g_uFindHostMessage;
}
