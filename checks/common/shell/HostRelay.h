// The check program's single door to the host's main window: a command goes on only while the
// host reports a connected instrument, or when it is the announcement CMD_INSTRUMENT_OPENED.
// A send waits at most 10 s of system time (a hung or gone host drops the command) and serves
// the host's own sends to this program meanwhile. Keeps the link state the indicator shows.
#pragma once

#include "CheckProfile.h"
#include "InstrumentKind.h"
#include "platform/window.h"

namespace halvorsk {
struct tagVirtualPribor;
}

class CHostRelay {
public:
    CHostRelay(const CCheckProfile& profile, const halvorsk::tagVirtualPribor* const& pribor)
        : m_profile(profile), m_pVirtualPribor(pribor) {}

    // Whether the host reports a connected instrument (the device number and the profile's bit).
    bool IsInstrumentReported() const { return IsInstrumentReported(m_profile, m_pVirtualPribor); }
    static bool IsInstrumentReported(const CCheckProfile& profile, const halvorsk::tagVirtualPribor* pribor);
    // ForwardToHost: the host's answer, 0 when the command was not sent or not answered.
    plat::LRESULT ForwardToHost(plat::HWND host, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
    // OnForward<Kind> for a code other than CMD_OPEN_WINDOW: the kind's listed codes go on,
    // the rest are dropped; always 0.
    plat::LRESULT Relay(plat::HWND host, const CInstrumentInfo& info, plat::WPARAM code, plat::LPARAM value);
    static bool IsForwarded(const CInstrumentInfo& info, plat::WPARAM code);

    // The host's set-up notification.
    void OnSetupChanged() { m_nLinkState = 1; }
    // Whether the last command found the host's window gone (the host has ended).
    bool IsHostGone() const { return m_bHostGone; }
    int LinkState() const { return m_nLinkState; }

private:
    const CCheckProfile& m_profile;
    const halvorsk::tagVirtualPribor* const& m_pVirtualPribor;
    int m_nLinkState = 0;
    bool m_bHostGone = false;
};
