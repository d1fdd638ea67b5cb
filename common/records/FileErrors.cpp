// The file-error message, its texts taken from the records library's own string table.
#include "FileErrors.h"

#include "StringHelpers.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace halvorsk {

namespace {

enum : unsigned {
    IDS_UNKNOWN_ERROR = 1,
    IDS_FILE_ERROR = 6,
    IDS_FILE_DAMAGED = 7,
};

unsigned ReasonId(int cause, int archive)
{
    if (archive)
        return cause >= 1 && cause <= 7 ? IDS_FILE_DAMAGED : IDS_UNKNOWN_ERROR;
    return cause >= 2 && cause <= 5 ? unsigned(cause) : IDS_UNKNOWN_ERROR;
}

}  // namespace

void WorkWithFileError(int cause, int archive)
{
    std::string text;
    {
        // Ids 1 to 7 are this library's; a program's table may use the same numbers.
        plat::ResourceModuleGuard own("halvorsk");
        text = plat::Format(tessaprim::LS(IDS_FILE_ERROR).c_str(),
                            tessaprim::LS(ReasonId(cause, archive)).c_str());
    }
    plat::AfxMessageBox(text, plat::MB_OK);
}

}  // namespace halvorsk
