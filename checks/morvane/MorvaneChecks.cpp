// Morvane's sheet and dispatch rows: each check's pages, connection pictures and help.
#include "MorvaneChecks.h"

#include "PageProv102.h"
#include "PageProv1112.h"
#include "PageProv112.h"
#include "PageProv1121.h"
#include "PageProv122.h"
#include "PageProv123.h"
#include "PageProv132.h"
#include "PageProv142.h"
#include "PageProv152ADD.h"
#include "PageProv153ADD.h"
#include "PageProv21.h"
#include "PageProv22.h"
#include "PageProv23.h"
#include "PageProv272.h"
#include "PageProv282.h"
#include "PageProv292.h"
#include "PageProv293.h"
#include "PageProv31.h"
#include "PageProv32.h"
#include "PageProv41.h"
#include "PageProv51.h"
#include "PageProv511.h"
#include "PageProv52.h"
#include "PageProv53.h"
#include "PageProv61.h"
#include "PageProv63.h"
#include "PageProv71.h"
#include "PageProv72.h"
#include "PageProv81.h"
#include "PageProv91.h"
#include "PageProv92.h"
#include "PageProv93.h"
#include "PageRow.h"

#include <algorithm>

namespace morvane {

namespace {

using Help = CSheetRow::Help;

// The checks that save the protocol after OK.
constexpr unsigned kSavingChecks[] = {158, 161, 162, 163};
// The sheets built without a parent window.
constexpr unsigned kParentlessChecks[] = {132, 133, 134};
// Title ids by page index, read by FilterPages for the indices 0 to 2. A fourth filter page needs
// a fourth entry here, or its loop would read past the end of the array.
constexpr unsigned kFilterTitles[] = {32775, 32776, 32777};

// Builds one row from positional arguments. The page list comes by value and is moved into the
// row, so the lists written out in SheetRows are not copied a second time here.
CSheetRow Sheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned older, unsigned newer,
                Help help = Help::firstCheckPage, unsigned schemeHelp = 0)
{
    CSheetRow row;
    row.nCheckId = checkId;
    row.pages = std::move(pages);
    // The older model's picture alone decides whether the sheet has a scheme: 256 and 257 for
    // check 135 give one, 0 and 0 for check 132 give none. A row with 0 and a newer picture would
    // have none either, so a picture common to both models is passed twice.
    row.bScheme = older != 0;
    row.nPicture[0] = older;
    row.nPicture[1] = newer;
    row.help = help;
    row.nSchemeHelpContext = schemeHelp;
    return row;
}

// The receiver's filters: one page class three times, each on a list and a title of its own.
std::vector<CSheetPageRow> FilterPages()
{
    std::vector<CSheetPageRow> pages;
    for (int index = 0; index < 3; ++index) {
        // The same index selects the page's instance and its title, which keeps the two in step.
        CSheetPageRow page = IndexedPage<CPageProv142>(index);
        page.nTitleId = kFilterTitles[index];
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<CSheetRow> SheetRows()
{
    return {
        Sheet(132, {Page<CPageProv21>(), Page<CPageProv22>(), Page<CPageProv23>()}, 0, 0),
        Sheet(133, {Page<CPageProv31>(), Page<CPageProv32>()}, 0, 0, Help::activePage),
        Sheet(134, {Page<CPageProv41>()}, 0, 0, Help::activePage),
        Sheet(135, {Page<CPageProv51>(), Page<CPageProv52>(), Untabbed(Page<CPageProv53>())}, 256, 257,
              Help::activePage, 135173),
        Sheet(136, {Page<CPageProv61>(), Page<CPageProv63>()}, 258, 259, Help::activePage, 135174),
        Sheet(137, {Page<CPageProv71>(), Page<CPageProv72>()}, 262, 263),
        Sheet(138, {Page<CPageProv81>()}, 264, 265),
        // Each page of the control block shows its scheme on itself.
        Sheet(139,
              {ShowingScheme(Page<CPageProv91>(), CPageProv91::IDB_CIRCUIT),
               ShowingScheme(Page<CPageProv92>(), CPageProv92::IDB_CIRCUIT),
               ShowingScheme(Page<CPageProv93>(), CPageProv93::IDB_CIRCUIT)},
              0, 0, Help::activePage),
        Sheet(140, {Page<CPageProv102>()}, 250, 251),
        Sheet(141, {Page<CPageProv112>()}, 252, 253),
        Sheet(142, {Page<CPageProv122>(), Untabbed(Page<CPageProv123>())}, 254, 255),
        Sheet(143, {Page<CPageProv132>()}, 260, 261),
        Sheet(144, FilterPages(), 267, 268),
        Sheet(156, {Page<CPageProv1112>()}, 281, 282),
        Sheet(157, {Page<CPageProv152ADD>(), Page<CPageProv153ADD>()}, 0, 0, Help::activePage),
        // The manipulation check has a picture of its own for the newer model.
        Sheet(158, {Page<CPageProv1121>()}, 283, 287),
        // One picture each for both models.
        Sheet(161, {Page<CPageProv272>()}, 292, 292),
        Sheet(162, {Page<CPageProv282>()}, 279, 280),
        Sheet(163, {Page<CPageProv292>(), Page<CPageProv293>()}, 293, 293),
        Sheet(164, {Page<CPageProv511>()}, 290, 291),
    };
}

// Handed to CheckTableOfSheets together with the sheet rows; it changes the dispatch row in place.
void SetOwnRun(CDispatchRow& row)
{
    if (row.nCheckId == 144) {
        // The first type is copied out before the list is replaced. The row must arrive with at
        // least one type, since front() on an empty list is undefined. A first type of 10 would
        // give 10, 11 and 12, one for each page of FilterPages.
        const int type = row.types.front();
        row.types = {type, type + 1, type + 2};
        row.filling = CDispatchRow::Filling::listPerPage;
    }
    // The list holds the exceptions, hence the negation: 132 is found and gets false, 135 is not
    // and gets true.
    row.bParentFrame = !CheckListed(kParentlessChecks, row.nCheckId);
    row.bSave = CheckListed(kSavingChecks, row.nCheckId);
}

CCheckTable MakeTable() { return CheckTableOfSheets(SheetRows(), SetOwnRun); }

}  // namespace

const CCheckTable& MorvaneCheckTable()
{
    // Built on the first call and kept until the program ends. The profile stores this object's
    // address, so it must not become a temporary or a local.
    static const CCheckTable table = MakeTable();
    return table;
}

}  // namespace morvane
