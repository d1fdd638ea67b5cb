// Running the plug-ins of the mode tree and the viewers of the menu inside the host, the
// coefficient backup and restore around a calibration, and starting the external programs.
#include "PluginLauncher.h"

#include "Abstract_AFC.h"
#include "Abstract_AFCstep4.h"
#include "Amplitude.h"
#include "Amplitudestep4.h"
#include "Bristmere.h"
#include "Cindrafel.h"
#include "Drusqual.h"
#include "HollcarnApp.h"
#include "KanalZatuch.h"
#include "KanalZatuchstep4.h"
#include "Kestrubal.h"
#include "MainFrame.h"
#include "Panorama_SelV.h"
#include "Panorama_SelVstep4.h"
#include "PathHelpers.h"
#include "Plinmore.h"
#include "Rastigon.h"
#include "RZFi.h"
#include "RZFistep4.h"
#include "RegistryHelpers.h"
#include "Solvethic.h"
#include "Trennavel.h"
#include "Ubrennol.h"
#include "Ulvashire.h"
#include "Varquent.h"
#include "Vendrosk.h"
#include "Xandorel.h"
#include "Yspervin.h"
#include "WindowSearch.h"
#include "ZemilMessages.h"
#include "Zorquaint.h"
#include "platform/process.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <algorithm>

namespace {

constexpr unsigned IDS_PROGRAM_RUNNING = 32904;
constexpr unsigned ID_MODE_RZFI = 32907;
constexpr unsigned ID_MODE_PANORAMA = 32819;
constexpr unsigned ID_MODE_AMPLITUDE = 32905;
constexpr unsigned ID_MODE_ATTENUATION = 32906;
constexpr unsigned ID_MODE_AFC = 32796;
constexpr unsigned ID_MODE_HMULT_CALIBR = 32807, ID_MODE_LMULT_CALIBR = 32808;
constexpr unsigned ID_MODE_SELV_CALIBR = 32809;
enum : unsigned {
    ID_TEST_HGEN_SELV = 32802,
    ID_TEST_HGEN_HMULT = 32803,
    ID_TEST_LGEN_LMULT = 32804,
    ID_TEST_OPERTOK_LMULT = 32805,
    ID_TEST_RELAYS_INPUTS = 32806,
};
constexpr unsigned ID_MODE_HGEN_CALIBR = 32810;
constexpr unsigned ID_MODE_LGEN_CALIBR = 32811, ID_MODE_LGEN_CALIBR_200 = 32813;
constexpr unsigned ID_MODE_OPERTOK_CALIBR = 32812, ID_MODE_DC_15V_CALIBR = 32816;
constexpr unsigned ID_MODE_ZGEN_HF_CALIBR = 32814, ID_MODE_ZGEN_LF_CALIBR = 32815, ID_MODE_ZGEN_METERS_CALIBR = 32820;
constexpr unsigned ID_MODE_SELV_AUTO_CALIBR = 32910;  // the mode tree has no item for it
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

CPluginLauncher::CPluginLauncher(CMainFrame& frame)
    : m_strHostFolder(tessaprim::StPath(tessaprim::GetExePathName())), m_frame(frame)
{
    Table(UM_RUN_MEASURE)[ID_MODE_RZFI] = PluginOf<olvendra::CRZFi>("olvendra");
    Table(UM_RUN_MEASURE)[ID_MODE_PANORAMA] = PluginOf<zintobar::CPanorama_SelV>("zintobar");
    Table(UM_RUN_CALIBR)[ID_MODE_HMULT_CALIBR] = PluginOf<rastigon::CRastigon>("rastigon");
    Table(UM_RUN_CALIBR)[ID_MODE_LMULT_CALIBR] = PluginOf<plinmore::CPlinmore>("plinmore");
    Table(UM_RUN_CALIBR)[ID_MODE_SELV_CALIBR] = PluginOf<ubrennol::CUbrennol>("ubrennol");
    Table(UM_RUN_CALIBR)[ID_MODE_HGEN_CALIBR] = PluginOf<varquent::CVarquent>("varquent");
    Table(UM_RUN_CALIBR)[ID_MODE_LGEN_CALIBR] = PluginOf<drusqual::CDrusqual>("drusqual");
    Table(UM_RUN_CALIBR)[ID_MODE_LGEN_CALIBR_200] = PluginOf<drusqual::CDrusqual>("drusqual");
    Table(UM_RUN_CALIBR)[ID_MODE_OPERTOK_CALIBR] = PluginOf<ulvashire::CUlvashire>("ulvashire");
    Table(UM_RUN_CALIBR)[ID_MODE_DC_15V_CALIBR] = PluginOf<ulvashire::CUlvashire>("ulvashire");
    Table(UM_RUN_CALIBR)[ID_MODE_ZGEN_HF_CALIBR] = PluginOf<xandorel::CXandorel>("xandorel");
    Table(UM_RUN_CALIBR)[ID_MODE_ZGEN_METERS_CALIBR] = PluginOf<yspervin::CYspervin>("yspervin");
    Table(UM_RUN_CALIBR)[ID_MODE_ZGEN_LF_CALIBR] = PluginOf<bristmere::CBristmere>("bristmere");
    Table(UM_RUN_CALIBR)[ID_MODE_SELV_AUTO_CALIBR] = PluginOf<kestrubal::CKestrubal>("kestrubal");
    // The R, |Z| viewer: the measurement dialog alone, without a parent, opening on a file.
    Table(0)[ID_VIEW_RZFI] = {"olvendra", [](const CPluginHost& host) {
                                  olvendra::CRZFistep4 viewer(nullptr, host);
                                  viewer.m_bViewOnly = 1;
                                  viewer.DoModal();
                              }};
    // The panorama viewer: the measurement dialog alone, its level unit the host's output
    // information, opening on a file.
    Table(0)[ID_VIEW_PANORAMA] = {"zintobar", [](const CPluginHost& host) {
                                      zintobar::CPanorama_SelVstep4 viewer(nullptr, host);
                                      viewer.m_nUnit = host.App().m_pVirtualPribor->m_nOutInfo;
                                      viewer.m_bViewOnly = 1;
                                      viewer.DoModal();
                                  }};
    Table(UM_RUN_MEASURE)[ID_MODE_AMPLITUDE] = {"lumbrecht", [](const CPluginHost& host) { GoAmplitude(&host); }};
    // The amplitude characteristic viewer, the way of the R, |Z| one.
    Table(0)[ID_VIEW_AMPLITUDE] = {"lumbrecht", [](const CPluginHost& host) {
                                       lumbrecht::CAmplitudestep4 viewer(nullptr, host);
                                       viewer.m_bViewOnly = 1;
                                       viewer.DoModal();
                                   }};
    Table(UM_RUN_MEASURE)[ID_MODE_ATTENUATION] = PluginOf<ferrostek::CKanalZatuch>("ferrostek");
    // The attenuation viewer: the receiver's dialog alone, without a parent and so without its
    // monitoring thread, opening on a file.
    Table(0)[ID_VIEW_ATTENUATION] = {"ferrostek", [](const CPluginHost& host) {
                                         ferrostek::CKanalZatuchstep4 viewer(nullptr, host);
                                         viewer.m_bViewOnly = 1;
                                         viewer.DoModal();
                                     }};
    Table(UM_RUN_MEASURE)[ID_MODE_AFC] = PluginOf<nimbrocal::CAbstract_AFC>("nimbrocal");
    // The frequency response viewer, the way of the R, |Z| one.
    Table(0)[ID_VIEW_AFC] = {"nimbrocal", [](const CPluginHost& host) {
                                 nimbrocal::CAbstract_AFCstep4 viewer(nullptr, host);
                                 viewer.m_bViewOnly = 1;
                                 viewer.DoModal();
                             }};
    Table(UM_RUN_TEST)[ID_TEST_HGEN_SELV] = PluginOf<vendrosk::CVendrosk>("vendrosk");
    Table(UM_RUN_TEST)[ID_TEST_HGEN_HMULT] = PluginOf<trennavel::CTrennavel>("trennavel");
    Table(UM_RUN_TEST)[ID_TEST_LGEN_LMULT] = PluginOf<solvethic::CSolvethic>("solvethic");
    Table(UM_RUN_TEST)[ID_TEST_OPERTOK_LMULT] = PluginOf<cindrafel::CCindrafel>("cindrafel");
    Table(UM_RUN_TEST)[ID_TEST_RELAYS_INPUTS] = PluginOf<zorquaint::CZorquaint>("zorquaint");
}

std::map<unsigned, CPluginEntry>& CPluginLauncher::Table(plat::UINT message) { return m_tables[message]; }

CPluginHost CPluginLauncher::PluginHost() const
{
    return CPluginHost(*m_frame.m_pApp, m_frame, &m_frame, m_frame.GetSafeHwnd());
}

void CPluginLauncher::RunPlugin(plat::UINT message, plat::WPARAM wParam)
{
    std::map<unsigned, CPluginEntry>& table = Table(message);
    auto entry = table.find(unsigned(wParam));
    if (entry == table.end() || !entry->second.run)
        return;
    CPluginEntry plugin = entry->second;  // the table may change while the plug-in runs
    m_frame.CloseInstrumentWindowsForPlugin();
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
    CHollcarnApp& app = *m_frame.m_pApp;
    app.CoefficientFiles().SaveBackup();
    CCoefficientRecords saved;
    CopyCalibrationRecords(app, saved);
    m_frame.m_bRestoreCoefficients = 0;
    RunPlugin(UM_RUN_CALIBR, wParam);
    if (m_frame.m_bRestoreCoefficients)
        CopyCalibrationRecords(saved, app);
    return 0;
}

bool CPluginLauncher::OnViewerCommand(unsigned id)
{
    if (id != ID_VIEW_AFC && id != ID_VIEW_PANORAMA && id != ID_VIEW_AMPLITUDE && id != ID_VIEW_ATTENUATION
        && id != ID_VIEW_RZFI)
        return false;
    if (m_frame.IsAnyInstrumentWindowOpen())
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
    m_frame.CloseInstrumentWindowsForPlugin();
    if (wParam < firstProgram || wParam > lastProgram)
        return 0;
    std::string title, prog, description;
    unsigned long id = 0;
    if (halvorsk::GetZiduProgramParam(wParam - firstProgram, title, prog, description, id) != 0)
        return 0;
    if (const plat::HWND running = m_frame.FindDeviceProgramWindow()) {
        plat::AfxMessageBox(IDS_PROGRAM_RUNNING, plat::MB_OK);
        halvorsk::ActivateRunningCopy(running);
        return 1;
    }
    std::replace(prog.begin(), prog.end(), '\\', '/');
    if (tessaprim::IsNameInsideFolder(prog)) {
        plat::Process program;
        program.Start(m_strHostFolder + "/" + prog);
    }
    m_frame.m_hDeviceProgramWnd = 0;
    return 0;
}
