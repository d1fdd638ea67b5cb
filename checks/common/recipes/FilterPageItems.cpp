// The filter pages' shared controls.
#include "FilterPageItems.h"

#include "FilterSweepPage.h"

// Builds the controls the filter pages have in common: the generator's level and frequency, the
// meter's reading, the graph's frame and the start button. The control ids come from the page's
// ids and the sweep rule, so the rule that builds the dialog must also be the one the page runs
// with.
std::vector<plat::DialogItem> FilterPageItems(const CCheckPageIds& ids, const CFilterSweepRule& rule)
{
    using plat::DialogControl;
    // The kind of meter changes only the caption over the reading; the reading's edit and its unit
    // are the same for both.
    const bool selv = rule.meter == CFilterSweepRule::Meter::selectiveVoltmeter;
    return {
        {DialogControl::group, ids.nFrame, {4, 4, 392, 262}},
        {DialogControl::group, plat::IDC_STATIC, {240, 30, 148, 78}},
        {DialogControl::label, plat::IDC_STATIC, {248, 40, 136, 8}, "Выдаем ВЧ генератором"},
        {DialogControl::edit, rule.nLevelEdit, {248, 50, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {290, 52, 10, 8}, "В"},
        {DialogControl::edit, rule.nFreqEdit, {304, 50, 46, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {352, 52, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {248, 72, 136, 8},
         selv ? "Измерено селективным вольтметром" : "Измерено ВЧ Мультиметром"},
        {DialogControl::edit, rule.nReadingEdit, {248, 82, 46, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {296, 84, 10, 8}, "В"},
        {DialogControl::frame, rule.nGraph, {14, 142, 374, 100}},
        {DialogControl::button, ids.nStartStop, {14, 248, 50, 14}, "Старт"},
        {DialogControl::label, ids.nSpin, {70, 251, 12, 8}, "|"},
    };
}
