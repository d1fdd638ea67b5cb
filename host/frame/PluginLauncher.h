// Launching from the mode tree and the frame's menu: the measurement, calibration and
// self-test plug-ins (run inside the host with their library as the resource module), the
// coefficient backup and restore around a calibration, the graph viewers, and the external
// programs of the registry started as processes.
#pragma once

#include "include/PluginHost.h"
#include "platform/window.h"

#include <functional>
#include <map>
#include <string>

class CMainFrame;

// A plug-in of the launcher's tables: its library, whose module is the resource module while it
// runs, and the call that builds its main object (or dialog), runs it and destroys it.
struct CPluginEntry {
    std::string library;
    std::function<void(const CPluginHost& host)> run;
};

// The entry of a plug-in whose main class is built with no argument and run with the host;
// a measurement's Go also takes its mode, 1.
template <class Main>
CPluginEntry PluginOf(const char* library)
{
    return {library, [](const CPluginHost& host) {
                Main main;
                if constexpr (requires { main.Go(host, 1); })
                    main.Go(host, 1);
                else
                    main.Go(host);
            }};
}

class CPluginLauncher {
public:
    // The menu commands of the graph viewers.
    enum : unsigned {
        ID_VIEW_AFC = 32900,
        ID_VIEW_PANORAMA = 32901,
        ID_VIEW_AMPLITUDE = 32908,
        ID_VIEW_ATTENUATION = 32909,
        ID_VIEW_RZFI = 32915,
    };

    explicit CPluginLauncher(CMainFrame& frame);

    // The four run messages of the tree (wParam the mode id); 0, or 1 when a second device
    // program was refused (the running one is brought to the front).
    plat::LRESULT OnRunMeasurement(plat::WPARAM wParam);
    plat::LRESULT OnRunTest(plat::WPARAM wParam);
    plat::LRESULT OnRunCalibration(plat::WPARAM wParam);
    plat::LRESULT OnRunDeviceProgram(plat::WPARAM wParam);
    // A graph viewer command; false for any other command.
    bool OnViewerCommand(unsigned id);

    // The plug-ins of one run message (UM_RUN_MEASURE, UM_RUN_TEST, UM_RUN_CALIBR) or of the
    // viewer commands (0), by mode id or command. Each plug-in adds its entry when it lands;
    // an id without one is ignored.
    std::map<unsigned, CPluginEntry>& Table(plat::UINT message);

    // The folder of the host program, where the external programs are looked for.
    std::string m_strHostFolder;

    // What the plug-ins reach of the host: the application, the frame and its window.
    CPluginHost PluginHost() const;

private:
    void RunPlugin(plat::UINT message, plat::WPARAM wParam);

    CMainFrame& m_frame;
    std::map<plat::UINT, std::map<unsigned, CPluginEntry>> m_tables;
};
