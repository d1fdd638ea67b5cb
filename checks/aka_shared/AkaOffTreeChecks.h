// The checks no tree item offers that every АКА program opens by their numbers: the line
// filter's input resistance by rows (137) on its family's rule, and 146-153 on the second line's
// pages: the filters' responses (146-148); the receive path response (149) leaves the LF
// multimeter on until the sheet closes and switches the relays off as a precaution at the stop,
// on the program's own level up-down; the supply voltages (150, 151) show 176 V left of 220 V.
#pragma once

#include "CheckTable.h"
#include "ImpedanceRowsPage.h"

namespace aka {

// The receiver's up-down and the transmitters'.
constexpr int kReceiverLevelUpDown = 1390;
constexpr int kTransmitterLevelUpDown = 1292;

// Their sheets and dispatch rows, each check on its own type and saved after OK, added to a
// program's table.
void AddOffTreeChecks(CCheckTable& table, int levelUpDownId, const CImpedanceRowsRule& inputResistanceRows);

}  // namespace aka
