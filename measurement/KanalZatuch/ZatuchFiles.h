// The attenuation characteristic's files: the .zkn form (version 11, the shared settings block
// with the role where the pair stands and the back flag after the step number, the 3 dB byte,
// one graph of attenuations with its trailer of limits and colours) and the key of its text
// form.
#pragma once

#include "CharacteristicFile.h"
#include "SettingsBlock.h"

namespace ferrostek {

inline constexpr measurement::CharacteristicFormat kZatuchFormat{11, 11, 1, true};
// The reserved int at offset 248, as the dialog stores it.
inline constexpr int kReservedAt248 = 100;

// The block in file order, the role and the back flag in their places.
measurement::SettingSlots ZatuchSlots(measurement::CMeasureSettings& settings,
                                      measurement::CSettingsBlockMembers& members, int& role, int& back);

}  // namespace ferrostek
