// The generators and meters of the instrument pairs as the sweeps drive them through the
// host's control window: the meter of a pair without the selective voltmeter switched on at a
// full scale, its one reading, and the pair's instruments in their switch-off order.
#pragma once

#include "SweepWorker.h"

#include <vector>

namespace halvorsk {
struct tagSetup;
}

namespace measurement {

// The meter of pairs 3 to 6, 8 and 9 on with its measuring-time slot (of `setup`, 0 without)
// and at full scale `range`; false, and nothing sent, for another pair.
bool MeterOnAtRange(const CSweepWorker& worker, int pair, int range, const halvorsk::tagSetup* setup);
// A send of the read code, then the frame's field it fills.
double ReadMeter(const CSweepWorker& worker, plat::UINT meter, int code);
// One reading of the meter of a pair without the selective voltmeter: HF voltage for 2 and 7,
// HF current for 3, LF current for 5, LF voltage for the others.
double ReadPairMeter(const CSweepWorker& worker, int pair);
// The generator and the meter of the pair, in switch-off order; none outside 0..9.
std::vector<plat::UINT> PairInstruments(int pair);

}  // namespace measurement
