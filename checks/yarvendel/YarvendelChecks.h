// Yarvendel's checks: the sheet of each and how the dispatcher runs it.
#pragma once

#include "CheckTable.h"

class ProtocolData;

namespace yarvendel {

const CCheckTable& YarvendelCheckTable();

// After the header's OK: the display cells of checks 138 and 139, which their templates read
// to show as many command rows as the counterpart has commands.
void SetCommandRowsShown(ProtocolData& protocol, std::vector<CCellList>& lists, CCheckSheet& sheet);

}  // namespace yarvendel
