// The check program's main window and its side of the exchange with the host.
#include "CheckFrame.h"

#include "CheckApp.h"
#include "CheckDoc.h"
#include "ZemilMessages.h"
#include "host/include/HostInterface.h"
#include "platform/mainwnd.h"
#include "platform/menubar.h"
#include "platform/resources.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>


namespace {

// Builds the main window and turns what reaches it into commands. Menu, tool bar and WM_COMMAND
// all meet in OnCommand, which offers the id to the document first. WindowProc answers the
// searches and notifications sent by other programs, and closing by the user, by a command or by
// the host ends in closeEvent, which stops the message loop. The window is a Qt widget and a
// platform window at once, so title and closing are handled on both sides.
constexpr char kFrameClassName[] = "ZemilCheckFrame";

}  // namespace

CCheckFrame::CCheckFrame(CCheckApp& app) : m_app(app) {}

CCheckFrame::~CCheckFrame()
{
    // The program's main window is reset only if it is still this one, so no handle of a destroyed
    // window stays behind.
    if (plat::AfxGetMainWnd() == GetSafeHwnd())
        plat::AfxSetMainWnd(0);
}

bool CCheckFrame::Create()
{
    const std::string title = m_app.Document() ? m_app.Document()->GetTitle() : std::string();
    setWindowTitle(QString::fromStdString(title));
    resize(800, 600);
    // The platform window is made first; if that fails, nothing is attached and the host hears
    // nothing.
    if (!plat::Window::Create(kFrameClassName, title))
        return false;
    AttachWidget(this);
    plat::AfxSetMainWnd(GetSafeHwnd());
    OnCreateClient();
    CreateMenu();
    CreateToolBar();
    // The report comes last because it is sent, not posted: the host may notify this window before
    // the call returns, and by then panes and menu must exist.
    plat::SendMessage(m_app.m_hHostWnd, m_app.FindHostMessage(), CMD_INSTRUMENT_OPENED, 0);
    return true;
}

// One row, two columns: the check tree and the HTML pane.
void CCheckFrame::OnCreateClient()
{
    m_wndSplitter = new QSplitter(Qt::Horizontal, this);
    // Neither pane can be dragged down to nothing.
    m_wndSplitter->setChildrenCollapsible(false);
    for (int pane = 0; pane < 2; ++pane) {
        auto* view = new QFrame(m_wndSplitter);
        view->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        view->setAutoFillBackground(true);
        view->setBackgroundRole(QPalette::Base);
        m_wndSplitter->addWidget(view);
    }
    m_wndSplitter->setStretchFactor(0, 1);
    m_wndSplitter->setStretchFactor(1, 2);
    setCentralWidget(m_wndSplitter);
    // The starting widths follow the stretch factors: at a width of 800 they are 266 and 533.
    m_wndSplitter->setSizes({width() / 3, width() * 2 / 3});
}

void CCheckFrame::CreateMenu()
{
    // Without the menu resource the window still opens, with no menu actions recorded.
    std::optional<std::vector<plat::MenuItem>> items = plat::LoadMenu(IDR_MAINFRAME);
    if (!items)
        return;
    // The first function runs a chosen command; the second notes each action under its id for
    // MenuAction.
    plat::FillMenuBar(menuBar(), *items, [this](unsigned id) { OnCommand(id); },
                      [this](unsigned id, QAction* action) { m_actions[id] = action; });
}

// Tool bar 127: New, Open and Save.
void CCheckFrame::CreateToolBar()
{
    struct Button {
        unsigned id;
        QStyle::StandardPixmap icon;
        const char* hint;
    };
    static const Button buttons[] = {{CCheckDoc::ID_FILE_NEW, QStyle::SP_FileIcon, "Новый протокол"},
                                     {CCheckDoc::ID_FILE_OPEN, QStyle::SP_DialogOpenButton, "Открыть файл"},
                                     {CCheckDoc::ID_FILE_SAVE, QStyle::SP_DialogSaveButton, "Сохранить файл"}};
    QToolBar* bar = addToolBar(QString());
    bar->setMovable(false);
    for (const Button& button : buttons) {
        QAction* action = bar->addAction(style()->standardIcon(button.icon), QString::fromUtf8(button.hint));
        // The id is copied into the handler, which runs long after this loop has ended.
        const unsigned id = button.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
}

QAction* CCheckFrame::MenuAction(unsigned id) const
{
    auto found = m_actions.find(id);
    // An id that is not in the menu gives null, so callers have to check.
    return found == m_actions.end() ? nullptr : found->second;
}

void CCheckFrame::SetFrameTitle(const std::string& title)
{
    setWindowTitle(QString::fromStdString(title));
    // The platform title is what other programs can read; before Create there is no such window
    // and only the Qt title is set.
    if (GetSafeHwnd())
        SetWindowText(title);
}

void CCheckFrame::OnCommand(unsigned id)
{
    // A command the document handles goes no further, so it could also take over About or Exit.
    if (m_app.Document() && m_app.Document()->OnCommand(id))
        return;
    if (id == ID_APP_ABOUT)
        m_app.OnAppAbout();
    else if (id == ID_APP_EXIT)
        close();
}

plat::LRESULT CCheckFrame::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    // Registered numbers are known only at run time, so they are compared one by one, not in a
    // switch. Returning the message's own number is the sign by which a searching program knows
    // this window.
    if (message == m_app.FindOwnMessage())
        return m_app.FindOwnMessage();
    if (message == m_app.FindChildMessage())
        return OnHostNotification(wParam, lParam);
    if (message == plat::WM_CLOSE) {
        // The message is passed to Qt's close, so closeEvent does the cleaning up in one place.
        close();
        return 0;
    }
    if (message == plat::WM_COMMAND) {
        // The command id is in the low 16 bits: 0x0001E101 gives 57601.
        OnCommand(unsigned(wParam & 0xFFFF));
        return 0;
    }
    return plat::Window::WindowProc(message, wParam, lParam);
}

plat::LRESULT CCheckFrame::OnHostNotification(plat::WPARAM code, plat::LPARAM)
{
    switch (code) {
    case CMD_PING:
        return CMD_PING;
    case CMD_CLOSE_PROGRAM:
        // Posted, so the host's call returns before the window is closed.
        PostMessage(plat::WM_CLOSE);
        return 0;
    case CMD_OVERLOAD:
        // The title goes back to the single space InitInstance gave it.
        if (m_app.Document())
            m_app.Document()->SetTitle(" ");
        return 0;
    default:
        return 0;
    }
}

void CCheckFrame::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // The platform window is destroyed before the quit message is posted, which ends the loop in
    // Run.
    DestroyWindow();
    plat::PostQuitMessage(0);
}
