// The selective voltmeter's handler: its four oscillators tuned to the frequency and the band,
// range and prefilter, and its level and second-detector readings corrected for the shared
// record, the frame and the open window.
#include "SelVCommands.h"

#include "CommandValue.h"
#include "DdsWord.h"
#include "include/HollcarnAppBase.h"
#include "include/InstrumentCommands.h"
#include "include/DevicePrograms.h"
#include "include/InstrumentKernel.h"
#include "include/InstrumentWindows.h"
#include "include/MainFrameBase.h"
#include "coefficients/PiecewiseLinear.h"
#include "ZemilMessages.h"
#include "SelectV.h"

using namespace halvorsk;

namespace {

// Bandwidth and the two variable-resistor words of a band; any other band is band 1's.
struct Band {
    double bandwidth;  // Hz
    long first;
    long second;
};
constexpr Band kBands[4] = {{3100, 0, 1}, {1740, 1, 3}, {400, 7, 16}, {25, 128, 255}};

const Band& BandOf(int band)
{
    return band >= 0 && band <= 3 ? kBands[band] : kBands[1];
}

// The oscillators 1 and 2 in phase, 3 and 4 a quarter turn behind.
void QuadraturePhases(CKernelZemilHF& k)
{
    for (long n = 1; n <= 4; ++n)
        k.selvm_Gen_SetPhaze(n, n % 2 ? 0 : 1024);
}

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

CSelVCommands::CSelVCommands(const CHollcarnAppBase& app, CMainFrameBase& frame, const CInstrumentKernel& kernel,
                             CInstrumentWindows& windows, CDevicePrograms& programs)
    : CMeterHandler(app, frame, kernel, windows, programs)
{
    m_prefilterGain = CSelVCorrection::LoadPrefilterGain();
    m_Fpaa.LoadTables();
}

const CSelVCorrection& CSelVCommands::SelVCorrection()
{
    const CHollcarnAppBase& app = m_app;
    if (!m_selvCorrection || m_pCorrectedSetup != app.m_pSetup) {
        m_selvCorrection.emplace(*app.m_pSetup, app.m_ZGen, app.m_SelV, app.m_SelVWide, m_prefilterGain);
        m_pCorrectedSetup = app.m_pSetup;
    }
    return *m_selvCorrection;
}

plat::LRESULT CSelVCommands::OnSelectiveVoltmeterMessage(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const Situation now = Now(WND_SELECTV);
    switch (wParam) {
    case CMD_OPEN_WINDOW:
        m_windows.ToggleInstrumentWindow(WND_SELECTV);
        break;
    case CMD_REMOTE_U:
        if (now.local && now.open)
            m_windows.WindowOf<glassvorn::CSelectV>(WND_SELECTV)->PostMessage(UM_SELV_UPDATE, CMD_REMOTE_U, lParam);
        break;
    case CMD_REMOTE_CLEAR:
        m_windows.BroadcastInstrumentRefresh(CMD_OFF_BY_HOST, 99);
        break;
    case CMD_ON: SelVOn(now); break;
    case CMD_OFF: SelVOff(now, lParam); break;
    case CMD_OUTPUT_ON: case CMD_OUTPUT_OFF: SelVScan(now, 1, wParam == CMD_OUTPUT_ON); break;
    case CMD_SET_FREQ_HF: SelVSetFrequency(now, lParam); break;
    case CMD_SET_RANGE_U: SelVSetRange(now, lParam); break;
    case CMD_SET_BAND: SelVSetBand(now, lParam); break;
    case CMD_SET_MODE: m_app.m_pVirtualPribor->m_SelV.m_nMode = int(lParam); break;
    case CMD_SWITCH_OPTION: SelVSwitchOption(now, lParam); break;
    case CMD_READ_U: SelVRead(now, lParam); break;
    case CMD_POLL: SelVPoll(now, lParam); break;
    default:
        return 0;
    }
    if (NotifiesSelV(wParam))
        m_programs.NotifyDevicePrograms();
    return 0;
}

void CSelVCommands::SelVScan(const Situation& now, int channel, int on)
{
    if (now.local && now.link)
        WithKernel([&](CKernelZemilHF& k) { k.selvm__ScanOnOff(channel, on); });
}

void CSelVCommands::SendPrefilter(const Situation& now, const FPAA1::ByteArray& stream)
{
    if (now.link && !stream.empty())
        WithKernel([&](CKernelZemilHF& k) { k.selvm_SetAnadigmConfig(stream.size(), stream.data()); });
}

// Switching on takes the request record's band, frequency, range, measuring time and channel:
// the oscillators tuned, the range and band words, the scan, the kernel's range thresholds.
void CSelVCommands::SelVOn(const Situation& now)
{
    tagSELV_W& record = m_app.m_pVirtualPribor->m_SelV;
    const tagSELV_W& request = *m_app.m_pSelVW;
    record.m_bScan[0] = 1;
    record.m_bScan[1] = 1;
    record.m_dFreq = 0.0;
    const int band = request.m_nAux1;
    record.m_nAux1 = band;
    const Band& b = BandOf(band);
    m_frame.m_dSelVBandwidth = b.bandwidth;
    SelVTuneOscillators(now, request.m_dFreq, band);
    SelVSetRange(now, request.m_nRange);
    if (now.link)
        WithKernel([&](CKernelZemilHF& k) {
            k.selvm_SetRVarCommon(b.first, b.second);
            k.Get_Vars_SelVoltmetr()->m_dwTimeCode = uint32_t(int(request.m_nAux4));
        });
    SelVScan(now, request.m_nAux5, 1);
    if (now.link)
        WithKernel([&](CKernelZemilHF& k) {
            const CSelVCorrection& correction = SelVCorrection();
            for (int i = 0; i < 5; ++i)
                k.Get_Vars_SelVoltmetr()->m_dOverload[i] = correction.RangeThreshold(i);
            k.selvm_SetAnadigmControl(record.m_nAux2);
        });
}

// All four oscillators from the start: 1 and 2 on the tuning frequency f (Hz, corrected) plus
// half the band, 3 and 4 on the bandwidth.
void CSelVCommands::SelVTuneOscillators(const Situation& now, double f, int band)
{
    if (!now.link)
        return;
    const Band& b = BandOf(band);
    SelVCorrection().CorrectSelVTuningFrequency(f);
    const double clock = m_app.m_pSetup->m_dClockFreq;
    WithKernel([&](CKernelZemilHF& k) {
        k.selvm_Gen_resetAll();
        QuadraturePhases(k);
        const long tuning = long(DdsWord(f + b.bandwidth / 2, clock));
        const long width = long(DdsWord(b.bandwidth, clock));
        k.selvm_Gen_SetPreq(1, tuning);
        k.selvm_Gen_SetPreq(2, tuning);
        k.selvm_Gen_SetPreq(3, width);
        k.selvm_Gen_SetPreq(4, width);
        k.selvm_Gen_Synhro();
        k.selvm_SetBandFrequency(band);
    });
}

// CMD_OFF as the value stops both channels and the prefilter; the voltmeter or F(U) stops
// its channel; anything else stops channel 0.
void CSelVCommands::SelVOff(const Situation& now, plat::LPARAM lParam)
{
    tagSELV_W& record = m_app.m_pVirtualPribor->m_SelV;
    record.m_dFreq = 0.0;
    if (lParam == CMD_OFF) {
        record.m_bScan[0] = record.m_bScan[1] = 0;
        record.m_nAux2 = 0;
        SelVScan(now, 0, 0);
        if (now.link)
            WithKernel([](CKernelZemilHF& k) { k.selvm_SetAnadigmControl(0); });
        return;
    }
    int channel = 0;
    if (lParam == PART_VOLTMETER || lParam == PART_FREQ_U) {
        record.m_bScan[0] = record.m_bScan[1] = 0;
        channel = lParam == PART_VOLTMETER ? 0 : 2;
    }
    SelVScan(now, channel, 0);
}

// lParam is the frequency in hundredths of a hertz. The new model with the prefilter on has
// the prefilter retuned first; oscillators 1 and 2 move with the scan stopped.
void CSelVCommands::SelVSetFrequency(const Situation& now, plat::LPARAM lParam)
{
    tagSELV_W& record = m_app.m_pVirtualPribor->m_SelV;
    const tagSetup& setup = *m_app.m_pSetup;
    const double f = double(lParam) / 100.0;
    m_dSelVFreq = f;
    record.m_dFreq = f;
    double fc = f;
    SelVCorrection().CorrectSelVTuningFrequency(fc);
    if (!now.link)
        return;
    if (setup.m_bNewHF25 && record.m_nAux2) {
        m_Fpaa.BuildReconfig(fc / 1000.0, m_aFpaaConfig);
        SendPrefilter(now, m_aFpaaConfig);
    }
    SelVScan(now, 0, 0);
    WithKernel([&](CKernelZemilHF& k) {
        const long tuning = long(DdsWord(fc + m_frame.m_dSelVBandwidth / 2, setup.m_dClockFreq));
        if (k.selvm_Gen_SetPreq(1, tuning) && k.selvm_Gen_SetPreq(2, tuning))
            k.selvm_Gen_Synhro();
    });
    SelVScan(now, 0, 1);
}

// Range n is register word n - 1, on the new model 10 more, and 10 more again with the
// prefilter on. The readings of the old range are no readings.
void CSelVCommands::SelVSetRange(const Situation& now, plat::LPARAM lParam)
{
    tagSELV_W& record = m_app.m_pVirtualPribor->m_SelV;
    record.m_nRange = int(lParam);
    if (now.link) {
        const bool newModel = m_app.m_pSetup->m_bNewHF25;
        long word = long(lParam - 1) + (newModel ? 10 + (record.m_nAux2 ? 10 : 0) : 0);
        SelVScan(now, 0, 1);
        SelVScan(now, 1, 1);
        WithKernel([&](CKernelZemilHF& k) { k.selvm_SetRegisterControl(&word, nullptr); });
    }
    record.m_dU = kNoReading;
    record.m_dAux2 = kNoReading;
}

// A new band forgets the tuning; its resistor words and the width oscillators 3 and 4.
void CSelVCommands::SelVSetBand(const Situation& now, plat::LPARAM lParam)
{
    m_dSelVFreq = 0.0;
    m_app.m_pVirtualPribor->m_SelV.m_nAux1 = int(lParam);
    const Band& b = BandOf(int(lParam));
    m_frame.m_dSelVBandwidth = b.bandwidth;
    if (!now.link)
        return;
    const double clock = m_app.m_pSetup->m_dClockFreq;
    WithKernel([&](CKernelZemilHF& k) {
        k.selvm_SetBandFrequency(long(lParam));
        k.selvm_SetRVarCommon(b.first, b.second);
        const long width = long(DdsWord(b.bandwidth, clock));
        k.selvm_Gen_SetPreq(3, width);
        k.selvm_Gen_SetPreq(4, width);
        QuadraturePhases(k);
        k.selvm_Gen_Synhro();
    });
}

// The prefilter: CMD_ON loads its primary configuration, CMD_OFF leaves it out of the path.
void CSelVCommands::SelVSwitchOption(const Situation& now, plat::LPARAM lParam)
{
    tagSELV_W& record = m_app.m_pVirtualPribor->m_SelV;
    if (lParam == CMD_ON) {
        record.m_nAux2 = 1;
        record.m_dFreq = 0.0;
        if (now.link) {
            m_Fpaa.BuildPrimaryConfig(m_aFpaaConfig);
            SendPrefilter(now, m_aFpaaConfig);
        }
    } else if (lParam == CMD_OFF) {
        record.m_nAux2 = 0;
    }
    if (now.link)
        WithKernel([&](CKernelZemilHF& k) { k.selvm_SetAnadigmControl(record.m_nAux2); });
}

// The level reading, and the second detector's value kept when the kernel marks it new and in
// overload.
void CSelVCommands::SelVRead(const Situation& now, plat::LPARAM lParam)
{
    tagSELV_W& record = m_app.m_pVirtualPribor->m_SelV;
    double level = kNoReading;
    bool pollValid = false;
    double poll = 0.0;
    MeasureIfForgotten(now, 8);
    WithKernel([&](CKernelZemilHF& k) {
        const T_SelVoltmetr& meter = *k.Get_Vars_SelVoltmetr();
        if (meter.m_bNew1)
            level = meter.m_dValue1 * m_app.m_pSetup->m_dMetrFactor;
        pollValid = meter.m_bNew2 && meter.m_bOverload;
        poll = meter.m_dValue2;
    });
    const double raw = level;
    if (lParam != READ_RAW && level > -1)
        SelVCorrection().CorrectLevel(level, record.m_nRange, record.m_nAux1, m_dSelVFreq, record.m_nAux2 != 0);
    m_frame.m_dSelVLevel = level;
    record.m_dU = level;
    glassvorn::CSelectV* window = m_windows.WindowOf<glassvorn::CSelectV>(WND_SELECTV);
    if (now.show())
        window->m_dDebugA = raw;
    if (pollValid)
        m_frame.m_dSelVPoll = poll;
    if (now.show() && level > -1)
        window->ShowReading(CMD_NEW_U, level);
}

// The second detector's reading, corrected on the second set of curves.
void CSelVCommands::SelVPoll(const Situation& now, plat::LPARAM lParam)
{
    tagSELV_W& record = m_app.m_pVirtualPribor->m_SelV;
    double value = kNoReading;
    MeasureIfForgotten(now, 9);
    WithKernel([&](CKernelZemilHF& k) {
        const T_SelVoltmetr& meter = *k.Get_Vars_SelVoltmetr();
        if (meter.m_bNew2)
            value = meter.m_dValue2;
    });
    const double raw = value;
    if (lParam != READ_RAW && value > -1)
        SelVCorrection().CorrectSelectiveVoltmeterLevel(value, record.m_nRange, 1, record.m_nAux1, record.m_nRange, m_dSelVFreq);
    m_frame.m_dSelVPoll = value;
    record.m_dAux2 = value;
    glassvorn::CSelectV* window = m_windows.WindowOf<glassvorn::CSelectV>(WND_SELECTV);
    if (now.local && now.open && value > -1) {
        window->m_dDebugB = raw;
        window->m_dWideLevel = value;
        if (now.link) {
            window->SendMessage(UM_SELV_UPDATE, CMD_OVERLOAD, LevelParam(value));
            window->SendMessage(UM_SELV_UPDATE, CMD_NEW_U, 0);
        }
    }
}
