// The control window's meter reads in remote mode: a synchronous measurement of the channel,
// the frame's handler storing it, and the range stepped one way until the reading fits.
#include "MainFrame.h"

#include "commands/AutoRangeStep.h"
#include "HollcarnApp.h"
#include "ZemilMessages.h"
#include "common/link/KernelZemilHF.h"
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

}  // namespace

plat::LRESULT CMainFrame::AutoRangeMeter(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    const MeterRead* read = FindRead(message, wParam);
    if (!read)
        return 0;
    tagVirtualPribor& vp = *m_pApp->m_pVirtualPribor;
    auto handler = [&](plat::WPARAM code, plat::LPARAM value) {
        if (message == UM_HFMULT)
            OnHfMultimeterMessage(code, value);
        else if (message == UM_LFMULT)
            OnLfMultimeterMessage(code, value);
        else
            OnSelectiveVoltmeterMessage(code, value);
    };
    auto range = [&]() -> SharedInt& {
        const bool voltage = wParam == CMD_READ_U;
        if (message == UM_HFMULT)
            return voltage ? vp.m_HMult.m_nRangeU : vp.m_HMult.m_nRangeI;
        if (message == UM_LFMULT)
            return voltage ? vp.m_LMult.m_nRangeU : vp.m_LMult.m_nRangeI;
        return vp.m_SelV.m_nRange;
    };
    if (read->dcSignChannel >= 0) {
        const int dc = wParam == CMD_READ_U ? vp.m_LMult.m_nKindU : vp.m_LMult.m_nKindI;
        if (dc == 1) {
            std::lock_guard<std::mutex> lock(KernelLock());
            m_pKernel->GetDCSign(uint32_t(read->dcSignChannel));
        }
    }
    // The measuring time in ms; a negative lParam would be a wait of weeks, so it takes the
    // channel's own time.
    const uint32_t timeMs = lParam > 0 ? uint32_t(lParam) : 0;
    int direction = 0;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(KernelLock());
            m_pKernel->GetMetrValue(read->channel, timeMs);
        }
        handler(wParam, lParam);
        if (!read->limits || !(this->*read->autoFlag))
            return 0;
        const int r = range();
        const int next = NextAutoRange(*read->limits, this->*read->reading, r, direction);
        if (next == r)
            return 0;
        handler(wParam == CMD_READ_U ? CMD_SET_RANGE_U : CMD_SET_RANGE_I, next);
        if (range() != next)
            return 0;  // the handler refused the range: measuring again would change nothing
        plat::SystemClock().Sleep(read->limits->waitMs);
    }
}
