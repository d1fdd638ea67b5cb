// The value of an instrument command in its unit and the lParam it travels as: levels and
// currents in thousandths, frequencies in hundredths, calibration levels and the shown
// corrected level in millionths, each truncated toward zero to a signed 32-bit number, as every
// party of the messages reads them.
#pragma once

#include <cstdint>

struct Volts {
    double value = 0.0;
};
struct Amperes {
    double value = 0.0;
};
struct Hertz {
    double value = 0.0;
};

inline constexpr double kLevelScale = 1000.0;       // V or A to lParam
inline constexpr double kFrequencyScale = 100.0;    // Hz to lParam
inline constexpr double kCalibrLevelScale = 1e6;    // V to lParam of the calibration levels

inline intptr_t LevelParam(double level) { return int32_t(level * kLevelScale); }
inline intptr_t FrequencyParam(double hertz) { return int32_t(hertz * kFrequencyScale); }
inline intptr_t CalibrLevelParam(double volts) { return int32_t(volts * kCalibrLevelScale); }

inline double LevelOfParam(intptr_t lParam) { return double(int32_t(lParam)) / kLevelScale; }
inline double FrequencyOfParam(intptr_t lParam) { return double(int32_t(lParam)) / kFrequencyScale; }
inline double CalibrLevelOfParam(intptr_t lParam) { return double(int32_t(lParam)) / kCalibrLevelScale; }

// A window handle the lParam names: its 32 bits, widened as a signed number (a plug-in's int, a
// message from another process) or as the unsigned handle; 0 for a value no handle widens to.
inline uint32_t HandleOfParam(intptr_t lParam)
{
    return lParam >= INT32_MIN && lParam <= intptr_t(UINT32_MAX) ? uint32_t(lParam) : 0;
}
