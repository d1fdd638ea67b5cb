// The meters' shared situation and the read of a forgotten channel.
#include "MeterHandler.h"

#include "include/InstrumentWindows.h"
#include "include/MainFrameBase.h"

// Samples remote mode, link and window state on request, so a handler decides on one snapshot, and
// lets a read fetch a missing value at once under a single hold of the kernel lock.
CMeterHandler::CMeterHandler(const CHollcarnAppBase& app, CMainFrameBase& frame, const CInstrumentKernel& kernel,
                             CInstrumentWindows& windows, CDevicePrograms& programs)
    : m_app(app), m_frame(frame), m_kernel(kernel), m_windows(windows), m_programs(programs)
{
}

CMeterHandler::Situation CMeterHandler::Now(int window) const
{
    return {!m_frame.m_bRemoteMode, m_frame.m_bLinkOn != 0, m_windows.IsInstrumentWindowOpen(window)};
}

bool CMeterHandler::MeasureIfForgotten(const Situation& now, uint32_t channel)
{
    if (!now.local || !now.link)
        return true;
    bool measured = true;
    WithKernel([&](CKernelZemilHF& k) {
        // A channel outside the scan is not measured, yet the result stays true for it.
        if (!k.HasNewValue(channel) && k.IsChannelScanned(channel)) {
            k.MeasureChannelNow(channel);
            measured = k.HasNewValue(channel);
        }
    });
    return measured;
}
