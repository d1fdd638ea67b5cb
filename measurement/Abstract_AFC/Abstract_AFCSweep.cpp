// The frequency response sweep's hooks: the pair switched on, a point read, its bounds, switch-off.
#include "Abstract_AFCSweep.h"

#include "CommandValue.h"
#include "InstrumentPairs.h"
#include "MeasureDialog.h"
#include "MeasureSettings.h"
#include "PairMeters.h"
#include "ZemilMessages.h"
#include "tagSELV_W.h"
#include "tagSetup.h"

#include <algorithm>
#include <cmath>

namespace nimbrocal {

using measurement::SweepPoint;

namespace {

// Plan passes this time to PlanOfProcedure, while the sweep's own waits below use the other two
// constants.
constexpr int kSettlingMs = 2000;
// The first point of a pass waits this long after tuning. Pairs 0 and 1 wait it a second time
// between asking for the reading and taking it, so their first point is delayed by 2000 ms in all.
constexpr int kPassStartMs = 1000;
constexpr int kHfGeneratorStepMs = 10;

}  // namespace

// The flag is true when exactly one of the two turns applies: filter type 0 in the plain view
// gives true, type 0 as attenuation false, type 1 as attenuation true.
measurement::SweepPlan CAbstract_AFCSweep::Plan(const AFCSweepParameters& p)
{
    // A maximum for a band-pass, a minimum for a band-stop object; in the attenuation view the
    // drawn values turn over, and so does the extreme sought.
    return measurement::PlanOfProcedure(p, (p.filterType == 0) != p.attenuation, kSettlingMs);
}

// The base class is initialised before the members, so Plan reads the parameters while they are
// still whole. Only afterwards are they moved into m_p.
CAbstract_AFCSweep::CAbstract_AFCSweep(measurement::CSweepWorker& worker, AFCSweepParameters parameters,
                                       AFCRecords records, std::function<double(double)> drawn,
                                       AFCSweepResults& results)
    : measurement::CSweepRun(worker, Plan(parameters), results),
      m_p(std::move(parameters)),
      m_records(records),
      m_drawn(std::move(drawn))
{
}

int CAbstract_AFCSweep::PassPoints(int count) const
{
    // A count of 0 stays 0, -9 becomes 1, and 60000 is cut to 50000.
    return count < 0 ? 1 : std::min(count, kMostPoints);
}

int CAbstract_AFCSweep::PointCount() const
{
    // Both ends count, hence the added 1. From 1000 to 2000 Hz by 300 this is 4.33, truncated to 4
    // points: 1000, 1300, 1600 and 1900.
    const double count = (m_p.stop - m_p.start) / m_p.step + 1.0;
    // A zero step divides to infinity, or to NaN when start equals stop as well.
    if (!std::isfinite(count))
        return 0;
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined. A stop below the start gives a negative count, which PassPoints turns into 1.
    return int(std::clamp(count, -2147483647.0, 2147483647.0));
}

bool CAbstract_AFCSweep::IsLfPair() const { return measurement::IsLFPair(m_p.pair); }

int CAbstract_AFCSweep::Tizm(int slot) const { return m_records.setup ? int(m_records.setup->m_nTizm[slot]) : 0; }

void CAbstract_AFCSweep::SwitchOn(double D)
{
    // The generator is set to the first frequency before the meter is switched on for the same
    // one.
    GeneratorOn(D);
    MetersOn(D);
}

void CAbstract_AFCSweep::GeneratorOn(double D) const
{
    // A low-frequency generator is switched on and tuned without pauses. The high-frequency one
    // gets 10 ms after CMD_ON and 20 ms between frequency and level.
    if (IsLfPair()) {
        m_worker.SendMessageToFrame(UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF);
        m_worker.SendMessageToFrame(UM_LFGEN, CMD_ON, 0);
        TuneGenerator(D);
        return;
    }
    m_worker.SendMessageToFrame(UM_HFGEN, CMD_ON, 0);
    m_worker.Wait(kHfGeneratorStepMs);
    m_worker.SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, FrequencyParam(D));
    m_worker.Wait(kHfGeneratorStepMs);
    m_worker.Wait(kHfGeneratorStepMs);
    m_worker.SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, LevelParam(m_p.level));
}

void CAbstract_AFCSweep::TuneGenerator(double D) const
{
    // Frequency and level are sent together for each point, so the level is renewed along the
    // whole sweep.
    const bool lf = IsLfPair();
    const plat::UINT generator = lf ? UM_LFGEN : UM_HFGEN;
    m_worker.SendMessageToFrame(generator, lf ? CMD_SET_FREQ_LF : CMD_SET_FREQ_HF, FrequencyParam(D));
    m_worker.SendMessageToFrame(generator, lf ? CMD_SET_LEVEL_LF : CMD_SET_LEVEL_HF, LevelParam(m_p.level));
}

// The selective voltmeter is set up from the host's request record.
void CAbstract_AFCSweep::MetersOn(double D) const
{
    const int range = m_p.range;
    const measurement::CSweepWorker& w = m_worker;
    switch (m_p.pair) {
    case 0:
    case 1:
        // The record is filled before CMD_ON because that message carries its address. Without a
        // record the command still goes out, with a null parameter.
        if (halvorsk::tagSELV_W* request = m_records.selvRequest) {
            request->m_nAux1 = m_p.band;
            request->m_nRange = range;
            request->m_dFreq = D;
            request->m_nAux4 = Tizm(3);
        }
        w.SendMessageToFrame(UM_SELV, CMD_ON, plat::LPARAM(m_records.selvRequest));
        w.SendMessageToFrame(UM_SELV, CMD_SET_RANGE_U, range);
        break;
    case 2:
    case 7:
        w.SendMessageToFrame(UM_HFMULT, CMD_ON, Tizm(2));
        w.SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
        // The instrument's index skips 1: the user's 0 stays 0, 1 becomes 2 and 2 becomes 3.
        w.SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, range < 1 ? 0 : range + 1);
        break;
    default:
        measurement::MeterOnAtRange(w, m_p.pair, range, m_records.setup);
        break;
    }
}

SweepPoint CAbstract_AFCSweep::MeasurePoint(const measurement::SweepPass& p)
{
    // The order matters: the generator is tuned first, then the selective voltmeter to the same
    // frequency, and only then is a reading asked for.
    TuneGenerator(p.D);
    if (IsSelectivePair())
        m_worker.SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, FrequencyParam(p.D));
    if (p.i == 0)
        m_worker.Wait(kPassStartMs);
    SweepPoint point{.Freq = p.D, .Index = p.i, .Pass = p.pass};
    switch (m_p.pair) {
    case 0:
    case 1:
        m_worker.SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
        if (p.i == 0)
            m_worker.Wait(kPassStartMs);
        point.Value1 = m_worker.Reading(UM_SELV, CMD_READ_U);
        break;
    default: point.Value1 = measurement::ReadPairMeter(m_worker, m_p.pair); break;
    }
    return point;
}

bool CAbstract_AFCSweep::Stepped(measurement::SweepPass& p)
{
    // Inside the bounds, both ends included, the pass goes on unchanged.
    if (p.D >= m_p.start && p.D <= m_p.stop)
        return true;
    // The bound becomes the pass's last point, unless the pass could never reach its count.
    p.D = p.D < m_p.start ? m_p.start : m_p.stop;
    // p.G is the pass's point count, so its last index is p.G - 1. A count of 0 gives -1 and one
    // of 50001 gives 50000; both end the pass here, while 50000 gives 49999 and is still accepted.
    if (p.G - 1 < 0 || p.G - 1 >= kMostPoints)
        return EndOfPass(p);
    p.i = p.G - 1;
    return true;
}

// Static, so that the dialog can switch the pair off without a sweep object; the run's own
// SwitchOff comes here too.
void CAbstract_AFCSweep::OffPribor(const measurement::CSweepWorker& worker, int pair)
{
    for (plat::UINT message : measurement::PairInstruments(pair))
        worker.SendMessageToFrame(message, CMD_OFF, CMD_OFF);
}

}  // namespace nimbrocal
