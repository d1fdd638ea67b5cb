// The rows every АКА program's check table is made of: a sheet with its scheme first when it
// has a picture and the help of its dialog's context, a check run on its own type that composes
// its page again and saves after OK, and the table with the scheme page's place.
#pragma once

#include "CheckTable.h"

#include <vector>

namespace aka {

CSheetRow Sheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned picture, unsigned helpDialog);
CDispatchRow Dispatch(unsigned checkId, bool parentFrame);
CCheckTable CheckTable(std::vector<CSheetRow> sheets, std::vector<CDispatchRow> dispatch);

}  // namespace aka
