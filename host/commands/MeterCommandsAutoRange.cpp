// The control window's meter reads in remote mode: a synchronous measurement of the channel,
// the read step storing it, and the range stepped one way until the reading fits.
#include "MeterCommands.h"

#include "AutoRangeStep.h"
#include "SelVCommands.h"
#include "include/HollcarnAppBase.h"
#include "include/InstrumentCommands.h"
#include "include/DevicePrograms.h"
#include "include/InstrumentKernel.h"
#include "include/InstrumentWindows.h"
#include "include/MainFrameBase.h"
#include "coefficients/PiecewiseLinear.h"
#include "ZemilMessages.h"
#include "platform/clock.h"

using namespace halvorsk;

namespace {

// What one meter read measures and how its range follows the reading.
struct MeterRead {
    plat::UINT message;
    int code;
    uint32_t channel;
    const AutoRangeLimits* limits;  // none: no ranging
    double CMainFrameBase::*reading;
    unsigned char CMainFrameBase::*autoFlag;
    int dcSignChannel;  // LF: the channel whose sign is read first in DC, else -1
};

constexpr MeterRead kReads[] = {
    {UM_HFMULT, CMD_READ_I, 5, &kAutoRangeHfI, &CMainFrameBase::m_dHfI, &CMainFrameBase::m_bAutoRangeHfI, -1},
    {UM_HFMULT, CMD_READ_U, 4, &kAutoRangeHfU, &CMainFrameBase::m_dHfU, &CMainFrameBase::m_bAutoRangeHfU, -1},
    {UM_HFMULT, CMD_READ_F_I, 7, nullptr, nullptr, nullptr, -1},
    {UM_HFMULT, CMD_READ_F_U, 6, nullptr, nullptr, nullptr, -1},
    {UM_LFMULT, CMD_READ_I, 1, &kAutoRangeLfI, &CMainFrameBase::m_dLfI, &CMainFrameBase::m_bAutoRangeLfI, 3},
    {UM_LFMULT, CMD_READ_U, 0, &kAutoRangeLfU, &CMainFrameBase::m_dLfU, &CMainFrameBase::m_bAutoRangeLfU, 2},
    {UM_LFMULT, CMD_READ_F_I, 3, nullptr, nullptr, nullptr, -1},
    {UM_LFMULT, CMD_READ_F_U, 2, nullptr, nullptr, nullptr, -1},
    {UM_SELV, CMD_READ_U, 8, &kAutoRangeSelV, &CMainFrameBase::m_dSelVLevel, &CMainFrameBase::m_bAutoRangeSelV, -1},
    {UM_SELV, CMD_POLL, 9, nullptr, nullptr, nullptr, -1},
};

const MeterRead* FindRead(plat::UINT message, plat::WPARAM code)
{
    for (const MeterRead& read : kReads)
        if (read.message == message && plat::WPARAM(read.code) == code)
            return &read;
    return nullptr;
}

// The range a ranging read steps: the voltmeter's or the ammeter's of the meter.
SharedInt& RangeOf(tagVirtualPribor& vp, plat::UINT message, bool voltage)
{
    if (message == UM_HFMULT)
        return voltage ? vp.m_HMult.m_nRangeU : vp.m_HMult.m_nRangeI;
    if (message == UM_LFMULT)
        return voltage ? vp.m_LMult.m_nRangeU : vp.m_LMult.m_nRangeI;
    return vp.m_SelV.m_nRange;
}

}  // namespace

plat::LRESULT CMeterCommands::AutoRangeMeter(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    const MeterRead* read = FindRead(message, wParam);
    if (!read)
        return 0;
    tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    const bool voltage = wParam == CMD_READ_U;
    if (read->dcSignChannel >= 0 && (voltage ? vp.m_LMult.m_nKindU : vp.m_LMult.m_nKindI) == 1)
        WithKernel([&](CKernelZemilHF& k) { k.GetDCSign(uint32_t(read->dcSignChannel)); });
    // The measuring time in ms; a negative lParam would be a wait of weeks, so it takes the
    // channel's own time.
    const uint32_t timeMs = lParam > 0 ? uint32_t(lParam) : 0;
    int direction = 0;
    for (;;) {
        WithKernel([&](CKernelZemilHF& k) { k.GetMetrValue(read->channel, timeMs); });
        Read(message, wParam, lParam);
        if (!read->limits || !(m_frame.*read->autoFlag))
            return 0;
        SharedInt& range = RangeOf(vp, message, voltage);
        const int r = range;
        const int next = NextAutoRange(*read->limits, m_frame.*read->reading, r, direction);
        if (next == r)
            return 0;
        SetRange(message, voltage, next);
        if (range != next)
            return 0;  // the range was refused: measuring again would change nothing
        plat::SystemClock().Sleep(read->limits->waitMs);
    }
}

void CMeterCommands::Read(plat::UINT message, plat::WPARAM code, plat::LPARAM lParam)
{
    const bool voltage = code == CMD_READ_U;
    const bool frequency = code == CMD_READ_F_I || code == CMD_READ_F_U;
    const bool current = code == CMD_READ_F_I;
    if (message == UM_HFMULT) {
        const Situation now = Now(WND_MULTIMETR);
        frequency ? HfReadFrequency(now, current) : HfRead(now, voltage, lParam);
    } else if (message == UM_LFMULT) {
        const Situation now = Now(WND_MULTIMETRN);
        frequency ? LfReadFrequency(now, current, lParam) : LfRead(now, voltage, lParam);
    } else {
        const Situation now = Now(WND_SELECTV);
        voltage ? m_selv.SelVRead(now, lParam) : m_selv.SelVPoll(now, lParam);
    }
}

void CMeterCommands::SetRange(plat::UINT message, bool voltage, plat::LPARAM range)
{
    if (message == UM_HFMULT)
        HfSetRange(Now(WND_MULTIMETR), voltage, range);
    else if (message == UM_LFMULT)
        LfSetRange(Now(WND_MULTIMETRN), voltage, range);
    else
        m_selv.SelVSetRange(Now(WND_SELECTV), range);
}
