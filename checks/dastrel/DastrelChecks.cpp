// Dastrel's sheet and dispatch rows: each check's pages, connection pictures and help.
#include "DastrelChecks.h"

#include "PageProv102.h"
#include "PageProv1112.h"
#include "PageProv112.h"
#include "PageProv1121.h"
#include "PageProv122.h"
#include "PageProv123.h"
#include "PageProv132.h"
#include "PageProv152.h"
#include "PageProv21.h"
#include "PageProv22.h"
#include "PageProv23.h"
#include "PageProv31.h"
#include "PageProv41.h"
#include "PageProv51.h"
#include "PageProv511.h"
#include "PageProv52.h"
#include "PageProv53.h"
#include "PageProv61.h"
#include "PageProv63.h"
#include "PageProv71.h"
#include "PageProv81.h"
#include "PageProv92.h"
#include "PageProv93.h"
#include "PageRow.h"

namespace dastrel {

namespace {

// The sheets built without a parent window.
constexpr unsigned kParentlessChecks[] = {132, 133, 134};
// The manipulation check saves the protocol after OK.
constexpr unsigned kSavingCheck = 147;
// The input impedance around the receiving frequency: its help is that of its page's dialog.
constexpr unsigned kImpedanceCheck = 149;
constexpr unsigned kImpedanceHelp = 0x20000 + 270;
// The scheme page's picture.
constexpr unsigned kSchemePicture = 1214;

// A sheet with its pictures for the older and the newer instrument model (0: no scheme page);
// its help is 0x20000 + 31 + the check's id on every tab.
CSheetRow Sheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned older, unsigned newer)
{
    return FixedHelpSheet(checkId, std::move(pages), older, newer,
                          checkId == kImpedanceCheck ? kImpedanceHelp : 0x20000 + 31 + checkId);
}

std::vector<CSheetRow> SheetRows()
{
    return {
        Sheet(132, {Page<CPageProv21>(), Page<CPageProv22>(), Page<CPageProv23>()}, 0, 0),
        Sheet(133, {Page<CPageProv31>()}, 0, 0),
        Sheet(134, {Page<CPageProv41>()}, 0, 0),
        // The ripple page is no tab but takes the cells after the output voltages' and gives
        // them back.
        Sheet(135, {Page<CPageProv51>(), Unused(Page<CPageProv52>()), Untabbed(Page<CPageProv53>())}, 255, 281),
        Sheet(136, {Page<CPageProv132>()}, 257, 280),
        Sheet(137, {Page<CPageProv61>(), Unused(Page<CPageProv63>())}, 256, 279),
        Sheet(138, {Page<CPageProv71>()}, 258, 278),
        Sheet(139, {Page<CPageProv81>()}, 259, 277),
        Sheet(140, {Page<CPageProv92>(), Page<CPageProv93>()}, 0, 0),
        Sheet(141, {Page<CPageProv122>(), Unused(Page<CPageProv123>())}, 252, 275),
        Sheet(142, {Page<CPageProv152>()}, 254, 274),
        Sheet(143, {Page<CPageProv102>()}, 250, 272),
        // One page class serves the selectivity and the pass band, by its mode.
        Sheet(144, {IndexedPage<CPageProv112>(1)}, 250, 272),
        Sheet(145, {IndexedPage<CPageProv112>(0)}, 250, 272),
        Sheet(146, {Page<CPageProv1112>()}, 267, 273),
        Sheet(147, {Page<CPageProv1121>()}, 284, 285),
        Sheet(kImpedanceCheck, {Page<CPageProv511>()}, 288, 289),
    };
}

void SetOwnRun(CDispatchRow& row)
{
    row.bParentFrame = !CheckListed(kParentlessChecks, row.nCheckId);
    row.bSave = row.nCheckId == kSavingCheck;
    // The selectivity, the pass band and the amplitude characteristic start from the
    // sensitivity check's Uч осн.
    if (row.nCheckId >= 144 && row.nCheckId <= 146)
        row.readOnlyTypes = {13};
}

CCheckTable MakeTable() { return CheckTableOfSheets(SheetRows(), SetOwnRun, {.nPictureId = kSchemePicture}); }

}  // namespace

const CCheckTable& DastrelCheckTable()
{
    static const CCheckTable table = MakeTable();
    return table;
}

}  // namespace dastrel
