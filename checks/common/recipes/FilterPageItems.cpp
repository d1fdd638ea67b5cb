// The filter pages' shared controls.
#include "FilterPageItems.h"

#include "FilterSweepPage.h"

std::vector<plat::DialogItem> FilterPageItems(const CCheckPageIds& ids, const CFilterSweepRule& rule)
{
    using plat::DialogControl;
    const bool selv = rule.meter == CFilterSweepRule::Meter::selectiveVoltmeter;
    return {
        {DialogControl::group, ids.nFrame, {4, 4, 392, 262}},
        {DialogControl::group, plat::IDC_STATIC, {250, 30, 138, 78}, "Выдаем и измеряем"},
        {DialogControl::label, plat::IDC_STATIC, {258, 44, 70, 8}, "ВЧ генератор"},
        {DialogControl::edit, rule.nLevelEdit, {258, 54, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {300, 56, 10, 8}, "В"},
        {DialogControl::edit, rule.nFreqEdit, {314, 54, 46, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {362, 56, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {258, 76, 100, 8}, selv ? "Селективный вольтметр" : "ВЧ мультиметр"},
        {DialogControl::edit, rule.nReadingEdit, {258, 86, 46, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {306, 88, 10, 8}, "В"},
        {DialogControl::frame, rule.nGraph, {14, 142, 374, 100}},
        {DialogControl::button, ids.nStartStop, {14, 248, 50, 14}, "Старт"},
        {DialogControl::label, ids.nSpin, {70, 251, 12, 8}, "|"},
    };
}
