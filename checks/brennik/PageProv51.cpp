// Brennik's supply page on the meter point body: its dialog and rule.
#include "PageProv51.h"

#include "PageControls.h"
#include "PvzuPointRules.h"
#include "TeskEdit.h"
#include "ZemilMessages.h"

namespace brennik {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// One row of the dialog: the switch position as the panel names it and its norm as text.
// MeterRule51 hands no norm to the rule, so the page only displays these limits.
struct Position {
    const char* name;
    const char* norm;
};
// The index here is the row everywhere else: it is added to IDC_POSITION and gives the first cell
// of the row. MeterRule51 also picks the meter range by row number, so "Бат" and "100" must stay
// the first two. With the size fixed at nine, a dropped entry would still compile and leave null
// pointers in the last row.
constexpr Position kPositions[CPageProv51::kPositions] = {
    {"Бат", "176...242"},  {"100", "96...104"}, {"24", "23,1...24,8"},   {"Пит УМ", "9...27"},      {"24 К", "23,1...24,8"},
    {"5 АК", "4,8...5,2"}, {"5", "4,8...5,2"},  {"+ 15", "14,3...15,8"}, {"- 15", "14,3...15,8"},
};
constexpr const char* kSupplies[CPageProv51::kSupplies] = {"176 В", "220 В", "U бат", "242 В"};

constexpr int kRowTop = 38, kRowStep = 13, kCellWidth = 36, kDisplayLeft = 72, kRecordedLeft = 224;

// A group of four columns headed by the supplies; the first group's heads are the caption's labels.
void AddColumnGroup(plat::DialogTemplate& dialog, int left, const char* title, bool named)
{
    // The title spans four cells of 36 and the three gaps of 2 between them, 150 units in all.
    dialog.items.push_back({DialogControl::label, IDC_STATIC, {left, 10, 4 * kCellWidth + 6, 16}, title, nullptr,
                            plat::SS_CENTER});
    // Only the named group gets the IDC_SUPPLY ids. The captions look labels up by id, so a second
    // set under the same ids would make that lookup ambiguous.
    for (int supply = 0; supply < CPageProv51::kSupplies; ++supply)
        dialog.items.push_back({DialogControl::label, named ? CPageProv51::IDC_SUPPLY + supply : IDC_STATIC,
                                {left + (kCellWidth + 2) * supply, 28, kCellWidth, 8}, kSupplies[supply], nullptr,
                                plat::SS_CENTER});
}

plat::DialogTemplate Dialog51(const CCheckPageIds& ids)
{
    plat::DialogTemplate dialog{440, 222, {
        FrameBox(ids, {4, 4, 432, 214}),
        {DialogControl::label, IDC_STATIC, {12, 10, 58, 8}, "Положение"},
        {DialogControl::label, IDC_STATIC, {12, 18, 58, 8}, "переключателя"},
        {DialogControl::label, IDC_STATIC, {378, 10, 54, 16}, "Норма, В"},
    }};
    AddColumnGroup(dialog, kDisplayLeft, "Показания табло, В", true);
    AddColumnGroup(dialog, kRecordedLeft, "Показания НЧ мультиметра, В", false);
    // Builds both grids in one pass, so that the typed cell and the recorded cell of a point share
    // a row and a column offset.
    for (int row = 0; row < CPageProv51::kPositions; ++row) {
        const int y = kRowTop + kRowStep * row;
        dialog.items.push_back({DialogControl::label, CPageProv51::IDC_POSITION + row, {12, y + 2, 58, 8},
                                kPositions[row].name});
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {378, y + 2, 54, 8}, kPositions[row].norm});
        for (int supply = 0; supply < CPageProv51::kSupplies; ++supply) {
            // Must match the division and remainder in MeterRule51. Row 2 ("24") at supply 1 ("220
            // В") is point 9: its edit is cell 9 at x 110, y 64, and its recorded value is cell 45
            // at x 262.
            const int point = CPageProv51::kSupplies * row + supply;
            const int x = (kCellWidth + 2) * supply;
            dialog.items.push_back({DialogControl::custom, ids.Cell(point), {kDisplayLeft + x, y, kCellWidth, 12}, "",
                                    nullptr, plat::WS_DISABLED, NewCellEdit});
            dialog.items.push_back({DialogControl::custom, ids.Cell(CPageProv51::kPoints + point),
                                    {kRecordedLeft + x, y, kCellWidth, 12}, "", nullptr, plat::WS_DISABLED,
                                    NewShownCell});
        }
    }
    // The run buttons follow below the hint box, the warning below them.
    const int foot = kRowTop + kRowStep * CPageProv51::kPositions + 2;
    dialog.items.insert(dialog.items.end(), {
        HintBox(ids, {12, foot, 420, 186 - foot}),
        {DialogControl::label, IDC_STATIC, {20, foot + 12, 120, 8}, "Измерено НЧ Мультиметром"},
        MeasuredLabel(ids, {142, foot + 12, 50, 8}, "0"),
        {DialogControl::label, IDC_STATIC, {194, foot + 12, 10, 8}, "В"},
        {DialogControl::label, CPageProv51::IDC_POLARITY, {12, 204, 420, 10},
         "Измените полярность сигнала на входе НЧ мультиметра !!!", nullptr, plat::WS_HIDDEN | plat::SS_CENTER},
    });
    return dialog;
}

}  // namespace

// Row by row, the supplies in their order; the LF multimeter on range 4 for the battery and the
// 100 V outputs, 3 for the others; a reading below -5000 V is reversed polarity.
CMeterPointRule MeterRule51()
{
    CMeterPointRule rule;
    rule.nDialog = CPageProv51::IDD;
    rule.nCells = 2 * CPageProv51::kPoints;
    rule.ids = pvzu::PageIds(CPageProv51::IDC_HINT, CPageProv51::IDC_MEASURED);
    // Typed displays take cells 0 to 35 and recorded readings start at 36, so point n is recorded
    // in cell 36 + n.
    rule.points.nPoints = rule.points.nGridCells = CPageProv51::kPoints;
    rule.points.nFirstGridCell = CPageProv51::kPoints;
    rule.points.nCapacity = 100;
    rule.points.nCaption = CPageProv51::IDC_HINT;
    for (int point = 0; point < CPageProv51::kPoints; ++point) {
        const int row = point / CPageProv51::kSupplies;
        rule.points.captionLabels.push_back({CPageProv51::IDC_POSITION + row,
                                             CPageProv51::IDC_SUPPLY + point % CPageProv51::kSupplies});
        // Points 0 to 7 are the first two rows and get range 4; point 8 opens the "24" row with
        // range 3.
        rule.pointRanges.push_back(row < 2 ? 4 : 3);
        rule.outsideEdits.push_back(rule.ids.Cell(point));
    }
    // Copied after the loop, because before it the list is still empty.
    rule.points.typedEdits = rule.outsideEdits;
    rule.points.dialog = Dialog51(rule.ids);
    rule.points.title = "Измерение БП";
    rule.meter = {UM_LFMULT, 1, 0, 4, std::nullopt, {PART_VOLTMETER, PART_FREQ_U}, 1};
    rule.warnings = {CPageProv51::IDC_POLARITY};
    rule.dWarningBelow = -5000.0;
    return rule;
}

}  // namespace brennik
