// The dialogs of the entry pages the protection transceivers' programs share: the protocol
// header's three sheets and the inspection of the blocks' jumpers with the mechanical state.
// Each program passes what its panel names otherwise.
#pragma once

#include "CheckPageIds.h"
#include "platform/dialogtemplate.h"

#include <array>

// What a panel's header sheets name in their own words, and the ids they are built on.
struct CHeaderSheetsRule {
    CCheckPageIds ids = CCheckPageIds::Dastrel();
    // "Лист 1": the protection the panel is set up for; the protocol's file shown in its row, or
    // lying hidden under the date with the rows below moved up into its place.
    const char* protectionLabel = "";
    bool bFileShown = true;
    // "Лист 2".
    const char* frequencyGroup = "Рабочая частота, Гц";
    const char* channelGroup = "ВЧ канал";
    const char* branchesLabel = "наличие отпаек";
    // "Лист 3": the hidden group "Выход КОМП" with its radio pair 123 "есть" / 124 "отсутствуют"
    // where the panel has that output.
    const char* sharedUseGroup = "Совместное использование канала";
    bool bOutputKomp = false;
};

// "Лист 1": the enterprise, the site, the feeder, the protocol's file, date and number, and the
// protection the panel is set up for.
plat::DialogTemplate HeaderSheet1Dialog(const CHeaderSheetsRule& rule);
// "Лист 2": the protection, the working frequencies, the HF channel and the voltage take-off.
plat::DialogTemplate HeaderSheet2Dialog(const CHeaderSheetsRule& rule);
// "Лист 3": the nominal DC supply, the panel, the channel's shared use, the serial number and
// year, the number at the automatic check, and the output КОМП where the panel has one.
plat::DialogTemplate HeaderSheet3Dialog(const CHeaderSheetsRule& rule);
// The ПВЗУ panels' eight blocks' jumpers in cells 0 to 7, the mechanical state in cells 8 and 9,
// and the row "БС" (edit 1010) last among the blocks: shown where it is cell 10, hidden where it
// is none.
plat::DialogTemplate InspectionDialog(const std::array<const char*, 8>& blocks, bool blockBsShown);
