// Dastrel's point pages as rules: the supply block's voltages at the positions of its supply
// switch, its thresholds and ripple, the generator block's frequencies and the transmitter's
// output into 75 Ω, each control where the panel's dialogs put it.
#include "DastrelPointRules.h"

#include "PageControls.h"
#include "PageProv51.h"
#include "PageProv52.h"
#include "PageProv53.h"
#include "PvzuPointRules.h"
#include "SupplyCheckRules.h"
#include "TeskEdit.h"
#include "ZemilMessages.h"

namespace dastrel {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

using pvzu::PageIds;

// The LF multimeter on its measurement time and range, with the voltmeter and the frequency
// counter, its count restarted.
CMeterSetup LfMeter(int range) { return {UM_LFMULT, 1, 0, range, std::nullopt, {PART_VOLTMETER, PART_FREQ_U}, 1}; }

// The supply block's outputs and the positions of the panel's supply switch.
constexpr int kOutputs = 4;
constexpr int kPositions = 4;

plat::DialogTemplate Dialog51(const CCheckPageIds& ids)
{
    using P = CPageProv51;
    struct Output {
        const char* name;
        const char* norm;
    };
    constexpr Output kRows[kOutputs] = {
        {"+ 5", "+4,85...+5,15"}, {"+ 12", "+11,4...+12,6"}, {"- 12", "-11,4...-12,6"}, {"+ 24", "+23...+25"}};
    constexpr const char* kSwitch[kPositions] = {"176 В", "220 В", "U бат", "242 В"};
    plat::DialogTemplate dialog{342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::label, IDC_STATIC, {14, 14, 52, 16}, "Выход"},
        {DialogControl::label, IDC_STATIC, {68, 14, 66, 16}, "Норма, В"},
        {DialogControl::label, IDC_STATIC, {138, 8, 192, 8}, "Показания НЧ мультиметра, В", nullptr, plat::SS_CENTER},
        {DialogControl::label, IDC_STATIC, {138, 17, 192, 8}, "Положение переключателя", nullptr, plat::SS_CENTER},
    }};
    for (int position = 0; position < kPositions; ++position)
        dialog.items.push_back({DialogControl::label, P::IDC_POSITION + position, {138 + 48 * position, 27, 44, 8},
                                kSwitch[position], nullptr, plat::SS_CENTER});
    for (int output = 0; output < kOutputs; ++output) {
        const int y = 38 + 14 * output;
        dialog.items.push_back({DialogControl::label, P::IDC_OUTPUT + output, {14, y + 2, 52, 8}, kRows[output].name});
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {68, y + 2, 66, 8}, kRows[output].norm});
        for (int position = 0; position < kPositions; ++position)
            dialog.items.push_back({DialogControl::custom, ids.Cell(kPositions * output + position),
                                    {138 + 48 * position, y, 44, 12}, "", nullptr, plat::WS_DISABLED, NewShownCell});
    }
    dialog.items.insert(dialog.items.end(), {
        HintBox(ids, {14, 100, 316, 34}),
        {DialogControl::label, IDC_STATIC, {20, 116, 120, 8}, "Измерено НЧ Мультиметром"},
        MeasuredLabel(ids, {142, 116, 50, 8}, "0"),
        {DialogControl::label, IDC_STATIC, {194, 116, 10, 8}, "В"},
        {DialogControl::label, P::IDC_POLARITY, {14, 144, 316, 10}, "Измените полярность сигнала на входе НЧ мультиметра !!!",
         nullptr, plat::WS_HIDDEN | plat::SS_CENTER},
    });
    return dialog;
}

plat::DialogTemplate Dialog52(const CCheckPageIds& ids)
{
    using P = CPageProv52;
    return {342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::label, P::IDC_THRESHOLD, {14, 18, 180, 8}, "порог откл. при снижении напряжения Uоткл"},
        {DialogControl::label, P::IDC_NORM, {196, 18, 70, 8}, "132 ... 154 В"},
        PlainCellItem(ids, 0, {270, 16, 60, 12}),
        {DialogControl::label, P::IDC_THRESHOLD + 1, {14, 34, 180, 8}, "порог вкл. при повышении напряжения Uвкл"},
        {DialogControl::label, P::IDC_NORM + 1, {196, 34, 70, 8}, "не более 165 В"},
        PlainCellItem(ids, 1, {270, 32, 60, 12}),
        HintBox(ids, {14, 50, 316, 32}),
        {DialogControl::label, IDC_STATIC, {20, 64, 120, 8}, "Измерено НЧ Мультиметром"},
        MeasuredLabel(ids, {142, 64, 50, 8}, "0"),
        {DialogControl::label, IDC_STATIC, {194, 64, 10, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {14, 148, 60, 8}, "Замечания:"},
        {DialogControl::edit, ids.Cell(P::kRemarksCell), {14, 160, 316, 12}},
    }};
}

plat::DialogTemplate Dialog53(const CCheckPageIds& ids)
{
    using P = CPageProv53;
    constexpr const char* kOutputNames[kOutputs] = {"5 В", "+ 12 В", "- 12 В", "24 В"};
    plat::DialogTemplate dialog{342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::label, IDC_STATIC, {14, 14, 60, 16}, "Выход"},
        {DialogControl::label, IDC_STATIC, {76, 14, 56, 16}, "не более, мВ"},
        {DialogControl::label, IDC_STATIC, {136, 10, 80, 24}, "Показания ВЧ Мультиметра, мВ", nullptr, plat::SS_CENTER},
        {DialogControl::label, IDC_STATIC, {222, 10, 80, 24}, "Показания внешн. прибора, мВ", nullptr, plat::SS_CENTER},
    }};
    for (int output = 0; output < kOutputs; ++output) {
        const int y = 38 + 14 * output;
        dialog.items.push_back({DialogControl::label, P::IDC_OUTPUT + output, {14, y + 2, 60, 8}, kOutputNames[output]});
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {76, y + 2, 56, 8}, "100"});
        dialog.items.push_back({DialogControl::edit, ids.Cell(output), {146, y, 60, 12}, "", nullptr, plat::ES_READONLY});
        dialog.items.push_back({DialogControl::custom, ids.Cell(P::kOutsideCell + output), {232, y, 60, 12}, "", nullptr,
                                plat::WS_DISABLED, NewCellEdit});
    }
    // The fifth column's cells lie outside the visible dialog.
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::edit, ids.Cell(P::kOutsideCell - 1), {400, 38, 40, 12}, "", nullptr,
         plat::ES_READONLY | plat::WS_HIDDEN},
        {DialogControl::custom, ids.Cell(P::kNameCell - 1), {400, 52, 40, 12}, "", nullptr,
         plat::WS_HIDDEN | plat::WS_DISABLED, NewCellEdit},
        {DialogControl::label, IDC_STATIC, {146, 98, 84, 8}, "внешн. прибор"},
        {DialogControl::custom, ids.Cell(P::kNameCell), {232, 96, 98, 12}, "", nullptr, plat::WS_DISABLED, NewCellEdit},
        HintBox(ids, {14, 116, 316, 32}),
        {DialogControl::label, IDC_STATIC, {20, 130, 120, 8}, "Измерено ВЧ Мультиметром"},
        MeasuredLabel(ids, {142, 130, 50, 8}, "0"),
        {DialogControl::label, IDC_STATIC, {194, 130, 12, 8}, "мВ"},
    });
    return dialog;
}

}  // namespace

// Output by output, each through the four positions of the switch; the LF multimeter keeps
// range 3 from Start; a reading below -5000 V is reversed polarity (the "- 12" output is read
// with the probe reversed).
CMeterPointRule MeterRule51()
{
    using P = CPageProv51;
    CMeterPointRule rule;
    rule.nDialog = P::IDD;
    rule.nCells = kOutputs * kPositions;
    rule.ids = PageIds(P::IDC_HINT, P::IDC_MEASURED);
    rule.ids.nFirstCell = P::IDC_FIRST_CELL;
    rule.points.nPoints = rule.points.nGridCells = kOutputs * kPositions;
    rule.points.nCaption = P::IDC_HINT;
    for (int point = 1; point <= rule.points.nPoints; ++point)
        rule.points.captionLabels.push_back({P::IDC_OUTPUT + (point - 1) / kPositions, P::IDC_POSITION + (point - 1) % kPositions});
    rule.points.dialog = Dialog51(rule.ids);
    rule.points.title = "Измерение БП";
    rule.meter = LfMeter(3);
    rule.warnings = {P::IDC_POLARITY};
    rule.dWarningBelow = -5000.0;
    return rule;
}

// The two thresholds on range 4, the remarks in cell 2, typed only while no point is current.
CMeterPointRule MeterRule52()
{
    using P = CPageProv52;
    const CCheckPageIds ids = PageIds(P::IDC_HINT, P::IDC_MEASURED);
    return ThresholdsRule(ids, P::IDC_THRESHOLD, P::IDC_NORM, Dialog52(ids));
}

// The ripple of the four outputs in millivolts, the HF multimeter on range 2 throughout; the
// outside instrument's readings in cells 5 .. 8, its name in cell 10; cells 4 and 9 are the
// hidden fifth column. Start writes "не изм." into cells 0 .. 9.
CMeterPointRule MeterRule53()
{
    const CCheckPageIds ids = PageIds(CPageProv53::IDC_HINT, CPageProv53::IDC_MEASURED);
    return RippleRule(ids, kOutputs, Dialog53(ids));
}

CFrequencyPointRule FrequencyRule61() { return pvzu::FrequencyRule(); }

COutputPowerRule OutputPowerRule71() { return pvzu::OutputPowerRule(); }

}  // namespace dastrel
