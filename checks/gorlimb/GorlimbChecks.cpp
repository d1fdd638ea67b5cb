// Gorlimb's sheets and their runs: each check's scheme pictures (the first for the newer
// instrument model, the second for the older) and its pages, each filling one protocol step and
// reading step 1, the receiver's data. A check without its own page yet has its step's cells
// typed into a stand-in page on the page's dialog.
#include "GorlimbChecks.h"

#include "PageProv102.h"
#include "PageProv112.h"
#include "PageProv122.h"
#include "PageProv141.h"
#include "PageProv152.h"
#include "PageProv162.h"
#include "PageProv172.h"
#include "PageProv182.h"
#include "PageProv192.h"
#include "PageProv202.h"
#include "PageProv21.h"
#include "PageProv212.h"
#include "PageProv22.h"
#include "PageProv222.h"
#include "PageProv23.h"
#include "PageProv232.h"
#include "PageProv24.h"
#include "PageProv41.h"
#include "PageProv51.h"
#include "PageProv71.h"
#include "PageProv81.h"
#include "PageProv91.h"
#include "PageRow.h"
#include "StandInPage.h"

#include <memory>

namespace gorlimb {

namespace {

constexpr int kDeviceStep = 1;

struct CheckPage {
    unsigned nDialogId;
    int nStep;
    int nCells;
    const char* title;  // null: the check's
    CSheetPageRow (*own)() = nullptr;  // the page's own class (null: a stand-in)
};

// The receive path's page holding the HF multimeter within ±10 % of its target, the level moved
// by a quarter of the target a tick.
CSheetPageRow ReceivePathRow()
{
    CSheetPageRow row;
    row.make = [](const CPageContext& context) -> std::unique_ptr<plat::CPropertyPage> {
        CReceivePathRule rule = second_line::CPageProv192::Rule();
        rule.bRelative = true;
        rule.dTolerance = 0.1;
        rule.dStep = 0.25;
        auto page = std::make_unique<second_line::CPageProv192>(std::move(rule), &context.host);
        page->Attach(context);
        return page;
    };
    return row;
}

// A page whose cells hold only its measured results: nothing typed into them is stored.
template <class PageClass>
CSheetPageRow MeasuredPage()
{
    CSheetPageRow row = Page<PageClass>();
    row.make = [make = row.make](const CPageContext& context) {
        std::unique_ptr<plat::CPropertyPage> page = make(context);
        static_cast<PageClass&>(*page).SetCellsReadOnly();
        return page;
    };
    return row;
}

struct Check {
    unsigned nCheckId;
    unsigned nNewerPicture;  // 0: no scheme
    unsigned nOlderPicture;
    std::vector<CheckPage> pages;
};

const Check kChecks[] = {
    {132,
     0,
     0,
     {{163, 0, 6, "Лист 1", Page<CPageProv21>},
      {164, 1, 6, "Лист 2", Page<CPageProv22>},
      {165, 2, 8, "Лист 3", Page<CPageProv23>},
      {219, 3, 42, "Лист 4", Page<CPageProv24>}}},
    {134, 0, 0, {{168, 4, 3, nullptr, Page<CPageProv41>}}},
    {135, 288, 255, {{169, 5, 63, nullptr, Page<CPageProv51>}}},
    {137, 0, 0, {{221, 6, 3, nullptr, Page<CPageProv71>}}},
    {138, 289, 259, {{222, 7, 5, nullptr, Page<CPageProv81>}}},
    {139, 290, 263, {{224, 8, 120, nullptr, Page<CPageProv91>}}},
    {140, 275, 250, {{179, 9, 70, nullptr, Page<CPageProv102>}}},
    {141, 276, 252, {{181, 10, 126, nullptr, Page<CPageProv112>}}},
    {142, 277, 254, {{183, 11, 42, nullptr, Page<CPageProv122>}}},
    {144, 0, 0, {{225, 12, 4, nullptr, Page<CPageProv141>}}},
    {145, 278, 266, {{189, 13, 6, nullptr, Page<CPageProv152>}}},
    {146, 280, 267, {{191, 14, 12, nullptr, Page<CPageProv162>}}},
    {147, 281, 268, {{226, 15, 16, nullptr, Page<CPageProv172>}}},
    {148, 282, 269, {{195, 16, 17, nullptr, Page<CPageProv182>}}},
    {149, 283, 270, {{197, 17, 17, nullptr, ReceivePathRow}}},
    {150, 284, 271, {{199, 18, 12, nullptr, MeasuredPage<CPageProv202>}}},
    {151, 285, 272, {{227, 19, 3, nullptr, MeasuredPage<CPageProv212>}}},
    {152, 286, 273, {{203, 20, 9, nullptr, MeasuredPage<second_line::CPageProv222>}}},
    {153, 287, 274, {{205, 21, 14, nullptr, MeasuredPage<second_line::CPageProv232>}}},
};

CSheetRow SheetOf(const Check& check)
{
    CSheetRow sheet;
    sheet.nCheckId = check.nCheckId;
    sheet.bScheme = check.nNewerPicture != 0;
    sheet.nPicture[0] = check.nOlderPicture;
    sheet.nPicture[1] = check.nNewerPicture;
    sheet.help = CSheetRow::Help::activeElseSecond;
    for (const CheckPage& page : check.pages) {
        if (page.own) {
            sheet.pages.push_back(page.own());
            continue;
        }
        CSheetPageRow row = StandInRow(page.nDialogId, page.title ? page.title : "", page.nCells);
        if (!page.title)
            row.nTitleId = check.nCheckId;
        sheet.pages.push_back(std::move(row));
    }
    return sheet;
}

CDispatchRow RunOf(const Check& check)
{
    CDispatchRow run;
    run.nCheckId = check.nCheckId;
    for (const CheckPage& page : check.pages)
        run.types.push_back(page.nStep);
    run.filling = CDispatchRow::Filling::listPerPage;
    run.readOnlyTypes = {kDeviceStep};
    return run;
}

CCheckTable MakeTable()
{
    CCheckTable table;
    for (const Check& check : kChecks) {
        table.sheets.push_back(SheetOf(check));
        table.dispatch.push_back(RunOf(check));
    }
    table.scheme = {.nPictureId = 1224, .frame = {4, 7, 342, 216}, .picture = {7, 27, 334, 182}};
    return table;
}

}  // namespace

const CCheckTable& GorlimbCheckTable()
{
    static const CCheckTable table = MakeTable();
    return table;
}

}  // namespace gorlimb
