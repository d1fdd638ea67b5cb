// The host's main frame: owner of the instrument kernel and its link, the frame timer that
// scans the instrument and reports a lost link, the link switch, the status pane, the menu of
// instrument windows, and the notifications to the device check programs.
#pragma once

#include "CalibratorPort.h"
#include "DevicePassport.h"
#include "include/MainFrameBase.h"
#include "platform/window.h"
#include "platform/wintypes.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CHollcarnApp;
class CContactCommands;
class CDlgOnOff;
class CKernelZemilHF;
class CSourceCommands;
class CZHFLink;
class QAction;
class QLabel;
class QMenu;

class CMainFrame : public QMainWindow, public plat::Window, public CMainFrameBase {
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

    // Link start-up and switching off.
    int OpenInstrumentLink();
    int SwitchAllOff();
    void OnToggleLink();
    plat::LRESULT OnInstrumentAlarm(plat::WPARAM wParam, plat::LPARAM lParam);

    // The handler of an instrument command message; the instrument's own code registers it.
    void SetInstrumentHandler(plat::UINT message, InstrumentHandler handler);
    plat::LRESULT BroadcastInstrumentRefresh(int code, int skip);

    // Status pane, menu prompts and model adaptation.
    void UpdateStatusPane();
    std::string StatusPaneText() const;
    std::string GetMessageString(unsigned id) const;
    int ApplyModelFrequencyLimits();
    int AdaptToDcSourceModel(double lfGenUMax);
    void ResetAveragingBuffers(int code);

    // The close rule: TRUE when no instrument part is on (else the user was told).
    plat::BOOL CanClose();

    plat::LRESULT OnFindHost(plat::WPARAM wParam, plat::LPARAM lParam);
    plat::LRESULT NotifyDevicePrograms();
    plat::HWND FindDeviceProgramWindow();
    plat::BOOL IsDeviceProgramRunning(int bAlways);
    void BroadcastCloseToDevicePrograms();

    // Serialises kernel calls of the GUI thread and the control thread; never held across a
    // send to another thread.
    std::mutex& KernelLock() { return m_mxKernel; }
    QAction* MenuAction(unsigned id) const;

    CHollcarnApp* m_pApp;
    std::unique_ptr<CKernelZemilHF> m_pKernel;
    std::unique_ptr<CZHFLink> m_pLink;
    std::vector<double> m_histLfFU;
    std::vector<double> m_histHfFU;
    std::vector<double> m_histUnused;
    unsigned m_nUiCounter = 0;
    double m_dTickSum = 0.0;    // s
    unsigned m_nTickCount = 0;
    double m_dTickLast = 0.0;   // s
    double m_dTickMax = 0.0;    // s
    int m_bInTimer = 0;
    plat::HWND m_hDeviceProgramWnd = 0;
    int m_nAlarmRetry = 0;
    // The DC source and LF generator level ramps still running (set by their handlers).
    int m_bDcRampRunning = 0;
    int m_bLfRampRunning = 0;
    // The levels (V) and frequencies (Hz) last asked of the DC source and the generators.
    double m_dDcLevel = 0.0;
    double m_dHfGenLevel = 0.0;
    double m_dHfGenFreq = 0.0;
    double m_dHfGenFreq2 = 0.0;
    double m_dLfGenLevel = 0.0;
    double m_dLfGenFreq = 0.0;
    // The handlers of the generators and the DC source, and of the relays, inputs and stop-watch.
    std::unique_ptr<CSourceCommands> m_pSourceCommands;
    std::unique_ptr<CContactCommands> m_pContactCommands;
    CDlgOnOff* m_pDlgOnOff = nullptr;
    // The eight instrument windows (DC source, HF generator, HF multimeter, LF generator, LF
    // multimeter, binary inputs and outputs, stop-watch, selective voltmeter); each
    // instrument's code sets its own.
    plat::Window* m_pInstrument[8] = {};
    // Whether an open window has a part on (its output, meter, scanning or process flags).
    std::function<bool()> m_isPartOn[8];
    CDevicePassport m_passport;
    // The external calibrator's port; its last answer is m_strCalibratorReply.
    std::unique_ptr<CCalibratorPort> m_pCalibratorPort;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetInitialRecordValues();
    void ReadProfileValues();
    void WriteProfileValues();
    void CreateMenu();
    void CreateBars();
    void ScanStep();
    bool OnCommand(unsigned id);
    void ToggleBar(QWidget* bar, unsigned id);
    void DropLinkObject();
    void TellEveryoneLinkIsOff();
    plat::SendResult SendToDeviceProgram(plat::HWND hwnd, plat::WPARAM code, plat::LPARAM lParam,
                                         plat::LRESULT* answer = nullptr);
    void SendToEveryTopLevelWindow(plat::WPARAM code, plat::LPARAM lParam);

    std::mutex m_mxKernel;
    std::map<plat::UINT, InstrumentHandler> m_handlers;
    std::map<unsigned, QAction*> m_actions;
    QLabel* m_pStatusPane = nullptr;
    QWidget* m_pInstrumentBar = nullptr;
    QMenu* m_pMenu = nullptr;
};
