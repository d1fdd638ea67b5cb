// The first line's ripple page rule.
#include "RippleRule.h"

#include "ZemilMessages.h"

namespace {

// Assembles the meter rule of a ripple page from the caller's ids, output count and dialog, and
// fixes the instrument, the scale and the cell numbers here.
constexpr int kIDD = 211;
constexpr int kOutsideCell = 5;  // 5..9
constexpr int kNameCell = 10;

}  // namespace

CMeterPointRule RippleRule(const CCheckPageIds& ids, int outputs, plat::DialogTemplate dialog)
{
    CMeterPointRule rule;
    rule.nDialog = kIDD;
    rule.nCells = kNameCell + 1;
    rule.ids = ids;
    rule.points.nPoints = rule.points.nGridCells = outputs;
    for (int output = 0; output < outputs; ++output)
        rule.outsideEdits.push_back(ids.Cell(kOutsideCell + output));
    rule.nInstrumentName = ids.Cell(kNameCell);
    // Six edits, cells 5 to 10, whatever `outputs` is; outsideEdits above gets one per output, so
    // 3 outputs give cells 5, 6 and 7.
    for (int cell = kOutsideCell; cell <= kNameCell; ++cell)
        rule.points.typedEdits.push_back(ids.Cell(cell));
    rule.points.dialog = std::move(dialog);
    rule.points.title = "Измерение напряжения пульсаций";
    rule.meter = {UM_HFMULT, 2, 0, 2, std::nullopt, {PART_VOLTMETER, PART_FREQ_U}, std::nullopt};
    rule.dScale = 1000.0;
    rule.nNotMeasuredAtStart = kNameCell;
    return rule;
}
