// The parts the HF and LF generator windows' templates share: the value group (the group box,
// the large value edit with its up-down and slider, and the framed step edit with its up-down,
// unit label and reset button), the frequency group above the level group, and the column
// beside them with the range radios, the set-up button and the hidden service display of the
// host's level words. Each window passes its ids, texts and sizes and adds its own controls.
#pragma once

#include "platform/dialogtemplate.h"

#include <array>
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

// The group's place and size in dialog units.
inline constexpr int kValueGroupLeft = 4;
inline constexpr int kValueGroupWidth = 262;
inline constexpr int kValueGroupHeight = 70;
// The rows of the frequency and the level group.
inline constexpr int kFreqGroupTop = 3;
inline constexpr int kLevelGroupTop = 78;
// The left edge of the column beside the groups.
inline constexpr int kColumnLeft = kValueGroupLeft + kValueGroupWidth + 6;

// Appends the group's controls with the group's top left at (x, y); `sliderStyle` hides a
// slider that only follows the value.
void AddValueGroup(std::vector<plat::DialogItem>& items, const ValueGroupIds& ids,
                   const ValueGroupTexts& texts, int x, int y, plat::UINT sliderStyle = 0);

// The column beside the value groups.
struct GeneratorColumn {
    int width;
    int lowRadio, fullRadio;  // the range radios, low first
    const char* low;
    const char* lowEnglish;
    const char* full;
    const char* fullEnglish;
    int setupButton;
    int setupTop;
    int levelWordsTop;
    std::array<int, 3> levelWordLabels = {};  // the k1, k2, Uout titles above the words; 0: none
};

struct GeneratorTemplate {
    int cy;  // the dialog's height; its width follows from the column
    ValueGroupIds freqIds;
    ValueGroupTexts freqTexts;
    ValueGroupIds levelIds;
    ValueGroupTexts levelTexts;
    plat::UINT levelSliderStyle;
    GeneratorColumn column;
};

// The frequency and level groups and the column; the window appends what is its own.
plat::DialogTemplate MakeGeneratorTemplate(const GeneratorTemplate& g);

}  // namespace instr
