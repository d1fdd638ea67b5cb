// The relay gate to the host.
#include "HostRelay.h"

#include "TitleState.h"
#include "host/include/HostInterface.h"
#include "platform/clock.h"
#include "tagVirtualPribor.h"

#include <algorithm>

namespace {

// Passes instrument commands to the host's window and remembers how the last send went. Relay
// filters by the instrument's code list, then ForwardToHost applies the check for a connected
// instrument and sends with a time limit.
constexpr int64_t kHostAnswerMs = 10000;  // system time

}  // namespace

bool CHostRelay::IsInstrumentReported(const CCheckProfile& profile, const halvorsk::tagVirtualPribor* pribor)
{
    if (!pribor)
        return false;
    CTitleState state;
    state.nDeviceNumber = pribor->m_nDeviceNumber.Get();
    state.nStateBits = unsigned(pribor->m_nStateBits.Get());
    return state.IsConnected(profile.m_nStateBit);
}

plat::LRESULT CHostRelay::ForwardToHost(plat::HWND host, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (wParam != CMD_INSTRUMENT_OPENED && !IsInstrumentReported())
        return 0;
    // Cleared before the send, not after it: a set-up notification served during the wait sets the
    // state back to 1, and that must survive.
    if (m_profile.m_linkIndicator == CCheckProfile::LinkIndicator::lastAnswer)
        m_nLinkState = 0;
    plat::LRESULT answer = 0;
    const auto timeout = plat::UINT(plat::ScaledPeriod(kHostAnswerMs));
    const plat::SendResult result = plat::SendMessageTimeout(host, message, wParam, lParam, plat::SMTO_NORMAL, timeout, &answer);
    // Only an invalid window counts as gone. A timeout leaves the flag false, and each later send
    // sets it anew.
    m_bHostGone = result == plat::SendResult::invalidWindow;
    return result == plat::SendResult::ok ? answer : 0;
}

plat::LRESULT CHostRelay::Relay(plat::HWND host, const CInstrumentInfo& info, plat::WPARAM code, plat::LPARAM value)
{
    if (IsForwarded(info, code))
        ForwardToHost(host, info.message, code, value);
    return 0;
}

bool CHostRelay::IsForwarded(const CInstrumentInfo& info, plat::WPARAM code)
{
    return std::find(info.forwarded.begin(), info.forwarded.end(), int(code)) != info.forwarded.end();
}
