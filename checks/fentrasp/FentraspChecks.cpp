// Fentrasp's sheet and dispatch rows: each check's pages and the protocol steps they fill, every
// page also reading step 1, the device data.
#include "FentraspChecks.h"

#include "PageProv141.h"
#include "PageProv21.h"
#include "PageProv22.h"
#include "PageProv23.h"
#include "PageProv24.h"
#include "PageProv41.h"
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
        CSheetRow sheet;
        sheet.nCheckId = check.nCheckId;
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
