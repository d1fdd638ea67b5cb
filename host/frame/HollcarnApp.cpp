// The host's start-up and exit: single copy, instance number, shared records, main frame.
#include "HollcarnApp.h"

#include "ControlThread.h"
#include "MainFrame.h"
#include "common/link/KernelZemilHF.h"
#include "include/HostInterface.h"
#include "WindowSearch.h"
#include "platform/ipc.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QApplication>
#include <QString>

#include <cstdlib>
#include <new>

using namespace halvorsk;


namespace {

constexpr char kSingleCopyMutex[] = "Hollcarn-088FA840-B10D-11D3-BC36-006067709674";
constexpr char kInstanceCounter[] = "Hollcarn-SharedSe";
constexpr char kCompanyKey[] = "Talvirex\\Zemil KLD";
constexpr plat::REGSAM kOptionKeyAccess = 0x2001F;
constexpr unsigned IDS_TEMPLATE = 214;
constexpr plat::UINT kFindHostTimeoutMs = 1000;
// What is said when the user's private objects are not the user's own (another user made them).
constexpr char kForeignRuntimeFolder[] =
    "Папка %s принадлежит другому пользователю или открыта другим: другие программы не смогут "
    "связаться с этой программой.";
constexpr char kForeignSingleCopyLock[] =
    "Объект единственного экземпляра программы принадлежит другому пользователю: программа не "
    "может быть запущена.";
// A debugging copy draws at most this many suffixes (every number the draw can give).
constexpr int kSuffixDraws = 32768;

// Shared by every copy of the host while any runs; started from 0 when none did.
plat::SharedCounter& InstanceCounter()
{
    static plat::SharedCounter counter;
    return counter;
}

// Held (never closed) while the process runs, so later copies see this one.
plat::NamedMutex& SingleCopyMutex()
{
    static plat::NamedMutex mutex;
    return mutex;
}

// Maps the record's view and sets its defaults; null after the failure message.
template <class Record>
Record* MapRecord(const plat::FileMapping& mapping, size_t viewSize, const char* failureText)
{
    plat::SharedView view = mapping.MapView(plat::ShareAccess::ReadWrite, viewSize);
    if (!view.IsValid()) {
        plat::AfxMessageBox(failureText, plat::MB_OK);
        return nullptr;
    }
    // The view stays mapped as long as the host runs.
    Record* record = new (view.Release()) Record;
    record->Init();
    return record;
}

}  // namespace

CHollcarnApp::CHollcarnApp()
{
    if (InstanceCounter().Open(kInstanceCounter) == plat::ShareResult::Ok) {
        m_nInstance = InstanceCounter().ExchangeAdd(1);
        m_bNoHostRan = m_nInstance == 0;
    }
}

CHollcarnApp::~CHollcarnApp() { EndControlThread(); }

plat::BOOL CHollcarnApp::InitInstance()
{
    // The program's title captions every box and dialog that has none of its own.
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(plat::LoadString(IDS_TEMPLATE)));
    if (plat::RuntimeFolder().empty())
        plat::AfxMessageBox(plat::Format(kForeignRuntimeFolder, plat::IntendedRuntimeFolder().c_str()),
                            plat::MB_ICONWARNING);
    // A second copy only brings the running one forward, unless it is started for debugging.
    bool anotherCopy = IsAnotherCopyRunning();
    bool debug = IsDebugCommandLine();
    if (anotherCopy && !debug) {
        ActivateRunningHost();
        return plat::FALSE;
    }
    plat::SetRegistryKey(kCompanyKey);
    // The Russian resources, unless they lack the document template: then the language before.
    plat::Language previousLanguage = plat::ResourceLanguage();
    plat::SetResourceLanguage(plat::Language::russian);
    if (!CreateSharedRecords(anotherCopy))
        return plat::FALSE;
    if (plat::LoadString(IDS_TEMPLATE).empty())
        plat::SetResourceLanguage(previousLanguage);
    // Started with /Embedding or /Automation the host makes no window.
    if (IsEmbeddedStart())
        return plat::TRUE;
    if (!CreateMainFrame())
        return plat::FALSE;
    // With the frame up: the coefficient file the registry names, the control thread for the
    // plug-ins, and the program's folder for the programs around it.
    m_coefficientFiles.LoadAtStart();
    m_pControlThread = std::make_unique<CControlThread>(this);
    m_pControlThread->Start();
    WriteProgramPath();
    return plat::TRUE;
}

bool CHollcarnApp::IsAnotherCopyRunning()
{
    plat::ShareResult result = SingleCopyMutex().Create(kSingleCopyMutex);
    if (result == plat::ShareResult::AccessDenied)
        plat::AfxMessageBox(kForeignSingleCopyLock, plat::MB_ICONERROR);
    return result == plat::ShareResult::AlreadyExists || result == plat::ShareResult::AccessDenied;
}

bool CHollcarnApp::IsDebugCommandLine() const
{
    return QString::fromStdString(m_strCmdLine).compare("/deb", Qt::CaseInsensitive) == 0;
}

void CHollcarnApp::ActivateRunningHost()
{
    if (plat::HWND found = halvorsk::FindAnsweringWindow(g_uFindHostMessage, plat::SMTO_BLOCK, kFindHostTimeoutMs))
        halvorsk::ActivateRunningCopy(found);
}

bool CHollcarnApp::CreateSharedRecords(bool besideRunningHost)
{
    if (!CreateMapping(m_hMapSetup, FILEMAP_SETUP, sizeof(tagSetup), besideRunningHost,
                       "Ошибка создания FileMap Setup")
        || !(m_pSetup = MapRecord<tagSetup>(m_hMapSetup, sizeof(tagSetup),
                                            "Could not map view of file MapSetup.")))
        return false;
    m_pSetup->m_nTizm[1] = 23438;
    m_pSetup->m_nTizm[2] = 23438;
    m_pSetup->m_dHGenUMax = 20.0;
    m_pSetup->m_dLFreqMin = 20.0;
    m_pSetup->m_dLGenCalibFreq[0] = 70.0;
    m_pSetup->m_dLGenCalibFreq[3] = 50.0;

    if (!CreateMapping(m_hMapVirtualPribor, FILEMAP_VIRTUAL_PRIBOR, sizeof(tagVirtualPribor), false,
                       "Ошибка создания FileMap VirtualPribor")
        || !(m_pVirtualPribor = MapRecord<tagVirtualPribor>(
                 m_hMapVirtualPribor, 0, "Could not map view of file VirtualPribor.")))
        return false;
    if (!CreateMapping(m_hMapMSecW, FILEMAP_MSEC_W, sizeof(tagMSEC_W), false,
                       "Ошибка создания FileMap MSecOut")
        || !(m_pMSecW = MapRecord<tagMSEC_W>(m_hMapMSecW, 0, "Could not map view of file MSecOut.")))
        return false;
    return CreateMapping(m_hMapSelVW, FILEMAP_SELV_W, sizeof(tagSELV_W), false,
                         "Ошибка создания FileMap MSecOut")
        && (m_pSelVW = MapRecord<tagSELV_W>(m_hMapSelVW, 0, "Could not map view of file MSecOut."));
}

// A debugging copy beside a running host draws the random number of its names with the first
// mapping until the name is free; the other three use that number. Names left by a host that
// died are replaced only when no host ran (a live host's records are never touched).
bool CHollcarnApp::CreateMapping(plat::FileMapping& mapping, const char* baseName, size_t size,
                                 bool drawSuffix, const char* failureText)
{
    plat::ShareResult result = plat::ShareResult::AlreadyExists;
    if (drawSuffix) {
        for (int draw = 0; draw < kSuffixDraws && result == plat::ShareResult::AlreadyExists; ++draw) {
            m_nDebugSuffix = std::rand() & 0x7FFF;
            result = mapping.Create(MappingName(baseName), size);
        }
    } else if (m_bNoHostRan) {
        result = mapping.Replace(MappingName(baseName), size);
    } else {
        result = mapping.Create(MappingName(baseName), size);
    }
    if (result == plat::ShareResult::Ok)
        return true;
    plat::AfxMessageBox(failureText, plat::MB_OK);
    return false;
}

std::string CHollcarnApp::MappingName(const char* baseName) const
{
    return m_nDebugSuffix < 0 ? plat::Format("%s_%d", baseName, m_nInstance)
                              : plat::Format("%s_%d_%d", baseName, m_nInstance, m_nDebugSuffix);
}

bool CHollcarnApp::IsEmbeddedStart() const
{
    for (const QString& argument : QString::fromStdString(m_strCmdLine).split(' ', Qt::SkipEmptyParts)) {
        QString flag = argument.mid(1);
        if ((argument.startsWith('/') || argument.startsWith('-'))
            && (flag.compare("Embedding", Qt::CaseInsensitive) == 0
                || flag.compare("Automation", Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

// The document template and its shell command grow with the frame; here the frame is made
// and shown.
bool CHollcarnApp::CreateMainFrame()
{
    m_pMainFrame = std::make_unique<CMainFrame>(this);
    m_coefficientFiles.m_isLinkOn = [frame = m_pMainFrame.get()] { return frame->m_bLinkOn != 0; };
    m_coefficientFiles.m_titleChanged = [frame = m_pMainFrame.get()] { frame->m_bTitleDirty = 1; };
    if (!m_pMainFrame->Create(plat::LoadString(IDS_TEMPLATE))) {
        m_pMainFrame.reset();
        return false;
    }
    // The show state the last run left (1 normal, 2 minimised, 3 maximised).
    switch (plat::GetProfileInt("Window POS", "State window", 1)) {
    case 2: m_pMainFrame->showMinimized(); break;
    case 3: m_pMainFrame->showMaximized(); break;
    default: m_pMainFrame->show(); break;
    }
    // The bars where the last session left them, when every bar it names still exists.
    if (m_pMainFrame->m_barState.IsBarStateValid(CMainFrame::kBarStateName))
        m_pMainFrame->m_barState.LoadBarState(CMainFrame::kBarStateName);
    return true;
}

// The program's folder as "path" of the host's option key, for the programs around it; a key
// that cannot be written is no fault.
void CHollcarnApp::WriteProgramPath()
{
    plat::HKEY key = nullptr;
    std::string keyName = std::string(CHollcarnAppBase::kOptionRoot) + "\\Option";
    if (plat::RegCreateKeyEx(plat::HKEY_CURRENT_USER, keyName.c_str(), 0, nullptr,
                             plat::REG_OPTION_NON_VOLATILE, kOptionKeyAccess, nullptr, &key, nullptr)
        != plat::ERROR_SUCCESS)
        return;
    std::string folder = plat::ToCp1251(QCoreApplication::applicationDirPath().toStdString());
    plat::RegSetValueEx(key, "path", 0, plat::REG_SZ, reinterpret_cast<const plat::BYTE*>(folder.c_str()),
                        static_cast<plat::DWORD>(folder.size() + 1));
    plat::RegCloseKey(key);
}

int CHollcarnApp::LoadCoefficientFile(std::string& name, int ask, int)
{
    int result = m_coefficientFiles.Load(name, ask);
    if (result == 1)
        OnCoefficientsSaved(0);
    return result;
}

int CHollcarnApp::SaveCoefficientFile(std::string& name, int ask, int version, int quiet, int backup)
{
    return m_coefficientFiles.Save(name, ask, version, quiet, backup);
}

CAboutInfo CHollcarnApp::AboutInfo()
{
    CAboutInfo info;
    info.m_strProgramFile = QCoreApplication::applicationFilePath().toStdString();
    info.m_bLinkOn = m_pMainFrame && m_pMainFrame->m_bLinkOn == 1;
    if (!info.m_bLinkOn)
        return info;
    m_pMainFrame->m_link.With([&info](CKernelZemilHF& kernel) {
        kernel.UpdateVersion();
        const TVersionZemilHF* version = kernel.GetVersionVariable();
        for (int i = 0; i < 3; ++i)
            info.m_nFirmware[i] = version->m_nWord[i];
    });
    const tagVirtualPribor& pribor = *m_pVirtualPribor;
    info.m_nDeviceNumber = pribor.m_nDeviceNumber;
    info.m_nFlashOptions2 = uint32_t(int32_t(pribor.m_nFlashOptions2));
    info.m_nPassportDay = pribor.m_nPassportDay;
    info.m_nPassportMonth = pribor.m_nPassportMonth;
    info.m_nPassportYear = pribor.m_nPassportYear;
    info.m_dLGenUMax = m_pSetup->m_dLGenUMax;
    info.m_dHGenUMax = m_pSetup->m_dHGenUMax;
    info.m_bHMultOption = m_pSetup->m_bHMultOption;
    return info;
}

void CHollcarnApp::OnAppAbout()
{
    CAboutDlg dialog(m_pMainFrame.get());
    dialog.Fill(AboutInfo());
    dialog.exec();
}

int CHollcarnApp::Run()
{
    // Without a main window nothing could ever end the loop (there is no automation server).
    if (!m_pMainFrame)
        return 0;
    int exitCode = QApplication::exec();
    EndControlThread();
    m_pMainFrame.reset();
    return exitCode;
}

// The control window is the frame's child: it goes with the frame, and its thread with it.
void CHollcarnApp::EndControlThread()
{
    if (m_pControlThread)
        m_pControlThread->End();
}

int CHollcarnApp::ExitInstance()
{
    m_pControlThread.reset();
    m_hMapSetup.Close();
    m_hMapVirtualPribor.Close();
    m_hMapSelVW.Close();
    m_hMapMSecW.Close();
    return 0;
}
