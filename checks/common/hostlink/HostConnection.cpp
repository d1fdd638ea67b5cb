// Finding or starting the host and mapping its records.
#include "HostConnection.h"

#include "PathHelpers.h"
#include "WindowSearch.h"
#include "host/include/HostInterface.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/text.h"
#include "tagMSEC_W.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"

namespace {

constexpr plat::UINT kFindHostTimeoutMs = 5000;
// A started host is looked for with short pauses until it answers, for at most this long
// (real time: a program's start does not follow the test time scale).
constexpr int64_t kHostStartBudgetMs = 30000;
constexpr int64_t kHostSearchPauseMs = 100;
constexpr char kHostProgram[] = "hollcarn";

// Opens and maps one record of the host's instance; null when it is missing or smaller than
// its layout.
void* MapRecord(plat::FileMapping& mapping, const char* baseName, int instance, size_t size,
                plat::ShareAccess access)
{
    if (mapping.Open(plat::Format("%s_%d", baseName, instance), access) != plat::ShareResult::Ok)
        return nullptr;
    plat::SharedView view = mapping.MapView(access);
    if (!view.IsValid() || view.Size() < size)
        return nullptr;
    return view.Release();
}

}  // namespace

CHostConnection::CHostConnection() : m_uFindHost(plat::RegisterWindowMessage(HOLLCARN_FIND_MESSAGE)) {}

bool CHostConnection::FindHost()
{
    m_hHostWnd = halvorsk::FindAnsweringWindow(m_uFindHost, plat::SMTO_BLOCK, kFindHostTimeoutMs);
    return m_hHostWnd != 0;
}

CHostConnection::StartResult CHostConnection::StartHost()
{
    plat::Process host;
    if (!host.Start(tessaprim::GetExePathName() + kHostProgram))
        return StartResult::notStarted;
    const int64_t deadline = plat::RealMilliseconds() + kHostStartBudgetMs;
    for (;;) {
        const bool ended = !host.IsRunning();
        if (FindHost())
            return StartResult::started;
        if (ended || plat::RealMilliseconds() >= deadline)
            return StartResult::noAnswer;
        plat::RealSleep(kHostSearchPauseMs);
    }
}

void CHostConnection::AskInstance()
{
    m_nHostInstance = int(plat::SendMessage(m_hHostWnd, m_uFindHost, CMD_GET_INSTANCE, 0));
}

bool CHostConnection::OpenRecords()
{
    using halvorsk::tagMSEC_W, halvorsk::tagSELV_W, halvorsk::tagSetup, halvorsk::tagVirtualPribor;
    const auto readWrite = plat::ShareAccess::ReadWrite;
    m_pSetup = static_cast<tagSetup*>(
        MapRecord(m_hMapSetup, FILEMAP_SETUP, m_nHostInstance, sizeof(tagSetup), readWrite));
    m_pVirtualPribor = static_cast<const tagVirtualPribor*>(MapRecord(
        m_hMapVirtualPribor, FILEMAP_VIRTUAL_PRIBOR, m_nHostInstance, sizeof(tagVirtualPribor),
        plat::ShareAccess::ReadOnly));
    m_pMSecRequest = static_cast<tagMSEC_W*>(
        MapRecord(m_hMapMSec, FILEMAP_MSEC_W, m_nHostInstance, sizeof(tagMSEC_W), readWrite));
    m_pSelVRequest = static_cast<tagSELV_W*>(
        MapRecord(m_hMapSelV, FILEMAP_SELV_W, m_nHostInstance, sizeof(tagSELV_W), readWrite));
    return m_pSetup && m_pVirtualPribor && m_pMSecRequest && m_pSelVRequest;
}

void CHostConnection::CloseRecords()
{
    m_hMapSetup.Close();
    m_hMapVirtualPribor.Close();
    m_hMapMSec.Close();
    m_hMapSelV.Close();
}
