// Yarvendel's sheet and dispatch rows, each check with its own pages. Every OK saves the protocol.
#include "YarvendelChecks.h"

#include "EntryEdits.h"
#include "HeldCellsPage.h"
#include "PageProv102.h"
#include "PageProv21.h"
#include "PageProv22.h"
#include "PageProv23.h"
#include "PageProv31.h"
#include "PageProv41.h"
#include "PageProv51.h"
#include "PageProv73.h"
#include "PageProv81.h"
#include "PageProv91.h"
#include "PageRow.h"
#include "ProtocolData.h"

#include <cstdlib>
#include <string>

namespace yarvendel {

namespace {

using Help = CSheetRow::Help;

CSheetRow Sheet(unsigned checkId, std::vector<CSheetPageRow> pages, unsigned picture, unsigned helpPage)
{
    constexpr unsigned kHelpBase = 0x20000;
    CSheetRow row;
    row.nCheckId = checkId;
    row.pages = std::move(pages);
    row.bScheme = picture != 0;
    row.nPicture[0] = picture;
    row.nPicture[1] = picture;
    row.help = Help::fixed;
    row.nHelpContext = kHelpBase + helpPage;
    return row;
}

// A header page the sheet holds but never shows: the dispatcher fills none of its cells, and
// the empty texts it was made with go back into the header after OK.
CSheetPageRow HiddenHeaderPage(int cells) { return GivingBackOnly(HeldCells(cells)); }

// A hand-filled page of the second line's with plain edits: Enter closes the sheet.
template <class PageClass>
CSheetPageRow PlainEntry()
{
    CSheetPageRow row;
    row.make = [](const CPageContext&) { return std::make_unique<PageClass>(CEntryEdits::Plain()); };
    return row;
}

// A page under the title of string titleId.
CSheetPageRow Titled(CSheetPageRow row, unsigned titleId)
{
    row.nTitleId = titleId;
    return row;
}

std::vector<CSheetRow> SheetRows()
{
    return {
        Sheet(132, {PlainEntry<second_line::CPageProv21>(), Page<CPageProv22>(), Page<CPageProv23>(),
                    HiddenHeaderPage(16), HiddenHeaderPage(16), HiddenHeaderPage(16), HiddenHeaderPage(16),
                    HiddenHeaderPage(4)},
              0, 163),
        Sheet(133, {Titled(PlainEntry<second_line::CPageProv31>(), 133)}, 0, 168),
        Sheet(134, {Page<CPageProv41>()}, 0, 169),
        Sheet(135, {Page<CPageProv51>()}, 255, 241),
        Sheet(137, {HeldCells(8), Page<CPageProv73>()}, 258, 243),
        Sheet(138, {Page<CPageProv81>()}, 259, 179),
        Sheet(139, {Page<CPageProv91>()}, 263, 181),
        Sheet(140, {Page<CPageProv102>()}, 250, 183),
    };
}

// Every check saves after OK; the sheets of checks 132 to 134 have no parent.
void SetOwnRun(CDispatchRow& row)
{
    row.bSave = true;
    row.bParentFrame = row.nCheckId > 134;
    if (row.nCheckId == 132)
        row.afterOk = SetCommandRowsShown;
}

CCheckTable MakeTable() { return CheckTableOfSheets(SheetRows(), SetOwnRun, {.nPictureId = 1224}); }

}  // namespace

const CCheckTable& YarvendelCheckTable()
{
    static const CCheckTable table = MakeTable();
    return table;
}

void SetCommandRowsShown(ProtocolData& protocol, std::vector<CCellList>& lists, CCheckSheet&)
{
    // "Число команд, стыковка с аппаратурой": cell 10 of "Лист 3"; the rows of the second and
    // third group of commands show only for a counterpart with more commands.
    constexpr int kCommandCountEntry = 16 + 10;
    const int count = std::atoi(lists.at(0).at(kCommandCountEntry).c_str());
    const std::string& number = lists.at(0).at(kCommandCountEntry);
    std::string shown[3] = {"_inline_", "_inline_", "_inline_"};
    const int firstHidden = count == 5 ? 0 : count == 14 ? 1 : count == 16 ? 2 : 3;
    for (int k = firstHidden; k < 3; ++k)
        shown[k] = "none";
    constexpr int kDelayType = 8, kDelayFirst = 96;
    constexpr int kPowerType = 9, kPowerFirst = 134;
    for (int k = 0; k < 3; ++k) {
        SetProtocolValue(protocol, kDelayType, kDelayFirst + k, shown[k]);
        SetProtocolValue(protocol, kPowerType, kPowerFirst + k, shown[k]);
    }
    SetProtocolValue(protocol, kDelayType, kDelayFirst + 3, number);
    SetProtocolValue(protocol, kPowerType, kPowerFirst + 3, number);
    SetProtocolValue(protocol, kPowerType, kPowerFirst + 4, std::to_string(count + 1));
}

}  // namespace yarvendel
