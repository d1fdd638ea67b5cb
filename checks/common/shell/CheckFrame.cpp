// The check program's main window and its side of the exchange with the host.
#include "CheckFrame.h"

#include "CheckAppBase.h"
#include "CheckPage.h"
#include "CheckDoc.h"
#include "CheckView.h"
#include "LeftView.h"
#include "ZemilMessages.h"
#include "host/include/HostInterface.h"
#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/mainwnd.h"
#include "platform/menubar.h"
#include "platform/profile.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSplitter>
#include <QTimer>

namespace {

// Joins the user's side of the main window with the host's messages. Menu commands enter through
// OnCommand, and host messages through WindowProc, which sorts them into instrument traffic,
// notices and closing. Every close passes OnClose, where m_bHostCloses and m_bHostEnded decide
// which objections still count. A check runs in a modal sheet with its own loop, so stopping it,
// showing a box or closing for the host is posted or put on a timer, not done inside the host's
// call.
constexpr char kFrameClassName[] = "ZemilCheckFrame";
constexpr unsigned IDS_CLOSE_INSTRUMENTS_FIRST = 32821;
constexpr int kSheetEndMs = 50;  // how often a close for the host looks whether the sheet has ended
constexpr char kInstrumentLost[] = "Связь с прибором потеряна. Проверка остановлена.";
constexpr char kHostLost[] = "Основная программа не отвечает. Проверка остановлена.";
constexpr char kHostEnded[] = "Основная программа завершена. \nРабота специальной программы не возможна !!!";
constexpr int64_t kHostWatchMs = 1000;  // how often the program looks whether its host still runs

}  // namespace

CCheckFrame::CCheckFrame(CCheckAppBase& app)
    : m_app(app),
      m_relay(app.Profile(), app.m_pVirtualPribor),
      m_report(app, *this),
      m_instruments(*this, app, [this] { ForwardToHost(m_app.FindHostMessage(), CMD_INSTRUMENT_OPENED, 0); })
{
    m_instruments.SetAnnounceFirst(app.Profile().m_bAnnounceFirst);
}

CCheckFrame::~CCheckFrame()
{
    // Cleared only while it still names this window, so a main window set later by someone else is
    // kept.
    if (plat::AfxGetMainWnd() == GetSafeHwnd())
        plat::AfxSetMainWnd(0);
}

bool CCheckFrame::Create()
{
    const std::string title = m_app.Document() ? m_app.Document()->GetTitle() : std::string();
    setWindowTitle(QString::fromStdString(title));
    resize(800, 600);
    // The steps below need the window's handle, so a failure ends here, before any pane or bar is
    // made.
    if (!plat::Window::Create(kFrameClassName, title))
        return false;
    // A second copy looks for this one, and the host tells its news.
    plat::AcceptFromOtherProcesses(GetSafeHwnd(), {m_app.FindOwnMessage(), m_app.FindChildMessage()});
    AttachWidget(this);
    plat::AfxSetMainWnd(GetSafeHwnd());
    OnCreateClient();
    CreateMenu();
    InstallHelpKey();
    CreateBars();
    setAcceptDrops(m_app.Profile().m_bAcceptsDroppedFiles);
    // Sent once the panes, menu and bars exist, so the window is complete if the host answers with
    // messages of its own.
    ForwardToHost(m_app.FindHostMessage(), CMD_INSTRUMENT_OPENED, 0);
    UpdateBars();
    return true;
}

// One row, two columns: the check tree and the HTML pane, half the width each.
void CCheckFrame::OnCreateClient()
{
    m_wndSplitter = new QSplitter(Qt::Horizontal, this);
    m_wndSplitter->setChildrenCollapsible(false);
    m_pLeftView = new CLeftView(m_app.Profile(), m_wndSplitter);
    m_wndSplitter->addWidget(m_pLeftView);
    m_pView = m_app.CreateView(*this, m_wndSplitter);
    m_wndSplitter->addWidget(m_pView);
    setCentralWidget(m_wndSplitter);
    // The width comes from the resize in Create: 800 gives 400 for each pane.
    m_wndSplitter->setSizes({width() / 2, width() / 2});
    // The tree has the pane's handle before either initial update runs, so it can already reach
    // the pane during them.
    m_pLeftView->SetHtmlPane(m_pView->GetSafeHwnd());
    m_pLeftView->OnInitialUpdate();
    m_pView->OnInitialUpdate();
}

void CCheckFrame::ShowCheckPageAgain()
{
    // A send, not a post: the page has handled the command when this returns.
    if (m_pView)
        plat::SendMessage(m_pView->GetSafeHwnd(), plat::WM_COMMAND, CCheckView::ID_SHOW_CHECK_PAGE, 1000);
}

void CCheckFrame::SetTreeBackground(unsigned bitmapId)
{
    if (m_pLeftView)
        m_pLeftView->SetBackgroundBitmap(bitmapId);
}

void CCheckFrame::RemoveTreeBackground()
{
    if (m_pLeftView)
        m_pLeftView->DeleteBackground();
}

void CCheckFrame::CreateMenu()
{
    std::optional<std::vector<plat::MenuItem>> items = plat::LoadMenu(IDR_MAINFRAME);
    // Without a menu resource the window simply goes on without one.
    if (!items)
        return;
    // The second callback records each action by its id, which is where MenuAction finds it.
    plat::FillMenuBar(menuBar(), *items, [this](unsigned id) { OnCommand(id); },
                      [this](unsigned id, QAction* action) { m_actions[id] = action; });
}

QAction* CCheckFrame::MenuAction(unsigned id) const
{
    auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

void CCheckFrame::SetFrameTitle(const std::string& title)
{
    setWindowTitle(QString::fromStdString(title));
    // Qt's caption and the platform window's text are set separately; the second needs a handle,
    // which is missing before Create.
    if (GetSafeHwnd())
        SetWindowText(title);
}

plat::LRESULT CCheckFrame::ForwardToHost(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    return m_relay.ForwardToHost(m_app.m_hHostWnd, message, wParam, lParam);
}

// A disabled command does nothing, as its button cannot be pressed.
void CCheckFrame::OnCommand(unsigned id)
{
    if (const CInstrumentInfo* instrument = InstrumentOfCommand(id)) {
        // The bars are updated even when the command was disabled, so a button that changed by the
        // click shows the true state again.
        if (IsCommandEnabled(id))
            m_instruments.Toggle(instrument->kind);
        UpdateBars();
        return;
    }
    // The document is asked first, then the view, and the frame's own commands come last; the
    // first to accept an id ends the search.
    if (m_app.Document() && m_app.Document()->OnCommand(id))
        return;
    if (m_pView && m_pView->OnCommand(id, 0))
        return;
    const CCheckProfile& profile = m_app.Profile();
    // A profile may leave a report command at 0; the test for a nonzero id keeps command 0 from
    // matching it.
    if (id && id == profile.m_nReportHtmlCommand)
        m_report.SaveReportHtml();
    else if (id && id == profile.m_nReportWordCommand)
        m_report.ExportReportToWord();
    else if (id == ID_FILE_SEND_MAIL)
        OnFileSendMail();
    else if (id == ID_HELP_FINDER || id == ID_HELP || id == ID_DEFAULT_HELP)
        OnHelpFinder();
    else if (id == ID_APP_ABOUT)
        m_app.OnAppAbout();
    else if (id == ID_APP_EXIT)
        close();
}

plat::LRESULT CCheckFrame::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    // These message numbers are known only at run time, so they are compared one by one and not in
    // a switch. Replying with the number itself lets the sender recognise this program's window.
    if (message == m_app.FindOwnMessage())
        return m_app.FindOwnMessage();
    if (message == m_app.FindChildMessage())
        return OnHostNotify(wParam, lParam);
    if (const CInstrumentInfo* instrument = InstrumentOfMessage(message))
        return OnForward(*instrument, wParam, lParam);
    if (message == plat::WM_CLOSE) {
        // Leads through Qt's close to closeEvent and OnClose, so a posted close passes the same
        // questions as the user's.
        close();
        return 0;
    }
    if (message == plat::WM_COMMAND) {
        // The command id is in the low 16 bits: 0x1E100 gives 0xE100, which is 57600, the New
        // command.
        OnCommand(unsigned(wParam & 0xFFFF));
        return 0;
    }
    return plat::Window::WindowProc(message, wParam, lParam);
}

plat::LRESULT CCheckFrame::OnForward(const CInstrumentInfo& info, plat::WPARAM code, plat::LPARAM value)
{
    // Opening a window is done here in the program; every other code goes on to the host through
    // the relay.
    if (code == CMD_OPEN_WINDOW) {
        m_instruments.Toggle(info.kind);
        UpdateBars();
        return 0;
    }
    const plat::LRESULT result = m_relay.Relay(m_app.m_hHostWnd, info, code, value);
    UpdateBars();
    // The zero timer lets this message return first; stopping the check and showing the box then
    // run from the event loop.
    if (m_relay.IsHostGone())
        QTimer::singleShot(0, this, [this] { AbandonRunningCheck(kHostLost); });
    return result;
}

// The close request is posted: the refusal's box must not run inside the host's send.
plat::LRESULT CCheckFrame::OnHostNotify(plat::WPARAM code, plat::LPARAM lParam)
{
    switch (code) {
    case CMD_PING:
        return CMD_PING;
    case CMD_CLOSE_PROGRAM:
        // Set before the close is posted, so OnClose knows that the host asked for it.
        m_bHostCloses = true;
        PostMessage(plat::WM_CLOSE);
        break;
    case CMD_OVERLOAD:
        if (m_app.Document())
            m_app.Document()->SetTitle(" ");
        break;
    case CMD_SETUP_CHANGED:
        // An lParam of 0 means the link is off. The flag is set before OnSetupChanged because the
        // title composed there reads it.
        m_app.m_bLinkOff = lParam == 0;
        OnSetupChanged();
        if (lParam == 0)
            QTimer::singleShot(0, this, [this] { AbandonRunningCheck(kInstrumentLost); });
        break;
    default:
        break;
    }
    // The reply for every code except the ping, unknown codes included.
    return m_app.FindChildMessage();
}

// A running check whose instrument or host has gone stops as its Stop stops it, and its sheet
// is cancelled, so that the protocol keeps what it had before it; the box says why.
void CCheckFrame::AbandonRunningCheck(const char* reason)
{
    // With no page running, nothing is cancelled and no box appears, so a sheet that is open but
    // idle stays with the user.
    if (!StopRunningPages())
        return;
    CancelOpenSheet();
    plat::AfxMessageBox(QString::fromUtf8(reason), plat::MB_OK);
}

// The host never sends CMD_OVERLOAD, so the title is recomposed here too.
void CCheckFrame::OnSetupChanged()
{
    // The relay and the instruments take over the new state first; the title and bars are then
    // drawn from it.
    m_relay.OnSetupChanged();
    m_instruments.CopyHostState();
    if (m_app.Document()) {
        m_app.Document()->SetTitle(" ");
        SetFrameTitle(m_app.Document()->GetTitle());
    }
    UpdateBars();
}

bool CCheckFrame::OnClose()
{
    // The host serves the switching off until the program has closed.
    if (m_bHostCloses)
        StopRunningPages();
    // True when a sheet was open. The close is refused for now and posted again after 50 ms, as
    // often as a sheet is still found; m_bHostCloses stays set meanwhile.
    if (m_bHostCloses && CancelOpenSheet()) {
        // The sheet's loop ends first: the close comes again after it.
        QTimer::singleShot(kSheetEndMs, this, [this] { PostMessage(plat::WM_CLOSE); });
        return false;
    }
    // The host's close passes over the stopwatch but not over a working instrument. A refusal
    // clears the flag, so the next close counts as the user's unless the host asks again.
    if ((!m_bHostCloses && IsStopwatchBlockingClose()) || m_instruments.IsAnyWorking()) {
        m_bHostCloses = false;
        plat::AfxMessageBox(plat::LoadString(IDS_CLOSE_INSTRUMENTS_FIRST), plat::MB_OK);
        return false;
    }
    // The question is asked even when the host has ended, so changes can still be saved, but then
    // Cancel no longer keeps the program open.
    if (!m_app.SaveModified() && !m_bHostEnded) {
        m_bHostCloses = false;
        return false;
    }
    // Stopped only after the last possible refusal, so a program that stays open goes on watching
    // its host.
    if (m_pHostWatch)
        m_pHostWatch->stop();
    m_instruments.CloseAllInstruments();
    if (!m_bHostEnded)
        SaveBarState(m_app.ProfileName());
    return true;
}

std::vector<plat::CPropertySheet*> CCheckFrame::OpenSheets()
{
    std::vector<plat::CPropertySheet*> sheets;
    // Walks all widgets of the program and keeps only modal property sheets, which are the ones
    // running a loop. The list is complete before a caller starts ending them.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* sheet = dynamic_cast<plat::CPropertySheet*>(widget); sheet && sheet->IsModal())
            sheets.push_back(sheet);
    return sheets;
}

bool CCheckFrame::StopRunningPages()
{
    bool stopped = false;
    for (plat::CPropertySheet* sheet : OpenSheets())
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CCheckPage*>(sheet->GetPage(i)); page && page->IsRunning()) {
                page->OnStartStop();
                stopped = true;
            }
    return stopped;
}

void CCheckFrame::WatchHost()
{
    // The frame is the timer's parent, so Qt deletes the timer with it.
    m_pHostWatch = new QTimer(this);
    QObject::connect(m_pHostWatch, &QTimer::timeout, this, [this] {
        // Once the host has asked for the close, its window may vanish normally and that is not
        // reported.
        if (m_bHostCloses || plat::IsWindow(m_app.m_hHostWnd))
            return;
        // Stopped before the boxes open: their loops still deliver timer events, and the next tick
        // would report the same loss again.
        m_pHostWatch->stop();
        OnHostEnded();
    });
    m_pHostWatch->start(int(plat::ScaledPeriod(kHostWatchMs)));
}

// Nothing reaches a host that has ended, and the program would stay tied to it: a running check
// ends, the box says so and the program closes.
void CCheckFrame::OnHostEnded()
{
    AbandonRunningCheck(kHostLost);
    plat::AfxMessageBox(QString::fromUtf8(kHostEnded), plat::MB_OK);
    m_bHostCloses = true;
    m_bHostEnded = true;
    // OnClose refuses while an instrument is working, so the instruments are closed before the
    // close is posted. m_bHostEnded is already set, so the save question cannot stop it either.
    m_instruments.CloseAllInstruments();
    PostMessage(plat::WM_CLOSE);
}

bool CCheckFrame::CancelOpenSheet()
{
    const std::vector<plat::CPropertySheet*> sheets = OpenSheets();
    for (plat::CPropertySheet* sheet : sheets)
        sheet->EndDialog(plat::IDCANCEL);
    // Tells OnClose whether it must wait for a sheet's loop to finish.
    return !sheets.empty();
}

void CCheckFrame::SaveShowState()
{
    // Minimized is tested first because a Qt window can be minimized and maximized at once; such a
    // window is recorded as minimized.
    const int show = isMinimized() ? plat::SW_SHOWMINIMIZED : isMaximized() ? plat::SW_SHOWMAXIMIZED : plat::SW_SHOWNORMAL;
    plat::WriteProfileInt("Window POS", "State window", show);
}

void CCheckFrame::closeEvent(QCloseEvent* event)
{
    if (!OnClose()) {
        // An ignored event keeps the window open; a host close waiting for a sheet returns later
        // by its own timer.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // The show state is read while the window still exists, and like the bar state it is not saved
    // when the host has ended.
    if (!m_bHostEnded)
        SaveShowState();
    DestroyWindow();
    // Posted last, so the message loop ends only after the window has been taken down.
    plat::PostQuitMessage(0);
}
