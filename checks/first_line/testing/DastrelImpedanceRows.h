// An impedance rows page as a program of the Dastrel family would build it, for the tests that
// prove the body serves that family: Dastrel's dialog ids, a 250 ms timer, both HF instruments
// on the code 11719 (500 ms); the rows' frequencies in cells 0 .. n-1, their resistances in
// n .. 2n-1 and their voltages in 2n .. 3n-1.
#pragma once

#include "ImpedanceRowsPage.h"

namespace dastrel_rows {

// The controls beside the cells: the generator's level and frequency, the current read and
// the fill button.
constexpr int kLevel = 1200;
constexpr int kFreqKHz = 1201;
constexpr int kCurrent = 1202;
constexpr int kFill = 1203;

CImpedanceRowsRule DastrelImpedanceRows(int nRows);

}  // namespace dastrel_rows
