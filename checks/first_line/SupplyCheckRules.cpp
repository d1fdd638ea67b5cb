// The first line's supply check rules.
#include "SupplyCheckRules.h"

#include "ZemilMessages.h"

namespace {

// Builds the rules of the thresholds page and the ripple page. Each builder fills a default
// CMeterPointRule: ids and dialog come from the caller, while the meter, its range and the cell
// layout are fixed here. They share no state, so a panel can call either one alone.
constexpr int kThresholdsDialog = 170;
constexpr int kRemarksCell = 2;

constexpr int kRippleDialog = 211;
constexpr int kOutsideCell = 5;  // 5..9
constexpr int kNameCell = 10;

}  // namespace

CMeterPointRule ThresholdsRule(const CCheckPageIds& ids, int firstThreshold, int firstNorm, plat::DialogTemplate dialog)
{
    CMeterPointRule rule;
    rule.nDialog = kThresholdsDialog;
    rule.nCells = kRemarksCell + 1;
    rule.ids = ids;
    rule.points.nPoints = rule.points.nGridCells = 2;
    rule.points.nCaption = unsigned(ids.nHint);
    // Both kinds of label need consecutive ids: 40 and 50 would pair 40 with 50 and then 41 with
    // 51.
    rule.points.captionLabels = {{firstThreshold, firstNorm}, {firstThreshold + 1, firstNorm + 1}};
    rule.points.dialog = std::move(dialog);
    rule.points.title = "Проверка порогов и защищенности";
    rule.meter = {UM_LFMULT, 1, 0, 4, std::nullopt, {PART_VOLTMETER, PART_FREQ_U}, 1};
    rule.nRemarks = ids.Cell(kRemarksCell);
    return rule;
}

CMeterPointRule RippleRule(const CCheckPageIds& ids, int outputs, plat::DialogTemplate dialog)
{
    CMeterPointRule rule;
    rule.nDialog = kRippleDialog;
    rule.nCells = kNameCell + 1;
    rule.ids = ids;
    rule.points.nPoints = rule.points.nGridCells = outputs;
    // Needs `outputs` at 5 or less: the fifth takes cell 9, and a sixth would land on the name's
    // cell 10.
    for (int output = 0; output < outputs; ++output)
        rule.outsideEdits.push_back(ids.Cell(kOutsideCell + output));
    rule.nInstrumentName = ids.Cell(kNameCell);
    for (int cell = kOutsideCell; cell <= kNameCell; ++cell)
        rule.points.typedEdits.push_back(ids.Cell(cell));
    rule.points.dialog = std::move(dialog);
    rule.points.title = "Измерение напряжения пульсаций";
    rule.meter = {UM_HFMULT, 2, 0, 2, std::nullopt, {PART_VOLTMETER, PART_FREQ_U}, std::nullopt};
    rule.dScale = 1000.0;
    // Used as a count here: 10 cells are 0 to 9, so the name is left alone.
    rule.nNotMeasuredAtStart = kNameCell;
    return rule;
}
