// The host's main frame: the window over the host's services (the instrument link, the device
// programs, the instrument handlers, the plug-in launcher), with the frame timer that scans the
// instrument and reports a lost link, the link switch, the status pane and the menu of
// instrument windows.
#pragma once

#include "BarState.h"
#include "commands/CalibratorPort.h"
#include "HollcarnDoc.h"
#include "InstrumentWindowSet.h"
#include "ScanStatus.h"
#include "include/LinkControl.h"
#include "include/MainFrameBase.h"
#include "services/DeviceProgramList.h"
#include "services/InstrumentLink.h"
#include "services/RecordSettings.h"
#include "platform/window.h"

#include <QMainWindow>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct CFactoryCoefficientsServices;
struct CParametersServices;
struct CPluginLauncherServices;
class CHollcarnApp;
class CContactCommands;
class CDlgOnOff;
class CHollcarnView;
class CLeftView;
class CPluginLauncher;
class CLockIndicators;
class CMeterCommands;
class CSelVCommands;
class CSourceCommands;
class CStatusPane;
class QAction;
class QMenu;
class QSplitter;
class QToolBar;

class CMainFrame : public QMainWindow, public plat::Window, public CMainFrameBase, public CLinkControl {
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

    // The link's settings applied through the link object; the tick figures start again.
    const CZHFLink* Link() const override { return m_link.Link(); }
    void ApplyLinkSettings(int linkOn, const std::string& portName, uint32_t deviceIndex) override;

    // The handler of an instrument command message; the instrument's own code registers it.
    void SetInstrumentHandler(plat::UINT message, InstrumentHandler handler);

    // Check marks and grey states of the instrument commands.
    void UpdateInstrumentMenu();

    // Status pane, menu prompts and model adaptation.
    void UpdateStatusPane();
    std::string GetMessageString(unsigned id) const;
    // The tip of a tool-bar button: its prompt's part after the line feed.
    std::string OnToolTipText(unsigned id) const;
    int AdaptToDcSourceModel(double lfGenUMax);
    void ResetAveragingBuffers(int code);

    // The name the docking state is kept under: the application's profile name.
    static constexpr char kBarStateName[] = "Hollcarn";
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
    // The records' start values and the profile; the device programs told of the instrument's
    // state; the instrument windows; the instrument link with its kernel and the passport read
    // through it.
    CRecordSettings m_settings;
    CDeviceProgramList m_programs;
    CInstrumentWindowSet m_windows;
    CInstrumentLink m_link;
    // The frame timer's scanning and the status it shows.
    CScanStatus m_scan;
    // The bars' docking state in the profile.
    CBarState m_barState;
    int m_bInTimer = 0;
    // The handlers of the generators and the DC source, of the multimeters, of the selective
    // voltmeter, and of the relays, inputs and stop-watch.
    std::unique_ptr<CSourceCommands> m_pSourceCommands;
    std::unique_ptr<CMeterCommands> m_pMeterCommands;
    std::unique_ptr<CSelVCommands> m_pSelVCommands;
    std::unique_ptr<CContactCommands> m_pContactCommands;
    CDlgOnOff* m_pDlgOnOff = nullptr;
    // The external calibrator's port; its last answer is m_strCalibratorReply.
    std::unique_ptr<CCalibratorPort> m_pCalibratorPort;
    // The plug-ins and programs the mode tree and the viewer commands start.
    std::unique_ptr<CPluginLauncher> m_pLauncher;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RegisterInstrumentHandlers();
    void ShowLinkState();
    void AdaptToModel();
    // A Ctrl+Shift key an instrument window passed on, pressed on the frame.
    void OnInstrumentWindowKey(plat::WPARAM virtualKey);
    void OnCreateClient();
    void CreateMenu();
    void CreateBars();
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
