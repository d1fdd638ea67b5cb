// The frequency response files: the binary .afc/.afz (version 12: the shared settings block, the
// 3 dB byte, one graph block with its trailer from version 11 on, the level unit from 12 on;
// older files without a version, or without the trailer or the unit, are read) and the text
// form with ten decimals in its point lines.
#pragma once

#include "CharacteristicFile.h"
#include "MeasureSettings.h"

namespace nimbrocal {

inline constexpr int32_t kAFCVersion = 12;

measurement::CharacteristicFormat AFCFormat();
// The level unit after a file was read: its own from version 12 on, volts in version 11, and
// `current` kept by older files.
int LevelUnitOfFile(const measurement::Characteristic& c, int current);

}  // namespace nimbrocal
