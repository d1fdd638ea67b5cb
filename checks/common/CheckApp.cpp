// The check program's start-up against the host and its exit.
#include "CheckApp.h"

#include "AboutDlg.h"
#include "CheckDoc.h"
#include "CheckFrame.h"
#include "PathHelpers.h"
#include "WindowSearch.h"
#include "host/include/HostInterface.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagMSEC_W.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"

#include <QGuiApplication>

namespace {

// Brings a check program up beside its host and takes it down again. InitInstance runs the steps
// in a fixed order: one copy only, the host's window, the settings key, the host's instance
// number, the shared records named after that number, then document, window and start protocol.
// Each of the steps that can fail before the window is shown ends the start with FALSE. The host's
// window handle and the mapped records are kept in the object for the other parts of the program.
constexpr unsigned IDS_APP_NAME = 57344;
constexpr char kRegistryKey[] = "Talvirex\\Zemil KLD\\ZIDU";
constexpr int kRecentFiles = 4;
// The search for another copy of this program waits far less than the search for the host, whose
// absence leads to starting it.
constexpr plat::UINT kFindOwnTimeoutMs = 200;
constexpr plat::UINT kFindHostTimeoutMs = 5000;
// A started host is looked for with short pauses until it answers, for at most this long
// (real time: a program's start does not follow the test time scale).
constexpr int64_t kHostStartBudgetMs = 30000;
constexpr int64_t kHostSearchPauseMs = 100;
constexpr char kHostProgram[] = "hollcarn";

constexpr char kHostStartFailed[] =
    "Ошибка запуска основной программы. \nРабота специальной программы не возможна !!!";
constexpr char kHostNotStarted[] =
    "за 30 секунд основная программа не запустилась. \nРабота специальной программы не возможна";
constexpr char kHostNotRunning[] =
    "Основная программа не запущена. \nРабота специальной программы не возможна !!!";

// Set by the constructor and cleared by the destructor, so it is null while no program object
// exists.
CCheckApp* g_pCurrentApp = nullptr;

// Opens and maps one record of the host's instance; null when it is missing or smaller than
// its layout.
void* MapRecord(plat::FileMapping& mapping, const char* baseName, int instance, size_t size,
                plat::ShareAccess access)
{
    // The instance number is part of the name: base name "X" and instance 2 open "X_2".
    if (mapping.Open(plat::Format("%s_%d", baseName, instance), access) != plat::ShareResult::Ok)
        return nullptr;
    plat::SharedView view = mapping.MapView(access);
    // A record shorter than the layout is refused, since reading its last fields would run past
    // the mapped memory.
    if (!view.IsValid() || view.Size() < size)
        return nullptr;
    // The view is a local object; releasing it lets the address outlive this function.
    return view.Release();
}

}  // namespace

// The three search messages are registered by text, so programs that register the same text get
// the same number and can recognise each other's messages.
CCheckApp::CCheckApp(const CCheckProfile& profile)
    : m_protocol(profile),
      m_profile(profile),
      m_uFindOwn(plat::RegisterWindowMessage(profile.FindMessageName())),
      m_uFindHost(plat::RegisterWindowMessage(HOLLCARN_FIND_MESSAGE)),
      m_uFindChild(plat::RegisterWindowMessage(HOLLCARN_FIND_CHILD_MESSAGE))
{
    g_pCurrentApp = this;
}

CCheckApp::~CCheckApp()
{
    // The pointer is cleared only while it still names this object; a program object made later
    // stays current.
    if (g_pCurrentApp == this)
        g_pCurrentApp = nullptr;
}

CCheckApp* CCheckApp::Current() { return g_pCurrentApp; }

plat::BOOL CCheckApp::InitInstance()
{
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(plat::LoadString(IDS_APP_NAME)));
    // A second copy brings the running one forward if its window answers, and ends either way.
    if (IsAnotherCopyRunning()) {
        if (plat::HWND running = halvorsk::FindAnsweringWindow(m_uFindOwn, plat::SMTO_ABORTIFHUNG | plat::SMTO_BLOCK,
                                                               kFindOwnTimeoutMs))
            halvorsk::ActivateRunningCopy(running);
        return plat::FALSE;
    }
    if (!FindOrStartHost())
        return plat::FALSE;
    // The key is chosen before the window is shown, because ShowMainWindow reads its state from
    // the profile.
    UseProfileKey();
    // The number is needed first: OpenRecords builds the records' names from it.
    m_nHostInstance = int(plat::SendMessage(m_hHostWnd, m_uFindHost, CMD_GET_INSTANCE, 0));
    if (!OpenRecords()) {
        plat::AfxMessageBox(kHostNotRunning, plat::MB_OK);
        return plat::FALSE;
    }
    // The document comes before the frame, whose Create takes its title from it.
    m_pDocument = CreateDocument();
    m_pDocument->SetTitle(" ");
    m_pMainWnd = std::make_unique<CCheckFrame>(*this);
    if (!m_pMainWnd->Create())
        return plat::FALSE;
    ShowMainWindow();
    OpenStartProtocol();
    return plat::TRUE;
}

bool CCheckApp::IsAnotherCopyRunning()
{
    // Access denied counts as a running copy as well: the name exists, only this process may not
    // open it. The mutex is held in a member, so it lasts beyond this call.
    plat::ShareResult result = m_singleCopy.Create(m_profile.MutexName());
    return result == plat::ShareResult::AlreadyExists || result == plat::ShareResult::AccessDenied;
}

bool CCheckApp::FindOrStartHost()
{
    // The handle is stored even when it is null; StartHost then fills it on success.
    m_hHostWnd = halvorsk::FindAnsweringWindow(m_uFindHost, plat::SMTO_BLOCK, kFindHostTimeoutMs);
    return m_hHostWnd || StartHost();
}

// The host beside the program, started by its path; it counts as started once its main
// window answers.
bool CCheckApp::StartHost()
{
    plat::Process host;
    if (!host.Start(tessaprim::GetExePathName() + kHostProgram)) {
        plat::AfxMessageBox(kHostStartFailed, plat::MB_OK);
        return false;
    }
    const int64_t deadline = plat::RealMilliseconds() + kHostStartBudgetMs;
    for (;;) {
        // Whether the host has ended is noted before the search, so a process that ends during a
        // search still gets one more, and a window that answers wins over an ended process.
        const bool ended = !host.IsRunning();
        m_hHostWnd = halvorsk::FindAnsweringWindow(m_uFindHost, plat::SMTO_BLOCK, kFindHostTimeoutMs);
        if (m_hHostWnd)
            return true;
        if (ended || plat::RealMilliseconds() >= deadline)
            break;
        plat::RealSleep(kHostSearchPauseMs);
    }
    plat::AfxMessageBox(kHostNotStarted, plat::MB_OK);
    return false;
}

void CCheckApp::UseProfileKey()
{
    plat::SetRegistryKey(kRegistryKey);
    plat::SetProfileName(plat::LoadString(IDS_APP_NAME));
    m_pRecentFileList = std::make_unique<plat::CRecentFileList>(kRecentFiles);
}

// Every record is tried, so that one missing record gives one message.
bool CCheckApp::OpenRecords()
{
    using halvorsk::tagMSEC_W, halvorsk::tagSELV_W, halvorsk::tagSetup, halvorsk::tagVirtualPribor;
    const auto readWrite = plat::ShareAccess::ReadWrite;
    m_pSetup = static_cast<tagSetup*>(
        MapRecord(m_hMapSetup, FILEMAP_SETUP, m_nHostInstance, sizeof(tagSetup), readWrite));
    // The instrument record is mapped for reading only and kept as a pointer to const; the other
    // three are opened for writing too.
    m_pVirtualPribor = static_cast<const tagVirtualPribor*>(MapRecord(
        m_hMapVirtualPribor, FILEMAP_VIRTUAL_PRIBOR, m_nHostInstance, sizeof(tagVirtualPribor),
        plat::ShareAccess::ReadOnly));
    m_pMSecRequest = static_cast<tagMSEC_W*>(
        MapRecord(m_hMapMSec, FILEMAP_MSEC_W, m_nHostInstance, sizeof(tagMSEC_W), readWrite));
    m_pSelVRequest = static_cast<tagSELV_W*>(
        MapRecord(m_hMapSelV, FILEMAP_SELV_W, m_nHostInstance, sizeof(tagSELV_W), readWrite));
    return m_pSetup && m_pVirtualPribor && m_pMSecRequest && m_pSelVRequest;
}

// The show command the program kept under "Window POS".
void CCheckApp::ShowMainWindow()
{
    // With nothing stored the window is shown normally, and so it is for a stored command other
    // than minimized or maximized.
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

void CCheckApp::OpenStartProtocol()
{
    std::string path;
    switch (m_profile.m_startProtocol) {
    case CCheckProfile::StartProtocol::recentOrAsk:
        // The call fills the path and its negated result is the second argument: FALSE with a
        // recent path, as for the command line, and TRUE without one.
        LoadProtocolFile(path, !GetRecentProtocolPath(path), 0);
        break;
    case CCheckProfile::StartProtocol::commandLine:
        // Only the first argument is used; without arguments no protocol is loaded.
        if (!m_arguments.empty()) {
            path = m_arguments.front();
            LoadProtocolFile(path, plat::FALSE, 0);
        }
        break;
    case CCheckProfile::StartProtocol::none:
        break;
    }
}

int CCheckApp::Run()
{
    // Without a main window there is nothing to end the message loop, so it is not entered.
    return m_pMainWnd ? plat::RunMessageLoop() : 0;
}

int CCheckApp::ExitInstance()
{
    // The window goes before the mappings, so it handles no message while the host's records are
    // being closed.
    m_pMainWnd.reset();
    m_hMapSetup.Close();
    m_hMapVirtualPribor.Close();
    m_hMapMSec.Close();
    m_hMapSelV.Close();
    return 0;
}

void CCheckApp::SetTreeBackground(unsigned bitmapId)
{
    // The frame exists only from late in InitInstance until ExitInstance; outside that time the
    // call does nothing.
    if (m_pMainWnd)
        m_pMainWnd->SetTreeBackground(bitmapId);
}

void CCheckApp::RemoveTreeBackground()
{
    if (m_pMainWnd)
        m_pMainWnd->RemoveTreeBackground();
}

void CCheckApp::OnAppAbout()
{
    CAboutDlg about(m_pMainWnd.get());
    about.exec();
}
