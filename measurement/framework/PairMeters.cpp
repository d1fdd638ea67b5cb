// The pairs' meters and instruments.
#include "PairMeters.h"

#include "InstrumentPairs.h"
#include "ZemilMessages.h"
#include "tagSetup.h"

namespace measurement {

namespace {

// Drives the meters of the instrument pairs by messages to the frame. MeterOnAtRange switches a
// meter on and sets its full scale, ReadPairMeter picks the meter and read code and leaves the
// exchange to ReadMeter, and PairInstruments names the generator and meter of a pair. The pair
// number is the shared key of the switches, so a change to one pair has to be carried through each
// of them.
int Tizm(const halvorsk::tagSetup* setup, int slot) { return setup ? int(setup->m_nTizm[slot]) : 0; }

}  // namespace

bool MeterOnAtRange(const CSweepWorker& w, int pair, int range, const halvorsk::tagSetup* setup)
{
    switch (pair) {
    case 3:
        w.SendMessageToFrame(UM_HFMULT, CMD_ON, Tizm(setup, 2));
        w.SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, range);
        return true;
    case 4:
    case 6:
    case 8:
    case 9:
        w.SendMessageToFrame(UM_LFMULT, CMD_ON, Tizm(setup, 1));
        w.SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, range);
        // Sent with 0 as well as 1, so pairs 4 and 6 don't inherit the 1 that a run on pair 8 or 9
        // sent before.
        w.SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, pair >= 8 ? 1 : 0);
        return true;
    case 5:
        w.SendMessageToFrame(UM_LFMULT, CMD_ON, Tizm(setup, 1));
        w.SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_I, range);
        return true;
    default:
        return false;
    }
}

double ReadMeter(const CSweepWorker& w, plat::UINT meter, int code)
{
    // The send has to come first: fetched before it, the field would still hold the earlier
    // reading.
    w.SendMessageToFrame(meter, plat::WPARAM(code), 0);
    return w.Reading(meter, code);
}

double ReadPairMeter(const CSweepWorker& w, int pair)
{
    switch (pair) {
    case 2:
    case 7: return ReadMeter(w, UM_HFMULT, CMD_READ_U);
    case 3: return ReadMeter(w, UM_HFMULT, CMD_READ_I);
    case 5: return ReadMeter(w, UM_LFMULT, CMD_READ_I);
    default: return ReadMeter(w, UM_LFMULT, CMD_READ_U);
    }
}

std::vector<plat::UINT> PairInstruments(int pair)
{
    // Without this check a code outside the table would reach the default case and name the LF
    // meter.
    if (!Pair(pair))
        return {};
    const plat::UINT generator = IsLFPair(pair) ? UM_LFGEN : UM_HFGEN;
    switch (pair) {
    case 0:
    case 1: return {generator, UM_SELV};
    case 2:
    case 3:
    case 7: return {generator, UM_HFMULT};
    default: return {generator, UM_LFMULT};
    }
}

}  // namespace measurement
