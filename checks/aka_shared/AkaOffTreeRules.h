// What the АКА programs give the second line's pages of the checks no tree item offers: the
// receive path response (149) leaves the LF multimeter on until the sheet closes and switches
// the relays off as a precaution at the stop, on the program's own level up-down; the supply
// voltages (150, 151) show 176 V left of 220 V.
#pragma once

#include "ReceivePathPage.h"
#include "SupplyVoltageTemplate.h"

namespace aka {

// The receiver's up-down and the transmitters'.
constexpr int kReceiverLevelUpDown = 1390;
constexpr int kTransmitterLevelUpDown = 1292;

CReceivePathRule ReceivePathRule(int upDownId);

// 0.8 Uн, Uн, 1.1 Uн from the left.
inline constexpr CSupplyColumnPlaces kSupplyColumns = {1, 0, 2};

}  // namespace aka
