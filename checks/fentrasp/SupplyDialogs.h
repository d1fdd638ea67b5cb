// Fentrasp's supply and stabiliser voltage pages: their rule (read on the worker thread, a
// negative reading counted as 0 under the polarity warning) and their dialog, one row of cells
// per stabiliser with its norm, one column per supply voltage headed by its box, the live
// reading, the polarity warning and the run's buttons.
#pragma once

#include "SupplyVoltagePage.h"
#include "platform/dialogtemplate.h"

#include <vector>

namespace fentrasp {

inline constexpr CSupplyVoltageIds kSupplyIds{1166, 1012, 1244};
// "Измените полярность сигнала на входе НЧ мультиметра", in red.
inline constexpr int kPolarityWarning = 1126;

// `points` stabilisers with their norms (V, both bounds included).
CSupplyVoltageRule SupplyRule(int points, std::vector<std::pair<double, double>> norms);
// The skeleton's rule: the worker switches the LF multimeter on and off itself.
CCheckPageRule SupplyPageRule();
inline constexpr const char* kSupplyTitle = "Проверка напряжений блока питания и стабилизаторов";

plat::DialogTemplate SupplyDialog(const std::vector<const char*>& rowNorms);

}  // namespace fentrasp
