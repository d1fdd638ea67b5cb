// Launching from the mode tree and the frame's menu: the measurement, calibration and
// self-test plug-ins (run inside the host with their library as the resource module), the
// coefficient backup and restore around a calibration, the graph viewers, and the external
// programs of the registry started as processes.
#pragma once

#include "PluginTable.h"
#include "include/PluginHost.h"
#include "platform/window.h"

#include <map>
#include <string>

class CCoefficientFiles;
class CDevicePrograms;
class CInstrumentWindows;

// What the launcher works with: the records and the link state the plug-ins reach, the frame's
// window and widget that parent them, the instrument windows closed before one runs, the device
// programs (one at a time), and the coefficient files backed up before a calibration.
struct CPluginLauncherServices {
    CHollcarnAppBase& app;
    CMainFrameBase& frame;
    plat::Window& frameWindow;
    QWidget* frameWidget;
    CInstrumentWindows& windows;
    CDevicePrograms& programs;
    CCoefficientFiles& files;
};

class CPluginLauncher {
public:
    using enum ViewerCommand;

    // Fills its tables from the host's table of plug-ins.
    explicit CPluginLauncher(const CPluginLauncherServices& host);

    // The four run messages of the tree (wParam the mode id); 0, or 1 when a second device
    // program was refused (the running one is brought to the front).
    plat::LRESULT OnRunMeasurement(plat::WPARAM wParam);
    plat::LRESULT OnRunTest(plat::WPARAM wParam);
    plat::LRESULT OnRunCalibration(plat::WPARAM wParam);
    plat::LRESULT OnRunDeviceProgram(plat::WPARAM wParam);
    // A graph viewer command; false for any other command.
    bool OnViewerCommand(unsigned id);

    // The plug-ins of one run message (UM_RUN_MEASURE, UM_RUN_TEST, UM_RUN_CALIBR) or of the
    // viewer commands (0), by mode id or command; an id without one is ignored.
    std::map<unsigned, CPluginEntry>& Table(plat::UINT message);

    // The folder of the host program, where the external programs are looked for.
    std::string m_strHostFolder;

    // What the plug-ins reach of the host: the application, the frame and its window.
    CPluginHost PluginHost() const;

private:
    void RunPlugin(plat::UINT message, plat::WPARAM wParam);

    CPluginLauncherServices m_host;
    std::map<plat::UINT, std::map<unsigned, CPluginEntry>> m_tables;
};
