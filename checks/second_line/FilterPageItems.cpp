// The filter pages' shared controls.
#include "FilterPageItems.h"

#include "FilterSweepPage.h"

// Builds the controls as a list a page can join with its own. The three read-only edits take
// consecutive ids from firstLiveEdit: given 1100, the generator's level is 1100, its frequency
// 1101 and the voltmeter's reading 1102, so a page must keep all three free.
std::vector<plat::DialogItem> FilterPageItems(int firstLiveEdit)
{
    using plat::DialogControl;
    // Rectangles are x, y, width and height: the graph ends at 14 + 374 = 388, level with the
    // group above it at 250 + 138.
    return {
        {DialogControl::group, CPageProv::IDC_FRAME, {4, 4, 392, 262}},
        {DialogControl::group, plat::IDC_STATIC, {250, 30, 138, 78}, "Выдаем и измеряем"},
        {DialogControl::label, plat::IDC_STATIC, {258, 44, 70, 8}, "ВЧ генератор"},
        {DialogControl::edit, firstLiveEdit, {258, 54, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {300, 56, 10, 8}, "В"},
        {DialogControl::edit, firstLiveEdit + 1, {314, 54, 46, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {362, 56, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {258, 76, 100, 8}, "Селективный вольтметр"},
        {DialogControl::edit, firstLiveEdit + 2, {258, 86, 46, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {306, 88, 10, 8}, "В"},
        {DialogControl::frame, CFilterSweepPage::kGraphPlaceholder, {14, 142, 374, 100}},
        {DialogControl::button, CPageProv::IDC_START_STOP, {14, 248, 50, 14}, "Старт"},
        {DialogControl::label, CPageProv::IDC_SPIN, {70, 251, 12, 8}, "|"},
    };
}
