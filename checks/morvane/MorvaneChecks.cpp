// Morvane's sheet and dispatch rows. The check pages stand in until each check brings its own;
// each has its dialog, title and cells already.
#include "MorvaneChecks.h"

#include "PageProv102.h"
#include "StandInPage.h"

#include <algorithm>

namespace morvane {

namespace {

using Help = CSheetRow::Help;

// The checks that save the protocol after OK.
constexpr unsigned kSavingChecks[] = {158, 161, 162, 163};
// The sheets built without a parent window.
constexpr unsigned kParentlessChecks[] = {132, 133, 134};
constexpr unsigned kFilterTitles[] = {32775, 32776, 32777};

CSheetPageRow Page(unsigned dialogId, const char* title, int nCells, bool tab = true)
{
    CSheetPageRow row;
    row.make = [dialogId, title, nCells](int pageIndex) {
        return CStandInPage::Make(dialogId, title, nCells, pageIndex);
    };
    row.bTab = tab;
    return row;
}

template <class PageClass>
CSheetPageRow CheckPage()
{
    CSheetPageRow row;
    row.make = [](int) { return std::make_unique<PageClass>(); };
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
        CSheetPageRow page = Page(217, "Проверка ЛФ", 100);
        page.nPageIndex = index;
        page.nTitleId = kFilterTitles[index];
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<CSheetRow> SheetRows()
{
    return {
        Sheet(132, {Page(163, "Лист 1", 7), Page(164, "Лист 2", 7), Page(165, "Лист 3", 7)}, 0, 0),
        Sheet(133, {Page(166, "УПР, ПРМ-2 ...", 7), Page(167, "Блок АК", 6)}, 0, 0, Help::activePage),
        Sheet(134, {Page(168, "Проверка изоляции поста", 2)}, 0, 0, Help::activePage),
        Sheet(135, {Page(169, "Проверка БП", 15), Page(170, "Проверка порогов и защищенности", 3),
                    Page(211, "Измерение напряжения пульсаций", 11, false)},
              256, 257, Help::activePage, 135173),
        Sheet(136, {Page(171, "Проверка ГСЧ", 6), Page(214, "Измерение 1К1, 2К1, 1К2, 2К2", 4)}, 258, 259,
              Help::activePage, 135174),
        Sheet(137, {Page(172, "Выходная мощность и частота передатчика на Rэкв.", 18),
                    Page(219, "Выходная мощность и частота передатчика на ВЧ-кабель", 18)},
              262, 263),
        Sheet(138, {Page(173, "Остаточное напряжение передатчика", 1)}, 264, 265),
        Sheet(139, {Page(174, "Проверка задержки АПК", 1), Page(175, "Проверка БИ ПУСКА", 2),
                    Page(216, "Проверка задержки БИ ПУСКА на возврат", 1)},
              0, 0, Help::activePage),
        Sheet(140, {CheckPage<CPageProv102>()}, 250, 251),
        Sheet(141, {Page(181, "Проверка и настройка", 4)}, 252, 253),
        Sheet(142, {Page(183, "Проверка", 30), Page(210, "График", 0, false)}, 254, 255),
        Sheet(143, {Page(185, "Проверка ЛФ", 100)}, 260, 261),
        Sheet(144, FilterPages(), 267, 268),
        Sheet(156, {Page(218, "Амплитудная характеристика", 19)}, 281, 282),
        Sheet(157, {Page(220, "Затухание фильтра присоединения с ВЧ-кабелем", 11),
                    Page(221, "Двусторонняя проверка", 11)},
              0, 0, Help::activePage),
        // The manipulation check has a picture of its own for the newer model.
        Sheet(158, {Page(286, "Проверка", 100)}, 283, 287),
        // One picture each for both models.
        Sheet(161, {Page(182, "Проверка затухания", 14)}, 292, 292),
        Sheet(162, {Page(287, "Проверка", 7)}, 279, 280),
        Sheet(163, {Page(288, "Проверка (с использованием своего прд)", 8),
                    Page(289, "Проверка (прд на другом конце линии)", 8)},
              293, 293),
        Sheet(164, {Page(274, "Хар-ка входного сопротивления", 27)}, 290, 291),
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
