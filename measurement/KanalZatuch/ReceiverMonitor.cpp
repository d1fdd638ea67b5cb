// CReceiverMonitor: the watch with its ranging, and the receiving sweep in the common rhythm.
#include "ReceiverMonitor.h"

#include "CommandValue.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "tagSELV_W.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ferrostek {

namespace {

constexpr plat::LRESULT kRefused = -1;
constexpr int kRangingWaitMs = 100;
constexpr double kRangeUp = 1.3, kRangeDown = 0.1;  // of the full scale
constexpr int kLowestScale = 1, kHighestScale = 5;

int PointCount(const ReceiverParameters& p)
{
    const double n = p.step > 0 ? (p.stop - p.start) / p.step + 1 : 0.0;
    return n >= 1 && n < double(std::numeric_limits<int>::max()) ? int(n) : 0;
}

}  // namespace

CReceiverMonitor::CReceiverMonitor(measurement::CSweepWorker& worker, const ReceiverParameters& parameters,
                                   halvorsk::tagSELV_W* request)
    : m_worker(worker), m_request(request), m_p(parameters), m_sweepParameters(parameters)
{
    m_nFullScale = parameters.range == 0 ? 4 : parameters.range;
}

double CReceiverMonitor::Attenuation(double level, double v)
{
    return level - halvorsk::ConvertVTodB(std::max(v, 1e-6), 3, 75, 1, 400);
}

bool CReceiverMonitor::Refused(plat::UINT code, plat::LPARAM lParam) const
{
    return m_worker.SendMessageToFrame(UM_SELV, code, lParam) == kRefused;
}

void CReceiverMonitor::Run()
{
    m_worker.RemoteMode(CMD_ON);
    if (m_request) {
        m_request->m_nAux1 = m_p.band;
        m_request->m_nRange = m_nFullScale;
        m_request->m_dFreq = m_p.start;
        m_request->m_nAux4 = m_p.sampleCount;
    }
    m_worker.SendMessageToFrame(UM_SELV, CMD_ON, plat::LPARAM(m_request));
    // In the remote mode this only clears the host's tuning; the voltmeter stays on.
    m_worker.SendMessageToFrame(UM_SELV, CMD_OFF, 0);
    while (!Exit()) {
        // A host that refuses is asked again after a ranging wait, not at once.
        if (!SelectVUrov() && !Exit() && !m_bRunning)
            m_pacer.Sleep(kRangingWaitMs);
        if (Exit())
            break;
        if (m_bRunning)
            OnProcess();
    }
    m_worker.RemoteMode(CMD_OFF);
}

bool CReceiverMonitor::SelectVUrov()
{
    m_worker.SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, FrequencyParam(m_p.start));
    while (!Exit() && !m_bRunning) {
        if (m_p.range == 0)
            RangeFullScale();
        if (m_bRunning || Exit())
            break;
        if (Refused(CMD_READ_U))
            return false;
        const double v = m_worker.Reading(UM_SELV, CMD_READ_U);
        m_worker.Post(kPointWatch, {.Freq = m_p.start, .Value1 = Attenuation(m_dLevel, v)});
        // The next look after a ranging wait, so that an idle watch does not flood the host.
        m_pacer.Sleep(kRangingWaitMs);
    }
    m_pacer.ClearWake();
    return true;
}

// Range i has the full scale a = 10^(i - 3) V: up above 1.3 a, down below 0.1 a.
void CReceiverMonitor::RangeFullScale()
{
    bool wentUp = false, wentDown = false;
    for (;;) {
        if (Refused(CMD_POLL))
            return;
        const double v = m_worker.Reading(UM_SELV, m_p.pollReading ? CMD_POLL : CMD_READ_U);
        int scale = m_nFullScale;
        const double a = std::pow(10.0, scale - 3);
        if (v > kRangeUp * a && scale < kHighestScale && !wentDown) {
            ++scale;
            wentUp = true;
        } else if (v < kRangeDown * a && scale > kLowestScale && !wentUp) {
            --scale;
            wentDown = true;
        } else {
            return;
        }
        m_nFullScale = scale;
        m_worker.SendMessageToFrame(UM_SELV, CMD_SET_RANGE_U, scale);
        if (!m_pacer.Sleep(kRangingWaitMs))
            return;
    }
}

void CReceiverMonitor::Start(const ReceiverParameters& parameters, int sweep)
{
    {
        std::lock_guard lock(m_mutex);
        m_sweepParameters = parameters;
        m_nSweep = sweep;
        m_bRunning = true;
    }
    m_pacer.Wake();
}

bool CReceiverMonitor::Stop()
{
    bool inPass;
    {
        std::lock_guard lock(m_mutex);
        m_bRunning = false;
        inPass = m_bInPass;
    }
    m_pacer.Wake();
    return inPass;
}

void CReceiverMonitor::OnProcess()
{
    ReceiverParameters p;
    int sweep;
    {
        std::lock_guard lock(m_mutex);
        if (!m_bRunning)
            return;  // stopped before it began: nothing waits for it
        m_bInPass = true;
        m_passDone.TryTake();
        p = m_sweepParameters;
        sweep = m_nSweep;
    }
    m_pacer.ClearWake();
    const int64_t started = CWorkerPacer::Now();
    const int n = PointCount(p);
    double f = p.start;
    m_worker.Post(measurement::kPointFrequencySet, {.Freq = f, .Index = 0, .Count = n});
    for (int counter = 0; m_bRunning && counter < n && !Exit();) {
        if (!m_pacer.WaitUntil(started + kFirstReadingMs + int64_t(kPeriodMs) * counter))
            break;
        if (Refused(CMD_READ_U))
            break;
        const double v = m_worker.Reading(UM_SELV, CMD_READ_U);
        m_worker.Post(measurement::kPointValuesRead, {.Freq = f, .Index = counter, .Value1 = Attenuation(m_dLevel, v),
                                                      .Count = n});
        ++counter;
        f += p.step;
        if (counter < n) {
            m_worker.Post(measurement::kPointFrequencySet, {.Freq = f, .Index = counter, .Count = n});
            m_worker.SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, FrequencyParam(f));
            if (!m_pacer.Sleep(kAfterRetuneMs))
                break;
        }
    }
    if (!Exit())
        m_pacer.Sleep(100);
    {
        std::lock_guard lock(m_mutex);
        m_bInPass = false;
        m_passDone.SetEvent();
        // A sweep that ended by itself is over here, before the dialog hears of it: the
        // monitor watches again instead of starting another.
        if (m_bRunning && !Exit()) {
            m_bRunning = false;
            m_worker.Post(kPointSweepEnded, {.Index = sweep});
        }
    }
    m_pacer.ClearWake();
}

}  // namespace ferrostek
