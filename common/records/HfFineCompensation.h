// The old HF generator's fine-word response at twelve coarse words (the ends of its
// attenuator's steps of 16): there the fine word's effect grows with the frequency F about a
// pivot word b, by 1 / (1 - F g). The host pulls its fine word toward b by 1 - F g; the
// emulated instrument gains by the same, so that a calibrated pair cancels out.
#pragma once

namespace halvorsk {

struct HfFineCompensation {
    long coarse;
    double g;  // per Hz
    double b;  // the pivot word
};

inline constexpr HfFineCompensation kHfFineCompensation[] = {
    {15, 4.5e-7, 221},   {16, 5e-7, 239},     {31, 8.5e-7, 239}, {32, 8.5e-7, 250},
    {47, 1.657e-6, 244}, {48, 1.657e-6, 250}, {63, 1.1e-6, 243}, {64, 1.1e-6, 247},
    {79, 1.6e-6, 245},   {80, 1.6e-6, 249},   {95, 1.6e-6, 247}, {96, 1.6e-6, 250},
};

}  // namespace halvorsk
