// Brennik's line filter page: its dialog and its rule on the first line's sweep.
#include "PageProv132.h"

#include "PageControls.h"
#include "ZemilMessages.h"

namespace brennik {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::WS_DISABLED;
using plat::WS_HIDDEN;

// F, R2 and R1 on the left, the computed band beside them, the generator's output and the
// readings under both, the graph below.
plat::DialogTemplate LineFilterDialog()
{
    using P = CPageProv132;
    using C = DialogControl;
    plat::DialogTemplate dialog{400, 250, {
        FrameBox(kDastrelIds, {4, 4, 392, 242}),
        {C::label, IDC_STATIC, {14, 18, 30, 8}, "F пер."},
        CellEditItem(kDastrelIds, 0, {46, 16, 50, 12}),
        {C::label, IDC_STATIC, {100, 18, 20, 8}, "кГц"},
        {C::label, IDC_STATIC, {14, 36, 30, 8}, "R2"},
        {C::custom, P::IDC_R2, {46, 34, 50, 12}, "", nullptr, 0, NewCellEdit},
        {C::label, IDC_STATIC, {100, 36, 20, 8}, "Ом"},
        {C::label, IDC_STATIC, {14, 54, 30, 8}, "R1"},
        {C::label, P::IDC_R1, {46, 54, 50, 8}},
        {C::label, IDC_STATIC, {100, 54, 20, 8}, "Ом"},
        {C::group, P::IDC_RESULTS, {128, 8, 260, 86}, "Рачетные значения и нормы, в кГц"},
        {C::label, IDC_STATIC, {136, 22, 44, 8}, "Диапазон"},
        CellEditItem(kDastrelIds, 1, {182, 20, 70, 12}, WS_DISABLED),
        {C::label, IDC_STATIC, {262, 22, 44, 8}, "Норма"},
        CellEditItem(kDastrelIds, 5, {308, 20, 70, 12}, WS_DISABLED),
        {C::label, IDC_STATIC, {136, 40, 44, 8}, "Fн"},
        CellEditItem(kDastrelIds, 2, {182, 38, 70, 12}, WS_DISABLED),
        {C::label, IDC_STATIC, {262, 40, 44, 8}, "Fв"},
        CellEditItem(kDastrelIds, 3, {308, 38, 70, 12}, WS_DISABLED),
        {C::label, IDC_STATIC, {136, 58, 44, 8}, "f (полоса)"},
        CellEditItem(kDastrelIds, 4, {182, 56, 70, 12}, WS_DISABLED),
        {C::label, IDC_STATIC, {262, 58, 44, 8}, "F0ср"},
        CellEditItem(kDastrelIds, 6, {308, 56, 70, 12}, WS_DISABLED),
        {C::label, IDC_STATIC, {136, 76, 44, 8}, "A0, дБ"},
        CellEditItem(kDastrelIds, P::kCentreCell, {182, 74, 70, 12}, WS_DISABLED),
        {C::group, kDastrelIds.nHint, {14, 96, 374, 36}},
        {C::label, IDC_STATIC, {20, 106, 120, 8}, "Выдаем ВЧ генератором"},
        {C::label, P::IDC_LEVEL, {142, 106, 36, 8}},
        {C::label, IDC_STATIC, {180, 106, 12, 8}, "В,"},
        {C::label, P::IDC_FREQ_KHZ, {194, 106, 40, 8}},
        {C::label, IDC_STATIC, {236, 106, 20, 8}, "кГц"},
        {C::label, IDC_STATIC, {20, 118, 120, 8}, "Измерено ВЧ Мультиметром"},
        MeasuredLabel(kDastrelIds, {142, 118, 36, 8}),
        {C::label, IDC_STATIC, {180, 118, 12, 8}, "В"},
        {C::label, 1179, {194, 118, 120, 8}, "Измерено селективным вольтметром", nullptr, WS_HIDDEN},
        {C::label, P::IDC_U2, {316, 118, 40, 8}, "", nullptr, WS_HIDDEN},
        {C::label, IDC_STATIC, {270, 106, 44, 8}, "Затухание"},
        {C::label, P::IDC_ATTEN, {316, 106, 40, 8}},
        {C::label, IDC_STATIC, {358, 106, 12, 8}, "дБ"},
        {C::group, P::IDC_GRAPH, {14, 136, 374, 84}, "", nullptr, WS_HIDDEN},
    }};
    // The point buttons are on the form but never shown.
    AddRunButtons(dialog.items, kDastrelIds, {.y = 226,
                                       .buttons = {{RunButton::startStop},
                                                   {RunButton::back, WS_HIDDEN | WS_DISABLED},
                                                   {RunButton::next, WS_HIDDEN | WS_DISABLED},
                                                   {RunButton::record, WS_HIDDEN | WS_DISABLED}},
                                       .nIndicatorX = 72});
    return dialog;
}

// The variants by F (Hz): the band each serves, its norm of the width, R1.
std::vector<CLineFilterVariant> Variants()
{
    return {
        {{36000, 60000, 3000, 5000}, 75.0},
        {{60500, 120000, 4000, 6000}, 75.0},
        {{120500, 300000, 11500, 14500}, 75.0},
        {{300500, 400000, 17500, 22500}, 75.0},
        {{401000, 2500000, 22000, 28000}, 75.0},
    };
}

}  // namespace

// The HF multimeter on its range 4 without the selective voltmeter; F typed, never taken from
// the header; every edge found written.
CLineFilterSweepRule LineFilterRule132()
{
    using P = CPageProv132;
    CLineFilterSweepRule rule = pvzu::LineFilterRule(LineFilterDialog(), P::IDC_R2);
    rule.nCells = P::kCells;
    rule.freshFrequency.reset();
    rule.page.instruments = {UM_HFMULT, UM_HFGEN};
    rule.variants = Variants();
    rule.nVoltageRange = 4;
    rule.order = CLineFilterSweepRule::Order::upThenDown;
    rule.dReach = 1.2;
    rule.dGraphReach = 1.0;
    rule.nSettleTicks = 1;
    rule.bReadWhileSettling = false;
    rule.bLoneEdge = true;
    rule.curve = {.nBaseCell = P::kCells, .nPairs = 0, .bResetToEnd = false};
    return rule;
}

}  // namespace brennik
