// The first line's output power page: its dialog and the rule of its page.
#include "OutputPowerPageRule.h"

#include "PageControls.h"
#include "ZemilMessages.h"

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// Builds the dialog and the page rule for a transmitter's output at three supply levels.
// OutputPowerDialog lays out a grid with one column a level and one row a quantity, plus a strip
// of live readings below it; OutputPowerPageRule puts that dialog together with the points, the
// meter and the label ids. Both take their ids from the same layout, and the grid's cell numbering
// has to agree with the one COutputPowerPage::Record writes by.
constexpr int kSupplyLevels = 3;

plat::DialogTemplate OutputPowerDialog(const COutputPowerLayout& layout)
{
    constexpr int kRows = COutputPowerPage::kRows;
    constexpr const char* kLevels[kSupplyLevels] = {"0,8 Uном", "Uном", "1,1 Uном"};
    const CCheckPageIds& ids = layout.ids;
    plat::DialogTemplate dialog{342, 216, {FrameBox(ids, {4, 4, 334, 208})}};
    for (int point = 0; point < kSupplyLevels; ++point)
        dialog.items.push_back({DialogControl::label, layout.nFirstLevel + point, {140 + 64 * point, 16, 60, 8},
                                kLevels[point], nullptr, plat::SS_CENTER});
    for (int row = 0; row < kRows; ++row) {
        const int y = 28 + 14 * row;
        dialog.items.push_back(
            {DialogControl::label, layout.nFirstRow + row, {14, y + 2, 124, 8}, layout.rowCaptions[size_t(row)]});
        for (int point = 0; point < kSupplyLevels; ++point) {
            // Cells run down a column first: the voltage (row 3) of the second level is cell 6 × 1
            // + 3 = 9, placed at x = 204, y = 70.
            const int id = ids.Cell(kRows * point + row);
            const plat::DialogRect rect{140 + 64 * point, y, 60, 12};
            // The typed row gets its control from NewShownCell instead of a fixed read-only edit,
            // as the page switches its read-only state point by point.
            if (row == COutputPowerPage::typedCurrent)
                dialog.items.push_back({DialogControl::custom, id, rect, "", nullptr, 0, NewShownCell});
            else
                dialog.items.push_back({DialogControl::edit, id, rect, "", nullptr, plat::ES_READONLY});
        }
    }
    dialog.items.insert(dialog.items.end(), {
        HintBox(ids, {14, 118, 316, 34}),
        {DialogControl::label, IDC_STATIC, {20, 134, 120, 8}, "Измерено ВЧ Мультиметром"},
        MeasuredLabel(ids, {140, 134, 36, 8}, "0", plat::SS_RIGHT),
        {DialogControl::label, IDC_STATIC, {178, 134, 10, 8}, "B,"},
        {DialogControl::label, layout.nCurrent, {190, 134, 30, 8}, "0", nullptr, plat::SS_RIGHT},
        {DialogControl::label, IDC_STATIC, {222, 134, 10, 8}, "А,"},
        {DialogControl::label, layout.nFrequency, {234, 134, 56, 8}, "0", nullptr, plat::SS_RIGHT},
        {DialogControl::label, IDC_STATIC, {292, 134, 14, 8}, "Гц"},
    });
    return dialog;
}

}  // namespace

COutputPowerRule OutputPowerPageRule(const COutputPowerLayout& layout)
{
    COutputPowerRule rule;
    rule.nDialog = layout.nDialog;
    rule.ids = layout.ids;
    // typedEdits is left empty here: the page's constructor appends them and looks them up by
    // point - 1, so entries added here would shift that lookup.
    rule.points.nPoints = kSupplyLevels;
    rule.points.nGridCells = kSupplyLevels * COutputPowerPage::kRows;
    rule.points.nCellsPerPoint = COutputPowerPage::kRows;
    rule.points.nCaption = unsigned(layout.ids.nHint);
    for (int point = 0; point < kSupplyLevels; ++point)
        rule.points.captionLabels.push_back({layout.nFirstLevel + point});
    rule.points.dialog = OutputPowerDialog(layout);
    rule.points.title = layout.title;
    rule.meter = {UM_HFMULT, 2, 0, 5, 2, {PART_AMMETER, PART_VOLTMETER, PART_FREQ_U}, std::nullopt};
    // An empty edit reads as 0, below this limit, so the measured current is used.
    rule.dLeastTypedCurrent = 0.0001;
    rule.nCurrent = layout.nCurrent;
    rule.nFrequency = layout.nFrequency;
    // bAutoRange and bPlainReads stay false, so an unchanged rule reads through ReadOnFixedRanges,
    // with the frequency counted on range 0.
    return rule;
}
