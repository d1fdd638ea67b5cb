// The power supply check's pages as the first line's panels build them: the thresholds (dialog
// 170 "Проверка порогов и защищенности") and the ripple (dialog 211 "Измерение напряжения
// пульсаций"). A panel passes its ids, its labels and its dialog.
#pragma once

#include "MeterPointPage.h"

// The two thresholds in cells 0 and 1, the LF multimeter on range 4; the remarks on the
// short-circuit test typed in cell 2. The hint's caption takes each threshold's label and the
// label of its norm, the first at firstThreshold and firstNorm, the second after each.
CMeterPointRule ThresholdsRule(const CCheckPageIds& ids, int firstThreshold, int firstNorm, plat::DialogTemplate dialog);

// Each output's ripple read by the HF multimeter on range 2 in millivolts, in cells 0 ..
// outputs - 1, beside an outside instrument's readings typed in cells 5 .. 9 and its name in
// cell 10. The whole outside column is typed, also where a panel with fewer outputs keeps its
// last cells hidden; Start writes "не изм." into cells 0 .. 9.
CMeterPointRule RippleRule(const CCheckPageIds& ids, int outputs, plat::DialogTemplate dialog);
