// Fentrasp's sheet and dispatch rows: each check's pages and the protocol steps they fill, every
// page also reading step 1, the device data.
#include "FentraspChecks.h"

#include "PageProv102.h"
#include "PageProv113.h"
#include "PageProv141.h"
#include "PageProv152.h"
#include "PageProv162.h"
#include "PageProv171.h"
#include "PageProv182.h"
#include "PageProv192.h"
#include "PageProv202.h"
#include "PageProv21.h"
#include "PageProv91.h"
#include "PageProv212.h"
#include "PageProv22.h"
#include "PageProv232.h"
#include "PageProv23.h"
#include "PageProv24.h"
#include "PageProv41.h"
#include "PageProv51.h"
#include "PageProv71.h"
#include "PageRow.h"

namespace fentrasp {

namespace {

constexpr int kDeviceStep = 1;

// A sheet without a connection scheme whose pages fill the steps in turn.
struct EntryCheck {
    unsigned nCheckId;
    std::vector<CSheetPageRow> pages;
    std::vector<int> steps;
};

// A measuring sheet: the connection scheme (pictures for the older and the newer instrument
// model), then its page filling its step; the main frame is its parent, where the pages' sends go.
struct MeasuringCheck {
    unsigned nCheckId;
    unsigned nOlder, nNewer;
    CSheetPageRow page;
    int nStep;
};

// A check's sheet: F1 on a page shows that page's help, on the scheme page its check page's.
CSheetRow SheetOf(unsigned checkId)
{
    CSheetRow sheet;
    sheet.nCheckId = checkId;
    sheet.help = CSheetRow::Help::activeElseSecond;
    return sheet;
}

void AddMeasuringChecks(CCheckTable& table)
{
    const MeasuringCheck checks[] = {
        {135, 285, 255, Page<CPageProv51>(), 5},
        {139, 278, 263, Page<CPageProv91>(), 7},
        {140, 277, 264, Page<CPageProv102>(), 8},
        {141, 276, 265, Page<CPageProv113>(), 10},
        {145, 282, 266, Page<CPageProv152>(), 12},
        {146, 284, 267, Page<CPageProv162>(), 13},
        {147, 281, 273, Page<CPageProv171>(), 14},
        {148, 283, 269, Page<CPageProv182>(), 15},
        {149, 280, 270, Page<CPageProv192>(), 16},
        {150, 275, 274, Page<CPageProv202>(), 17},
        {151, 279, 271, Page<CPageProv212>(), 18},
    };
    for (const MeasuringCheck& check : checks) {
        CSheetRow sheet = SheetOf(check.nCheckId);
        sheet.pages = {check.page};
        sheet.nPicture[0] = check.nOlder;
        sheet.nPicture[1] = check.nNewer;
        table.sheets.push_back(std::move(sheet));
        CDispatchRow row;
        row.nCheckId = check.nCheckId;
        row.types = {check.nStep};
        row.filling = CDispatchRow::Filling::listPerPage;
        row.readOnlyTypes = {kDeviceStep};
        table.dispatch.push_back(std::move(row));
    }
}

// Check 153: the output power page on a scheme whose picture the program lacks; no tree item
// opens it. Its page keeps its texts to itself: step 0, which the row names, comes back as it was.
void AddUnreachedOutputPower(CCheckTable& table)
{
    CSheetRow sheet = SheetOf(153);
    sheet.pages = {Page<CPageProv232>()};
    sheet.nPicture[0] = sheet.nPicture[1] = 272;
    table.sheets.push_back(std::move(sheet));
    CDispatchRow row;
    row.nCheckId = 153;
    row.filling = CDispatchRow::Filling::listPerPage;
    table.dispatch.push_back(std::move(row));
}

CCheckTable MakeTable()
{
    const EntryCheck checks[] = {
        {132, {Page<CPageProv21>(), Page<CPageProv22>(), Page<CPageProv23>(), Page<CPageProv24>()}, {0, 1, 2, 3}},
        {134, {Page<CPageProv41>()}, {4}},
        {137, {Page<CPageProv71>()}, {6}},
        {144, {Page<CPageProv141>()}, {11}},
    };
    CCheckTable table;
    for (const EntryCheck& check : checks) {
        CSheetRow sheet = SheetOf(check.nCheckId);
        sheet.pages = check.pages;
        sheet.bScheme = false;
        table.sheets.push_back(std::move(sheet));
        CDispatchRow row;
        row.nCheckId = check.nCheckId;
        row.types = check.steps;
        row.filling = CDispatchRow::Filling::listPerPage;
        row.readOnlyTypes = {kDeviceStep};
        row.bParentFrame = false;
        table.dispatch.push_back(std::move(row));
    }
    AddMeasuringChecks(table);
    AddUnreachedOutputPower(table);
    table.scheme = {.nPictureId = 1214,
                    .frame = {4, 7, 342, 216},
                    .picture = {7, 27, 334, 182},
                    .nPictureBelowFrame = 16,
                    .nPictureRightOfFrame = 7,
                    .bReportDamagedPicture = true};
    return table;
}

}  // namespace

const CCheckTable& FentraspCheckTable()
{
    static const CCheckTable table = MakeTable();
    return table;
}

}  // namespace fentrasp
