// The check program's start-up against the host and its exit.
#include "CheckApp.h"

#include "AboutDlg.h"
#include "CheckDoc.h"
#include "CheckFrame.h"
#include "CheckView.h"
#include "WindowSearch.h"
#include "host/include/HostInterface.h"
#include "platform/plugin.h"
#include "platform/profile.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

namespace {

// Takes the program from start to exit: it turns away a second copy or another device program,
// gets the host running, opens the shared records, and then creates the document, the main window
// and the first protocol. InitInstance runs these steps in order and returns FALSE at the first
// that fails, so the main window may not exist; the methods that forward to it test the pointer
// for that reason.
constexpr char kRegistryKey[] = "Talvirex\\Zemil KLD\\ZIDU";
constexpr int kRecentFiles = 4;
constexpr plat::UINT kFindOwnTimeoutMs = 200;
constexpr char kHostStartFailed[] =
    "Ошибка запуска основной программы. \nРабота специальной программы не возможна !!!";
constexpr char kHostNotStarted[] =
    "за 30 секунд основная программа не запустилась. \nРабота специальной программы не возможна";
constexpr char kHostNotRunning[] =
    "Основная программа не запущена. \nРабота специальной программы не возможна !!!";
constexpr char kOtherProgramRunning[] = "У Вас запущена уже одна специальная программа!!!";

}  // namespace

CCheckApp::CCheckApp(const CCheckProfile& profile)
    : CCheckAppBase(profile),
      m_uFindOwn(plat::RegisterWindowMessage(profile.FindMessageName())),
      m_uFindChild(plat::RegisterWindowMessage(HOLLCARN_FIND_CHILD_MESSAGE))
{
}

// Defined here, where CCheckDoc and CCheckFrame are complete types, because the unique_ptr members
// need that to delete them; the header only declares the two classes.
CCheckApp::~CCheckApp() = default;

plat::BOOL CCheckApp::InitInstance()
{
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(ProfileName()));
    // A second copy ends without a message. The running one is brought forward if it answers the
    // search, which uses a timeout of 200 ms; if none answers, this start still stops.
    if (IsAnotherCopyRunning()) {
        if (plat::HWND running = halvorsk::FindAnsweringWindow(m_uFindOwn, plat::SMTO_ABORTIFHUNG | plat::SMTO_BLOCK,
                                                               kFindOwnTimeoutMs))
            halvorsk::ActivateRunningCopy(running);
        return plat::FALSE;
    }
    if (RefusedBesideOtherProgram())
        return plat::FALSE;
    if (!FindOrStartHost())
        return plat::FALSE;
    // The bar state, the show command and the recent files are looked up further down, so the key
    // and the profile name have to be set first.
    UseProfileKey();
    AskInstance();
    if (!OpenRecords()) {
        plat::AfxMessageBox(kHostNotRunning, plat::MB_OK);
        return plat::FALSE;
    }
    m_pDocument = CreateDocument();
    m_pDocument->SetTitle(" ");
    m_pMainWnd = std::make_unique<CCheckFrame>(*this);
    if (!m_pMainWnd->Create())
        return plat::FALSE;
    m_pMainWnd->WatchHost();
    if (m_pMainWnd->IsBarStateValid(ProfileName()))
        m_pMainWnd->LoadBarState(ProfileName());
    ShowMainWindow();
    OpenStartProtocol();
    return plat::TRUE;
}

bool CCheckApp::IsAnotherCopyRunning()
{
    plat::ShareResult result = m_singleCopy.Create(m_profile.MutexName());
    // A mutex that exists but may not be opened also counts as a running copy. With any other
    // result the start goes on.
    return result == plat::ShareResult::AlreadyExists || result == plat::ShareResult::AccessDenied;
}

// One device program runs at a time, whoever starts it: the host refuses a second one, and so
// does a program started beside another, bringing the running one to the front.
bool CCheckApp::RefusedBesideOtherProgram()
{
    const plat::HWND running = halvorsk::FindAnsweringWindow(m_uFindChild, CMD_PING, CMD_PING,
                                                             plat::SMTO_ABORTIFHUNG | plat::SMTO_BLOCK, kFindOwnTimeoutMs);
    if (!running)
        return false;
    plat::AfxMessageBox(kOtherProgramRunning, plat::MB_OK);
    halvorsk::ActivateRunningCopy(running);
    return true;
}

bool CCheckApp::FindOrStartHost()
{
    if (FindHost())
        return true;
    switch (StartHost()) {
    case StartResult::started:
        return true;
    case StartResult::notStarted:
        plat::AfxMessageBox(kHostStartFailed, plat::MB_OK);
        return false;
    case StartResult::noAnswer:
        plat::AfxMessageBox(kHostNotStarted, plat::MB_OK);
        return false;
    }
    // Reached only if StartHost returns a value outside the three cases; the start then fails
    // without a message.
    return false;
}

void CCheckApp::UseProfileKey()
{
    plat::SetRegistryKey(kRegistryKey);
    plat::SetProfileName(ProfileName());
    m_pRecentFileList = std::make_unique<plat::CRecentFileList>(kRecentFiles);
}

// The show command the program kept under "Window POS".
void CCheckApp::ShowMainWindow()
{
    SetWindowIcons();
    // Without a stored value the window opens normally. Stored values other than the two cases
    // also end in the default branch, so the window is shown whatever number was kept.
    switch (int(plat::GetProfileInt("Window POS", "State window", plat::SW_SHOWNORMAL))) {
    case plat::SW_SHOWMINIMIZED:
        m_pMainWnd->showMinimized();
        break;
    case plat::SW_SHOWMAXIMIZED:
        m_pMainWnd->showMaximized();
        break;
    default:
        m_pMainWnd->show();
        break;
    }
}

void CCheckApp::SetWindowIcons()
{
    QIcon icon;
    for (unsigned id : {m_profile.m_nBigIcon, m_profile.m_nSmallIcon}) {
        // An id of 0 means the profile has no such icon. A resource that is absent or does not
        // decode is passed over, and the other icon can still be used.
        std::optional<std::vector<uint8_t>> bytes = id ? plat::LoadResource("ICON", id) : std::nullopt;
        QPixmap picture;
        if (bytes && picture.loadFromData(bytes->data(), unsigned(bytes->size())))
            icon.addPixmap(picture);
    }
    if (!icon.isNull())
        m_pMainWnd->setWindowIcon(icon);
}

// A file refused here is left as it is: the program goes on untitled with a fresh table, so
// that no save writes over the refused file or over the recent one that was not opened.
void CCheckApp::OpenStartProtocol()
{
    std::string path;
    // Stays true on the branches that try no file, so the fallback at the end does not run for
    // them.
    bool opened = true;
    switch (m_profile.m_startProtocol) {
    case CCheckProfile::StartProtocol::recentOrAsk:
        if (!m_arguments.empty()) {
            path = m_arguments.front();
            opened = LoadProtocolFile(path, plat::FALSE, 0);
        } else {
            // The path is passed by reference, so it already holds the recent file when the load
            // begins, whatever the order in which the arguments are evaluated. The user is asked
            // when there is no recent file or it does not exist.
            opened = LoadProtocolFile(path, !GetRecentProtocolPath(path), 0);
        }
        break;
    case CCheckProfile::StartProtocol::commandLine:
        // Without a file, a new protocol: untitled, so that no save goes into the recent file.
        if (m_arguments.empty()) {
            NewProtocol();
            break;
        }
        path = m_arguments.front();
        opened = LoadProtocolFile(path, plat::FALSE, 0);
        break;
    case CCheckProfile::StartProtocol::none:
        break;
    }
    std::string recent;
    // The recent list's first entry serves as the current file, so after a failed load the
    // protocol is reset if that entry exists and a save could write over it.
    if (!opened && GetRecentProtocolPath(recent))
        NewProtocol();
}

int CCheckApp::Run()
{
    // A start that stopped before the window object was made skips the loop and gives exit code 0.
    return m_pMainWnd ? plat::RunMessageLoop() : 0;
}

// The single copy is given up with the rest: a copy started from now on runs.
int CCheckApp::ExitInstance()
{
    m_pMainWnd.reset();
    CloseRecords();
    // Released last, so a new copy is turned away until the window is gone and the records are
    // closed.
    m_singleCopy.Close();
    return 0;
}

void CCheckApp::SetFrameTitle(const std::string& title)
{
    if (m_pMainWnd)
        m_pMainWnd->SetFrameTitle(title);
}

void CCheckApp::SetTreeBackground(unsigned bitmapId)
{
    if (m_pMainWnd)
        m_pMainWnd->SetTreeBackground(bitmapId);
}

void CCheckApp::RemoveTreeBackground()
{
    if (m_pMainWnd)
        m_pMainWnd->RemoveTreeBackground();
}

// No separator is added here: the trailing slash has to come with the profile's folder name.
std::string CCheckApp::HelpFolder() const { return plat::ProgramFolder() + m_profile.m_strHelpFolder; }

CCheckView* CCheckApp::CreateView(CCheckFrame& frame, QWidget* parent) { return new CCheckView(*this, frame, parent); }

void CCheckApp::OnAppAbout()
{
    CAboutDlg about(m_pMainWnd.get());
    about.DoModal();
}
