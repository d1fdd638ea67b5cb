// The multimeters' handlers: each step of a command in its order, the cases both meters share
// written once, the kernel calls under the kernel lock, and the corrections made once for the
// records they read.
#include "MeterCommands.h"

#include "CommandValue.h"
#include "include/HollcarnAppBase.h"
#include "include/InstrumentCommands.h"
#include "include/DevicePrograms.h"
#include "include/InstrumentKernel.h"
#include "include/InstrumentWindows.h"
#include "include/MainFrameBase.h"
#include "coefficients/PiecewiseLinear.h"
#include "ZemilMessages.h"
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
    default: return -1;
    }
}

// The codes whose handling the device programs are told about.
bool NotifiesMultimeter(plat::WPARAM code)
{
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
    const double factor = setup.m_dMetrFactor;
    return factor == 0.0 ? kNoReading : setup.m_dClockFreq / factor * count;
}

// value joins the newest readings of history (newest first, at most `keep`); their mean.
double Average(std::vector<double>& history, double value, int keep)
{
    history.insert(history.begin(), value);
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

CMeterCommands::CMeterCommands(const CHollcarnAppBase& app, CMainFrameBase& frame, const CInstrumentKernel& kernel,
                               CInstrumentWindows& windows, CDevicePrograms& programs, CSelVCommands& selv)
    : CMeterHandler(app, frame, kernel, windows, programs), m_selv(selv)
{
}

void CMeterCommands::ResetAveragingBuffers(int code)
{
    if (code == 0 || code == 2)
        m_histHfFU.clear();
    if (code == 0 || code == 3)
        m_histLfFU.clear();
}

bool CMeterCommands::ChangesWhatMetersMeasure(plat::UINT message, plat::WPARAM code)
{
    switch (code) {
    case CMD_OPEN_WINDOW: case CMD_REMOTE_U: case CMD_REMOTE_CLEAR: case CMD_REMOTE_I: case CMD_REMOTE_F:
    case CMD_SET_MODE: case CMD_SET_FREQ_SOURCE: case CMD_RELAY_NOTIFY:
    case CMD_READ_I: case CMD_READ_U: case CMD_READ_F_I: case CMD_READ_F_U: case CMD_READ_INPUTS:
    case CMD_POLL_STOP: case CMD_POLL: case CMD_POLL_START_STOP:
        return false;
    default:
        break;
    }
    switch (message) {
    case UM_RELAYS:
        // CMD_ON and CMD_OFF switch the scanning of the inputs
        return code == CMD_OUTPUT_ON || code == CMD_OUTPUT_OFF;
    case UM_STOPWATCH:  // a start by a relay or a generator switches it
    case UM_DCSOURCE: case UM_DCSOURCE_2: case UM_HFGEN: case UM_LFGEN:
    case UM_HFMULT: case UM_LFMULT: case UM_SELV:
        return true;
    default:
        return false;
    }
}

void CMeterCommands::ForgetReadings()
{
    ResetAveragingBuffers(0);
    if (m_kernel.Kernel())
        WithKernel([](CKernelZemilHF& k) { k.ForgetMeasurements(); });
}

const CMultimeterCorrection& CMeterCommands::MultimeterCorrection()
{
    const CHollcarnAppBase& app = m_app;
    if (!m_multimeterCorrection || m_pCorrectedSetup != app.m_pSetup) {
        m_multimeterCorrection.emplace(*app.m_pSetup, app.m_HMult, app.m_LMult, app.m_LMultDC, app.m_ZGen);
        m_pCorrectedSetup = app.m_pSetup;
    }
    return *m_multimeterCorrection;
}

bool CMeterCommands::CommonMultimeterCase(int window, plat::UINT update, plat::WPARAM wParam, plat::LPARAM lParam)
{
    tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    SharedInt& modeU = window == WND_MULTIMETR ? vp.m_HMult.m_nModeU : vp.m_LMult.m_nModeU;
    SharedInt& modeI = window == WND_MULTIMETR ? vp.m_HMult.m_nModeI : vp.m_LMult.m_nModeI;
    switch (wParam) {
    case CMD_OPEN_WINDOW:
        m_windows.ToggleInstrumentWindow(window);
        return true;
    case CMD_REMOTE_U: case CMD_REMOTE_I: case CMD_REMOTE_F:
        if (const Situation now = Now(window); now.local && now.open)
            m_windows.InstrumentWindow(window)->PostMessage(update, wParam, lParam);
        return true;
    case CMD_REMOTE_CLEAR:
        m_windows.BroadcastInstrumentRefresh(CMD_OFF_BY_HOST, 99);
        return true;
    case CMD_SET_MODE:
        modeU = int(lParam);
        return true;
    case CMD_SET_FREQ_SOURCE:
        modeI = int(lParam);
        return true;
    default:
        return false;
    }
}

// ---- HF multimeter ----

plat::LRESULT CMeterCommands::OnHfMultimeterMessage(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const Situation now = Now(WND_MULTIMETR);
    if (!CommonMultimeterCase(WND_MULTIMETR, UM_HFMULT_UPDATE, wParam, lParam)) {
        switch (wParam) {
        case CMD_ON: HfOn(now, lParam); break;
        case CMD_OFF: HfOff(now, lParam); break;
        case CMD_SET_RANGE_U: HfSetRange(now, true, lParam); break;
        case CMD_SET_RANGE_I: HfSetRange(now, false, lParam); break;
        case CMD_READ_U: HfRead(now, true, lParam); break;
        case CMD_READ_I: HfRead(now, false, lParam); break;
        case CMD_READ_F_I: HfReadFrequency(now, true); break;
        case CMD_READ_F_U: HfReadFrequency(now, false); break;
        case CMD_POLL: HfPoll(now, lParam); break;
        default: return 0;
        }
    }
    if (NotifiesMultimeter(wParam))
        m_programs.NotifyDevicePrograms();
    return 0;
}

void CMeterCommands::HfScan(const Situation& now, int part, int on)
{
    if (now.local && now.link)
        WithKernel([&](CKernelZemilHF& k) { k.set_HF_Metr_ScanOnOff(part, on); });
}

// A part starts scanning; any other value is the meters' measuring time.
void CMeterCommands::HfOn(const Situation& now, plat::LPARAM lParam)
{
    tagHMULT_W& record = m_app.m_pVirtualPribor->m_HMult;
    if (int part = PartIndex(lParam); part >= 0) {
        record.m_bScan[part] = 1;
        HfScan(now, part, 1);
    } else if (now.link) {
        WithKernel([&](CKernelZemilHF& k) { k.Get_Vars_HF_Multimetr()->m_dwTimeCode = uint32_t(lParam); });
    }
}

// CMD_OFF as the value stops every part; a part stops alone; anything else stops the voltmeter.
void CMeterCommands::HfOff(const Situation& now, plat::LPARAM lParam)
{
    tagHMULT_W& record = m_app.m_pVirtualPribor->m_HMult;
    if (lParam == CMD_OFF) {
        for (int part = 0; part < 4; ++part) {
            record.m_bScan[part] = 0;
            HfScan(now, part, 0);
        }
    } else if (int part = PartIndex(lParam); part >= 0) {
        record.m_bScan[part] = 0;
        HfScan(now, part, 0);
    } else {
        HfScan(now, 0, 0);
    }
}

// Range n is register word n - 1; the voltmeter has no range below 2. The reading of the old
// range is no reading.
void CMeterCommands::HfSetRange(const Situation& now, bool voltage, plat::LPARAM lParam)
{
    tagHMULT_W& record = m_app.m_pVirtualPribor->m_HMult;
    if (voltage && lParam < 2)
        return;
    (voltage ? record.m_nRangeU : record.m_nRangeI) = int(lParam);
    if (!now.link)
        return;
    if (voltage)
        HfScan(now, 0, 1);
    long word = long(lParam - 1);
    const int option = m_app.m_pSetup->m_bHMultOption;
    WithKernel([&](CKernelZemilHF& k) {
        k.set_HF_Metr_VersionU(option);
        k.set_HF_Metr_RegisterCotrol(nullptr, voltage ? &word : nullptr, voltage ? nullptr : &word);
    });
    (voltage ? record.m_dU : record.m_dI) = kNoReading;
}

void CMeterCommands::HfRead(const Situation& now, bool voltage, plat::LPARAM lParam)
{
    tagHMULT_W& record = m_app.m_pVirtualPribor->m_HMult;
    MeasureIfForgotten(now, voltage ? 4 : 5);
    KernelValue raw{};
    WithKernel([&](CKernelZemilHF& k) {
        const T_HF_Multimetr& meter = *k.Get_Vars_HF_Multimetr();
        raw = voltage ? KernelValue{meter.m_bNewU != 0, meter.m_dU} : KernelValue{meter.m_bNewI != 0, meter.m_dI};
    });
    if (!raw.valid) {
        if (voltage && lParam < 0)
            record.m_dU = kNoReading;
        return;
    }
    irsellane::CMultimetr* window = m_windows.WindowOf<irsellane::CMultimetr>(WND_MULTIMETR);
    double value = raw.value * m_app.m_pSetup->m_dMetrFactor;
    if (now.show())
        window->m_dDebug[voltage ? 0 : 2] = value;
    if (lParam != READ_RAW) {
        const CMultimeterCorrection& correction = MultimeterCorrection();
        if (voltage)
            correction.CorrectHfMultimeterU(value, record.m_nRangeU, record.m_bNewHMult);
        else
            correction.CorrectHfMultimeterI(value, record.m_nRangeI);
    }
    (voltage ? m_frame.m_dHfU : m_frame.m_dHfI) = value;
    (voltage ? record.m_dU : record.m_dI) = value;
    if (now.show())
        window->ShowReading(voltage ? CMD_NEW_U : CMD_NEW_I, value);
}

// F(U) is averaged over the newest readings; without an instrument the open window shows the
// demonstration frequency.
void CMeterCommands::HfReadFrequency(const Situation& now, bool current)
{
    tagHMULT_W& record = m_app.m_pVirtualPribor->m_HMult;
    const tagSetup& setup = *m_app.m_pSetup;
    MeasureIfForgotten(now, current ? 7 : 6);
    KernelValue count{};
    WithKernel([&](CKernelZemilHF& k) {
        const T_HF_Multimetr& meter = *k.Get_Vars_HF_Multimetr();
        count = current ? KernelValue{meter.m_bNewFI != 0, meter.m_dFI} : KernelValue{meter.m_bNewFU != 0, meter.m_dFU};
    });
    irsellane::CMultimetr* window = m_windows.WindowOf<irsellane::CMultimetr>(WND_MULTIMETR);
    double value = CountsToHertz(setup, count.valid ? count.value : 0.0);
    (current ? m_frame.m_dHfFI : m_frame.m_dHfFU) = value;
    if (now.show())
        window->m_dDebug[3] = value;
    if (value != kNoReading)
        MultimeterCorrection().CorrectMeterFrequency(value);
    if (!current && value > 0.001)
        value = Average(m_histHfFU, value, setup.m_nMassFreqMax[1]);
    (current ? record.m_dFreqI : record.m_dFreqU) = value;
    const int code = current ? CMD_NEW_F_I : CMD_NEW_F_U;
    if (now.show()) {
        window->ShowReading(code, value);
    } else if (!now.link && now.local && now.open) {
        const double demo = current ? kDemoFreqI : kDemoFreqU;
        (current ? m_frame.m_dHfFI : m_frame.m_dHfFU) = demo;
        window->SendMessage(UM_HFMULT_UPDATE, code, FrequencyParam(demo));
    }
}

// lParam names the asking window by its handle; only a window of this process is answered.
void CMeterCommands::HfPoll(const Situation& now, plat::LPARAM lParam)
{
    MeasureIfForgotten(now, 6);
    KernelValue count{};
    WithKernel([&](CKernelZemilHF& k) {
        const T_HF_Multimetr& meter = *k.Get_Vars_HF_Multimetr();
        count = KernelValue{meter.m_bNewFU != 0, meter.m_dFU};
    });
    m_frame.m_dHfFU = CountsToHertz(*m_app.m_pSetup, count.valid ? count.value : 0.0);
    const plat::HWND asker = HandleOfParam(lParam);
    if (now.local && now.link && asker && plat::Window::FromHandle(asker))
        plat::SendMessage(asker, UM_HFMULT_UPDATE, CMD_NEW_F_U, FrequencyParam(m_frame.m_dHfFU));
}

// ---- LF multimeter ----

plat::LRESULT CMeterCommands::OnLfMultimeterMessage(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const Situation now = Now(WND_MULTIMETRN);
    if (!CommonMultimeterCase(WND_MULTIMETRN, UM_LFMULT_UPDATE, wParam, lParam)) {
        switch (wParam) {
        case CMD_ON: LfOn(now, lParam); break;
        case CMD_OFF: LfOff(now, lParam); break;
        case CMD_SET_RANGE_U: LfSetRange(now, true, lParam); break;
        case CMD_SET_RANGE_I: LfSetRange(now, false, lParam); break;
        case CMD_RESTART_FREQ: LfRestartFrequency(now, lParam); break;
        case CMD_READ_U: LfRead(now, true, lParam); break;
        case CMD_READ_I: LfRead(now, false, lParam); break;
        case CMD_READ_F_I: LfReadFrequency(now, true, lParam); break;
        case CMD_READ_F_U: LfReadFrequency(now, false, lParam); break;
        default: return 0;
        }
    }
    if (NotifiesMultimeter(wParam))
        m_programs.NotifyDevicePrograms();
    return 0;
}

void CMeterCommands::LfScan(const Situation& now, int part, int on)
{
    if (now.local && now.link)
        WithKernel([&](CKernelZemilHF& k) { k.set_LF_Metr_ScanOnOff(part, on); });
}

void CMeterCommands::LfResetScan(const Situation& now)
{
    if (now.local && now.link)
        WithKernel([](CKernelZemilHF& k) { k.systemResetScan(); });
}

void CMeterCommands::LfFilter(const Situation& now, int off)
{
    if (now.link)
        WithKernel([&](CKernelZemilHF& k) { k.system_ControlFilterLF(off); });
}

// A read's lParam that is a measuring time rather than a read option (a negative one is
// neither: it would be a time of years).
void CMeterCommands::LfMeasuringTime(const Situation& now, plat::LPARAM lParam)
{
    if (lParam > 0 && lParam != READ_AC && lParam != READ_RAW && now.link)
        WithKernel([&](CKernelZemilHF& k) { k.Get_Vars_LF_Multimetr()->m_dwTimeCode = uint32_t(lParam); });
}

// The output filter, a part, the period measurement, or else the measuring time.
void CMeterCommands::LfOn(const Situation& now, plat::LPARAM lParam)
{
    tagLMULT_W& record = m_app.m_pVirtualPribor->m_LMult;
    switch (lParam) {
    case CMD_OUTPUT_ON:
        record.m_nAux1 = 0;
        LfFilter(now, 0);
        break;
    case PART_VOLTMETER: case PART_AMMETER: case PART_FREQ_U: case PART_FREQ_I:
        LfPartOn(now, PartIndex(lParam));
        break;
    case PART_PERIOD_ON: case PART_PERIOD_OFF:
        LfPeriods(now, lParam == PART_PERIOD_ON);
        break;
    default:
        if (now.link)
            WithKernel([&](CKernelZemilHF& k) {
                T_LF_Multimetr& meter = *k.Get_Vars_LF_Multimetr();
                meter.m_dwTimeCode = uint32_t(lParam);
                meter.m_dwFreqMode = record.m_nAux2 ? 1 : 0;
            });
    }
}

// A frequency part restarts the scan first; the voltmeter and the ammeter bring their
// frequency meter on with them.
void CMeterCommands::LfPartOn(const Situation& now, int part)
{
    tagLMULT_W& record = m_app.m_pVirtualPribor->m_LMult;
    if (part >= 2)
        LfResetScan(now);
    record.m_bScan[part] = 1;
    LfScan(now, part, 1);
    if (part < 2)
        LfPartOn(now, part == 0 ? PartIndex(PART_FREQ_U) : PartIndex(PART_FREQ_I));
}

// By periods the meter counts the time of 50 periods of the signal.
void CMeterCommands::LfPeriods(const Situation& now, bool on)
{
    m_app.m_pVirtualPribor->m_LMult.m_nAux2 = on ? 1 : 0;
    if (!now.link)
        return;
    LfResetScan(now);
    WithKernel([&](CKernelZemilHF& k) {
        T_LF_Multimetr& meter = *k.Get_Vars_LF_Multimetr();
        meter.m_dwFreqMode = on ? 1 : 0;
        if (!on)
            return;
        meter.m_dwPeriodA = 3;
        meter.m_dwPeriodB = 53;
        k.set_LF_Metr_SetTimeout_FreqPeriod(false, 3);
    });
}

// CMD_OFF as the value stops every part and closes the filter; CMD_OUTPUT_OFF only the
// filter; a part stops alone; anything else stops the voltmeter.
void CMeterCommands::LfOff(const Situation& now, plat::LPARAM lParam)
{
    tagLMULT_W& record = m_app.m_pVirtualPribor->m_LMult;
    if (lParam == CMD_OFF) {
        record.m_nAux1 = 1;
        for (int part = 0; part < 4; ++part)
            record.m_bScan[part] = 0;
        if (now.local)
            LfFilter(now, 1);
        for (int part = 0; part < 4; ++part)
            LfScan(now, part, 0);
    } else if (lParam == CMD_OUTPUT_OFF) {
        record.m_nAux1 = 1;
        LfFilter(now, 1);
    } else if (int part = PartIndex(lParam); part >= 0) {
        record.m_bScan[part] = 0;
        LfScan(now, part, 0);
    } else {
        LfScan(now, 0, 0);
    }
}

// Range n is register word n - 1; no range is the voltmeter's range 5, the ammeter's 2. The
// voltmeter's reading of the old range is no reading.
void CMeterCommands::LfSetRange(const Situation& now, bool voltage, plat::LPARAM lParam)
{
    tagLMULT_W& record = m_app.m_pVirtualPribor->m_LMult;
    (voltage ? record.m_nRangeU : record.m_nRangeI) = int(lParam);
    if (!now.link)
        return;
    long word = lParam < 1 ? (voltage ? 4 : 1) : long(lParam - 1);
    if (voltage)
        LfScan(now, 0, 1);
    WithKernel([&](CKernelZemilHF& k) {
        k.set_LF_Metr_RegisterCotrol(nullptr, voltage ? &word : nullptr, voltage ? nullptr : &word, nullptr);
    });
    if (voltage)
        record.m_dU = kNoReading;
}

// The kind (AC or DC) of both channels, and both frequency meters started again.
void CMeterCommands::LfRestartFrequency(const Situation& now, plat::LPARAM lParam)
{
    tagLMULT_W& record = m_app.m_pVirtualPribor->m_LMult;
    record.m_nKindU = int(lParam);
    record.m_nKindI = int(lParam);
    LfPartOn(now, PartIndex(PART_FREQ_I));
    LfPartOn(now, PartIndex(PART_FREQ_U));
}

// A level reading: in DC the channel's polarity bit decides, and a voltage of the wrong
// polarity is no reading (the open window in DC shows the overload).
void CMeterCommands::LfRead(const Situation& now, bool voltage, plat::LPARAM lParam)
{
    tagLMULT_W& record = m_app.m_pVirtualPribor->m_LMult;
    LfMeasuringTime(now, lParam);
    // In DC the polarity is the status bit of the channel's frequency meter: a bit latched
    // before the last change (a lead swapped since) is no polarity of this reading.
    const bool signMeasured = (voltage ? record.m_nKindU : record.m_nKindI) != 1 || MeasureIfForgotten(now, voltage ? 2 : 3);
    MeasureIfForgotten(now, voltage ? 0 : 1);
    KernelValue raw{};
    int status = 0;
    WithKernel([&](CKernelZemilHF& k) {
        const T_LF_Multimetr& meter = *k.Get_Vars_LF_Multimetr();
        raw = voltage ? KernelValue{meter.m_bNewU != 0, meter.m_dU} : KernelValue{meter.m_bNewI != 0, meter.m_dI};
        status = voltage ? meter.m_bStatusFU : meter.m_bStatusFI;
    });
    raw.valid = raw.valid && signMeasured;
    SharedDouble& reading = voltage ? record.m_dU : record.m_dI;
    if (!raw.valid) {
        if (lParam < 0 && voltage)
            reading = kNoReading;
        return;
    }
    jovastrel::CMultimetrN* window = m_windows.WindowOf<jovastrel::CMultimetrN>(WND_MULTIMETRN);
    double value = raw.value * m_app.m_pSetup->m_dMetrFactor;
    (voltage ? record.m_nStatusU : record.m_nStatusI) = status != 0;
    const int dcFlag = voltage ? record.m_nKindU : record.m_nKindI;
    if (now.show()) {
        (voltage ? window->m_dKU : window->m_dKI) = value;
        if (window->m_nACDC == 1) {
            (voltage ? window->m_bSignU : window->m_bSignI) = status;
            if (voltage && status == 0) {
                reading = kNoReading;
                window->SendMessage(UM_LFMULT_UPDATE, CMD_OVERLOAD, 0);
                return;
            }
        }
    } else if (voltage && status == 0 && dcFlag == 1) {
        reading = kNoReading;
        return;
    }
    if (lParam != READ_RAW) {
        // READ_AC corrects on the AC curves whatever the channel's kind.
        const int dcMode = lParam == READ_AC ? 0 : dcFlag;
        const int sign = lParam == READ_AC ? 0 : status;
        const CMultimeterCorrection& correction = MultimeterCorrection();
        if (voltage)
            correction.CorrectLfMultimeterU(value, record.m_nRangeU, dcMode, sign);
        else
            correction.CorrectLfMultimeterI(value, record.m_nRangeI, dcMode, sign);
    }
    (voltage ? m_frame.m_dLfU : m_frame.m_dLfI) = value;
    reading = value;
    if (now.show())
        window->ShowReading(voltage ? CMD_NEW_U : CMD_NEW_I, value);
}

// By periods the count is the time of 50 periods; no count is no reading. F(U) is averaged
// over the newest readings and, in the debug option, logged.
void CMeterCommands::LfReadFrequency(const Situation& now, bool current, plat::LPARAM lParam)
{
    tagLMULT_W& record = m_app.m_pVirtualPribor->m_LMult;
    const tagSetup& setup = *m_app.m_pSetup;
    LfMeasuringTime(now, lParam);
    MeasureIfForgotten(now, current ? 3 : 2);
    KernelValue count{};
    bool periods = false;
    WithKernel([&](CKernelZemilHF& k) {
        const T_LF_Multimetr& meter = *k.Get_Vars_LF_Multimetr();
        count = current ? KernelValue{meter.m_bNewFI != 0, meter.m_dFI} : KernelValue{meter.m_bNewFU != 0, meter.m_dFU};
        periods = meter.m_dwFreqMode == 1;
    });
    const double n = count.valid ? count.value : 0.0;
    double value = !periods ? CountsToHertz(setup, n) : n == 0.0 ? kNoReading : CountsToHertz(setup, 50.0 / n);
    jovastrel::CMultimetrN* window = m_windows.WindowOf<jovastrel::CMultimetrN>(WND_MULTIMETRN);
    if (now.show() && !current)
        window->m_dKF = n;
    const double converted = value;
    if (value != kNoReading)
        MultimeterCorrection().CorrectMeterFrequency(value);
    if (!current) {
        if (m_app.m_nDebugOption)
            AppendMultL(n, converted, value);
        if (value > 0.001)
            value = Average(m_histLfFU, value, setup.m_nMassFreqMax[0]);
    }
    (current ? m_frame.m_dLfFI : m_frame.m_dLfFU) = value;
    (current ? record.m_dFreqI : record.m_dFreqU) = value;
    if (now.show())
        window->ShowReading(current ? CMD_NEW_F_I : CMD_NEW_F_U, value);
}
