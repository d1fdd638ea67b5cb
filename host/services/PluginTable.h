// The one table of the plug-ins the host runs: for each, the message that runs it (UM_RUN_MEASURE,
// UM_RUN_CALIBR, UM_RUN_TEST, or 0 for a viewer command of the menu), its mode id or command, its
// library, whose module is the resource module while it runs, and the call that builds its main
// object (or dialog), runs it and destroys it.
#pragma once

#include "include/PluginHost.h"
#include "platform/window.h"

#include <functional>
#include <string>
#include <vector>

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

struct CPluginRow {
    plat::UINT message;
    unsigned id;
    CPluginEntry entry;
};

// The menu commands of the graph viewers.
enum ViewerCommand : unsigned {
    ID_VIEW_AFC = 32900,
    ID_VIEW_PANORAMA = 32901,
    ID_VIEW_AMPLITUDE = 32908,
    ID_VIEW_ATTENUATION = 32909,
    ID_VIEW_RZFI = 32915,
};

// Every plug-in of the mode tree and every viewer of the menu.
std::vector<CPluginRow> PluginTable();
