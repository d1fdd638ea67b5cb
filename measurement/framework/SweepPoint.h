// The record of one sweep point that the worker hands to its measurement dialog: announced
// with the frequency set (wParam 0), then given with the values read (wParam 1).
#pragma once

#include "platform/window.h"

namespace measurement {

// Wakes the dialog for the records queued by its worker.
inline constexpr plat::UINT WM_SWEEP_POINT = plat::WM_USER + 100;
inline constexpr plat::WPARAM kPointFrequencySet = 0;
inline constexpr plat::WPARAM kPointValuesRead = 1;

struct SweepPoint {
    double Freq = 0.0;  // Hz
    int Index = 0;      // within the pass, from 0
    double Value1 = 0.0, Value2 = 0.0, Value3 = 0.0, Value4 = 0.0;
    int Count = 0;  // points of the pass
    int Pass = 0;   // auto procedure: 0 coarse, 1 right of the extreme, 2 left of it
};

}  // namespace measurement
