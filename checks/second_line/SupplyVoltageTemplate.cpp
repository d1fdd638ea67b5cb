// The supply voltage pages' dialog.
#include "SupplyVoltageTemplate.h"

#include "PageProv.h"
#include "SupplyVoltagePage.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"

#include <algorithm>

// The dialog is assembled as a list of controls in memory and handed to BuildDialogTemplate only
// at the end, so later steps can still add to it or change it. The fixed controls come first, then
// each row's caption, norm and three cells, then the warning if one is asked for. All that stands
// below the grid is placed from the number of norms, so a page with more rows gets a taller
// dialog.
void BuildSupplyVoltageTemplate(plat::CDialog& page, const std::vector<const char*>& rowNorms, int nWarning,
                                CSupplyColumnPlaces places)
{
    using plat::DialogControl;
    using Page = CSupplyVoltagePage;
    constexpr int kRowHeight = 18, kFirstRow = 40, kFirstColumn = 112, kColumnWidth = 70, kColumns = 3;
    // The x of a column by its place on screen. With places {1, 0, 2}, column 0 stands at place 1,
    // x 112 + 70 = 182, and column 1 at x 112. `places` must hold each of 0, 1 and 2.
    const auto left = [&](int column) {
        const int place = int(std::find(places.begin(), places.end(), column) - places.begin());
        return kFirstColumn + place * kColumnWidth;
    };
    const int rows = int(rowNorms.size());
    // Four norms give 40 + 4 * 18 = 112, hence a dialog 182 high.
    const int gridBottom = kFirstRow + rows * kRowHeight;
    plat::DialogTemplate tmpl{330, gridBottom + 70, {
        {DialogControl::group, Page::IDC_FRAME, {4, 4, 322, gridBottom + 62}},
        {DialogControl::label, plat::IDC_STATIC, {60, 24, 44, 8}, "Норма", nullptr, plat::SS_CENTER},
        {DialogControl::check, Page::IDC_FIRST_SUPPLY, {left(0), 22, 66, 10}, "Uн = 220В"},
        {DialogControl::check, Page::IDC_FIRST_SUPPLY + 1, {left(1), 22, 66, 10}, "0.8Uн = 176В"},
        {DialogControl::check, Page::IDC_FIRST_SUPPLY + 2, {left(2), 22, 66, 10}, "1,1Uн = 242В"},
        {DialogControl::group, plat::IDC_STATIC, {14, gridBottom + 6, 150, 28}, "Измерено НЧ вольтметром"},
        {DialogControl::edit, Page::IDC_READING, {24, gridBottom + 18, 60, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {88, gridBottom + 20, 12, 8}, "В"},
        {DialogControl::button, Page::IDC_START_STOP, {14, gridBottom + 42, 50, 14}, "Старт"},
        {DialogControl::button, Page::IDC_NEXT, {70, gridBottom + 42, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
        {DialogControl::label, Page::IDC_SPIN, {128, gridBottom + 45, 16, 8}, ""},
    }};
    for (int row = 0; row < rows; ++row) {
        const int y = kFirstRow + row * kRowHeight;
        tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {14, y + 2, 44, 8}, "Uстаб, В"});
        tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {60, y + 2, 44, 8}, rowNorms[size_t(row)],
                              nullptr, plat::SS_CENTER});
        // Ids run down a column before the next one starts, the order FirstPointOf counts in: with
        // 4 rows, column 1, row 2 is IDC_FIRST_CELL + 6. Only the x depends on `places`; a cell's
        // id follows its column wherever that is shown.
        for (int column = 0; column < kColumns; ++column)
            tmpl.items.push_back({DialogControl::edit, Page::IDC_FIRST_CELL + column * rows + row, {left(column), y, 60, 12}});
    }
    if (nWarning != 0) {
        tmpl.cy += 12;
        // The frame has to stay the first item of the list, since it is stretched here through
        // front().
        tmpl.items.front().rect.cy += 12;
        tmpl.items.push_back({DialogControl::label, nWarning, {14, gridBottom + 62, 300, 8},
                              "Измените полярность сигнала на входе НЧ мультиметра", nullptr, plat::WS_HIDDEN});
    }
    plat::BuildDialogTemplate(page, tmpl);
}

CCheckPageRule SecondLineSupplyPageRule()
{
    return SecondLinePageRule({CPageTimerRule::MeasureTime(2, 0.5), 10, {UM_LFMULT}});
}
