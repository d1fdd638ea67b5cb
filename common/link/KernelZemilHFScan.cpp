// The kernel's measurement scanning: one step per timer call through the channels switched
// on (select and configure, start, poll, read and store), the binary-input step, and the
// blocking single measurement.
#include "common/link/KernelZemilHF.h"

#include "platform/clock.h"

#include <algorithm>

namespace {

// Channels 0 to 3 are the LF multimeter's voltage, current, voltage frequency and current
// frequency, 4 to 7 the same parts of the HF multimeter, 8 and 9 the selective voltmeter. This
// number is the bit in m_dwScanMask, the index of the tables below and the case in
// selectChannelFilling, so all of them must keep one order.
constexpr uint32_t kChannels = 10;
constexpr int32_t kSelectBudget = 0x40000000;
// A blocking measurement polls for at most this long (real time) before it reads anyway: an
// instrument that never reports ready must not hang its caller for the poll budget's 2^30 polls.
constexpr int64_t kPollLimitMs = 2000;
// A measurement a read starts at once is read if it is ready this long (real time) after its
// measuring time, as long as a blocking one may take: a loaded machine answers late, and the
// read must not fall back on a value of before the change. One that is not ready then (a
// stalled meter) is left to the scanning.
constexpr int64_t kReadyAfterMs = kPollLimitMs;

}  // namespace

// Without a link nothing is sent. Both scans may run in one call: the measuring scan advances one
// step, the inputs are read whole.
void CKernelZemilHF::Calling_by_Timer()
{
    if (!m_pLink)
        return;
    if (m_bAllMetr)
        timer_step_metr();
    if (m_bInContactScan)
        timer_step_InContact();
}

// Switching a part on or off clears its new-value flag and reloads its repeat counter. An unknown
// part returns before the mask is touched.
void CKernelZemilHF::set_LF_Metr_ScanOnOff(int part, int on)
{
    T_LF_Multimetr& m = m_LfMetr;
    switch (part) {
    case 0: m.m_bNewU = 0; m.m_dwRepeatU = m.m_dwReloadU; break;
    case 1: m.m_bNewI = 0; m.m_dwRepeatI = m.m_dwReloadI; break;
    case 2: m.m_bNewFU = 0; m.m_dwRepeatFU = m.m_dwReloadFU; break;
    case 3: m.m_bNewFI = 0; m.m_dwRepeatFI = m.m_dwReloadFI; break;
    default: return;
    }
    m_dwScanMask = on ? m_dwScanMask | 1u << part : m_dwScanMask & ~(1u << part);
}

void CKernelZemilHF::set_HF_Metr_ScanOnOff(int part, int on)
{
    T_HF_Multimetr& m = m_HfMetr;
    switch (part) {
    case 0: m.m_bNewU = 0; break;
    case 1: m.m_bNewI = 0; break;
    case 2: m.m_bNewFU = 0; break;
    case 3: m.m_bNewFI = 0; break;
    default: return;
    }
    // The HF parts follow the four LF channels in the mask: part 2 gives bit 6, 0x40.
    const uint32_t bit = 1u << (4 + part);
    m_dwScanMask = on ? m_dwScanMask | bit : m_dwScanMask & ~bit;
}

void CKernelZemilHF::selvm__ScanOnOff(int channel, int on)
{
    // Stays 0 for a channel other than 0 and 1, which leaves the mask as it was.
    uint32_t bit = 0;
    if (channel == 0) {
        m_SelV.m_bNew1 = 0;
        bit = 0x100;
    } else if (channel == 1) {
        m_SelV.m_bNew2 = 0;
        m_SelV.m_bOverload = 0;
        bit = 0x200;
    }
    m_dwScanMask = on ? m_dwScanMask | bit : m_dwScanMask & ~bit;
}

bool CKernelZemilHF::IsChannelScanned(uint32_t channel) const
{
    // The range check comes before the shift, because shifting by 32 or more is undefined.
    return m_bAllMetr && channel < kChannels && (m_dwScanMask >> channel & 1);
}

int* CKernelZemilHF::NewValueFlag(uint32_t channel)
{
    int* const flags[kChannels] = {&m_LfMetr.m_bNewU, &m_LfMetr.m_bNewI, &m_LfMetr.m_bNewFU, &m_LfMetr.m_bNewFI,
                                   &m_HfMetr.m_bNewU, &m_HfMetr.m_bNewI, &m_HfMetr.m_bNewFU, &m_HfMetr.m_bNewFI,
                                   &m_SelV.m_bNew1,   &m_SelV.m_bNew2};
    return channel < kChannels ? flags[channel] : nullptr;
}

bool CKernelZemilHF::HasNewValue(uint32_t channel)
{
    const int* flag = NewValueFlag(channel);
    return flag && *flag;
}

void CKernelZemilHF::ForgetMeasurements()
{
    // The loop stays below kChannels, so NewValueFlag returns no null pointer here.
    for (uint32_t c = 0; c < kChannels; ++c)
        *NewValueFlag(c) = 0;
    systemResetScan();
}

void CKernelZemilHF::set_InContact_ScanOnOff(int on)
{
    m_bInContactScan = on;
    m_Contact.m_bNewInputs = 0;
}

void CKernelZemilHF::set_LF_Metr_SetTimeout_FreqPeriod(bool absolute, long value)
{
    if (absolute) {
        m_LfMetr.m_nPeriodTimeout = int32_t(value);
        return;
    }
    // The relative form allows value polls for each period of the span: A = 3, B = 13 and value =
    // 100 give 1000 polls. A span below 1 counts as 1, so the time-out does not become zero or
    // negative through it.
    const long span = long(m_LfMetr.m_dwPeriodB) - long(m_LfMetr.m_dwPeriodA);
    m_LfMetr.m_nPeriodTimeout = int32_t(std::max(1L, span) * value);
}

// Select, start, poll and read take one timer call each, except that a poll which ends the waiting
// reads in the same call. A failed start or poll goes back to step 0, where the next selection
// begins.
void CKernelZemilHF::timer_step_metr()
{
    switch (m_dwStep) {
    case 0:
        if (selectChannelMetr())
            m_dwStep = 1;
        return;
    case 1:
        m_bStarted = StartMeasurement();
        m_dwStep = m_bStarted ? 2 : 0;
        return;
    case 2: {
        int ready = 0;
        if (!m_bStarted || !m_Command.PollReady(&ready)) {
            m_dwStep = 0;
            return;
        }
        // Once the budget is spent, the measurement is read whether it is ready or not. With a
        // budget of 2, two polls that are not ready return and the third goes on to the read.
        if (m_nPollBudget > 0) {
            --m_nPollBudget;
            if (!ready)
                return;
        }
        m_dwStep = 3;
        [[fallthrough]];
    }
    case 3:
        // Set before the read, so a failed read also leads to a new selection and not to a second
        // read.
        m_dwStep = 0;
        if (m_bStarted && ReadMeasurement())
            m_bStarted = 0;
        return;
    default:
        m_dwStep = 0;
        m_bStarted = 0;
    }
}

void CKernelZemilHF::timer_step_InContact()
{
    if (m_Command.ReadInputs(&m_Contact.m_dwInputs))
        m_Contact.m_bNewInputs = 1;
}

long CKernelZemilHF::selectChannelMetr()
{
    // Refilled before the setup, which may replace it by the period time-out.
    m_nPollBudget = kSelectBudget;
    if (m_dwScanPos >= kChannels) {
        m_dwScanPos = 0;
        return 0;
    }
    bool selected = false;
    // The first channel switched on from m_dwScanPos is set up, and the search goes on only to
    // find where the next selection begins. With channels 0, 4 and 8 on and position 0, channel 0
    // is set up and the position becomes 4, then 8, then 0 again.
    for (uint32_t c = m_dwScanPos; c < kChannels; ++c) {
        if (!(m_dwScanMask & 1u << c))
            continue;
        if (selected) {
            m_dwScanPos = c;
            return 1;
        }
        setupChannelMetr(c);
        // Channels 2 and 3 are left out because setupChannelMetr gives them their time code, and
        // only when they measure by time.
        if (c != 2 && c != 3)
            m_dwTimeCode = ChannelTimeCode(c);
        selected = true;
        // the advance flags of channels 0..3: voltage frequency, current frequency, voltage, current
        static const int advance[4] = {2, 3, 0, 1};
        // A cleared advance flag holds the scan on this channel: the next selection begins here
        // again, and its readings update only the last value.
        if (c < 4 && !m_LfMetr.m_bAdvance[advance[c]]) {
            m_dwScanPos = c;
            return 1;
        }
    }
    m_dwScanPos = 0;
    return selected ? 1 : 0;
}

uint32_t CKernelZemilHF::ChannelTimeCode(uint32_t channel) const
{
    if (channel < 4)
        return m_LfMetr.m_dwTimeCode;
    if (channel < 8)
        return m_HfMetr.m_dwTimeCode;
    return m_SelV.m_dwTimeCode;
}

// Makes the channel the configured one, which decides where selectChannelFilling stores the next
// reading. A channel already configured returns at once with nothing sent.
int CKernelZemilHF::setupChannelMetr(uint32_t channel)
{
    if (channel >= kChannels)
        return 0;
    if (channel == m_dwConfigured)
        return 1;
    // meter source of each channel
    static const uint32_t sources[kChannels] = {2, 2, 6, 7, 1, 1, 4, 5, 0, 0};
    // Within a pair the even channel gives 0 and the odd one 1: channel 4 gives 0, channel 5 gives
    // 1.
    long first = channel & 1;
    if (channel == 0 || channel == 1)
        set_LF_Metr_RegisterCotrol(&first, nullptr, nullptr, nullptr);
    else if (channel == 4 || channel == 5)
        set_HF_Metr_RegisterCotrol(&first, nullptr, nullptr);
    else if (channel == 8 || channel == 9)
        selvm_SetRegisterControl(nullptr, &first);
    selectSourceMetr(sources[channel]);
    m_dwStartMode = 0;
    // Measuring by periods takes its poll budget from the record, in polls, not in milliseconds.
    if ((channel == 2 || channel == 3) && m_LfMetr.m_dwFreqMode == 1) {
        m_dwStartMode = 1;
        m_dwPeriodA = m_LfMetr.m_dwPeriodA;
        m_dwPeriodB = m_LfMetr.m_dwPeriodB;
        m_nPollBudget = m_LfMetr.m_nPeriodTimeout;
    } else if (channel == 2 || channel == 3) {
        m_dwTimeCode = m_LfMetr.m_dwTimeCode;
    }
    m_dwConfigured = channel;
    return 1;
}

int CKernelZemilHF::selectSourceMetr(uint32_t source)
{
    static const uint32_t bits[8] = {0x00, 0x08, 0x10, 0x18, 0x04, 0x0C, 0x14, 0x1C};
    // Only bits 2 to 4 choose the source; the other bits keep their state. A control word 0x09
    // with source 4 becomes 0x01 | 0x04 = 0x05.
    m_dwSystemControl = (m_dwSystemControl & ~0x1Cu) | (source < 8 ? bits[source] : 0);
    return SendSystemControl();
}

int CKernelZemilHF::StartMeasurement()
{
    if (m_dwStartMode == 0)
        return m_Command.StartByTime(m_dwTimeCode);
    // Each period number goes out as one byte, so only 0 to 255 arrive unchanged.
    return m_Command.StartByPeriods(uint8_t(m_dwPeriodA), uint8_t(m_dwPeriodB));
}

// Reads the started measurement and stores it; 0 when the read failed.
int CKernelZemilHF::ReadMeasurement()
{
    uint32_t a = 0, b = 0;
    int f = 0;
    // A period reading fills only b and f. The zero left in a makes selectChannelFilling take b as
    // the value itself.
    if (m_dwStartMode == 0 ? !m_Command.ReadCountSum(&a, &b, &f) : !m_Command.ReadPeriodValue(&b, &f))
        return 0;
    selectChannelFilling(a, b, uint32_t(f));
    return 1;
}

void CKernelZemilHF::selectChannelFilling(uint32_t a, uint32_t b, uint32_t f)
{
    // The mean of the sum b over a counts: a = 4 and b = 1000 give 250. The test for zero also
    // prevents a division by zero.
    const double value = a == 0 ? double(b) : double(b) / a;
    T_LF_Multimetr& lf = m_LfMetr;
    // The last value follows every reading; the latched value and the new-value flag change only
    // while the part's advance flag is set.
    auto latch = [](double& latched, double& last, int& isNew, uint8_t advance, double v) {
        last = v;
        if (advance) {
            latched = v;
            isNew = 1;
        }
    };
    switch (m_dwConfigured) {
    case 0: latch(lf.m_dU, lf.m_dULast, lf.m_bNewU, lf.m_bAdvance[2], value); break;
    case 1: latch(lf.m_dI, lf.m_dILast, lf.m_bNewI, lf.m_bAdvance[3], value); break;
    case 2:
        lf.m_bStatusFU = int(f);
        latch(lf.m_dFU, lf.m_dFULast, lf.m_bNewFU, lf.m_bAdvance[0], lf.m_dwFreqMode == 1 ? double(b) : value);
        break;
    case 3:
        lf.m_bStatusFI = int(f);
        latch(lf.m_dFI, lf.m_dFILast, lf.m_bNewFI, lf.m_bAdvance[1], lf.m_dwFreqMode == 1 ? double(b) : value);
        break;
    case 4: m_HfMetr.m_dU = value; m_HfMetr.m_bNewU = 1; break;
    case 5: m_HfMetr.m_dI = value; m_HfMetr.m_bNewI = 1; break;
    case 6: m_HfMetr.m_dFU = value; m_HfMetr.m_bNewFU = 1; break;
    case 7: m_HfMetr.m_dFI = value; m_HfMetr.m_bNewFI = 1; break;
    case 8: m_SelV.m_dValue1 = value; m_SelV.m_bNew1 = 1; break;
    case 9:
        m_SelV.m_dValue2 = value;
        m_SelV.m_bNew2 = 1;
        // The range indexes five thresholds, so a code outside 0 to 4 leaves the overload flag as
        // it was. A value equal to the threshold is no overload.
        if (m_SelV.m_nRange >= 0 && m_SelV.m_nRange <= 4)
            m_SelV.m_bOverload = value > m_SelV.m_dOverload[m_SelV.m_nRange];
        break;
    default: break;
    }
}

// Blocks for the measuring time and then for the polling. The value goes into the channel's
// record; the return value tells only success or failure.
uint32_t CKernelZemilHF::GetMetrValue(uint32_t channel, uint32_t timeMs)
{
    const int64_t wait = StartOnDemand(channel, timeMs);
    if (wait < 0)
        return kFailed;
    plat::SystemClock().Sleep(wait);
    int ready = 0;
    if (!PollUntilReady(kPollLimitMs, ready))
        return kFailed;
    return ReadMeasurement() ? 0 : kFailed;
}

uint32_t CKernelZemilHF::MeasureChannelNow(uint32_t channel)
{
    // Drops the step the scanning was in, since the new start takes over the configured channel
    // and the start settings.
    m_dwStep = 0;
    m_bStarted = 0;
    m_nPollBudget = kSelectBudget;
    const int64_t wait = StartOnDemand(channel, 0);
    if (wait < 0)
        return kFailed;
    plat::SystemClock().Sleep(wait);
    int ready = 0;
    if (!PollUntilReady(kReadyAfterMs, ready))
        return kFailed;
    // The started measurement is handed to the timer: step 2 polls it and stores it later,
    // although this call reports a failure.
    if (!ready) {
        m_bStarted = 1;
        m_dwStep = 2;
        return kFailed;
    }
    return ReadMeasurement() ? 0 : kFailed;
}

// Returns the milliseconds to wait before polling, or -1 when the channel is invalid or the start
// failed. The time code is set after the setup, which may write one of its own.
int64_t CKernelZemilHF::StartOnDemand(uint32_t channel, uint32_t timeMs)
{
    if (!setupChannelMetr(channel))
        return -1;
    int64_t wait = 0;
    if (timeMs != 0) {
        // One unit is 256 periods of 6 MHz, and 0.99 rounds nearly every fraction up: 100 ms are
        // 2343.75 units, stored as 2344. The reverse below gives 2344 * 256 / 6000 = 100 ms.
        m_dwTimeCode = uint32_t(timeMs / 256.0 / 1000.0 * 6000000.0 + 0.99);
        wait = timeMs;
    } else {
        m_dwTimeCode = ChannelTimeCode(channel);
        wait = int64_t(m_dwTimeCode) * 256 / 6000;
    }
    return StartMeasurement() ? wait : -1;
}

// False means a failed poll. True means only that polling ended, by readiness, a spent budget or
// the time limit, so the caller must look at ready. At least one poll is made whatever the limit.
bool CKernelZemilHF::PollUntilReady(int64_t limitMs, int& ready)
{
    const int64_t giveUp = plat::RealMilliseconds() + limitMs;
    if (!m_Command.PollReady(&ready))
        return false;
    while (!ready && m_nPollBudget > 0 && plat::RealMilliseconds() < giveUp) {
        if (!m_Command.PollReady(&ready))
            return false;
        if (!ready)
            --m_nPollBudget;
    }
    return true;
}

// Reads without starting a measurement. For channels 2 and 3 the reply flag lands in the LF
// record's status field; the return value is only 0 or kFailed.
uint32_t CKernelZemilHF::GetDCSign(uint32_t channel)
{
    if (!setupChannelMetr(channel))
        return kFailed;
    uint32_t a = 0, b = 0;
    int f = 0;
    if (!m_Command.ReadCountSum(&a, &b, &f))
        return kFailed;
    selectChannelFilling(a, b, uint32_t(f));
    return 0;
}

uint32_t CKernelZemilHF::GetContact()
{
    // Unlike the timer step, this leaves m_bNewInputs alone.
    return m_Command.ReadInputs(&m_Contact.m_dwInputs) ? 0 : kFailed;
}

// The manual count stops with the read of its sums; nobody uses them.
int CKernelZemilHF::freq_metr_StopManual()
{
    uint32_t count = 0, sum = 0;
    int flag = 0;
    return m_Command.ReadCountSum(&count, &sum, &flag) ? 1 : 0;
}
