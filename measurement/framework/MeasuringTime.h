// The measuring time "Tв" of the step dialogs: six choices whose index becomes the meters'
// time code by skipping code 4, and the override of a meter's time slot in tagSetup.m_nTizm
// while a measurement dialog runs.
#pragma once

#include <array>

namespace halvorsk {
struct tagSetup;
}

namespace measurement {

inline constexpr int kTimeChoiceCount = 6;
// The texts of the "Tв" list, by index.
const std::array<const char*, kTimeChoiceCount>& TimeChoiceTexts();

// Index i gives code i up to 3 and i + 1 from 4 on; the code back to its index.
int TimeCodeOfIndex(int index);
int TimeIndexOfCode(int code);

// An element of tagSetup.m_nTizm named by its index (-1: none).
struct TizmSlot {
    int index;
};

// Holds the pair's slot of tagSetup.m_nTizm (or the slot given) at the sample count of
// `timeCode` for its lifetime and puts the old value back however the measurement ended.
class CTizmSlotOverride {
public:
    CTizmSlotOverride(halvorsk::tagSetup& setup, int pair, int timeCode);
    CTizmSlotOverride(halvorsk::tagSetup& setup, TizmSlot slot, int timeCode);
    ~CTizmSlotOverride();
    CTizmSlotOverride(const CTizmSlotOverride&) = delete;
    CTizmSlotOverride& operator=(const CTizmSlotOverride&) = delete;

private:
    halvorsk::tagSetup& m_setup;
    int m_nSlot;
    int m_nSaved = 0;
};

}  // namespace measurement
