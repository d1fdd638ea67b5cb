// Brennik's sheet and dispatch rows: each check's pages, connection pictures and help.
#include "BrennikChecks.h"

#include "HeaderFrequencyStep.h"
#include "MeasuringPages.h"
#include "PageProv102.h"
#include "PageProv1112.h"
#include "PageProv112.h"
#include "PageProv122.h"
#include "PageProv132.h"
#include "PageProv142.h"
#include "PageProv81.h"
#include "PageProv152.h"
#include "PageProv21.h"
#include "PageProv22.h"
#include "PageProv23.h"
#include "PageProv31.h"
#include "PageProv41.h"
#include "PageProv51.h"
#include "PageProv52.h"
#include "PageProv53.h"
#include "PageProv511.h"
#include "PageProv61.h"
#include "PageProv71.h"
#include "PageProv92.h"
#include "PageProv93.h"
#include "PageRow.h"

namespace brennik {

namespace {

// The sheets built without a parent window.
constexpr unsigned kParentlessChecks[] = {132, 133, 134};
// The receiver checks: their first cell is the header's receiving frequency when they open.
constexpr unsigned kFirstReceiverCheck = 143;
constexpr unsigned kLastReceiverCheck = 146;
// The new input impedance characteristic: its help on both pages.
constexpr unsigned kNewImpedanceCheck = 148;
constexpr unsigned kNewImpedanceHelp = 0x20000 + 270;
// Its picture is 271 for the older model and 272 for the newer.
constexpr unsigned kNewImpedancePicture = 271;
// The scheme page's picture.
constexpr unsigned kSchemePicture = 1214;

// A sheet with its pictures for the older and the newer instrument model (0: no scheme page);
// its help is that of the page shown.
CSheetRow Sheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned older, unsigned newer)
{
    CSheetRow row = FixedHelpSheet(checkId, std::move(pages), older, newer, 0);
    row.help = CSheetRow::Help::activePage;
    return row;
}

std::vector<CSheetRow> SheetRows()
{
    return {
        Sheet(132, {Page<CPageProv21>(), Page<CPageProv22>(), Page<CPageProv23>()}, 0, 0),
        Sheet(133, {Page<CPageProv31>()}, 0, 0),
        Sheet(134, {Page<CPageProv41>()}, 0, 0),
        Sheet(135, {Page<CPageProv51>(), Unused(Page<CPageProv52>()), Unused(Page<CPageProv53>())}, 255, 278),
        Sheet(136, {Page<CPageProv132>()}, 257, 280),
        Sheet(137, {Page<CPageProv61>(), Unused(Page<CPageProv63>())}, 256, 275),
        Sheet(138, {Page<CPageProv71>()}, 258, 274),
        Sheet(139, {Page<CPageProv81>()}, 259, 276),
        Sheet(140, {Page<CPageProv92>(), Page<CPageProv93>()}, 0, 0),
        Sheet(141, {Page<CPageProv122>(), Unused(Page<CPageProv123>())}, 252, 284),
        Sheet(142, {Page<CPageProv152>()}, 254, 283),
        Sheet(143, {Page<CPageProv102>()}, 250, 282),
        Sheet(144, {Page<CPageProv112>()}, 262, 279),
        // Three pass band pages are built; only the first is shown.
        Sheet(145, {Page<CPageProv142>(), Unused(Page<CPageProv142>()), Unused(Page<CPageProv142>())}, 266, 281),
        Sheet(146, {Page<CPageProv1112>()}, 267, 273),
        FixedHelpSheet(kNewImpedanceCheck, {Page<CPageProv511>()}, kNewImpedancePicture, kNewImpedancePicture + 1,
                       kNewImpedanceHelp),
    };
}

void SetOwnRun(CDispatchRow& row)
{
    row.bParentFrame = !CheckListed(kParentlessChecks, row.nCheckId);
    if (row.nCheckId >= kFirstReceiverCheck && row.nCheckId <= kLastReceiverCheck)
        row.beforeRun = HeaderFrequencyIntoFirstCell(CHeaderField::receive);
}

CCheckTable MakeTable() { return CheckTableOfSheets(SheetRows(), SetOwnRun, {.nPictureId = kSchemePicture}); }

}  // namespace

const CCheckTable& BrennikCheckTable()
{
    static const CCheckTable table = MakeTable();
    return table;
}

}  // namespace brennik
