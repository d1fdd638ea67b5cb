// Both ПВЗУ panels' generator frequencies, transmitter output and residual voltage: dialogs and
// rules.
#include "PvzuPointRules.h"

#include "OutputPowerPageRule.h"
#include "PageControls.h"
#include "ZemilMessages.h"

namespace pvzu {

// The family's ids with the page's hint box and reading label.
CCheckPageIds PageIds(int hintId, int measuredId)
{
    CCheckPageIds ids = CCheckPageIds::Dastrel();
    ids.nHint = hintId;
    ids.nMeasured = measuredId;
    return ids;
}

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

constexpr int kGeneratorPlaces = 3;

plat::DialogTemplate Dialog61(const CCheckPageIds& ids)
{
    using P = FrequencyIds;
    constexpr const char* kPlaces[kGeneratorPlaces] = {"НЕС", "Г1", "Г2"};
    plat::DialogTemplate dialog{342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::label, IDC_STATIC, {14, 18, 40, 8}, "Блок"},
        {DialogControl::label, P::IDC_PLACE_COLUMN, {58, 18, 80, 8}, "Место измерения"},
        {DialogControl::label, P::IDC_FREQUENCY_COLUMN, {142, 18, 80, 8}, "Частота, Гц", nullptr, plat::SS_CENTER},
        {DialogControl::label, IDC_STATIC, {14, 34, 40, 8}, "ГЕН"},
    }};
    for (int place = 0; place < kGeneratorPlaces; ++place) {
        const int y = 32 + 16 * place;
        dialog.items.push_back({DialogControl::label, P::IDC_PLACE + place, {58, y + 2, 80, 8}, kPlaces[place]});
        dialog.items.push_back({DialogControl::edit, ids.Cell(place), {142, y, 80, 12}, "", nullptr, plat::ES_READONLY});
    }
    dialog.items.insert(dialog.items.end(), {
        HintBox(ids, {14, 86, 316, 34}),
        {DialogControl::label, P::IDC_METER, {20, 102, 120, 8}, "Измерено ВЧ Мультиметром"},
        {DialogControl::label, P::IDC_FREQUENCY, {142, 102, 70, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {214, 102, 14, 8}, "Гц"},
        // The voltage is read and kept, not shown.
        MeasuredLabel(ids, {250, 102, 40, 8}, "", plat::WS_HIDDEN),
        {DialogControl::label, IDC_STATIC, {14, 130, 316, 24},
         "Внимание !!! Данная проверка проводится только при проверке поста с супергетеродинным приемником и не "
         "проводится при работе с цифровым приемником. "},
    });
    return dialog;
}

}  // namespace

// The three places on the HF multimeter alone (range 3); the frequencies in cells 0 .. 2 with
// three decimals, shown with one but at the third.
CFrequencyPointRule FrequencyRule()
{
    using P = FrequencyIds;
    CFrequencyPointRule rule;
    rule.nDialog = P::IDD;
    rule.ids = PageIds(P::IDC_HINT, P::IDC_MEASURED);
    rule.points.nPoints = rule.points.nGridCells = kGeneratorPlaces;
    rule.points.nCaption = P::IDC_HINT;
    for (int place = 0; place < kGeneratorPlaces; ++place)
        rule.points.captionLabels.push_back({P::IDC_PLACE + place});
    rule.points.dialog = Dialog61(rule.ids);
    rule.points.title = "Проверка ГСЧ";
    rule.hf = {UM_HFMULT, 2, 0, 3, std::nullopt, {PART_VOLTMETER, PART_FREQ_U}, std::nullopt};
    rule.formatOfPoint = {"%0.1f", "%0.1f", "%0.3f"};
    rule.frequencyOnlyFormat = "%0.3f";
    rule.nFrequency = P::IDC_FREQUENCY;
    rule.nMeterLabel = P::IDC_METER;
    rule.nMeterString = P::IDS_METER;
    return rule;
}

// Into 75 Ω at the three supply levels: the HF multimeter from range 5 for the voltage and 2
// for the current, its ranges following the readings.
COutputPowerRule OutputPowerRule()
{
    using P = OutputPowerIds;
    COutputPowerRule rule = OutputPowerPageRule({
        .nDialog = P::IDD,
        .title = "Выходная мощность и частота передатчика на 75 Ом",
        .ids = PageIds(P::IDC_HINT, P::IDC_MEASURED),
        .nFirstRow = P::IDC_ROW,
        .nFirstLevel = P::IDC_LEVEL,
        .nCurrent = P::IDC_CURRENT,
        .nFrequency = P::IDC_FREQUENCY,
        .rowCaptions = {"Частота, Гц", "Iвых, А измер. ЗЕМИЛ-ВЧ", "Iвых, А по прибору ПВЗУ", "Uвых, В",
                        "Pвых, Вт (расчетная)", "Pвых, дБ (расчетная)"},
    });
    rule.bAutoRange = true;
    rule.nNoValueTicks = 10;
    return rule;
}

CResidualVoltageRule ResidualVoltageRule(plat::DialogTemplate dialog)
{
    using P = ResidualVoltageIds;
    CResidualVoltageRule rule;
    rule.nDialog = P::IDD;
    rule.title = "Остаточное напряжение передатчика";
    rule.page.ids = CCheckPageIds::Dastrel();
    rule.page.timer = CPageTimerRule::Fixed(100);
    rule.page.dStartWaitTimes = 0.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.extraInstruments = {UM_SELV};
    rule.dialog = std::move(dialog);
    rule.nFrequency = P::IDC_FREQUENCY;
    rule.nPointBox = P::IDC_POINT_BOX;
    return rule;
}

}  // namespace pvzu
