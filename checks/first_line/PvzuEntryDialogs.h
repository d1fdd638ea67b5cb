// The dialogs of the entry pages the ПВЗУ panels' programs share, cell i in edit 1000 + i: the
// protocol header's three sheets and the inspection of the blocks' jumpers with the mechanical
// state. Each program passes what its panel names otherwise.
#pragma once

#include "platform/dialogtemplate.h"

#include <array>

// "Лист 1": the enterprise, the site, the feeder, the protocol's file, date and number, and the
// protection the panel is set up for, under `protectionLabel`.
plat::DialogTemplate HeaderSheet1Dialog(const char* protectionLabel);
// "Лист 2": the protection, the working frequencies, the HF channel and the voltage take-off.
plat::DialogTemplate HeaderSheet2Dialog();
// "Лист 3": the nominal DC supply, the panel, the channel's shared use, the serial number and
// year, the number at the automatic check; the hidden group "Выход КОМП" with its radio pair 123
// "есть" / 124 "отсутствуют" where the panel has that output.
plat::DialogTemplate HeaderSheet3Dialog(bool outputKomp);
// The eight blocks' jumpers in cells 0 to 7, the mechanical state in cells 8 and 9, and the row
// "БС" (edit 1010) last among the blocks: shown where it is cell 10, hidden where it is none.
plat::DialogTemplate InspectionDialog(const std::array<const char*, 8>& blocks, bool blockBsShown);
