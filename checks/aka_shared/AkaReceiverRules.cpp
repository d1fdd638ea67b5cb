// The АКА receivers' rules: the dialogs as data, the norms and waits of the pages.
#include "AkaReceiverRules.h"

#include "SensitivityWarningDialog.h"
#include "platform/dialogtemplate.h"

#include <utility>
#include <vector>

namespace aka {

// Pages ask for a header value by its CHeaderField, as CPageProv102 does for bandLower, so this
// map is the one place that ties a field to its cell. If the header's cells move, the numbers here
// must move with them, and the unit must match what the cell holds.
CHeaderMap AkaReceiverHeaderMap()
{
    using Unit = CHeaderCell::Unit;
    // Only the command count is given limits here, 0 to 32. The band edges name just a cell and a
    // unit, so their limits stay at the defaults of the cell type.
    return {.cells = {{CHeaderField::commandCount, {.nCell = 0, .unit = Unit::number, .nMin = 0, .nMax = 32}},
                      {CHeaderField::bandLower, {.nCell = 1, .unit = Unit::khz}},
                      {CHeaderField::bandUpper, {.nCell = 2, .unit = Unit::khz}}}};
}

CSensitivityWarningRule AkaSensitivityWarning()
{
    // Members left out of this initializer keep the rule type's defaults, so a new member of
    // CSensitivityWarningRule takes effect here without a change to this function.
    return {.title = "Проверка напряжений чувствительности и предупреждения",
            .dialog = SensitivityWarningDialog("U чувствит., мВ", "U предупр., мВ", plat::ES_READONLY),
            .bandEdge = CHeaderField::bandLower,
            .bSearchUp = true};
}

// The rule starts from the defaults of CCommandEdgesRule and replaces only the dialog, the column
// widths and the two retuning waits. The controls that carry Page constants are the ones the page
// class knows by id: they can be moved or resized freely here, but not renumbered.
CCommandEdgesRule AkaCommandEdges()
{
    using plat::DialogControl;
    using Page = CCommandEdgesPage;
    CCommandEdgesRule rule;
    // Both check boxes are created hidden, and the spin control and the next button start
    // disabled, so they come into use only once something enables them. The frequency edit is
    // read-only, which leaves the spin control beside it as the means of changing it by hand.
    rule.dialog = {318, 258, {
        {DialogControl::group, Page::IDC_FRAME, {4, 4, 310, 250}},
        {DialogControl::custom, Page::IDC_LIST, {12, 14, 294, 158}, "", nullptr, 0, CCommandList::New},
        {DialogControl::button, Page::IDC_INVERT, {12, 180, 102, 14}, "Инвертировать выделение"},
        {DialogControl::check, 1272, {12, 200, 10, 10}, "", nullptr, plat::WS_HIDDEN},
        {DialogControl::check, 1273, {24, 200, 10, 10}, "", nullptr, plat::WS_HIDDEN},
        {DialogControl::group, 1136, {118, 176, 188, 34}, "Выдаем ВЧ генератором"},
        {DialogControl::edit, Page::IDC_LEVEL, {126, 191, 34, 12}},
        {DialogControl::label, 1137, {163, 193, 8, 8}, "В"},
        {DialogControl::edit, Page::IDC_FREQ, {178, 191, 50, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, 1138, {231, 193, 12, 8}, "Гц"},
        {DialogControl::upDown, Page::IDC_UPDOWN, {246, 190, 10, 14}, "", nullptr, plat::WS_DISABLED},
        {DialogControl::label, plat::IDC_STATIC, {200, 221, 12, 8}, "D1"},
        {DialogControl::label, Page::IDC_CONTACT, {214, 217, 24, 14}, "contact"},
        {DialogControl::combo, Page::IDC_INPUT, {258, 219, 40, 14}, "D1\nD2"},
        {DialogControl::button, Page::IDC_START_STOP, {12, 234, 50, 14}, "Старт"},
        {DialogControl::button, Page::IDC_NEXT, {68, 234, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
        {DialogControl::label, Page::IDC_SPIN, {124, 237, 12, 8}, "|"},
    }};
    // The list is narrower than the ROR-O page's.
    rule.columnWidths = {66, 94, 94, 94, 132};
    rule.dRetuneRestWait = 0.1;
    rule.dRetuneWait = 0.2;
    return rule;
}

// The two result edits take consecutive ids from IDC_FIRST_CELL, the lower frequency first and the
// upper second. Swapping them would put each result beside the other's check box.
CSelectivityRule AkaSelectivity()
{
    using Page = CSelectivityPage;
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    // The dialog is built under a name of its own and then moved into the rule, so nothing may use
    // it after the return statement begins.
    plat::DialogTemplate dialog = {330, 164, {
        {DialogControl::group, Page::IDC_FRAME, {4, 4, 322, 156}},
        {DialogControl::group, plat::IDC_STATIC, {14, 16, 142, 64}, "Избирательность приемника"},
        {DialogControl::check, Page::IDC_LOWER, {22, 32, 74, 10}, "F нижняя, Гц"},
        {DialogControl::edit, Page::IDC_FIRST_CELL, {100, 30, 48, 12}, "", nullptr, readOnly},
        {DialogControl::check, Page::IDC_UPPER, {22, 54, 74, 10}, "F верхняя, Гц"},
        {DialogControl::edit, Page::IDC_FIRST_CELL + 1, {100, 52, 48, 12}, "", nullptr, readOnly},
        {DialogControl::group, plat::IDC_STATIC, {166, 16, 150, 64}, "ВЧ генератор"},
        {DialogControl::edit, Page::IDC_LEVEL, {176, 32, 56, 12}},
        {DialogControl::label, plat::IDC_STATIC, {236, 34, 10, 8}, "В"},
        {DialogControl::edit, Page::IDC_FREQ, {176, 54, 56, 12}, "", nullptr, readOnly},
        {DialogControl::upDown, Page::IDC_UPDOWN, {234, 53, 10, 14}},
        {DialogControl::label, plat::IDC_STATIC, {248, 56, 12, 8}, "Гц"},
        {DialogControl::button, Page::IDC_START_STOP, {14, 140, 56, 14}, "Старт"},
        {DialogControl::button, Page::IDC_NEXT, {76, 140, 70, 14}, "Записать Fн", nullptr, plat::WS_DISABLED},
        {DialogControl::label, Page::IDC_SPIN, {152, 143, 12, 8}, "|"},
    }};
    // The next button's first text in the dialog equals recordLower, so the button already reads
    // correctly for the lower frequency; change both together. The upper start of 4000 lies 600
    // above the upper limit of 3400. The level is text, unlike the frequencies, which are numbers.
    return {.title = "Проверка избирательности приемника",
            .dialog = std::move(dialog),
            .bandEdge = CHeaderField::bandLower,
            .dUpperStart = 4000.0,
            .dLowerLimit = 600.0,
            .dUpperLimit = 3400.0,
            .level = "2.5",
            .recordLower = "Записать Fн",
            .recordUpper = "Записать Fв"};
}

// The three readings a row of eleven points each under their labels, the live values under
// them, the two graphs side by side.
CAmplitudeRule AkaAmplitude()
{
    using Page = CAmplitudePage;
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    // The fixed controls come first, and the loops below append the reading rows and the live
    // groups. The two graph frames span 8 to 186 and 192 to 370, which keeps them apart and inside
    // the outer frame that ends at 373.
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, Page::IDC_FRAME, {4, 4, 369, 271}},
        {DialogControl::frame, Page::IDC_GRAPH_LF, {8, 124, 178, 128}},
        {DialogControl::frame, Page::IDC_GRAPH_HF, {192, 124, 178, 128}},
        {DialogControl::button, Page::IDC_START_STOP, {8, 258, 50, 14}, "Старт"},
        {DialogControl::label, Page::IDC_SPIN, {64, 261, 12, 8}, "|"},
    };
    // The order of these labels fixes the order of the cells: with eleven points, the first row
    // holds cells 0 to 10, the second 11 to 21 and the third 22 to 32.
    const char* rows[] = {"Uвх, мВ", "Uлф, мВ", "Uвч, В"};
    for (int row = 0; row < 3; ++row) {
        // Rows start at 12, 37 and 62. The last row's edits end at 62 + 9 + 12 = 83, just above
        // the live groups at 88, so a fourth row would not fit.
        const int y = 12 + 25 * row;
        items.push_back({DialogControl::label, plat::IDC_STATIC, {8, y, 60, 8}, rows[row]});
        // Ids run along a row before going to the next one: row 1, point 2 is IDC_FIRST_CELL + 11
        // + 2, that is cell 13. The eleventh edit starts at 8 + 330 = 338 and ends at 370, still
        // inside the frame.
        for (int p = 0; p < Page::kPoints; ++p)
            items.push_back({DialogControl::edit, Page::IDC_FIRST_CELL + row * Page::kPoints + p,
                             {8 + 33 * p, y + 9, 32, 12}});
    }
    const struct {
        const char* title;
        int id;
        const char* unit;
        int x, width;
    } live[] = {{"ВЧ генератор", Page::IDC_GEN_LEVEL, "мВ", 8, 80},
                {"Селективный вольтметр", Page::IDC_SELV, "мВ", 92, 96},
                {"ВЧ мультиметр", Page::IDC_HF_MULT, "мВ", 192, 86},
                {"НЧ мультиметр", Page::IDC_LF_MULT, "В", 282, 88}};
    // Each live value is read-only and placed relative to its group's left edge. The unit label
    // ends at 60 + 14 = 74, so it fits even the narrowest group, which is 80 wide.
    for (const auto& group : live) {
        items.push_back({DialogControl::group, plat::IDC_STATIC, {group.x, 88, group.width, 30}, group.title});
        items.push_back({DialogControl::edit, group.id, {group.x + 6, 100, 50, 12}, "", nullptr, readOnly});
        items.push_back({DialogControl::label, plat::IDC_STATIC, {group.x + 60, 102, 14, 8}, group.unit});
    }
    // The number of levels must agree with Page::kPoints, because each level has one edit in every
    // reading row.
    return {.title = "Амплитудная характеристика",
            .dialog = {377, 279, items},
            .bandEdge = CHeaderField::bandLower,
            .levels = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
            .dTestOffset = 3060.0,
            .ranging = CAmplitudeRule::Ranging::automatic};
}

}  // namespace aka
