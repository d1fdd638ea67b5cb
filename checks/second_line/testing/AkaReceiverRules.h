// The rules of the АКА receivers' selectivity and amplitude pages, for the tests that run the
// second line's bodies with another family's data: their header map (the command count in
// cell 0, the band's edges in cells 1 and 2, kHz), their dialogs and their texts.
#pragma once

#include "AkaHeader.h"
#include "AmplitudePage.h"
#include "CheckProfile.h"
#include "PageProtocolView.h"
#include "SelectivityPage.h"
#include "platform/dialogtemplate.h"

#include <utility>
#include <vector>

namespace secondlinetest {

// The header of a protocol of the АКА receivers, alone.
inline CCheckProfile AkaProfile()
{
    CCheckProfile profile;
    // One array of 50 cells, and the header type mapped to its index 0. The header map uses cells
    // 0 to 2 of it, so the array must not shrink below three.
    profile.m_nCells = {50};
    profile.m_typeArrays = {{CPageProtocolView::kHeaderType, 0}};
    profile.m_header = AkaHeaderMap();
    return profile;
}

// The dialog is built as a local and then moved into the rule. It has two result cells, the first
// beside the lower frequency's box and the second beside the upper one's. They are read-only, as
// is the generator's frequency, while the level can be typed in.
inline CSelectivityRule AkaSelectivity()
{
    using Page = CSelectivityPage;
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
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
    // Designated initialisers must keep the order in which CSelectivityRule declares its members.
    // `dialog` is moved from here, so nothing may read it afterwards. The recordLower text is also
    // the caption the dialog gives its IDC_NEXT button, so the two should be changed together.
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
inline CAmplitudeRule AkaAmplitude()
{
    using Page = CAmplitudePage;
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    // The frame, graphs and buttons are fixed; the loops below append the cells and the live
    // groups to this list before it goes into the rule.
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, Page::IDC_FRAME, {4, 4, 369, 271}},
        {DialogControl::frame, Page::IDC_GRAPH_LF, {8, 124, 178, 128}},
        {DialogControl::frame, Page::IDC_GRAPH_HF, {192, 124, 178, 128}},
        {DialogControl::button, Page::IDC_START_STOP, {8, 258, 50, 14}, "Старт"},
        {DialogControl::label, Page::IDC_SPIN, {64, 261, 12, 8}, "|"},
    };
    // The order of these labels decides which cells a reading occupies: with eleven points a row,
    // Uвх has cells 0 to 10, Uлф 11 to 21 and Uвч 22 to 32.
    const char* rows[] = {"Uвх, мВ", "Uлф, мВ", "Uвч, В"};
    for (int row = 0; row < 3; ++row) {
        // Rows start at y 12, 37 and 62. The last row's edits end at 62 + 9 + 12 = 83, just above
        // the live groups at 88.
        const int y = 12 + 25 * row;
        items.push_back({DialogControl::label, plat::IDC_STATIC, {8, y, 60, 8}, rows[row]});
        // Ids run along a row: row 1, point 2 is IDC_FIRST_CELL + 13, at x 8 + 66 = 74. The
        // eleventh edit ends at 8 + 330 + 32 = 370, inside the frame's right edge at 373, so a
        // wider pitch would need a wider dialog.
        for (int p = 0; p < Page::kPoints; ++p)
            items.push_back({DialogControl::edit, Page::IDC_FIRST_CELL + row * Page::kPoints + p,
                             {8 + 33 * p, y + 9, 32, 12}});
    }
    // The groups are laid out by hand with 4 units between them: the first ends at 88 and the next
    // starts at 92. Each needs a width of at least 74, as its unit label starts 60 from its left
    // edge and is 14 wide.
    const struct {
        const char* title;
        int id;
        const char* unit;
        int x, width;
    } live[] = {{"ВЧ генератор", Page::IDC_GEN_LEVEL, "мВ", 8, 80},
                {"Селективный вольтметр", Page::IDC_SELV, "мВ", 92, 96},
                {"ВЧ мультиметр", Page::IDC_HF_MULT, "мВ", 192, 86},
                {"НЧ мультиметр", Page::IDC_LF_MULT, "В", 282, 88}};
    for (const auto& group : live) {
        items.push_back({DialogControl::group, plat::IDC_STATIC, {group.x, 88, group.width, 30}, group.title});
        items.push_back({DialogControl::edit, group.id, {group.x + 6, 100, 50, 12}, "", nullptr, readOnly});
        items.push_back({DialogControl::label, plat::IDC_STATIC, {group.x + 60, 102, 14, 8}, group.unit});
    }
    // The eleven levels match the eleven points in each row of cells, so the list and kPoints have
    // to change together. The size leaves 4 units around the frame: 4 + 369 + 4 = 377 and 4 + 271
    // + 4 = 279.
    return {.title = "Амплитудная характеристика",
            .dialog = {377, 279, items},
            .bandEdge = CHeaderField::bandLower,
            .levels = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
            .dTestOffset = 3060.0,
            .thresholds = {.dLf = 3.3, .dHf = 0.11, .dSelV = 0.11}};
}

}  // namespace secondlinetest
