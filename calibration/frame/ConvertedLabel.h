// Labels of values scaled to a unit prefix: the value scaled by ConvertTo, formatted, every blank
// removed, then a blank, the prefix and the unit ("300 мВ", "3  В", "30.0 мВэфф±1%").
#pragma once

#include <string>

namespace calibframe {

// format: a printf format of one double ("%10.0f", "+%10.1f").
std::string ConvertedLabel(double value, const char* format, const std::string& unit);

// The value as ConvertTo scales it, without its prefix.
double ConvertedValue(double value);

}  // namespace calibframe
