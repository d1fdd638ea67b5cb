// The power supply's ripple page (dialog 211 "Измерение напряжения пульсаций") as the first
// line's panels build it: each output's ripple read by the HF multimeter on range 2 in
// millivolts, beside an outside instrument's readings typed in cells 5 .. 9 and its name in
// cell 10. A panel passes its ids, its number of outputs and its dialog.
#pragma once

#include "MeterPointPage.h"

// The outputs in cells 0 .. outputs - 1. The whole outside column is typed, also where a panel
// with fewer outputs keeps its last cells hidden; Start writes "не изм." into cells 0 .. 9.
CMeterPointRule RippleRule(const CCheckPageIds& ids, int outputs, plat::DialogTemplate dialog);
