// Wistrop's sheet and dispatch rows. Every OK saves the protocol.
#include "WistropChecks.h"

#include "HeldCellsPage.h"
#include "PageProv101.h"
#include "PageProv111.h"
#include "PageProv122.h"
#include "PageProv132.h"
#include "PageProv142.h"
#include "PageProv143.h"
#include "PageProv21.h"
#include "PageProv22.h"
#include "PageProv31.h"
#include "PageProv41.h"
#include "PageProv51.h"
#include "PageProv61.h"
#include "PageProv73.h"
#include "PageProv82.h"
#include "PageProv92.h"
#include "PageRow.h"

namespace wistrop {

namespace {

// The help of a sheet is 0x20000 + its number.
constexpr unsigned kHelpBase = 0x20000;

// A sheet with its pages after the scheme; `newer` is the picture for the newer instrument
// model, `older` for the older one (0: no scheme).
CSheetRow Sheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned newer, unsigned older, unsigned helpNumber)
{
    return FixedHelpSheet(checkId, std::move(pages), older, newer, kHelpBase + helpNumber);
}

std::vector<CSheetRow> SheetRows()
{
    return {
        Sheet(132, {Page<CPageProv21>(), Page<CPageProv22>(), HeldCells(10), HeldCells(16), HeldCells(16),
                    HeldCells(16), HeldCells(16), HeldCells(4)},
              0, 0, 163),
        Sheet(133, {Page<CPageProv31>()}, 0, 0, 166),
        Sheet(134, {Page<CPageProv41>()}, 0, 0, 168),
        Sheet(135, {Page<CPageProv51>()}, 255, 284, 169),
        Sheet(136, {Page<CPageProv61>()}, 256, 278, 282),
        Sheet(137, {HeldCells(8), Page<CPageProv73>()}, 258, 285, 241),
        Sheet(138, {Page<CPageProv82>()}, 259, 277, 243),
        Sheet(139, {Page<CPageProv92>()}, 263, 282, 224),
        Sheet(140, {Page<CPageProv101>()}, 250, 283, 285),
        Sheet(141, {Page<CPageProv111>()}, 252, 281, 286),
        Sheet(142, {Page<CPageProv122>()}, 254, 279, 183),
        Sheet(143, {Page<CPageProv132>()}, 257, 276, 287),
        Sheet(144, {Page<CPageProv142>(), Page<CPageProv143>()}, 262, 280, 225),
    };
}

void SetOwnRun(CDispatchRow& row)
{
    row.bSave = true;
    // The header, the inspection and the insulation need no instrument.
    row.bParentFrame = row.nCheckId > 134;
}

CCheckTable MakeTable()
{
    return CheckTableOfSheets(SheetRows(), SetOwnRun, {.nPictureId = 1224, .picture = {7, 15, 359, 234}});
}

}  // namespace

const CCheckTable& WistropCheckTable()
{
    static const CCheckTable table = MakeTable();
    return table;
}

}  // namespace wistrop
