// The settings block of the amplitude characteristic's .ampl file: the shared block's order of
// the measurement dialogs' files, with the level sweep, the generator frequency and the graph
// type in the places the others keep their frequency sweep, level and value view, and spare
// fields (0 until a file gives them) where the others keep the mode, the progress step and
// their own spare values; a pair outside 0..7 or a band outside 0..3 is a damaged file. Any
// graph type loads: the graph draws types 0 (volts) and 1 (dBn) and labels no other.
#pragma once

#include "CharacteristicFile.h"
#include "MeasureSettings.h"

namespace lumbrecht {

// The dialog's members that only its files carry.
struct AmplitudeSpares {
    int ints[7] = {};
    double doubles[3] = {};
};

// The block over the members; `block` is the shared block's slots of the same dialog.
measurement::SettingSlots AmplitudeSettingsSlots(measurement::SettingSlots block, measurement::CMeasureSettings& s,
                                                 int& graphType, AmplitudeSpares& spares);

}  // namespace lumbrecht
