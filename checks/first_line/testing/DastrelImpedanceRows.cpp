// An impedance rows rule on Dastrel's dialogs.
#include "DastrelImpedanceRows.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"

namespace dastrel_rows {

// Builds a complete impedance rows rule for a given number of rows, with its dialog generated to
// match. The cells form three columns of nRows each, and the same offsets serve both the rule and
// the edits placed in the dialog. The controls below the rows and the dialog's height follow from
// `bottom`, so a different nRows needs no other change.
CImpedanceRowsRule DastrelImpedanceRows(int nRows)
{
    constexpr CCheckPageIds ids = CCheckPageIds::Dastrel();
    CImpedanceRowsRule rule;
    rule.page.ids = ids;
    rule.page.timer = CPageTimerRule::Fixed(250);
    rule.page.instruments = {UM_HFMULT, UM_HFGEN};
    rule.page.noValue = {5, CNoValueRule::Then::skip};
    rule.nDialog = 400;
    rule.title = "Входное сопротивление";
    rule.nRows = nRows;
    // With 4 rows, the frequencies are cells 0 to 3, the results 4 to 7 and the outputs 8 to 11.
    rule.nResultCell = nRows;
    rule.nOutputCell = 2 * nRows;
    rule.nMeasureCode = 11719;
    rule.nLevel = kLevel;
    rule.nFreqKHz = kFreqKHz;
    rule.nCurrent = kCurrent;
    rule.nFillButton = kFill;
    rule.badRows = "Условия проверки заданы не верно !!!";
    using plat::DialogControl;
    // The y just below the last row: 4 rows give 74, hence a dialog height of 136 and a frame from
    // 4 to 132.
    const int bottom = 14 + 15 * nRows;
    rule.dialog = {300, bottom + 62, {FrameBox(ids, {4, 4, 292, bottom + 54})}};
    for (int row = 0; row < nRows; ++row) {
        const int y = 14 + 15 * row;
        rule.dialog.items.push_back(CellEditItem(ids, row, {14, y, 56, 12}));
        rule.dialog.items.push_back(PlainCellItem(ids, rule.nResultCell + row, {74, y, 56, 12}));
        rule.dialog.items.push_back(PlainCellItem(ids, rule.nOutputCell + row, {134, y, 56, 12}, 0));
    }
    const std::vector<plat::DialogItem> rest = {
        {DialogControl::button, kFill, {14, bottom + 4, 176, 14}, "Заполнить столбец Uвых по первому значению"},
        {DialogControl::label, kLevel, {200, 16, 40, 8}},
        {DialogControl::label, kFreqKHz, {244, 16, 40, 8}},
        {DialogControl::label, kCurrent, {200, 32, 40, 8}},
        MeasuredLabel(ids, {244, 32, 40, 8}),
        RunButtonItem(ids, RunButton::startStop, 14, bottom + 36),
        BusyIndicator(ids, 70, bottom + 39),
    };
    // Appended last, so the buttons and labels come after the cells in the order of the items.
    rule.dialog.items.insert(rule.dialog.items.end(), rest.begin(), rest.end());
    return rule;
}

}  // namespace dastrel_rows
