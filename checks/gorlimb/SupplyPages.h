// Gorlimb's supply and stabiliser voltage pages (checks 150 and 151): the rule of the shared
// supply body (read on the worker thread through the host's control window, a negative reading
// counted as 0 under the polarity warning 1136) and the skeleton's rule the pages share.
#pragma once

#include "SupplyVoltagePage.h"

#include <utility>
#include <vector>

namespace gorlimb {

// "Измените полярность сигнала на входе НЧ мультиметра", hidden until a reading is negative.
inline constexpr int kPolarityWarning = 1136;
inline constexpr const char* kSupplyTitle = "Проверка напряжений блока питания и стабилизаторов";

// `points` test points a supply voltage, each row's norm (V, both bounds included).
CSupplyVoltageRule SupplyRule(int points, std::vector<std::pair<double, double>> norms);
// The second line's ids and flow; the worker switches the LF multimeter on and off itself.
CCheckPageRule SupplyPageRule();

}  // namespace gorlimb
