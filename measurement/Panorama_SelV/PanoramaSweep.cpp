// CPanoramaSweep: the run's commands and waits in their order.
#include "PanoramaSweep.h"

#include "CommandValue.h"
#include "MeasureSettings.h"
#include "ZemilMessages.h"
#include "tagSELV_W.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zintobar {

namespace {

// Runs the selective voltmeter by messages to the host's frame and takes the answers back through
// the worker. Plan gives the base class evenly spaced points, and the base run works through
// SwitchOn, MeasurePoint and SwitchOff. On the newer model with the automatic scale, SwitchOn also
// settles the range before the points are measured. Parameters and plan are in kHz; hertz appear
// only in what is sent to the instrument or reported for a point.
constexpr int kPollAttempts = 20;
// Negative, so the v < 0 tests treat a missing frame like a level that has not come yet.
constexpr double kNoLevel = -9999.0;

}  // namespace

// Static and fed from the argument because it runs for the base class's constructor, before m_p
// exists. The auto procedure spreads its points over the band with both ends included: 20 points
// from 24 to 2630 kHz lie 2606 / 19, about 137.16 kHz, apart. The count > 1 test keeps the divisor
// above zero.
measurement::SweepPlan CPanoramaSweep::Plan(const PanoramaSweepParameters& p)
{
    const int count = PointCount(p);
    double spacing = p.step;
    if (p.procedure == measurement::procedureAuto && count > 1)
        spacing = (p.stop - p.start) / (count - 1);
    return {.procedure = measurement::procedureOrdinary, .start = p.start, .stop = p.stop, .step = spacing,
            .settlingMs = 1000};
}

CPanoramaSweep::CPanoramaSweep(measurement::CSweepWorker& worker, const PanoramaSweepParameters& parameters,
                               halvorsk::tagSELV_W* request)
    : measurement::CSweepRun(worker, Plan(parameters), m_unused), m_p(parameters), m_request(request)
{
}

int CPanoramaSweep::PointCount(const PanoramaSweepParameters& p)
{
    if (p.procedure == measurement::procedureAuto)
        return std::max(p.coarseSteps, 0);
    const double n = p.step > 0 ? (p.stop - p.start) / p.step + 1 : 0.0;
    // The fraction is cut off: 24 to 2630 kHz by 1.74 gives 1498.7, so 1498 points, the last at
    // 2628.78 kHz. The range is tested before the cast, as a double that does not fit an int has
    // no defined conversion.
    return n >= 1 && n < double(std::numeric_limits<int>::max()) ? int(n) : 0;
}

double CPanoramaSweep::Run()
{
    measurement::CSweepRun::Run();
    return m_plan.step;
}

// The request record: the automatic scale starts on range 2 on the newer model.
void CPanoramaSweep::SwitchOn(double startKHz)
{
    const int range = m_p.range == kAutomatic && m_p.newModel ? 2 : m_p.range;
    if (m_request) {
        // Filled before CMD_ON, which passes the record's address to the host.
        m_request->m_nRange = range;
        m_request->m_nAux1 = m_p.band;
        m_request->m_dFreq = startKHz * 1000.0;
        m_request->m_nAux4 = m_p.sampleCount;
    }
    m_worker.SendMessageToFrame(UM_SELV, CMD_ON, plat::LPARAM(m_request));
    m_worker.SendMessageToFrame(UM_SELV, CMD_SET_RANGE_U, range);
    m_worker.SendMessageToFrame(UM_SELV, CMD_OUTPUT_ON, 0);
    measurement::CSweepWorker::Wait(700);
    if (m_p.newModel && m_p.range == kAutomatic)
        ChooseFullScale();
}

double CPanoramaSweep::GetShirokoPolos() const
{
    if (!m_worker.HasFrame())
        return kNoLevel;
    m_worker.SendMessageToFrame(UM_SELV, CMD_POLL, 0);
    return m_worker.Reading(UM_SELV, CMD_POLL);
}

double CPanoramaSweep::AwaitWideBand()
{
    double v = GetShirokoPolos();
    // Up to 20 further polls 100 ms apart, about two seconds; a stop request ends the wait with
    // the last, still negative, level.
    for (int attempt = 0; attempt < kPollAttempts && !m_worker.StopRequested() && v < 0; ++attempt) {
        m_worker.Post(kPointWideBandAwaited, {.Index = attempt});
        measurement::CSweepWorker::Wait(100);
        v = GetShirokoPolos();
    }
    return v;
}

// Range i has the full scale 10^(i - 3) V; the range goes up while the wide-band level reaches
// 1.3 times its full scale, each step's limit lines given to the graph.
void CPanoramaSweep::ChooseFullScale()
{
    for (int i = 1;;) {
        const double v = AwaitWideBand();
        if (v < 0)
            return;
        bool again = false;
        // For 0.05 V, range 1 is left because its limit is 0.013 V, and range 2 is kept because
        // its limit is 0.13 V. Stopping at range 5, 100 V, guarantees that the loop ends.
        if (v >= 1.3 * std::pow(10.0, i - 3) && i < 5) {
            ++i;
            m_worker.SendMessageToFrame(UM_SELV, CMD_SET_RANGE_U, i);
            measurement::CSweepWorker::Wait(500);
            again = true;
        }
        m_worker.Post(kPointFullScale, {.Value1 = std::pow(10.0, i - 3)});
        if (!again)
            return;
    }
}

measurement::SweepPoint CPanoramaSweep::MeasurePoint(const measurement::SweepPass& p)
{
    // The tuning has to precede the reading, which belongs to whatever frequency is set.
    m_worker.SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, FrequencyParam(p.D * 1000.0));
    m_worker.SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    return {.Freq = p.D * 1000.0, .Index = p.i, .Value1 = m_worker.Reading(UM_SELV, CMD_READ_U)};
}

void CPanoramaSweep::SwitchOff()
{
    m_worker.SendMessageToFrame(UM_SELV, CMD_OFF, CMD_OFF);
    m_worker.SendMessageToFrame(UM_SELV, CMD_OUTPUT_OFF, 0);
}

}  // namespace zintobar
