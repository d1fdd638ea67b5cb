// Bands, sweep, readings with their deadlines, trimmed means, peak, store, overload and the
// debug lines of one selective-voltmeter calibration cell.
#include "SelVBandEngine.h"

#include "Attention_Calibration.h"
#include "CalibrationMain.h"
#include "MeasurementHelpers.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

namespace calibframe {

namespace {

// Measures one selective-voltmeter cell band by band and stores a band's sweep peak in the
// calibration curve. MeasureBands calls MeasureBand for the enabled bands, which selects the band,
// sweeps the frequencies, reduces the readings to a peak and, for some cells, measures the
// overload. Readings come from polling loops that pump messages and drive the host's scan
// themselves, so cancel and stop can arrive in mid-measurement. A missing reading travels as an
// empty optional, distinct from a reading of 0, and a result other than measured ends the
// remaining bands.
constexpr double kNoValue = -9999.0;
constexpr int kMaxRenewals = 10;

// The bar shows the time left before the deadline, in percent of the time-out.
void ShowTimeLeft(CAttention_Calibration& attention, int64_t deadline, int64_t timeOut)
{
    const int64_t left = std::max<int64_t>(0, deadline - plat::SystemClock().Now());
    // The divisor is held at 1 or more because a very short measurement time truncates the
    // time-out to 0. With 2500 left of 10000 the bar shows 25.
    attention.m_pProgress->setValue(int(left * 100 / std::max<int64_t>(1, timeOut)));
    attention.m_pProgress->repaint();
}

// A modeless attention dialog for one sweep or one overload measurement.
class AttentionWindow {
public:
    explicit AttentionWindow(QWidget* owner) : m_dialog(std::make_unique<CAttention_Calibration>(owner))
    {
        m_dialog->CreateModeless();
    }
    // Closes the window on every way out of a sweep or overload measurement, early returns
    // included.
    ~AttentionWindow() { m_dialog->DestroyWindow(); }
    CAttention_Calibration& operator*() const { return *m_dialog; }
    CAttention_Calibration* operator->() const { return m_dialog.get(); }
    void Show() const { m_dialog->UpdateData(plat::FALSE); }

private:
    std::unique_ptr<CAttention_Calibration> m_dialog;
};

void PumpOneMessage()
{
    // Handlers run inside this call, so the cancel flag and the running state may differ
    // afterwards; the polling loops test cancel after pumping.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace

CSelVBandEngine::CSelVBandEngine(const CPluginHost& host, QWidget* owner, Options options)
    : m_host(host), m_pOwner(owner), m_options(std::move(options))
{
}

double CSelVBandEngine::MeasureTime() const
{
    return halvorsk::GetTime(m_host.App().m_pSetup->m_nTizm[3]);
}

std::optional<double> CSelVBandEngine::TrimmedMean(std::vector<double> readings)
{
    if (readings.empty())
        return std::nullopt;
    std::sort(readings.begin(), readings.end());
    // One lowest and one highest reading are dropped, but only from three up so that something
    // remains: 1, 2, 3, 10 gives (2 + 3) / 2 = 2.5, while two readings are both averaged.
    if (readings.size() >= 3)
        readings = std::vector<double>(readings.begin() + 1, readings.end() - 1);
    if (readings.front() == readings.back())
        return readings.front();  // equal readings are their value, not a rounded sum
    double sum = 0;
    for (double r : readings)
        sum += r;
    return sum / double(readings.size());
}

std::string CSelVBandEngine::DebugFileName(int device, const SelVCell& cell, double bandwidth)
{
    std::string name = plat::Format("%d_%s_%s_%7.0fГц_%5.0fГц.txt", device, SelVLimitOf(cell.limit).debugTag,
                                    SelVLevelText(cell.level).c_str(), cell.frequency, bandwidth);
    // The padded number fields bring spaces, three for 1000 in %7.0f. They go before the search
    // below, which matches its text without spaces.
    std::erase(name, ' ');
    const std::string effective = "эфф±1%";
    for (size_t at; (at = name.find(effective)) != std::string::npos;)
        name.erase(at, effective.size());
    return name;
}

CSelVBandEngine::Result CSelVBandEngine::MeasureBands(const SelVCell& cell, int& band)
{
    // The caller's band is the loop counter: after an early return it names the band that ended
    // the run, and after a full pass it is 4.
    for (band = 0; band < 4; ++band) {
        if (!cell.bandOn[band])
            continue;
        const Result result = MeasureBand(cell, band);
        if (result != Result::measured)
            return result;
    }
    return Result::measured;
}

void CSelVBandEngine::SelectBand(const SelVCell& cell, int band)
{
    const CInstrumentChannel frame = m_host.ToFrame();
    frame.SelV(CMD_SWITCH_OPTION, IsPrefilterLimit(cell.limit) ? CMD_ON : CMD_OFF);
    frame.SelV(CMD_SET_BAND, band);
    // Two and a half measurement times, on the scale by which ReadMeter's division by 200 gives
    // five.
    halvorsk::Wait(MeasureTime() / 400.0);
}

CSelVBandEngine::Result CSelVBandEngine::MeasureBand(const SelVCell& cell, int band)
{
    SelectBand(cell, band);
    const double bandwidth = m_host.Frame().m_dSelVBandwidth;
    BandReadings readings;
    const Result swept = Sweep(cell, bandwidth, readings);
    if (swept != Result::measured)
        return swept;
    std::string debug;
    AppendReadings(cell, bandwidth, readings, debug);
    const std::optional<double> peak = Peak(cell, readings);
    if (!m_options.running())
        return Result::stopped;
    // A sweep without a single reading leaves the curve's earlier point in place.
    if (peak)
        CellCurve(m_host.App(), cell, band).m_dPoint[cell.col] = *peak;
    Result result = Result::measured;
    // Overload is taken only at column 4, outside band 3, and when the callback is set and agrees
    // to the mode. The curve point is already stored by now, so a cancel during the overload keeps
    // it, and the debug file is still written.
    if (cell.col == 4 && band != 3 && m_options.measuresOverload && m_options.measuresOverload(cell.mode))
        result = MeasureOverload(cell, bandwidth, debug);
    WriteDebugFile(cell, bandwidth, debug);
    return result;
}

CSelVBandEngine::Result CSelVBandEngine::Sweep(const SelVCell& cell, double bandwidth, BandReadings& readings)
{
    AttentionWindow attention(m_pOwner);
    std::string prefix;
    double value = cell.level;
    halvorsk::ConvertTo(value, prefix);
    attention->m_strText1 = plat::Format("Полоса пропускания %5.0f Гц", bandwidth);
    attention->m_strText4 = plat::Format("Напряжение %10.3f %sВ", value, prefix.c_str());
    const double highest = m_host.App().m_pSetup->m_dHFreqMax;
    for (int k = cell.sweepFirst; k <= cell.sweepLast; ++k) {
        const double f = SweepFrequency(cell.frequency, bandwidth, k);
        attention->m_strText2 = plat::Format("Центральная частота %7.0f Гц", f);
        for (int i = 0; i < cell.repeats; ++i) {
            attention->m_strText3 = plat::Format("Замер %d", i + 1);
            attention->m_pProgress->setValue(0);
            attention.Show();
            PumpOneMessage();
            if (f > highest || f <= 0) {  // out of the voltmeter's reach: readings of 0
                // Fills all repeats at once; the break leaves only the repeats, and the sweep goes
                // on with its next frequency. These zeros count in the mean, unlike missing
                // readings.
                readings.at[k].resize(size_t(cell.repeats), 0.0);
                break;
            }
            m_host.ToFrame().SelV(CMD_SET_FREQ_HF, Hertz{f});
            readings.at[k].push_back(TakeReading(cell.mode, *attention));
            if (!m_options.running())
                return Result::stopped;
            if (attention->m_bCancel)
                return Result::cancelled;
        }
    }
    return Result::measured;
}

std::optional<double> CSelVBandEngine::TakeReading(int mode, CAttention_Calibration& attention)
{
    const double m = MeasureTime();
    const int64_t timeOut = int64_t(50 * m);
    int64_t deadline = plat::SystemClock().Now() + timeOut;
    int renewals = 0;
    for (;;) {
        plat::SystemClock().Sleep(int64_t(m / 2));
        PumpOneMessage();
        ShowTimeLeft(attention, deadline, timeOut);
        if (attention.m_bCancel || !m_options.running())
            return std::nullopt;
        if (plat::SystemClock().Now() > deadline) {
            // When LinkOn is false the reading ends at once, without asking or using up a renewal.
            if (!LinkOn() || !Renew(renewals))
                return std::nullopt;
            deadline = plat::SystemClock().Now() + timeOut;
            attention.m_pProgress->setValue(0);
        }
        ScanStep();
        const double value = ReadMeter(mode == 2 ? CMD_POLL : CMD_READ_U);
        // Anything at or below -1 counts as no value yet, so the loop goes round again until the
        // deadline. Small negative readings such as -0.5 pass.
        if (value > -1)
            return value;
    }
}

bool CSelVBandEngine::Renew(int& renewals) const
{
    if (m_options.timeout == Timeout::ask)
        return plat::AfxMessageBox("Время ожидания истекло", plat::MB_RETRYCANCEL | plat::MB_ICONEXCLAMATION)
            == plat::IDRETRY;
    // Ten renewals pass and the eleventh is refused, so a silent meter uses up eleven time-outs.
    // In ask mode the count is untouched and the user may retry without limit.
    return ++renewals <= kMaxRenewals;
}

void CSelVBandEngine::ScanStep() const
{
    // SendMessage returns once the frame has handled the message, so a scan step is complete
    // before the read that follows.
    plat::SendMessage(m_host.FrameWindow(), plat::WM_TIMER, m_host.Frame().m_nScanTimer, 0);
}

// The read, then five measurement times for the host to scan, then the frame's field.
double CSelVBandEngine::ReadMeter(int code) const
{
    const CInstrumentChannel frame = m_host.ToFrame();
    frame.SelV(code, READ_RAW);
    halvorsk::Wait(MeasureTime() / 200.0);
    return frame.Reading(UM_SELV, code);
}

std::optional<double> CSelVBandEngine::Peak(const SelVCell& cell, const BandReadings& readings) const
{
    std::optional<double> peak;
    // A sweep starting above 0 has a floor of 0: means of -0.3 and -0.2 give a peak of 0. Other
    // sweeps start at minus infinity and would give -0.2.
    double highest = cell.sweepFirst > 0 ? 0.0 : -std::numeric_limits<double>::infinity();
    for (int k = cell.sweepFirst; k <= cell.sweepLast; ++k) {
        std::vector<double> values;
        for (const std::optional<double>& r : readings.at[k])
            if (r)
                values.push_back(*r);
        if (const std::optional<double> mean = TrimmedMean(values)) {
            highest = std::max(highest, *mean);
            peak = highest;
        }
    }
    return peak;
}

CSelVBandEngine::Result CSelVBandEngine::MeasureOverload(const SelVCell& cell, double bandwidth, std::string& debug)
{
    const CInstrumentChannel frame = m_host.ToFrame();
    frame.SelV(CMD_SET_FREQ_HF, Hertz{cell.frequency});
    AttentionWindow attention(m_pOwner);
    attention->m_strText1 = plat::Format("Полоса пропускания %5.0f Гц", bandwidth);
    attention->m_strText2 = plat::Format("Центральная частота %7.0f Гц", cell.frequency);
    attention->m_strText3 = "Калибровка перегрузки";
    attention->m_pProgress->setValue(0);
    attention.Show();
    frame.SelV(CMD_POLL, READ_RAW);
    const double m = MeasureTime();
    const int64_t timeOut = int64_t(50 * m);
    int64_t deadline = plat::SystemClock().Now() + timeOut;
    // Two successive readings are taken and the second is the one stored; each gets a fresh
    // deadline.
    std::optional<double> first, second;
    while (!second) {
        plat::SystemClock().Sleep(int64_t(m / 2));
        PumpOneMessage();
        ShowTimeLeft(*attention, deadline, timeOut);
        if (attention->m_bCancel)
            return Result::cancelled;
        if (plat::SystemClock().Now() > deadline) {
            if (!LinkOn()
                || plat::AfxMessageBox("Время ожидания истекло", plat::MB_RETRYCANCEL | plat::MB_ICONEXCLAMATION)
                       != plat::IDRETRY)
                return Result::measured;  // no second reading: nothing stored
            deadline = plat::SystemClock().Now() + timeOut;
        }
        ScanStep();
        const double value = frame.Read(UM_SELV, CMD_POLL, READ_RAW);
        if (value <= -1)
            continue;
        (first ? second : first) = value;
        deadline = plat::SystemClock().Now() + timeOut;
    }
    // A run stopped meanwhile returns before the store, so the decade keeps its earlier overload.
    if (!m_options.running())
        return Result::stopped;
    CellDecade(m_host.App(), cell).m_dOverload = *second;
    debug += plat::Format("коэф. перегрузки ddd %10.8f \n", *second);
    debug += plat::Format("коэф. перегрузки dd1 %10.8f \n", *first);
    debug += plat::Format("коэф. перегрузки dd2 %10.8f \n", *second);
    return Result::measured;
}

void CSelVBandEngine::AppendReadings(const SelVCell& cell, double bandwidth, const BandReadings& readings,
                                     std::string& debug) const
{
    for (int k = cell.sweepFirst; k <= cell.sweepLast; ++k) {
        const double f = SweepFrequency(cell.frequency, bandwidth, k);
        for (const std::optional<double>& r : readings.at[k]) {
            const double value = r.value_or(kNoValue);
            // Mode 2 puts the value in the wideband column with 0 in the selective one; other
            // modes put it in the selective column with -9999 as wideband. A missing reading shows
            // as -9999.
            const double selective = cell.mode == 2 ? 0.0 : value;
            const double wide = cell.mode == 2 ? value : kNoValue;
            debug += plat::Format("частота %10.3f, коэф %10.8f, коэф широкопол %10.8f \n", f, selective, wide);
        }
    }
}

// Written whole: a shorter text never leaves the tail of an older one.
void CSelVBandEngine::WriteDebugFile(const SelVCell& cell, double bandwidth, const std::string& debug) const
{
    if (!m_host.App().m_nDebugOption)
        return;
    const std::string folder = plat::DataPath("c:\\123\\");
    if (!plat::CreateFolders(folder))
        return;
    const std::string path = folder + DebugFileName(m_host.Frame().m_nInstrumentNumber, cell, bandwidth);
    // The error code overload keeps a failed removal from throwing, and the code is ignored since
    // a first write has nothing to remove.
    std::error_code error;
    std::filesystem::remove(path, error);
    CCalibrationMain::SaveStrToFileTxt(path, debug);
}

}  // namespace calibframe
