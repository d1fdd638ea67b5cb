// The R, |Z| sweep's hooks: the pair switched on, each point read with its ranging, switch-off.
#include "RZFiSweep.h"

#include "CommandValue.h"
#include "MeasurementHelpers.h"
#include "MeasureDialog.h"
#include "MeasureSettings.h"
#include "PairMeters.h"
#include "ZemilMessages.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"

#include <cmath>

namespace olvendra {

using measurement::SweepPoint;

namespace {

// Pauses in milliseconds: the first goes into the sweep plan, the second is used by
// ReadSelectiveCycle and the third by ReadWithWaits.
constexpr int kSettlingMs = 2000;
constexpr int kRangeChangeMs = 100;
constexpr int kOlderRangeChangeMs = 2000;
// A meter whose range never takes would otherwise repeat the cycle for ever: six ranges are
// crossed in fewer cycles than this.
constexpr int kMostRangeCycles = 8;

}  // namespace

measurement::SweepPlan CRZFiSweep::Plan(const RZFiSweepParameters& p)
{
    // The second argument is true when filterType is 0, a maximum being sought, and false for a
    // minimum.
    return measurement::PlanOfProcedure(p, p.filterType == 0, kSettlingMs);
}

// The base class is initialised before the members, so Plan reads `parameters` before it is moved
// into m_p. Keep the move in the member list. `records` is copied as bare pointers, so the host's
// records must outlive the sweep.
CRZFiSweep::CRZFiSweep(measurement::CSweepWorker& worker, RZFiSweepParameters parameters, RZFiRecords records,
                       std::function<double(const SweepPoint&)> rOf, RZFiSweepResults& results)
    : measurement::CSweepRun(worker, Plan(parameters), results),
      m_p(std::move(parameters)),
      m_records(records),
      m_rOf(std::move(rOf))
{
}

// Pairs 1, 4, 5, 7 and 9 are driven by the LF generator; every other number, 0 included, falls to
// the HF one. Generator, SwitchOn and TuneGenerator all rest on this test, so a new LF pair has to
// be added here.
bool CRZFiSweep::IsLfPair() const
{
    return m_p.pair == 1 || m_p.pair == 4 || m_p.pair == 5 || m_p.pair == 7 || m_p.pair == 9;
}

plat::UINT CRZFiSweep::Generator() const { return IsLfPair() ? UM_LFGEN : UM_HFGEN; }

// Gives 0 when the host has no setup record, so callers need no null test. In this sweep slot 2
// goes with the HF multimeter and slot 3 with the selective voltmeter.
int CRZFiSweep::Tizm(int slot) const { return m_records.setup ? int(m_records.setup->m_nTizm[slot]) : 0; }

// The generator is switched on and tuned to D before the meters are set up. Only the LF generator
// gets the option command, ahead of its CMD_ON.
void CRZFiSweep::SwitchOn(double D)
{
    if (IsLfPair())
        m_worker.SendMessageToFrame(UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF);
    m_worker.SendMessageToFrame(Generator(), CMD_ON, 0);
    TuneGenerator(D);
    MetersOn(D);
}

// Runs at switch-on and again for each point, so the level is sent anew with every frequency. The
// LF and HF generators take different command codes for the same two settings.
void CRZFiSweep::TuneGenerator(double D) const
{
    const bool lf = IsLfPair();
    m_worker.SendMessageToFrame(Generator(), lf ? CMD_SET_FREQ_LF : CMD_SET_FREQ_HF, FrequencyParam(D));
    m_worker.SendMessageToFrame(Generator(), lf ? CMD_SET_LEVEL_LF : CMD_SET_LEVEL_HF, LevelParam(m_p.level));
}

// The selective voltmeter is set up from the host's request record; its CMD_ON carries none.
void CRZFiSweep::MetersOn(double D) const
{
    const int C = m_p.startRange;
    const measurement::CSweepWorker& w = m_worker;
    switch (m_p.pair) {
    case 0:
    case 1:
        // The request has to be filled before CMD_ON goes out, because the message itself carries
        // no settings. Without a record the command is still sent. The start range is used for
        // these two pairs only in the older dialog's mode; otherwise the range begins at 1 here
        // and at the fixed values below for the multimeter.
        if (halvorsk::tagSELV_W* request = m_records.selvRequest) {
            request->m_nRange = m_p.waitAfterReads ? C : 1;
            request->m_nAux1 = m_p.band;
            request->m_dFreq = D;
            request->m_nAux4 = Tizm(3);
        }
        w.SendMessageToFrame(UM_SELV, CMD_ON, 0);
        w.SendMessageToFrame(UM_SELV, CMD_OFF, 0);
        w.SendMessageToFrame(UM_HFMULT, CMD_ON, Tizm(2));
        w.SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, m_p.waitAfterReads ? C : 4);
        w.SendMessageToFrame(UM_HFMULT, CMD_ON, Tizm(2));
        w.SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, m_p.waitAfterReads ? C : 0);
        break;
    default:
        measurement::MeterOnAtRange(w, m_p.pair, C, m_records.setup);
        break;
    }
}

double CRZFiSweep::Read(plat::UINT meter, int code) const
{
    return measurement::ReadMeter(m_worker, meter, code);
}

// One range step of the meter from the range the host holds; false when it stays.
bool CRZFiSweep::RangeStep(plat::UINT meter, int code, double value, int& range) const
{
    // `range` is overwritten from the host's record, so the value the caller puts in does not
    // matter; the multimeter keeps separate ranges for current and voltage, and `code` picks
    // between them. Without the record there is no ranging: the result is false and the reading
    // cycle ends after one pass.
    halvorsk::tagVirtualPribor* vp = m_records.pribor;
    if (!vp)
        return false;
    if (meter == UM_SELV)
        range = vp->m_SelV.m_nRange;
    else
        range = code == CMD_READ_I ? int(vp->m_HMult.m_nRangeI) : int(vp->m_HMult.m_nRangeU);
    return halvorsk::CalcPredelAuto(meter, value, range, unsigned(code)) != 0;
}

// For pairs 0 and 1 the selective voltmeter must follow the generator to the new frequency before
// the reading. The other pairs give a single reading in Value1, and Value2 and Value4 are not set
// here.
SweepPoint CRZFiSweep::MeasurePoint(const measurement::SweepPass& p)
{
    TuneGenerator(p.D);
    SweepPoint point{.Freq = p.D, .Index = p.i, .Pass = p.pass};
    switch (m_p.pair) {
    case 0:
    case 1:
        m_worker.SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, FrequencyParam(p.D));
        if (m_p.waitAfterReads)
            ReadWithWaits(point);
        else
            ReadSelectiveCycle(point);
        break;
    default: point.Value1 = measurement::ReadPairMeter(m_worker, m_p.pair); break;
    }
    return point;
}

// Level, HF voltage and HF current, each ranged at once; the cycle repeats after a change.
void CRZFiSweep::ReadSelectiveCycle(SweepPoint& point)
{
    // A changed range makes all three readings of the cycle stale, so they are taken again and
    // overwrite the old ones. If cycle 0 changes a range and cycle 1 changes none, the point keeps
    // cycle 1's values. If ranges still change in the eighth cycle, that cycle's readings stand.
    const measurement::CSweepWorker& w = m_worker;
    bool changed = true;
    for (int cycle = 0; changed && cycle < kMostRangeCycles; ++cycle) {
        changed = false;
        int r = 0;
        point.Value1 = Read(UM_SELV, CMD_READ_U);
        if (RangeStep(UM_SELV, CMD_READ_U, point.Value1, r)) {
            w.SendMessageToFrame(UM_SELV, CMD_SET_RANGE_U, r);
            w.Wait(kRangeChangeMs);
            changed = true;
        }
        point.Value2 = Read(UM_HFMULT, CMD_READ_U);
        if (RangeStep(UM_HFMULT, CMD_READ_U, point.Value2, r)) {
            w.Wait(kRangeChangeMs);
            w.SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, r);
            changed = true;
        }
        point.Value4 = Read(UM_HFMULT, CMD_READ_I);
        if (RangeStep(UM_HFMULT, CMD_READ_I, point.Value4, r)) {
            w.SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, r);
            w.Wait(kRangeChangeMs);
            changed = true;
        }
        // The value is dropped; with this read the last command the multimeter gets in a cycle is
        // a voltage read, not a current one.
        Read(UM_HFMULT, CMD_READ_U);
    }
}

// The older dialog: each read waits its measuring time, then the ranges are tested.
void CRZFiSweep::ReadWithWaits(SweepPoint& point)
{
    const measurement::CSweepWorker& w = m_worker;
    auto readAndWait = [&](plat::UINT meter, int code, int slot) {
        const double value = Read(meter, code);
        // The wait comes to twice GetTime's number in milliseconds: 250 gives 250 / 500 * 1000 =
        // 500 ms.
        w.Wait(int(halvorsk::GetTime(Tizm(slot)) / 500.0 * 1000.0));
        return value;
    };
    bool changed = true;
    for (int cycle = 0; changed && cycle < kMostRangeCycles; ++cycle) {
        point.Value1 = readAndWait(UM_SELV, CMD_READ_U, 3);
        point.Value2 = readAndWait(UM_HFMULT, CMD_READ_U, 2);
        point.Value4 = readAndWait(UM_HFMULT, CMD_READ_I, 2);
        changed = false;
        // The tests work on the values just read, without reading again, so one range change does
        // not affect the other two tests of the same cycle.
        const struct {
            plat::UINT meter;
            int read, set;
            double value;
        } tests[] = {{UM_HFMULT, CMD_READ_U, CMD_SET_RANGE_U, point.Value2},
                     {UM_HFMULT, CMD_READ_I, CMD_SET_RANGE_I, point.Value4},
                     {UM_SELV, CMD_READ_U, CMD_SET_RANGE_U, point.Value1}};
        for (const auto& t : tests) {
            int r = 0;
            if (RangeStep(t.meter, t.read, t.value, r)) {
                w.SendMessageToFrame(t.meter, plat::WPARAM(t.set), r);
                // The pause is made for each changed range: three changes in one cycle add 6
                // seconds before the next readings.
                w.Wait(kOlderRangeChangeMs);
                changed = true;
            }
        }
    }
}

// Static, so that the dialog can switch the instruments off with no sweep object at hand.
void CRZFiSweep::OffPribor(const measurement::CSweepWorker& worker, int pair)
{
    std::vector<plat::UINT> off = measurement::PairInstruments(pair);
    // MetersOn also switches the HF multimeter on for these two pairs, so it is added to the
    // pair's own list and goes off last.
    if (pair == 0 || pair == 1)
        off.push_back(UM_HFMULT);
    for (plat::UINT message : off)
        worker.SendMessageToFrame(message, CMD_OFF, CMD_OFF);
}

}  // namespace olvendra
