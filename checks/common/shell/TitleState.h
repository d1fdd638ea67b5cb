// What a check program's window title is composed from: the host's instrument state and the
// current protocol file. The host relay asks it whether an instrument is connected, as the title
// tells it.
#pragma once

#include <string>

struct CTitleState {
    int nDeviceNumber = 0;
    unsigned nStateBits = 0;
    std::string strRecentFile;  // the recent list's first entry, empty for none
    bool bModified = false;

    // A connected instrument: a device number above 0 and the state bit (none for bit 0).
    bool IsConnected(int stateBit) const;
};
