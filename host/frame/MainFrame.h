// The host's main frame: the window over the host's services (the instrument link, the device
// programs, the instrument handlers, the plug-in launcher), with the frame timer that scans the
// instrument and reports a lost link, the link switch, the status pane and the menu of
// instrument windows.
#pragma once

#include "commands/CalibratorPort.h"
#include "HollcarnDoc.h"
#include "SharedField.h"
#include "tagCALIBR_K1_K2_Uout.h"
#include "include/InstrumentWindows.h"
#include "include/LinkControl.h"
#include "include/MainFrameBase.h"
#include "services/DeviceProgramList.h"
#include "services/InstrumentLink.h"
#include "platform/window.h"
#include "platform/wintypes.h"

#include <QMainWindow>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct CFactoryCoefficientsServices;
struct CParametersServices;
struct CPluginLauncherServices;
class CAttention;
class CHollcarnApp;
class CContactCommands;
class CDlgOnOff;
class CHollcarnView;
class CLeftView;
class CPluginLauncher;
class CLockIndicators;
class CMeterCommands;
class CSourceCommands;
class CStatusPane;
class QAction;
class QMenu;
class QSplitter;
class QToolBar;
namespace abelvorn { class CDCGen; }
namespace corvinel { class CMSec; }
namespace dolvarest { class CDigInOut; }
namespace embrathil { class CFACGen; }
namespace glassvorn { class CSelectV; }
namespace halvorsk { struct tagMSEC_W; }
namespace instr { class CInstrumentWnd; struct HostHandOver; }
namespace irsellane { class CMultimetr; }
namespace jovastrel { class CMultimetrN; }
namespace ostravane { class CNGen; }

class CMainFrame : public QMainWindow,
                   public plat::Window,
                   public CMainFrameBase,
                   public CInstrumentWindows,
                   public CLinkControl {
public:
    // An instrument handler of the frame: wParam is the command code, lParam its value.
    using InstrumentHandler = std::function<plat::LRESULT(plat::WPARAM, plat::LPARAM)>;

    explicit CMainFrame(CHollcarnApp* app);
    // Closes the link and writes the profile values back.
    ~CMainFrame() override;

    // Makes the frame's window (published for the other programs) titled `title`: menu, bars,
    // status bar, frame timer and the alarm registration with the link.
    bool Create(const std::string& title);
    // Tells the device programs the frame goes, kills the timers, then takes the window away.
    void DestroyWindow();

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnTimer(plat::UINT_PTR id) override;

    // The link's settings applied through the link; the tick figures start again.
    const CZHFLink* Link() const override { return m_link.Link(); }
    void ApplyLinkSettings(int linkOn, const std::string& portName, uint32_t deviceIndex) override;
    void OnToggleLink();
    plat::LRESULT OnInstrumentAlarm(plat::WPARAM wParam, plat::LPARAM lParam);

    // The handler of an instrument command message; the instrument's own code registers it.
    void SetInstrumentHandler(plat::UINT message, InstrumentHandler handler);

    // The instrument windows by index: 0 DC source, 1 HF generator, 2 HF multimeter, 3 LF
    // generator, 4 LF multimeter, 5 binary inputs and outputs, 6 stop-watch, 7 selective
    // voltmeter. A window is open while its object exists and has a window.
    instr::CInstrumentWnd* InstrumentWindow(int index) const override;
    bool IsInstrumentWindowOpen(int index) const override;
    void ToggleInstrumentWindow(int index) override;
    void CloseInstrumentWindowsForPlugin() override;
    plat::BOOL IsAnyInstrumentWindowOpen() override;
    // Check marks and grey states of the instrument commands.
    void UpdateInstrumentMenu();
    plat::LRESULT BroadcastInstrumentRefresh(int code, int skip) override;
    void UpdateDangerVoltage(double* dcLevel, double* hfLevel, double* lfLevel) override;
    plat::LRESULT OnDangerWindow(plat::WPARAM wParam);

    // The built-in generator tables into the application, each sorted by level; an empty
    // path reads the instrument data file beside the program.
    void FillGeneratorTables(const std::string& path = {});
    static void SortCalibPoints(std::vector<halvorsk::CCALIBR_K1_K2_Uout>& points);

    // Status pane, menu prompts and model adaptation.
    void UpdateStatusPane();
    std::string StatusPaneText() const;
    std::string PaneStatus() const;
    int PaneDots() const;
    int PaneStatusKey() const;
    std::string GetMessageString(unsigned id) const;
    // The tip of a tool-bar button: its prompt's part after the line feed.
    std::string OnToolTipText(unsigned id) const;
    int ApplyModelFrequencyLimits();
    int AdaptToDcSourceModel(double lfGenUMax);
    void ResetAveragingBuffers(int code);

    // The name the docking state is kept under: the application's profile name.
    static constexpr char kBarStateName[] = "Hollcarn";
    // The docking state of the bars in the profile under `name`: saved at the close, restored
    // at the start when every bar it names still exists.
    void SaveBarState(const std::string& name);
    plat::BOOL IsBarStateValid(const std::string& name);
    void LoadBarState(const std::string& name);
    // A bar by its id (0xE800 the standard bar, 246 the instrument bar, 205 the link switch).
    QToolBar* ControlBar(unsigned id) const;

    // The close rule: TRUE when no instrument part is on (else the user was told).
    plat::BOOL CanClose();

    plat::LRESULT OnFindHost(plat::WPARAM wParam, plat::LPARAM lParam);

    // What the plug-in launcher, the parameters dialog and the factory-coefficient command
    // work with.
    CPluginLauncherServices PluginServices();
    CParametersServices ParametersServices();
    CFactoryCoefficientsServices FactoryCoefficientsServices();

    QAction* MenuAction(unsigned id) const;
    // The splitter's panes: the mode tree (row 0, column 0) and the help view (row 0, column 1).
    CLeftView* LeftView() const { return m_pLeftView; }
    CHollcarnView* HelpView() const { return m_pHelpView; }
    QAction* BarButton(unsigned id) const;

    CHollcarnApp* m_pApp;
    // The device programs told of the instrument's state, and the instrument link with its
    // kernel and the passport read through it.
    CDeviceProgramList m_programs;
    CInstrumentLink m_link;
    unsigned m_nUiCounter = 0;
    double m_dTickSum = 0.0;    // s
    unsigned m_nTickCount = 0;
    double m_dTickLast = 0.0;   // s
    double m_dTickMax = 0.0;    // s
    int m_bInTimer = 0;
    int m_nAlarmRetry = 0;
    // The handlers of the generators and the DC source, of the meters, and of the relays,
    // inputs and stop-watch.
    std::unique_ptr<CSourceCommands> m_pSourceCommands;
    std::unique_ptr<CMeterCommands> m_pMeterCommands;
    std::unique_ptr<CContactCommands> m_pContactCommands;
    CDlgOnOff* m_pDlgOnOff = nullptr;
    // The eight instrument windows, constructed with the frame; their windows are made when
    // the user opens them.
    abelvorn::CDCGen* m_pDCGen = nullptr;
    embrathil::CFACGen* m_pFACGen = nullptr;
    irsellane::CMultimetr* m_pMultimetr = nullptr;
    ostravane::CNGen* m_pNGen = nullptr;
    jovastrel::CMultimetrN* m_pMultimetrN = nullptr;
    dolvarest::CDigInOut* m_pDigInOut = nullptr;
    corvinel::CMSec* m_pMSec = nullptr;
    glassvorn::CSelectV* m_pSelectV = nullptr;
    CAttention* m_pAttention = nullptr;
    int m_bDangerShown = 0;
    // The external calibrator's port; its last answer is m_strCalibratorReply.
    std::unique_ptr<CCalibratorPort> m_pCalibratorPort;
    // The plug-ins and programs the mode tree and the viewer commands start.
    std::unique_ptr<CPluginLauncher> m_pLauncher;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetInitialRecordValues();
    void RegisterInstrumentHandlers();
    void ConstructInstrumentWindows();
    void DeleteInstrumentWindows();
    // A window's state from the shared record into it before its Create, and back at its close.
    // The host's own values a window takes at its opening.
    // A Ctrl+Shift key an instrument window passed on, pressed on the frame.
    void OnInstrumentWindowKey(plat::WPARAM virtualKey);
    instr::HostHandOver HandOver() const;
    bool IsPartOn(int index) const;
    halvorsk::SharedInt& WindowOnFlag(int index) const;
    void ReadProfileValues();
    void WriteProfileValues();
    void OnCreateClient();
    void CreateMenu();
    void CreateBars();
    void ScanStep();
    bool OnCommand(unsigned id);
    void ToggleBar(QWidget* bar, unsigned id);
    QToolBar* CreateToolBar(unsigned barId, unsigned titleId, const std::vector<unsigned>& buttons);
    void RefreshToolTips();
    void UpdateTitle();

    std::map<plat::UINT, InstrumentHandler> m_handlers;
    std::map<unsigned, QAction*> m_actions;
    std::map<unsigned, QAction*> m_barButtons;
    CStatusPane* m_pStatusPane = nullptr;
    CLockIndicators* m_pLockIndicators = nullptr;
    plat::Window m_wndStatusBar;
    CHollcarnDoc m_document;
    std::string m_strFrameTitle;
    std::string m_strStatusPane;  // as published: the status without its dots
    QString m_qPaneStatus;        // the same, as the pane shows it
    int m_nPaneStatusKey = INT_MIN;
    QWidget* m_pStandardBar = nullptr;
    QWidget* m_pInstrumentBar = nullptr;
    QMenu* m_pMenu = nullptr;
    QSplitter* m_wndSplitter = nullptr;
    CLeftView* m_pLeftView = nullptr;
    CHollcarnView* m_pHelpView = nullptr;
};
