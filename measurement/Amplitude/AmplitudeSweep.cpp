// The level sweep's hooks: the pairs' ranging, the generator and meter on, a level read, switch-off.
#include "AmplitudeSweep.h"

#include "CommandValue.h"
#include "InstrumentPairs.h"
#include "MeasureDialog.h"
#include "MeasureSettings.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "tagSELV_W.h"
#include "tagSetup.h"

#include <cmath>

namespace lumbrecht {

using measurement::SweepPoint;

namespace {

// Carries out the device side of a level sweep whose loop belongs to the base run. SwitchOn starts
// the generator and then the meter, MeasurePoint sets a level and reads the meter, and SwitchOff
// turns the pair off. The pair picks both the generator and a row of the ranging table, which
// gives the meter's message, commands and limits. The range found at one point is kept in m_range
// and is where the next point begins.
constexpr int kSettlingMs = 2000;

// By pair 0 to 7.
const MeterRanging kRanging[] = {
    {UM_SELV, CMD_READ_U, 3, 1, 5, 1.3, 1.0, 3, CMD_SET_RANGE_U, 0, 1000},
    {UM_SELV, CMD_READ_U, 3, 1, 5, 1.3, 1.0, 3, CMD_SET_RANGE_U, 0, 1000},
    {UM_HFMULT, CMD_READ_U, 2, 1, 4, 1.3, 1.0, 2, CMD_SET_RANGE_U, 1, 100},
    {UM_HFMULT, CMD_READ_I, 2, 1, 2, 1.1, 1.0, 2, CMD_SET_RANGE_I, 0, 100},
    {UM_LFMULT, CMD_READ_U, 2, 1, 4, 1.1, 3.0, 2, CMD_SET_RANGE_U, 0, 100},
    {UM_LFMULT, CMD_READ_I, 2, 1, 2, 1.1, 1.0, 2, CMD_SET_RANGE_I, 0, 100},
    {UM_LFMULT, CMD_READ_U, 2, 1, 4, 1.1, 3.0, 2, CMD_SET_RANGE_U, 0, 100},
    {UM_HFMULT, CMD_READ_U, 2, 1, 4, 1.3, 1.0, 2, CMD_SET_RANGE_U, 1, 100},
};

}  // namespace

// For pair 4 (scale 3, offset 2) range 1 gives 0.3, range 2 gives 3 and range 3 gives 30.
double MeterRanging::FullScale(int r) const
{
    return scale * std::pow(10.0, r - exponentOffset);
}

const MeterRanging& RangingOfPair(int pair)
{
    return kRanging[pair >= 0 && pair < int(std::size(kRanging)) ? pair : 0];
}

// Pair 4 on range 2 has a full scale of 3, so it steps up above 3.3 and down below 0.3; a reading
// of 4 moves it to range 3. The two flags stop a reading near a limit from swinging between ranges
// without end. A NaN fails both comparisons and counts as final.
bool StepRange(const MeterRanging& m, double reading, int& r, PointRanging& point)
{
    if (m.FullScale(r) * m.upFactor < reading && r < m.highest && !point.steppedDown) {
        ++r;
        point.steppedUp = true;
        return true;
    }
    if (reading < 0.1 * m.FullScale(r) && r > m.lowest && !point.steppedUp) {
        --r;
        point.steppedDown = true;
        return true;
    }
    return false;
}

double GeneratorVolts(double level, bool inDBn)
{
    return inDBn ? halvorsk::ReCalcParam_From_To_U(level, 1, 0, 0, 0) : level;
}

measurement::SweepPlan CAmplitudeSweep::Plan(const AmplitudeSweepParameters& p)
{
    return {.procedure = measurement::procedureOrdinary,
            .start = p.start,
            .stop = p.stop,
            .step = p.step,
            .scan = p.scan,
            .settlingMs = kSettlingMs};
}

// m_range takes its first value from m_ranging, so it must stay declared after it in the class.
CAmplitudeSweep::CAmplitudeSweep(measurement::CSweepWorker& worker, const AmplitudeSweepParameters& parameters,
                                 AmplitudeRecords records)
    : measurement::CSweepRun(worker, Plan(parameters), m_unused),
      m_p(parameters),
      m_records(records),
      m_ranging(RangingOfPair(parameters.pair)),
      m_range(m_ranging.start)
{
}

plat::UINT CAmplitudeSweep::Generator() const { return measurement::IsLFPair(m_p.pair) ? UM_LFGEN : UM_HFGEN; }

// Without a setup record the value is 0.
int CAmplitudeSweep::Tizm(int slot) const { return m_records.setup ? int(m_records.setup->m_nTizm[slot]) : 0; }

// The level passed in is not used: GeneratorOn sets the start level from the parameters itself.
void CAmplitudeSweep::SwitchOn(double)
{
    GeneratorOn();
    MeterOn(m_range);
}

measurement::SweepPoint CAmplitudeSweep::MeasurePoint(const measurement::SweepPass& p)
{
    // The level must be set before the read, or the reading would belong to the point before.
    SetLevel(p.D);
    return {.Freq = p.D, .Index = p.i, .Value1 = ReadRanged(m_range)};
}

void CAmplitudeSweep::GeneratorOn() const
{
    const bool lf = measurement::IsLFPair(m_p.pair);
    if (lf)
        m_worker.SendMessageToFrame(UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF);
    m_worker.SendMessageToFrame(Generator(), CMD_ON, 0);
    m_worker.SendMessageToFrame(Generator(), lf ? CMD_SET_FREQ_LF : CMD_SET_FREQ_HF, FrequencyParam(m_p.freq));
    // The start level goes out here, before the meter is switched on.
    SetLevel(m_p.start);
}

void CAmplitudeSweep::SetLevel(double level) const
{
    const bool lf = measurement::IsLFPair(m_p.pair);
    // The generator takes its level from volts, so a sweep in dBn is converted at each point while
    // the point itself keeps the dBn value.
    m_worker.SendMessageToFrame(Generator(), lf ? CMD_SET_LEVEL_LF : CMD_SET_LEVEL_HF,
                                LevelParam(GeneratorVolts(level, m_p.inDBn)));
}

// The selective voltmeter is set up from the host's request record; in the remote mode its
// CMD_OFF only clears the tuning the host keeps for it.
void CAmplitudeSweep::MeterOn(int r) const
{
    const measurement::CSweepWorker& w = m_worker;
    if (m_ranging.meter == UM_SELV) {
        // The record is filled before CMD_ON because that message carries its address; with no
        // record the message goes out with a null one.
        if (halvorsk::tagSELV_W* request = m_records.selvRequest) {
            request->m_nRange = r;
            request->m_nAux1 = m_p.band;
            request->m_dFreq = m_p.freq;
            request->m_nAux4 = Tizm(3);
        }
        w.SendMessageToFrame(UM_SELV, CMD_ON, plat::LPARAM(m_records.selvRequest));
        w.SendMessageToFrame(UM_SELV, CMD_OFF, 0);
        return;
    }
    w.SendMessageToFrame(m_ranging.meter, CMD_ON, Tizm(m_ranging.meter == UM_HFMULT ? 2 : 1));
    // The command's number may differ from the range: pair 2 starts on range 2 with offset 1 and
    // sends 3.
    w.SendMessageToFrame(m_ranging.meter, plat::WPARAM(m_ranging.rangeCommand), r + m_ranging.lParamOffset);
}

// Reads, judges and changes range until StepRange accepts the reading. The loop ends because r
// moves one way within a point and stops at the table's limits: for pair 0, going from range 5 to
// 1 takes four changes and five reads.
double CAmplitudeSweep::ReadRanged(int& r) const
{
    PointRanging point;
    for (;;) {
        m_worker.SendMessageToFrame(m_ranging.meter, plat::WPARAM(m_ranging.readCode), 0);
        const double reading = m_worker.Reading(m_ranging.meter, m_ranging.readCode);
        if (!StepRange(m_ranging, reading, r, point))
            return reading;
        m_worker.SendMessageToFrame(m_ranging.meter, plat::WPARAM(m_ranging.rangeCommand), r + m_ranging.lParamOffset);
        // The meter needs its settling time after a change, otherwise the next read could be
        // judged on an unsettled value.
        m_worker.Wait(m_ranging.settleMs);
    }
}

// Static and given the pair, so it can switch the devices off without a sweep object.
void CAmplitudeSweep::OffPribor(const measurement::CSweepWorker& worker, int pair)
{
    const plat::UINT generator = measurement::IsLFPair(pair) ? UM_LFGEN : UM_HFGEN;
    worker.SendMessageToFrame(generator, CMD_OFF, CMD_OFF);
    worker.SendMessageToFrame(RangingOfPair(pair).meter, CMD_OFF, CMD_OFF);
}

}  // namespace lumbrecht
