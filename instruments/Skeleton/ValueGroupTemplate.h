// The value group of the generator windows' templates: the group box, the large value edit with
// its up-down and slider, and the framed step edit with its up-down, unit label and reset button.
#pragma once

#include "platform/dialogtemplate.h"

#include <vector>

namespace instr {

struct ValueGroupIds {
    int group, frame, stepLabel, unitLabel, edit, spin, slider, step, stepSpin, reset;
};

// Russian texts with their English copies.
struct ValueGroupTexts {
    const char* title;
    const char* titleEnglish;
    const char* unit;
    const char* unitEnglish;
    const char* reset;
    const char* resetEnglish;
};

// The group's size in dialog units.
inline constexpr int kValueGroupWidth = 262;
inline constexpr int kValueGroupHeight = 70;

// Appends the group's controls with the group's top left at (x, y); `sliderStyle` hides a
// slider that only follows the value.
void AddValueGroup(std::vector<plat::DialogItem>& items, const ValueGroupIds& ids,
                   const ValueGroupTexts& texts, int x, int y, plat::UINT sliderStyle = 0);

}  // namespace instr
