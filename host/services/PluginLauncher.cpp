// Running the plug-ins of the mode tree and the viewers of the menu inside the host, the
// coefficient backup and restore around a calibration, and starting the external programs.
#include "PluginLauncher.h"

#include "coefficients/CoefficientFiles.h"
#include "include/DevicePrograms.h"
#include "include/InstrumentWindows.h"
#include "PathHelpers.h"
#include "RegistryHelpers.h"
#include "WindowSearch.h"
#include "ZemilMessages.h"
#include "platform/process.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <algorithm>

namespace {

constexpr unsigned IDS_PROGRAM_RUNNING = 32904;
constexpr unsigned firstProgram = 32822, lastProgram = 32899;

// The coefficient records a calibration may ask to have undone, each copied whole.
void CopyCalibrationRecords(const CCoefficientRecords& from, CCoefficientRecords& to)
{
    to.m_HMult = from.m_HMult;
    to.m_LMult = from.m_LMult;
    to.m_SelV = from.m_SelV;
    to.m_SelVWide = from.m_SelVWide;
    to.m_HGen = from.m_HGen;
    to.m_LGen = from.m_LGen;
    to.m_OperTok = from.m_OperTok;
    to.m_ZGen = from.m_ZGen;
    to.m_LMultDC = from.m_LMultDC;
    to.m_LGenFreq = from.m_LGenFreq;
    to.m_HGenFreq = from.m_HGenFreq;
    to.m_SelVFreq = from.m_SelVFreq;
}

}  // namespace

CPluginLauncher::CPluginLauncher(const CPluginLauncherServices& host)
    : m_strHostFolder(tessaprim::StPath(tessaprim::GetExePathName())), m_host(host)
{
    for (CPluginRow& row : PluginTable())
        Table(row.message)[row.id] = std::move(row.entry);
}

std::map<unsigned, CPluginEntry>& CPluginLauncher::Table(plat::UINT message) { return m_tables[message]; }

CPluginHost CPluginLauncher::PluginHost() const
{
    return CPluginHost(m_host.app, m_host.frame, m_host.frameWidget, m_host.frameWindow.GetSafeHwnd());
}

void CPluginLauncher::RunPlugin(plat::UINT message, plat::WPARAM wParam)
{
    std::map<unsigned, CPluginEntry>& table = Table(message);
    auto entry = table.find(unsigned(wParam));
    if (entry == table.end() || !entry->second.run)
        return;
    CPluginEntry plugin = entry->second;  // the table may change while the plug-in runs
    m_host.windows.CloseInstrumentWindowsForPlugin();
    plat::ResourceModuleGuard module(plugin.library);
    plugin.run(PluginHost());
}

plat::LRESULT CPluginLauncher::OnRunMeasurement(plat::WPARAM wParam)
{
    RunPlugin(UM_RUN_MEASURE, wParam);
    return 0;
}

plat::LRESULT CPluginLauncher::OnRunTest(plat::WPARAM wParam)
{
    RunPlugin(UM_RUN_TEST, wParam);
    return 0;
}

// The dated backup and a copy of the records come first; a plug-in that leaves without saving
// asks through m_bRestoreCoefficients for the copy to be put back. A number that names no
// calibration makes no backup.
plat::LRESULT CPluginLauncher::OnRunCalibration(plat::WPARAM wParam)
{
    if (!Table(UM_RUN_CALIBR).count(unsigned(wParam)))
        return 0;
    CHollcarnAppBase& app = m_host.app;
    m_host.files.SaveBackup();
    CCoefficientRecords saved;
    CopyCalibrationRecords(app, saved);
    m_host.frame.m_bRestoreCoefficients = 0;
    RunPlugin(UM_RUN_CALIBR, wParam);
    if (m_host.frame.m_bRestoreCoefficients)
        CopyCalibrationRecords(saved, app);
    return 0;
}

bool CPluginLauncher::OnViewerCommand(unsigned id)
{
    if (id != ID_VIEW_AFC && id != ID_VIEW_PANORAMA && id != ID_VIEW_AMPLITUDE && id != ID_VIEW_ATTENUATION
        && id != ID_VIEW_RZFI)
        return false;
    if (m_host.windows.IsAnyInstrumentWindowOpen())
        return true;
    std::map<unsigned, CPluginEntry>& table = Table(0);
    auto entry = table.find(id);
    if (entry == table.end() || !entry->second.run)
        return true;
    CPluginEntry viewer = entry->second;
    plat::ResourceModuleGuard module(viewer.library);
    viewer.run(PluginHost());
    return true;
}

// A program of the "Special" key starts only as a file of the host's folder: an absolute path,
// a ".." component or a file that is not executable is not started, as a missing one is not.
plat::LRESULT CPluginLauncher::OnRunDeviceProgram(plat::WPARAM wParam)
{
    m_host.windows.CloseInstrumentWindowsForPlugin();
    if (wParam < firstProgram || wParam > lastProgram)
        return 0;
    std::string title, prog, description;
    unsigned long id = 0;
    if (halvorsk::GetZiduProgramParam(wParam - firstProgram, title, prog, description, id) != 0)
        return 0;
    if (const plat::HWND running = m_host.programs.FindDeviceProgramWindow()) {
        plat::AfxMessageBox(IDS_PROGRAM_RUNNING, plat::MB_OK);
        halvorsk::ActivateRunningCopy(running);
        return 1;
    }
    std::replace(prog.begin(), prog.end(), '\\', '/');
    if (tessaprim::IsNameInsideFolder(prog)) {
        plat::Process program;
        program.Start(m_strHostFolder + "/" + prog);
    }
    m_host.programs.ForgetDeviceProgramWindow();
    return 0;
}
