// The frame's handler of the selective voltmeter: its four oscillators tuned to the frequency
// and the band, range and prefilter, and its level and second-detector readings corrected for
// the shared record, the frame and the open window.
#include "MainFrame.h"

#include "HollcarnApp.h"
#include "InstrumentCommands.h"
#include "coefficients/PiecewiseLinear.h"
#include "coefficients/SelVCorrection.h"
#include "ZemilMessages.h"
#include "common/link/KernelZemilHF.h"
#include "SelectV.h"

#include <cmath>

using namespace halvorsk;

namespace {

// Bandwidth and the two variable-resistor words of a band; any other band is band 1's.
struct Band {
    // The handler puts oscillators 3 and 4 at this width and offsets 1 and 2 by half of it.
    double bandwidth;  // Hz
    long first;
    long second;
};
constexpr Band kBands[4] = {{3100, 0, 1}, {1740, 1, 3}, {400, 7, 16}, {25, 128, 255}};

const Band& BandOf(int band)
{
    // The range check comes before the indexing, so a band number taken straight from a message
    // can't read outside the table; 7 or -1 gives the 1740 Hz entry.
    return band >= 0 && band <= 3 ? kBands[band] : kBands[1];
}

// The oscillator word of frequency f (Hz) at the synthesis clock, within the word's range.
long OscillatorWord(double f, double clock)
{
    // The word is the fraction f / clock of 2^32, truncated: 1000 Hz at a 50 MHz clock gives
    // 85899. A clock of zero or less gives word 0 instead of a division by zero.
    const double word = clock > 0.0 ? std::trunc(f * 4294967296.0 / clock) : 0.0;
    // The limits are applied while the word is still a double, so a negative frequency becomes 0.
    return long(word < 0.0 ? 0.0 : word > 4294967295.0 ? 4294967295.0 : word);
}

// Codes after which the device programs are told of a change. The two remote codes are handled
// below but are not listed, so they end without a notification.
bool NotifiesSelV(plat::WPARAM code)
{
    switch (code) {
    case CMD_OPEN_WINDOW: case CMD_ON: case CMD_OFF: case CMD_OUTPUT_ON: case CMD_OUTPUT_OFF:
    case CMD_SET_FREQ_HF: case CMD_SET_RANGE_U: case CMD_SET_BAND: case CMD_SET_MODE:
    case CMD_SWITCH_OPTION: case CMD_READ_U: case CMD_POLL:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Corrects the value in place, with the band and range taken from the shared record and the
// frequency last set. The correction object is built anew on each call, so it works from the
// application's present coefficients.
int CMainFrame::CorrectSelectiveVoltmeterLevel(double* value, int rangeType, int set)
{
    const tagSELV_W& record = m_pApp->m_pVirtualPribor->m_SelV;
    return CSelVCorrection(*m_pApp->m_pSetup, m_pApp->m_ZGen, m_pApp->m_SelV, m_pApp->m_SelVWide, m_prefilterGain)
        .CorrectSelectiveVoltmeterLevel(*value, rangeType, set, record.m_nAux1, record.m_nRange, m_dSelVFreq);
}

void CMainFrame::CorrectSelVTuningFrequency(double* freq)
{
    CSelVCorrection(*m_pApp->m_pSetup, m_pApp->m_ZGen, m_pApp->m_SelV, m_pApp->m_SelVWide, m_prefilterGain)
        .CorrectSelVTuningFrequency(*freq);
}

// CMD_ON re-enters this handler to set the range, so a branch must not hold the kernel lock when
// it calls back here.
plat::LRESULT CMainFrame::OnSelectiveVoltmeterMessage(plat::WPARAM wParam, plat::LPARAM lParam)
{
    tagSELV_W& record = m_pApp->m_pVirtualPribor->m_SelV;
    const tagSELV_W& request = *m_pApp->m_pSelVW;
    const tagSetup& setup = *m_pApp->m_pSetup;
    T_SelVoltmetr& kernel = *m_pKernel->Get_Vars_SelVoltmetr();
    const bool local = !m_bRemoteMode;
    const bool link = m_bLinkOn != 0;
    const bool open = IsInstrumentWindowOpen(WND_SELECTV);
    glassvorn::CSelectV* window = m_pSelectV;
    const double clock = setup.m_dClockFreq;
    // Runs one group of kernel calls under the lock, and nothing at all without a link. The lock
    // is a plain std::mutex, so neither this nor scan may be called from inside such a group.
    auto withKernel = [&](auto&& call) {
        if (!link)
            return;
        std::lock_guard<std::mutex> lock(KernelLock());
        call(*m_pKernel);
    };
    // In remote mode scanning is left untouched, though the other kernel calls of a branch still
    // go out.
    auto scan = [&](int channel, int on) {
        if (local)
            withKernel([&](CKernelZemilHF& k) { k.selvm__ScanOnOff(channel, on); });
    };
    // Oscillators 1 and 3 get phase 0, 2 and 4 get 1024, so the two that share a frequency (1 with
    // 2, 3 with 4) differ by 1024.
    auto quadraturePhases = [](CKernelZemilHF& k) {
        for (long n = 1; n <= 4; ++n)
            k.selvm_Gen_SetPhaze(n, n % 2 ? 0 : 1024);
    };
    auto sendPrefilter = [&](const FPAA1::ByteArray& stream) {
        if (!stream.empty())
            withKernel([&](CKernelZemilHF& k) { k.selvm_SetAnadigmConfig(stream.size(), stream.data()); });
    };
    switch (wParam) {
    case CMD_OPEN_WINDOW:
        ToggleInstrumentWindow(WND_SELECTV);
        break;
    case CMD_REMOTE_U:
        if (local && open)
            window->PostMessage(UM_SELV_UPDATE, CMD_REMOTE_U, lParam);
        break;
    case CMD_REMOTE_CLEAR:
        BroadcastInstrumentRefresh(CMD_OFF_BY_HOST, 99);
        break;
    case CMD_ON: {
        record.m_bScan[0] = 1;
        record.m_bScan[1] = 1;
        record.m_dFreq = 0.0;
        const int band = request.m_nAux1;
        record.m_nAux1 = band;
        const Band& b = BandOf(band);
        // Kept in the frame because a later CMD_SET_FREQ_HF needs the width to place oscillators 1
        // and 2.
        m_dSelVBandwidth = b.bandwidth;
        double f = request.m_dFreq;
        CorrectSelVTuningFrequency(&f);
        withKernel([&](CKernelZemilHF& k) {
            k.selvm_Gen_resetAll();
            quadraturePhases(k);
            // The first pair sits half a band above the corrected frequency: for band 0 and 10000
            // Hz it is tuned to 11550 Hz, while the second pair runs at 3100 Hz.
            const long tuning = OscillatorWord(f + b.bandwidth / 2, clock);
            const long width = OscillatorWord(b.bandwidth, clock);
            k.selvm_Gen_SetPreq(1, tuning);
            k.selvm_Gen_SetPreq(2, tuning);
            k.selvm_Gen_SetPreq(3, width);
            k.selvm_Gen_SetPreq(4, width);
            k.selvm_Gen_Synhro();
            k.selvm_SetBandFrequency(band);
        });
        // Besides the range word, this starts scanning on channels 0 and 1, clears both readings
        // and notifies the device programs once by itself.
        OnSelectiveVoltmeterMessage(CMD_SET_RANGE_U, request.m_nRange);
        withKernel([&](CKernelZemilHF& k) {
            k.selvm_SetRVarCommon(b.first, b.second);
            kernel.m_dwTimeCode = uint32_t(int(request.m_nAux4));
        });
        scan(request.m_nAux5, 1);
        withKernel([&](CKernelZemilHF& k) {
            // The kernel gets one overload threshold for each range index 0 to 4, written under
            // the lock because the kernel's variables are shared.
            CSelVCorrection correction(setup, m_pApp->m_ZGen, m_pApp->m_SelV, m_pApp->m_SelVWide, m_prefilterGain);
            for (int i = 0; i < 5; ++i)
                kernel.m_dOverload[i] = correction.RangeThreshold(i);
            k.selvm_SetAnadigmControl(record.m_nAux2);
        });
        break;
    }
    case CMD_OFF: {
        record.m_dFreq = 0.0;
        int channel = 0;
        // Switching the whole instrument off also drops the prefilter, in the record and in the
        // hardware. The part codes below leave it as it is.
        if (lParam == CMD_OFF) {
            record.m_bScan[0] = record.m_bScan[1] = 0;
            record.m_nAux2 = 0;
            scan(0, 0);
            withKernel([](CKernelZemilHF& k) { k.selvm_SetAnadigmControl(0); });
            break;
        }
        // PART_FREQ_U stops channel 2; any other part stops channel 0, but the scan flags are
        // cleared just for the two parts named here.
        if (lParam == PART_VOLTMETER || lParam == PART_FREQ_U) {
            record.m_bScan[0] = record.m_bScan[1] = 0;
            channel = lParam == PART_VOLTMETER ? 0 : 2;
        }
        scan(channel, 0);
        break;
    }
    case CMD_OUTPUT_ON: case CMD_OUTPUT_OFF:
        scan(1, wParam == CMD_OUTPUT_ON);
        break;
    case CMD_SET_FREQ_HF: {
        // The frequency arrives in hundredths of a hertz: 1234567 means 12345.67 Hz.
        const double f = double(lParam) / 100.0;
        m_dSelVFreq = f;
        record.m_dFreq = f;
        // The correction works on a copy, so the record and m_dSelVFreq keep the frequency as
        // requested and only the hardware sees the corrected one.
        double fc = f;
        CorrectSelVTuningFrequency(&fc);
        if (!link)
            break;
        // The prefilter follows the tuning, so its configuration is rebuilt, from the frequency in
        // kilohertz, before the oscillators move.
        if (setup.m_bNewHF25 && record.m_nAux2) {
            m_Fpaa.BuildReconfig(fc / 1000.0, m_aFpaaConfig);
            sendPrefilter(m_aFpaaConfig);
        }
        // Channel 0 is stopped while the oscillators are retuned and restarted afterwards.
        scan(0, 0);
        withKernel([&](CKernelZemilHF& k) {
            const long tuning = OscillatorWord(fc + m_dSelVBandwidth / 2, clock);
            // Synchronised only when both words were accepted. Oscillators 3 and 4 depend on the
            // band alone and stay as they are.
            if (k.selvm_Gen_SetPreq(1, tuning) && k.selvm_Gen_SetPreq(2, tuning))
                k.selvm_Gen_Synhro();
        });
        scan(0, 1);
        break;
    }
    case CMD_SET_RANGE_U:
        record.m_nRange = int(lParam);
        if (link) {
            // Range 3 gives word 2, or 12 with m_bNewHF25 set, or 22 when the prefilter is on as
            // well.
            long word = long(lParam - 1) + (setup.m_bNewHF25 ? 10 + (record.m_nAux2 ? 10 : 0) : 0);
            scan(0, 1);
            scan(1, 1);
            withKernel([&](CKernelZemilHF& k) { k.selvm_SetRegisterControl(&word, nullptr); });
        }
        // Readings taken on the former range no longer apply.
        record.m_dU = kNoReading;
        record.m_dAux2 = kNoReading;
        break;
    case CMD_SET_BAND: {
        m_dSelVFreq = 0.0;
        record.m_nAux1 = int(lParam);
        withKernel([&](CKernelZemilHF& k) { k.selvm_SetBandFrequency(long(lParam)); });
        const Band& b = BandOf(int(lParam));
        m_dSelVBandwidth = b.bandwidth;
        withKernel([&](CKernelZemilHF& k) {
            // Only the band-dependent settings are sent here; the next frequency command places
            // oscillators 1 and 2 using the new width.
            k.selvm_SetRVarCommon(b.first, b.second);
            const long width = OscillatorWord(b.bandwidth, clock);
            k.selvm_Gen_SetPreq(3, width);
            k.selvm_Gen_SetPreq(4, width);
            quadraturePhases(k);
            k.selvm_Gen_Synhro();
        });
        break;
    }
    case CMD_SET_MODE:
        record.m_nMode = int(lParam);
        break;
    case CMD_SWITCH_OPTION:
        if (lParam == CMD_ON) {
            record.m_nAux2 = 1;
            record.m_dFreq = 0.0;
            if (link) {
                // The primary configuration is sent before the control word below switches the
                // prefilter on.
                m_Fpaa.BuildPrimaryConfig(m_aFpaaConfig);
                sendPrefilter(m_aFpaaConfig);
            }
        } else if (lParam == CMD_OFF) {
            record.m_nAux2 = 0;
        }
        withKernel([&](CKernelZemilHF& k) { k.selvm_SetAnadigmControl(record.m_nAux2); });
        break;
    case CMD_READ_U: {
        double level = kNoReading;
        bool pollValid = false;
        double poll = 0.0;
        {
            // The values are copied out under the lock, and the correction and window messages run
            // after it is released.
            std::lock_guard<std::mutex> lock(KernelLock());
            if (kernel.m_bNew1)
                level = kernel.m_dValue1 * setup.m_dMetrFactor;
            // The second detector's value is taken here only when it is new and the overload flag
            // is set.
            pollValid = kernel.m_bNew2 && kernel.m_bOverload;
            poll = kernel.m_dValue2;
        }
        const double raw = level;
        // READ_RAW skips the correction; a level of -1 or below counts as no reading and is
        // neither corrected nor shown.
        if (lParam != READ_RAW && level > -1) {
            CSelVCorrection(setup, m_pApp->m_ZGen, m_pApp->m_SelV, m_pApp->m_SelVWide, m_prefilterGain)
                .CorrectLevel(level, record.m_nRange, record.m_nAux1, m_dSelVFreq, record.m_nAux2 != 0);
        }
        // Stored even without a new reading, so the record then holds kNoReading rather than an
        // old level.
        m_dSelVLevel = level;
        record.m_dU = level;
        const bool show = local && link && open;
        if (show)
            window->m_dDebugA = raw;
        if (pollValid)
            m_dSelVPoll = poll;
        if (show && level > -1) {
            window->m_dLevel = level;
            window->SendMessage(UM_SELV_UPDATE, CMD_NEW_U, 0);
        }
        break;
    }
    case CMD_POLL: {
        double value = kNoReading;
        {
            std::lock_guard<std::mutex> lock(KernelLock());
            if (kernel.m_bNew2)
                value = kernel.m_dValue2;
        }
        const double raw = value;
        if (lParam != READ_RAW && value > -1)
            CorrectSelectiveVoltmeterLevel(&value, record.m_nRange, 1);
        m_dSelVPoll = value;
        record.m_dAux2 = value;
        if (local && open && value > -1) {
            window->m_dDebugB = raw;
            window->m_dWideLevel = value;
            if (link) {
                // The message carries the level as an integer in thousandths: 0.5 is sent as 500.
                window->SendMessage(UM_SELV_UPDATE, CMD_OVERLOAD, plat::LPARAM(value * 1000));
                window->SendMessage(UM_SELV_UPDATE, CMD_NEW_U, 0);
            }
        }
        break;
    }
    default:
        return 0;
    }
    // Comes after the branch has updated the record, so the programs are notified with the new
    // state in place.
    if (NotifiesSelV(wParam))
        NotifyDevicePrograms();
    return 0;
}
