// The frame's handlers of the HF and LF multimeters: parts on and off, ranges and modes, and the
// kernel's raw values turned into corrected, averaged readings for the shared record, the frame
// and the open window; the meters' corrections and the debug log of the LF frequency.
#include "MainFrame.h"

#include "HollcarnApp.h"
#include "InstrumentCommands.h"
#include "coefficients/MultimeterCorrection.h"
#include "coefficients/PiecewiseLinear.h"
#include "coefficients/SelVCorrection.h"
#include "ZemilMessages.h"
#include "common/link/KernelZemilHF.h"
#include "Multimetr.h"
#include "MultimetrN.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cstdio>
#include <numeric>

using namespace halvorsk;

namespace {

// The demonstration frequencies the windows show without an instrument, Hz.
constexpr double kDemoFreqI = 222222.222;
constexpr double kDemoFreqU = 333333.333;

// The part's index 0 voltmeter, 1 ammeter, 2 F(U), 3 F(I) (also its scanning channel), or -1.
int PartIndex(plat::LPARAM part)
{
    switch (part) {
    case PART_VOLTMETER: return 0;
    case PART_AMMETER: return 1;
    case PART_FREQ_U: return 2;
    case PART_FREQ_I: return 3;
    // Callers read -1 as "no part named": CMD_ON then takes lParam for a measuring time code, and
    // CMD_OFF leaves the m_bScan flags alone.
    default: return -1;
    }
}

// The codes whose handling the device programs are told about.
bool NotifiesMultimeter(plat::WPARAM code)
{
    // A code that is not listed, such as CMD_POLL, is handled silently. A listed read notifies
    // even when the kernel had no new value, because its early break leaves just the switch.
    switch (code) {
    case CMD_OPEN_WINDOW: case CMD_ON: case CMD_OFF: case CMD_SET_RANGE_U: case CMD_SET_RANGE_I:
    case CMD_SET_MODE: case CMD_SET_FREQ_SOURCE: case CMD_READ_I: case CMD_READ_U: case CMD_READ_F_I:
    case CMD_READ_F_U: case CMD_RESTART_FREQ:
        return true;
    default:
        return false;
    }
}

// A kernel reading as the handlers take it: its value when the kernel has a new one.
struct KernelValue {
    bool valid;
    double value;
};

// The counts of a frequency meter in hertz: clock / factor per count. No factor is no reading.
double CountsToHertz(const tagSetup& setup, double count)
{
    // With a clock of 1000000 and a factor of 1000, a count of 5 gives 1000000 / 1000 * 5 = 5000
    // Hz. A zero count gives 0 Hz, not kNoReading; the zero test guards the division.
    const double factor = setup.m_dMetrFactor;
    return factor == 0.0 ? kNoReading : setup.m_dClockFreq / factor * count;
}

// value joins the newest readings of history (newest first, at most `keep`); their mean.
double Average(std::vector<double>& history, double value, int keep)
{
    // The newest value goes in front, so trimming the tail drops the oldest. With keep 3, a
    // history of 12, 11, 10 and a new 16 becomes 16, 12, 11 and returns 13.
    history.insert(history.begin(), value);
    // A setting below 1 counts as 1: the mean is then the new value itself, and the history is
    // never empty when its size divides the sum. A lowered setting takes effect at the next
    // reading, as the whole surplus is erased at once.
    const size_t limit = size_t(keep < 1 ? 1 : keep);
    if (history.size() > limit)
        history.erase(history.begin() + limit, history.end());
    return std::accumulate(history.begin(), history.end(), 0.0) / double(history.size());
}

// One line of the LF frequency's debug log; a file that can't be written is left alone.
void AppendMultL(double count, double converted, double corrected)
{
    const std::string folder = plat::DataRoot();
    plat::CreateFolders(folder);
    if (FILE* file = std::fopen((folder + "/MultL.txt").c_str(), "a")) {
        std::fputs(plat::Format("%0.12f, %0.3f, %0.3f\n", count, converted, corrected).c_str(), file);
        std::fclose(file);
    }
}

}  // namespace

void CMainFrame::RegisterMeterHandlers()
{
    // The gain and the tables are loaded before the handlers are registered, so the first message
    // finds them in place.
    m_prefilterGain = CSelVCorrection::LoadPrefilterGain();
    m_Fpaa.LoadTables();
    // AutoRangeMeter calls these three methods directly, past the registered handlers, so a rule
    // both paths need belongs in the methods and not in the lambdas.
    SetInstrumentHandler(UM_HFMULT, [this](plat::WPARAM w, plat::LPARAM l) { return OnHfMultimeterMessage(w, l); });
    SetInstrumentHandler(UM_LFMULT, [this](plat::WPARAM w, plat::LPARAM l) { return OnLfMultimeterMessage(w, l); });
    SetInstrumentHandler(UM_SELV, [this](plat::WPARAM w, plat::LPARAM l) { return OnSelectiveVoltmeterMessage(w, l); });
}

// The range comes from the shared record at the time of the call, so the record must still hold
// the range the reading was measured in. The handler ignores the result and goes on with *value.
int CMainFrame::CorrectHfMultimeterU(double* value)
{
    const CCoefficientRecords& r = *m_pApp;
    const tagHMULT_W& record = m_pApp->m_pVirtualPribor->m_HMult;
    return CMultimeterCorrection(*m_pApp->m_pSetup, r.m_HMult, r.m_LMult, r.m_LMultDC, r.m_ZGen)
        .CorrectHfMultimeterU(*value, record.m_nRangeU, record.m_bNewHMult);
}

int CMainFrame::CorrectHfMultimeterI(double* value)
{
    const CCoefficientRecords& r = *m_pApp;
    return CMultimeterCorrection(*m_pApp->m_pSetup, r.m_HMult, r.m_LMult, r.m_LMultDC, r.m_ZGen)
        .CorrectHfMultimeterI(*value, m_pApp->m_pVirtualPribor->m_HMult.m_nRangeI);
}

// dcMode and status are arguments, not read from the record, so that a READ_AC read can ask for
// the AC correction (0, 0) whatever kind the record holds.
int CMainFrame::CorrectLfMultimeterU(double* value, int dcMode, int status)
{
    const CCoefficientRecords& r = *m_pApp;
    return CMultimeterCorrection(*m_pApp->m_pSetup, r.m_HMult, r.m_LMult, r.m_LMultDC, r.m_ZGen)
        .CorrectLfMultimeterU(*value, m_pApp->m_pVirtualPribor->m_LMult.m_nRangeU, dcMode, status);
}

int CMainFrame::CorrectLfMultimeterI(double* value, int dcMode, int status)
{
    const CCoefficientRecords& r = *m_pApp;
    return CMultimeterCorrection(*m_pApp->m_pSetup, r.m_HMult, r.m_LMult, r.m_LMultDC, r.m_ZGen)
        .CorrectLfMultimeterI(*value, m_pApp->m_pVirtualPribor->m_LMult.m_nRangeI, dcMode, status);
}

int CMainFrame::CorrectMeterFrequency(double* value)
{
    // The marker for a missing reading must pass unchanged: a corrected marker would no longer
    // compare equal to kNoReading and would look like a frequency.
    if (*value == kNoReading)
        return 0;
    const CCoefficientRecords& r = *m_pApp;
    return CMultimeterCorrection(*m_pApp->m_pSetup, r.m_HMult, r.m_LMult, r.m_LMultDC, r.m_ZGen)
        .CorrectMeterFrequency(*value);
}

// Runs one command or read of the HF multimeter. Each lambda takes the kernel lock for itself, and
// std::mutex is not recursive, so neither the caller nor a lambda may hold that lock when another
// one is called; AutoRangeMeter releases it before it calls here. The result is 0 for each code,
// known or not.
plat::LRESULT CMainFrame::OnHfMultimeterMessage(plat::WPARAM wParam, plat::LPARAM lParam)
{
    tagHMULT_W& record = m_pApp->m_pVirtualPribor->m_HMult;
    const tagSetup& setup = *m_pApp->m_pSetup;
    T_HF_Multimetr& kernel = *m_pKernel->Get_Vars_HF_Multimetr();
    const bool local = !m_bRemoteMode;
    const bool link = m_bLinkOn != 0;
    const bool open = IsInstrumentWindowOpen(WND_MULTIMETR);
    // Readings reach the window only outside remote mode with an instrument.
    const bool show = local && link && open;
    // The pointer may be used only where `open` has been tested, either directly or through
    // `show`.
    irsellane::CMultimetr* window = m_pMultimetr;
    // In remote mode or without a link this does nothing, while the callers still set m_bScan: the
    // record keeps what was asked for, even if the kernel was not told.
    auto scan = [&](int part, int on) {
        if (local && link) {
            std::lock_guard<std::mutex> lock(KernelLock());
            m_pKernel->set_HF_Metr_ScanOnOff(part, on);
        }
    };
    // Unlike scan, this does not test for local mode, so a range set in remote mode reaches the
    // instrument too; AutoRangeMeter relies on that. The caller passes the word it changes and
    // null for the other.
    auto writeRange = [&](long* u, long* i) {
        std::lock_guard<std::mutex> lock(KernelLock());
        m_pKernel->set_HF_Metr_VersionU(setup.m_bHMultOption);
        m_pKernel->set_HF_Metr_RegisterCotrol(nullptr, u, i);
    };
    // The parameters are references so that the value and its flag are both read inside the lock.
    // Passed by value, they would be copied before the lock is taken and might belong to different
    // measurements.
    auto take = [&](const double& value, const int& isNew) {
        std::lock_guard<std::mutex> lock(KernelLock());
        return KernelValue{isNew != 0, value};
    };
    switch (wParam) {
    case CMD_OPEN_WINDOW:
        ToggleInstrumentWindow(WND_MULTIMETR);
        break;
    case CMD_REMOTE_U: case CMD_REMOTE_I: case CMD_REMOTE_F:
        // Remote values are posted, so the sender does not wait for the window; the window's own
        // readings further down are sent and are handled before the handler goes on.
        if (local && open)
            window->PostMessage(UM_HFMULT_UPDATE, wParam, lParam);
        break;
    case CMD_REMOTE_CLEAR:
        BroadcastInstrumentRefresh(CMD_OFF_BY_HOST, 99);
        break;
    case CMD_SET_MODE:
        record.m_nModeU = int(lParam);
        break;
    case CMD_SET_FREQ_SOURCE:
        record.m_nModeI = int(lParam);
        break;
    case CMD_ON:
        // The part is tested first; an lParam that names no part is the measuring time code for
        // the kernel, which is written in remote mode as well.
        if (int part = PartIndex(lParam); part >= 0) {
            record.m_bScan[part] = 1;
            scan(part, 1);
        } else if (link) {
            std::lock_guard<std::mutex> lock(KernelLock());
            kernel.m_dwTimeCode = uint32_t(lParam);
        }
        break;
    case CMD_OFF:
        if (lParam == CMD_OFF) {
            for (int part = 0; part < 4; ++part) {
                record.m_bScan[part] = 0;
                scan(part, 0);
            }
        } else if (int part = PartIndex(lParam); part >= 0) {
            record.m_bScan[part] = 0;
            scan(part, 0);
        } else {
            scan(0, 0);
        }
        break;
    case CMD_SET_RANGE_U:
        // A range below 2 is refused and the record keeps the old one. AutoRangeMeter compares the
        // record's range with the one it asked for and stops when they differ.
        if (lParam < 2)
            break;
        record.m_nRangeU = int(lParam);
        if (link) {
            scan(0, 1);
            // The register counts from one less than the record: range 3 is written as 2, and the
            // lowest accepted range, 2, as 1.
            long word = long(lParam - 1);
            writeRange(&word, nullptr);
            // The stored voltage was measured in the old range, so it is blanked until the next
            // read brings a new one.
            record.m_dU = kNoReading;
        }
        break;
    case CMD_SET_RANGE_I:
        record.m_nRangeI = int(lParam);
        if (link) {
            long word = long(lParam - 1);
            writeRange(nullptr, &word);
            record.m_dI = kNoReading;
        }
        break;
    case CMD_READ_U: {
        const KernelValue raw = take(kernel.m_dU, kernel.m_bNewU);
        if (!raw.valid) {
            // Without a new value the last voltage stays in the record, unless a negative lParam
            // asks for it to be blanked. The current read below has no such option.
            if (lParam < 0)
                record.m_dU = kNoReading;
            break;
        }
        double value = raw.value * setup.m_dMetrFactor;
        if (show)
            window->m_dDebug[0] = value;
        if (lParam != READ_RAW)
            CorrectHfMultimeterU(&value);
        // The frame's copy is what AutoRangeMeter compares with the range limits after this
        // handler returns, so it must be stored with or without a window.
        m_dHfU = value;
        record.m_dU = value;
        if (show) {
            // The value is put into the window before the message, which carries no value itself:
            // its lParam is 0.
            window->m_dU = value;
            window->SendMessage(UM_HFMULT_UPDATE, CMD_NEW_U, 0);
        }
        break;
    }
    case CMD_READ_I: {
        const KernelValue raw = take(kernel.m_dI, kernel.m_bNewI);
        if (!raw.valid)
            break;
        double value = raw.value * setup.m_dMetrFactor;
        if (show)
            window->m_dDebug[2] = value;
        if (lParam != READ_RAW)
            CorrectHfMultimeterI(&value);
        m_dHfI = value;
        record.m_dI = value;
        if (show) {
            window->m_dI = value;
            window->SendMessage(UM_HFMULT_UPDATE, CMD_NEW_I, 0);
        }
        break;
    }
    case CMD_READ_F_I: case CMD_READ_F_U: {
        const bool current = wParam == CMD_READ_F_I;
        const KernelValue count = current ? take(kernel.m_dFI, kernel.m_bNewFI) : take(kernel.m_dFU, kernel.m_bNewFU);
        // No new count is treated as a count of 0 and gives 0 Hz, so a stale frequency does not
        // linger. The frame keeps this uncorrected value; the record gets the corrected one.
        double value = CountsToHertz(setup, count.valid ? count.value : 0.0);
        (current ? m_dHfFI : m_dHfFU) = value;
        if (show)
            window->m_dDebug[3] = value;
        CorrectMeterFrequency(&value);
        // Just the voltage channel is averaged. A value of 0.001 Hz or less skips the history, so
        // a lost signal shows at once and does not pull down the mean when it returns.
        if (!current && value > 0.001)
            value = Average(m_histHfFU, value, setup.m_nMassFreqMax[1]);
        (current ? record.m_dFreqI : record.m_dFreqU) = value;
        const int code = current ? CMD_NEW_F_I : CMD_NEW_F_U;
        if (show) {
            (current ? window->m_dF_I : window->m_dF) = value;
            window->SendMessage(UM_HFMULT_UPDATE, code, 0);
        } else if (!link && local && open) {
            const double demo = current ? kDemoFreqI : kDemoFreqU;
            (current ? m_dHfFI : m_dHfFU) = demo;
            // A message carries a whole number, so the frequency travels in hundredths of a hertz:
            // 222222.222 becomes 22222222. The demonstration value goes to the frame and the
            // window but not to the record.
            window->SendMessage(UM_HFMULT_UPDATE, code, plat::LPARAM(demo * 100));
        }
        break;
    }
    case CMD_POLL: {
        const KernelValue count = take(kernel.m_dFU, kernel.m_bNewFU);
        // A poll leaves the record and the averaging history untouched and answers with the
        // uncorrected frequency.
        m_dHfFU = CountsToHertz(setup, count.valid ? count.value : 0.0);
        // lParam names the asking window by its handle; only a window of this process answers.
        const plat::HWND asker = plat::HWND(lParam);
        // Converting the handle back to an lParam rejects a value that lost bits on the way to a
        // handle and might otherwise match another window.
        if (local && link && plat::LPARAM(asker) == lParam && plat::Window::FromHandle(asker))
            plat::SendMessage(asker, UM_HFMULT_UPDATE, CMD_NEW_F_U, plat::LPARAM(m_dHfFU * 100));
        break;
    }
    default:
        return 0;
    }
    // The programs are told after the switch, when the record already holds the new state.
    if (NotifiesMultimeter(wParam))
        NotifyDevicePrograms();
    return 0;
}

// Works as the HF handler does, but calls itself to switch on frequency parts. Those inner calls
// must be made outside withKernel, as they take the same lock, and each notifies the device
// programs on its own.
plat::LRESULT CMainFrame::OnLfMultimeterMessage(plat::WPARAM wParam, plat::LPARAM lParam)
{
    tagLMULT_W& record = m_pApp->m_pVirtualPribor->m_LMult;
    const tagSetup& setup = *m_pApp->m_pSetup;
    T_LF_Multimetr& kernel = *m_pKernel->Get_Vars_LF_Multimetr();
    const bool local = !m_bRemoteMode;
    const bool link = m_bLinkOn != 0;
    const bool open = IsInstrumentWindowOpen(WND_MULTIMETRN);
    const bool show = local && link && open;
    jovastrel::CMultimetrN* window = m_pMultimetrN;
    // The whole call runs under the lock, so fields set or read in one call belong together. The
    // callable must not use scan, resetScan, filter or this handler: they would lock again.
    auto withKernel = [&](auto&& call) {
        std::lock_guard<std::mutex> lock(KernelLock());
        call(*m_pKernel);
    };
    auto scan = [&](int part, int on) {
        if (local && link)
            withKernel([&](CKernelZemilHF& k) { k.set_LF_Metr_ScanOnOff(part, on); });
    };
    auto resetScan = [&] {
        if (local && link)
            withKernel([](CKernelZemilHF& k) { k.systemResetScan(); });
    };
    // The argument is 1 to switch off and 0 to switch on. It needs just the link, so CMD_OUTPUT_ON
    // and CMD_OUTPUT_OFF also work in remote mode.
    auto filter = [&](int off) {
        if (link)
            withKernel([&](CKernelZemilHF& k) { k.system_ControlFilterLF(off); });
    };
    // A read's lParam that is a measuring time rather than a read option (a negative one is
    // neither: it would be a time of years).
    auto measuringTime = [&] {
        // Times and read options share lParam, so a time equal to READ_AC or READ_RAW can't be
        // given: it is taken as the option.
        if (lParam > 0 && lParam != READ_AC && lParam != READ_RAW && link)
            withKernel([&](CKernelZemilHF&) { kernel.m_dwTimeCode = uint32_t(lParam); });
    };
    switch (wParam) {
    case CMD_OPEN_WINDOW:
        ToggleInstrumentWindow(WND_MULTIMETRN);
        break;
    case CMD_REMOTE_U: case CMD_REMOTE_I: case CMD_REMOTE_F:
        if (local && open)
            window->PostMessage(UM_LFMULT_UPDATE, wParam, lParam);
        break;
    case CMD_REMOTE_CLEAR:
        BroadcastInstrumentRefresh(CMD_OFF_BY_HOST, 99);
        break;
    case CMD_SET_MODE:
        record.m_nModeU = int(lParam);
        break;
    case CMD_SET_FREQ_SOURCE:
        record.m_nModeI = int(lParam);
        break;
    case CMD_ON:
        switch (lParam) {
        case CMD_OUTPUT_ON:
            record.m_nAux1 = 0;
            filter(0);
            break;
        case PART_VOLTMETER: case PART_AMMETER: case PART_FREQ_U: case PART_FREQ_I: {
            const int part = PartIndex(lParam);
            // Indexes 2 and 3 are the frequency parts; the scan is reset before one of them joins
            // it.
            if (part >= 2)
                resetScan();
            record.m_bScan[part] = 1;
            scan(part, 1);
            // A meter brings its frequency part along: the voltmeter sets m_bScan[0] and then
            // m_bScan[2], the ammeter 1 and then 3. The inner call has an index of 2 or more, so
            // it goes no deeper.
            if (part < 2)
                OnLfMultimeterMessage(CMD_ON, part == 0 ? PART_FREQ_U : PART_FREQ_I);
            break;
        }
        case PART_PERIOD_ON:
            record.m_nAux2 = 1;
            if (link) {
                resetScan();
                withKernel([&](CKernelZemilHF& k) {
                    // Mode 1 makes the frequency reads below convert by periods. The two period
                    // numbers lie 53 - 3 = 50 apart, the same 50 the conversion uses, so they have
                    // to change together.
                    kernel.m_dwFreqMode = 1;
                    kernel.m_dwPeriodA = 3;
                    kernel.m_dwPeriodB = 53;
                    k.set_LF_Metr_SetTimeout_FreqPeriod(false, 3);
                });
            }
            break;
        case PART_PERIOD_OFF:
            record.m_nAux2 = 0;
            if (link) {
                resetScan();
                withKernel([&](CKernelZemilHF&) { kernel.m_dwFreqMode = 0; });
            }
            break;
        default:
            if (link)
                withKernel([&](CKernelZemilHF&) {
                    kernel.m_dwTimeCode = uint32_t(lParam);
                    // The mode is set again from the record together with the time, so a new
                    // measuring time keeps period measurement on if m_nAux2 asked for it.
                    kernel.m_dwFreqMode = record.m_nAux2 ? 1 : 0;
                });
        }
        break;
    case CMD_OFF:
        if (lParam == CMD_OFF) {
            record.m_nAux1 = 1;
            for (int part = 0; part < 4; ++part)
                record.m_bScan[part] = 0;
            if (local)
                filter(1);
            for (int part = 0; part < 4; ++part)
                scan(part, 0);
        } else if (lParam == CMD_OUTPUT_OFF) {
            record.m_nAux1 = 1;
            filter(1);
        } else if (int part = PartIndex(lParam); part >= 0) {
            record.m_bScan[part] = 0;
            scan(part, 0);
        } else {
            scan(0, 0);
        }
        break;
    case CMD_SET_RANGE_U:
        record.m_nRangeU = int(lParam);
        if (link) {
            // The word is one less than the range, with a fallback below 1: range 3 gives 2, range
            // 0 gives 4. The record keeps the range as it was sent.
            long word = lParam < 1 ? 4 : long(lParam - 1);
            scan(0, 1);
            withKernel([&](CKernelZemilHF& k) { k.set_LF_Metr_RegisterCotrol(nullptr, &word, nullptr, nullptr); });
            record.m_dU = kNoReading;
        }
        break;
    case CMD_SET_RANGE_I:
        record.m_nRangeI = int(lParam);
        if (link) {
            long word = lParam < 1 ? 1 : long(lParam - 1);
            withKernel([&](CKernelZemilHF& k) { k.set_LF_Metr_RegisterCotrol(nullptr, nullptr, &word, nullptr); });
        }
        break;
    case CMD_RESTART_FREQ:
        // The value becomes the kind of both channels; 1 is DC for the reads here and for
        // AutoRangeMeter. Both frequency parts are then switched on through CMD_ON, which also
        // resets the scan for each.
        record.m_nKindU = int(lParam);
        record.m_nKindI = int(lParam);
        OnLfMultimeterMessage(CMD_ON, PART_FREQ_I);
        OnLfMultimeterMessage(CMD_ON, PART_FREQ_U);
        break;
    case CMD_READ_U: case CMD_READ_I: {
        const bool voltage = wParam == CMD_READ_U;
        measuringTime();
        KernelValue raw{};
        int status = 0;
        // Value, flag and status are copied under one lock, so the status belongs to the
        // measurement it is used with.
        withKernel([&](CKernelZemilHF&) {
            raw = voltage ? KernelValue{kernel.m_bNewU != 0, kernel.m_dU} : KernelValue{kernel.m_bNewI != 0, kernel.m_dI};
            status = voltage ? kernel.m_bStatusFU : kernel.m_bStatusFI;
        });
        SharedDouble& reading = voltage ? record.m_dU : record.m_dI;
        if (!raw.valid) {
            if (lParam < 0 && voltage)
                reading = kNoReading;
            break;
        }
        double value = raw.value * setup.m_dMetrFactor;
        (voltage ? record.m_nStatusU : record.m_nStatusI) = status != 0;
        const int dcFlag = voltage ? record.m_nKindU : record.m_nKindI;
        if (show) {
            (voltage ? window->m_dKU : window->m_dKI) = value;
            // With readings shown, the window's own setting decides whether this is DC; otherwise
            // the record's kind does, in the branch below. In both, a DC voltage with status 0 is
            // stored as no reading and m_dLfU keeps its earlier value.
            if (window->m_nACDC == 1) {
                (voltage ? window->m_bSignU : window->m_bSignI) = status;
                if (voltage && status == 0) {
                    reading = kNoReading;
                    window->SendMessage(UM_LFMULT_UPDATE, CMD_OVERLOAD, 0);
                    break;
                }
            }
        } else if (voltage && status == 0 && dcFlag == 1) {
            reading = kNoReading;
            break;
        }
        if (lParam == READ_AC)
            voltage ? CorrectLfMultimeterU(&value, 0, 0) : CorrectLfMultimeterI(&value, 0, 0);
        else if (lParam != READ_RAW)
            voltage ? CorrectLfMultimeterU(&value, dcFlag, status) : CorrectLfMultimeterI(&value, dcFlag, status);
        (voltage ? m_dLfU : m_dLfI) = value;
        reading = value;
        if (show) {
            (voltage ? window->m_dU : window->m_dI) = value;
            window->SendMessage(UM_LFMULT_UPDATE, voltage ? CMD_NEW_U : CMD_NEW_I, 0);
        }
        break;
    }
    case CMD_READ_F_I: case CMD_READ_F_U: {
        const bool current = wParam == CMD_READ_F_I;
        measuringTime();
        KernelValue count{};
        bool periods = false;
        // The mode is read together with the count because it decides how the count is converted.
        withKernel([&](CKernelZemilHF&) {
            count = current ? KernelValue{kernel.m_bNewFI != 0, kernel.m_dFI} : KernelValue{kernel.m_bNewFU != 0, kernel.m_dFU};
            periods = kernel.m_dwFreqMode == 1;
        });
        // By periods, with a clock of 1000000 and a factor of 1, a count of 1000 gives 1000000 *
        // 50 / 1000 = 50000 Hz. A zero count can't be divided by and becomes kNoReading, while in
        // the other mode it is 0 Hz.
        const double n = count.valid ? count.value : 0.0;
        // By periods the count is the time of 50 periods; no count is no reading.
        double value = !periods ? CountsToHertz(setup, n) : n == 0.0 ? kNoReading : CountsToHertz(setup, 50.0 / n);
        if (show && !current)
            window->m_dKF = n;
        const double converted = value;
        CorrectMeterFrequency(&value);
        if (!current) {
            // The log gets the single corrected value, so it has to be written before averaging
            // replaces it.
            if (m_pApp->m_nDebugOption)
                AppendMultL(n, converted, value);
            // As for HF, tiny values stay out of the history. Here, though, the frame's copy gets
            // the same corrected mean as the record.
            if (value > 0.001)
                value = Average(m_histLfFU, value, setup.m_nMassFreqMax[0]);
        }
        (current ? m_dLfFI : m_dLfFU) = value;
        (current ? record.m_dFreqI : record.m_dFreqU) = value;
        if (show) {
            (current ? window->m_dF_I : window->m_dF_U) = value;
            window->SendMessage(UM_LFMULT_UPDATE, current ? CMD_NEW_F_I : CMD_NEW_F_U, 0);
        }
        break;
    }
    default:
        return 0;
    }
    if (NotifiesMultimeter(wParam))
        NotifyDevicePrograms();
    return 0;
}
