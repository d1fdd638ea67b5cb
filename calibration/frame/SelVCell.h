// One cell of a selective-voltmeter calibration run (a calibration frequency and a level of
// the limit) with what its measurement needs, the limits of the selective-voltmeter
// calibrations, and the calibration curve a cell's band writes.
#pragma once

#include "HollcarnAppBase.h"

#include <string>

namespace calibframe {

struct SelVLimit {
    const char* name;      // caption of the run
    double nominal;        // V
    int range;             // the voltmeter's range asked for at the start, 1 = 10 mV .. 5 = 100 V
    int decade;            // the record's range, 0 = 10 mV .. 4 = 100 V
    const char* debugTag;  // in debug file names
};

inline constexpr int kSelVLimits = 12;
// Limits 0..11: "10 мВ" .. "префильтр 100 В"; any other index is limit 0.
const SelVLimit& SelVLimitOf(int limit);
// 9..11: measured through the analog prefilter.
inline bool IsPrefilterLimit(int limit) { return limit >= 9 && limit <= 11; }

struct SelVCell {
    int limit = 0;
    int mode = 1;              // 1 the selective reading, 2 the wide-band reading
    bool singleFrequency = false;
    int row = 0, col = 0;
    double level = 0.0;        // V
    double frequency = 0.0;    // Hz, the row's calibration frequency
    int bandOn[4] = {1, 1, 1, 1};
    int repeats = 5;           // 3..10
    int sweepFirst = 10, sweepLast = 10;
};

// The curve of the cell's band: the first record (selective) or the second (wide-band), the
// limit's decade, the band, and the frequency slot (the row; on the single frequency the "< 10%"
// limits use slot 2, the prefilter ones slot 0, the others slot 1).
halvorsk::tagCALIBR& CellCurve(CHollcarnAppBase& app, const SelVCell& cell, int band);
halvorsk::tagUBRENNOL_W& CellDecade(CHollcarnAppBase& app, const SelVCell& cell);

// "0Вэфф (закоротка)", or the level scaled to its prefix: "100.0 мВэфф±1%".
std::string SelVLevelText(double level);

}  // namespace calibframe
