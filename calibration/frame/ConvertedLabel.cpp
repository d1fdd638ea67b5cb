// The scaled value's text without blanks, and the prefix with the unit after a blank.
#include "ConvertedLabel.h"

#include "MeasurementHelpers.h"

#include <algorithm>
#include <cstdio>

namespace calibframe {

std::string ConvertedLabel(double value, const char* format, const std::string& unit)
{
    std::string prefix;
    halvorsk::ConvertTo(value, prefix);
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    std::string number(text);
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    return number + " " + prefix + unit;
}

double ConvertedValue(double value)
{
    std::string prefix;
    halvorsk::ConvertTo(value, prefix);
    return value;
}

}  // namespace calibframe
