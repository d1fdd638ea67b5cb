// The remote mode held for a scope: while it lives, the control window carries out the plug-in's
// instrument messages on the control thread; it is left however the scope ends.
#pragma once

#include "InstrumentChannel.h"
#include "ZemilMessages.h"
#include "platform/window.h"

class CRemoteMode {
public:
    // `channel` names the control window or the frame; both switch the frame's remote flag.
    explicit CRemoteMode(const CInstrumentChannel& channel) : m_hTarget(channel.Target())
    {
        plat::SendMessage(m_hTarget, UM_REMOTE_MODE, CMD_ON, 0);
    }
    ~CRemoteMode() { plat::SendMessage(m_hTarget, UM_REMOTE_MODE, CMD_OFF, 0); }
    CRemoteMode(const CRemoteMode&) = delete;
    CRemoteMode& operator=(const CRemoteMode&) = delete;

private:
    plat::HWND m_hTarget;
};
