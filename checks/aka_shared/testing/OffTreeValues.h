// What the АКА profiles of emulator/devices put on the instrument in the checks no tree item
// offers, worked by hand from each profile: one row per device.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A row of check 137 as typed (kHz, V) and the profile's input impedance at its frequency (Ω;
// below 0: the row is passed over and keeps "не изм.").
struct COffTreeResistanceRow {
    const char* kHz;
    const char* volts;
    double ohms;
};

// A socket pair of the transmitters' check 145: the nominal typed, and the level (mV) and
// frequency (Hz) of the profile's test point as the page shows them.
struct COffTreeCarrierPoint {
    const char* nominal;
    const char* level;
    const char* frequency;
};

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
    // 137: the rows typed, the impedance on log f between the profile's points.
    std::vector<COffTreeResistanceRow> resistanceRows;
    // 145: both socket pairs (none for the receiver, whose 145 is the alarm form).
    std::vector<COffTreeCarrierPoint> carrier;
    // 146: the carrier typed (kHz) and the six attenuations (dB) about it, 20·lg(0.5 / gain).
    const char* channelCarrier;
    double channel[6];
    // 147: the working band typed (kHz), the sweep's least attenuation (dB) and its 3 dB edges
    // (Hz) between the sweep's points; 148 the same about Fрабн 100 kHz.
    const char* inputLow;
    const char* inputHigh;
    double input[3];
    double hfBand[3];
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
         {180, 480, 528, 564, 576, 582, 588, 594, 600, 600, 588, 570, 492},
         // 47 + 11·ln(97/96)/ln(98/96) Ω at 97 kHz, 96 + 32·ln(107/106)/ln(110/106) Ω at 107 kHz.
         {{"97", "2.0", 52.528}, {"100", "2.0", 66.0}, {"101", "2.5", 70.522}, {"", "", -1.0}, {"103", "2.0", 79.522},
          {"107", "1.5", 104.112}},
         {{"108000", "101.0", "108000"}, {"208000", "99.0", "208000"}},
         "108",
         {61.938, 13.979, 1.938, 2.980, 17.979, 60.915},
         "312",
         "316",
         {0.915, 304325.0, 323669.6},
         {1.110, 97130.7, 104474.8}},
        {"aka32-tx",
         "sabrintel",
         {6.04, 5.99, 5.03, 24.12, 5.96, 5.92, 4.95, 23.78, 6.08, 6.04, 5.07, 24.35},
         {5.02, 4.96, 5.06},
         {32.40, 27.13, 20.18, 1.31, 0.35, 1.11, 20.54, 27.54, 33.15},
         {0.574, 0.602, 0.630, 0.672, 0.644, 0.616, 0.588, -0.58, -0.41, -0.22, 0.04, 0.30, 0.46, 0.55},
         // 1.68 V / (2.4 · 1.0); at 0.35 V: 840 mV times the response.
         0.7,
         {268.8, 655.2, 722.4, 781.2, 798, 814.8, 823.2, 823.2, 831.6, 840, 814.8, 789.6, 672},
         // 50 + 10·ln(97/96)/ln(98/96) Ω at 97 kHz, 94 + 28·ln(107/106)/ln(110/106) Ω at 107 kHz.
         {{"97", "2.0", 55.026}, {"101", "2.5", 72.020}, {"103", "2.0", 79.517}, {"107", "1.5", 101.098}},
         {{"108000", "103.0", "108000"}, {"208000", "97.0", "208000"}},
         "108",
         {58.862, 16.005, 2.480, 3.479, 15.001, 62.615},
         "312",
         "316",
         {1.412, 304598.8, 323385.9},
         {0.819, 97024.2, 104551.0}},
        {"aka16-rx",
         "pelmirast",
         {6.02, 5.96, 5.01, 24.05, 5.97, 5.93, 4.96, 23.82, 6.05, 6.00, 5.04, 24.22},
         {5.00, 4.95, 5.03},
         {31.70, 26.38, 20.72, 0.92, 0.00, 0.72, 21.31, 26.74, 32.40},
         {0.602, 0.630, 0.658, 0.700, 0.672, 0.644, 0.616, -0.60, -0.42, -0.23, 0.03, 0.28, 0.44, 0.53},
         // 1.4 V / (2.8 · 1.0); at 0.25 V: 700 mV times the response.
         0.5,
         {245, 581, 630, 665, 679, 686, 693, 700, 700, 700, 693, 672, 588},
         // The profile's own points, 96 to 106 kHz: all eleven rows, as the receivers check them.
         {{"96", "2.0", 38.2}, {"97", "2.0", 44.6}, {"98", "2.0", 51.0}, {"99", "2.5", 56.3}, {"100", "2.0", 61.8},
          {"101", "2.0", 68.4}, {"102", "2.0", 74.9}, {"103", "1.5", 80.1}, {"104", "2.0", 85.7}, {"105", "2.0", 89.2},
          {"106", "2.0", 97.5}},
         {},
         "88",
         {61.514, 14.895, 1.514, 2.615, 17.077, 60.000},
         "308",
         "312",
         {1.210, 300474.6, 319521.2},
         {1.310, 97163.8, 104450.7}},
    };
    for (const COffTreeValues& values : kValues)
        if (device == values.device)
            return values;
    ADD_FAILURE() << "no values for " << device;
    return kValues[0];
}
