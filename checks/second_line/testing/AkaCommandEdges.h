// The command edge frequencies page as the АКА receivers' programs have it, for the tests that
// build the second line's body from another family's rule: dialog 181 of 318 × 258 with a
// narrower list, the generator's group "Выдаем ВЧ генератором" and two hidden check boxes, no
// band-width norm, the retuning of a command row with 0.1 s after the rest frequency and 0.2 s
// after the nominal.
#pragma once

#include "CommandEdgesPage.h"
#include "AkaHeader.h"

namespace secondlinetest {

inline CCommandEdgesRule AkaCommandEdges()
{
    using plat::DialogControl;
    using Page = CCommandEdgesPage;
    CCommandEdgesRule rule;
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

}  // namespace secondlinetest
