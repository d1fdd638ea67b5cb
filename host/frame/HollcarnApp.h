// The host application: one copy per desktop unless started for debugging, the instance
// number, the four shared records the device check programs open by name, the main frame and
// the program folder in the registry.
#pragma once

#include "dialogs/AboutDlg.h"
#include "coefficients/CoefficientFiles.h"
#include "include/HollcarnAppBase.h"
#include "services/HostMessages.h"
#include "platform/shared.h"
#include "platform/window.h"
#include "platform/wintypes.h"

#include <memory>
#include <string>

class CControlThread;
class CMainFrame;


class CHollcarnApp : public CHollcarnAppBase {
public:
    // Takes the instance number from the counter shared by every running host.
    CHollcarnApp();
    ~CHollcarnApp() override;

    // The command line as one text: the arguments after the program name, joined by spaces.
    void SetCommandLine(const std::string& commandLine) { m_strCmdLine = commandLine; }

    // TRUE when the host runs, FALSE when it must end.
    plat::BOOL InitInstance();
    // Runs the event loop while the main window lives; returns at once without one.
    int Run();
    int ExitInstance();

    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    // Ends the control thread (its window goes with the frame's).
    void EndControlThread();

    int LoadCoefficientFile(std::string& name, int ask, int unused) override;
    int SaveCoefficientFile(std::string& name, int ask, int version, int quiet, int backup) override;
    CCoefficientFiles& CoefficientFiles() { return m_coefficientFiles; }

    // "О программе...": the About box with what AboutInfo collects.
    void OnAppAbout();
    // The program's own file, the firmware version asked of the instrument while the link is
    // on, and the passport's values.
    CAboutInfo AboutInfo();

    std::unique_ptr<CControlThread> m_pControlThread;
    plat::FileMapping m_hMapSetup;
    plat::FileMapping m_hMapVirtualPribor;
    plat::FileMapping m_hMapMSecW;
    plat::FileMapping m_hMapSelVW;

private:
    bool IsAnotherCopyRunning();
    bool IsDebugCommandLine() const;
    void ActivateRunningHost();
    bool CreateSharedRecords(bool besideRunningHost);
    bool CreateMapping(plat::FileMapping& mapping, const char* baseName, size_t size,
                       bool drawSuffix, const char* failureText);
    std::string MappingName(const char* baseName) const;
    bool IsEmbeddedStart() const;
    bool CreateMainFrame();
    void WriteProgramPath();

    std::string m_strCmdLine;
    bool m_bNoHostRan = false;  // the counter started from 0: names left behind are stale
    int m_nDebugSuffix = -1;    // the random number of a debugging copy's names, -1 for none
    std::unique_ptr<CMainFrame> m_pMainFrame;
    CCoefficientFiles m_coefficientFiles{*this};
};
