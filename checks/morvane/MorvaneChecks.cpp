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

#include <algorithm>

namespace morvane {

namespace {

using Help = CSheetRow::Help;

// The checks that save the protocol after OK.
constexpr unsigned kSavingChecks[] = {158, 161, 162, 163};
// The sheets built without a parent window.
constexpr unsigned kParentlessChecks[] = {132, 133, 134};
constexpr unsigned kFilterTitles[] = {32775, 32776, 32777};

template <class PageClass>
CSheetPageRow CheckPage()
{
    CSheetPageRow row;
    row.make = [](int) { return std::make_unique<PageClass>(); };
    return row;
}

// A page the sheet builds without a tab.
CSheetPageRow Untabbed(CSheetPageRow row)
{
    row.bTab = false;
    return row;
}

CSheetRow Sheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned older, unsigned newer,
                Help help = Help::firstCheckPage, unsigned schemeHelp = 0)
{
    CSheetRow row;
    row.nCheckId = checkId;
    row.pages = std::move(pages);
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
        CSheetPageRow page;
        page.make = [](int pageIndex) { return std::make_unique<CPageProv142>(pageIndex); };
        page.nPageIndex = index;
        page.nTitleId = kFilterTitles[index];
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<CSheetRow> SheetRows()
{
    return {
        Sheet(132, {CheckPage<CPageProv21>(), CheckPage<CPageProv22>(), CheckPage<CPageProv23>()}, 0, 0),
        Sheet(133, {CheckPage<CPageProv31>(), CheckPage<CPageProv32>()}, 0, 0, Help::activePage),
        Sheet(134, {CheckPage<CPageProv41>()}, 0, 0, Help::activePage),
        Sheet(135, {CheckPage<CPageProv51>(), CheckPage<CPageProv52>(), Untabbed(CheckPage<CPageProv53>())}, 256, 257,
              Help::activePage, 135173),
        Sheet(136, {CheckPage<CPageProv61>(), CheckPage<CPageProv63>()}, 258, 259, Help::activePage, 135174),
        Sheet(137, {CheckPage<CPageProv71>(), CheckPage<CPageProv72>()}, 262, 263),
        Sheet(138, {CheckPage<CPageProv81>()}, 264, 265),
        Sheet(139, {CheckPage<CPageProv91>(), CheckPage<CPageProv92>(), CheckPage<CPageProv93>()},
              0, 0, Help::activePage),
        Sheet(140, {CheckPage<CPageProv102>()}, 250, 251),
        Sheet(141, {CheckPage<CPageProv112>()}, 252, 253),
        Sheet(142, {CheckPage<CPageProv122>(), Untabbed(CheckPage<CPageProv123>())}, 254, 255),
        Sheet(143, {CheckPage<CPageProv132>()}, 260, 261),
        Sheet(144, FilterPages(), 267, 268),
        Sheet(156, {CheckPage<CPageProv1112>()}, 281, 282),
        Sheet(157, {CheckPage<CPageProv152ADD>(), CheckPage<CPageProv153ADD>()}, 0, 0, Help::activePage),
        // The manipulation check has a picture of its own for the newer model.
        Sheet(158, {CheckPage<CPageProv1121>()}, 283, 287),
        // One picture each for both models.
        Sheet(161, {CheckPage<CPageProv272>()}, 292, 292),
        Sheet(162, {CheckPage<CPageProv282>()}, 279, 280),
        Sheet(163, {CheckPage<CPageProv292>(), CheckPage<CPageProv293>()}, 293, 293),
        Sheet(164, {CheckPage<CPageProv511>()}, 290, 291),
    };
}

bool Listed(const unsigned* first, const unsigned* last, unsigned checkId)
{
    return std::find(first, last, checkId) != last;
}

std::vector<CDispatchRow> DispatchRows(const std::vector<CSheetRow>& sheets)
{
    std::vector<CDispatchRow> rows;
    for (const CSheetRow& sheet : sheets) {
        CDispatchRow row;
        row.nCheckId = sheet.nCheckId;
        const int type = int(sheet.nCheckId) - 130;
        row.types = {type};
        if (sheet.nCheckId == 144) {
            row.types = {type, type + 1, type + 2};
            row.filling = CDispatchRow::Filling::listPerPage;
        }
        row.bParentFrame = !Listed(std::begin(kParentlessChecks), std::end(kParentlessChecks), sheet.nCheckId);
        row.bSave = Listed(std::begin(kSavingChecks), std::end(kSavingChecks), sheet.nCheckId);
        rows.push_back(std::move(row));
    }
    return rows;
}

CCheckTable MakeTable()
{
    CCheckTable table;
    table.sheets = SheetRows();
    table.dispatch = DispatchRows(table.sheets);
    return table;
}

}  // namespace

const CCheckTable& MorvaneCheckTable()
{
    static const CCheckTable table = MakeTable();
    return table;
}

}  // namespace morvane
