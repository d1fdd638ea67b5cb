// What the АКА profiles of emulator/devices put on the instrument in the checks no tree item
// offers, worked by hand from each profile: one row per device.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct COffTreeValues {
    const char* device;   // the profile's name
    const char* program;  // the pictures' prefix
    // 150's cells (V): the four outputs at 220 V, at 176 V, at 242 V.
    double stabilisers[12];
    // 151's (V): 220 V, 176 V, 242 V.
    double stabiliser[3];
    // 152's (dB): 20·lg(1 / (2 · gain)) of the filter's gain at 2 V in.
    double filter312[9];
    // 153's (V): 1.4 V times the gain at the sockets 1-6, the level at 1-2, with its sign.
    double discriminator[14];
    // 149: the generator's level (V) at which the receive path's output reaches its limit at
    // the reference 3120 Hz inside the channel (limit / (gain · response there)), and the output
    // (mV) at each of the thirteen points below Fкан.в = 104 kHz at half that level.
    double limitingLevel;
    double receivePath[13];
};

inline const COffTreeValues& OffTreeValues(const std::string& device)
{
    static const COffTreeValues kValues[] = {
        {"aka16-tx",
         "tornwiske",
         {6.03, 5.97, 5.02, 24.08, 5.98, 5.94, 4.97, 23.86, 6.06, 6.01, 5.05, 24.27},
         {5.01, 4.97, 5.04},
         {31.06, 26.02, 20.92, 1.11, 0.18, 0.92, 21.51, 26.38, 31.70},
         {0.588, 0.616, 0.644, 0.686, 0.658, 0.630, 0.602, -0.62, -0.44, -0.25, 0.02, 0.27, 0.43, 0.51},
         // 1.2 V / (2 · 1.0); at 0.3 V: 600 mV times the response at 103 976 ... 100 300 Hz.
         0.6,
         {180, 480, 528, 564, 576, 582, 588, 594, 600, 600, 588, 570, 492}},
        {"aka32-tx",
         "sabrintel",
         {6.04, 5.99, 5.03, 24.12, 5.96, 5.92, 4.95, 23.78, 6.08, 6.04, 5.07, 24.35},
         {5.02, 4.96, 5.06},
         {32.40, 27.13, 20.18, 1.31, 0.35, 1.11, 20.54, 27.54, 33.15},
         {0.574, 0.602, 0.630, 0.672, 0.644, 0.616, 0.588, -0.58, -0.41, -0.22, 0.04, 0.30, 0.46, 0.55},
         // 1.68 V / (2.4 · 1.0); at 0.35 V: 840 mV times the response.
         0.7,
         {268.8, 655.2, 722.4, 781.2, 798, 814.8, 823.2, 823.2, 831.6, 840, 814.8, 789.6, 672}},
        {"aka16-rx",
         "pelmirast",
         {6.02, 5.96, 5.01, 24.05, 5.97, 5.93, 4.96, 23.82, 6.05, 6.00, 5.04, 24.22},
         {5.00, 4.95, 5.03},
         {31.70, 26.38, 20.72, 0.92, 0.00, 0.72, 21.31, 26.74, 32.40},
         {0.602, 0.630, 0.658, 0.700, 0.672, 0.644, 0.616, -0.60, -0.42, -0.23, 0.03, 0.28, 0.44, 0.53},
         // 1.4 V / (2.8 · 1.0); at 0.25 V: 700 mV times the response.
         0.5,
         {245, 581, 630, 665, 679, 686, 693, 700, 700, 700, 693, 672, 588}},
    };
    for (const COffTreeValues& values : kValues)
        if (device == values.device)
            return values;
    ADD_FAILURE() << "no values for " << device;
    return kValues[0];
}
