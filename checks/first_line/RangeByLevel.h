// A meter's voltage range chosen by a level a page knows beforehand (a typed setting, the level
// a point aims at): ranges[k] when the level lies strictly between bounds[k] and bounds[k + 1],
// nOther for every other level (a level on a bound included). A range holds the readings below
// the top of its own interval (nOther's: below the first bound).
#pragma once

#include <vector>

struct CRangeByLevel {
    std::vector<double> bounds;
    std::vector<int> ranges;
    int nOther = 2;

    int Of(double level) const;
    bool Holds(int range, double level) const;
};
