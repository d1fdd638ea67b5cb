// A stand-in for a measurement plug-in, run by the host from its mode tree: in remote mode it
// sets the HF generator through the control window, reads the HF multimeter and keeps what it
// read for the test that ran it.
#pragma once

#include "PluginHost.h"

class CTestMeasurement {
public:
    // What the last run saw.
    struct Run {
        int mode = 0;
        int remoteWhileRunning = 0;
        int remoteAfterwards = 1;
        double hfU = -9999.0;  // V
    };

    int Go(const CPluginHost& host, int mode);

    static Run& LastRun();
};
