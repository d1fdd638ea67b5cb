// Fentrasp's supply voltage pages' rule and dialog.
#include "SupplyDialogs.h"

#include "CheckPageIds.h"
#include "FentraspPageRule.h"
#include "ZemilMessages.h"

namespace fentrasp {

// Prepares what supply voltage pages are built from: a measuring rule, a page rule and a dialog
// template. The control numbers in kSupplyIds and kPolarityWarning go into both the measuring rule
// and the template, so the page's code and its controls meet on the same numbers. The number of
// stabilisers arrives twice, as `points` here and as the size of `rowNorms` in the dialog, and the
// two have to agree.
CSupplyVoltageRule SupplyRule(int points, std::vector<std::pair<double, double>> norms)
{
    CSupplyVoltageRule rule;
    rule.nPointsPerColumn = points;
    rule.rowNorms = std::move(norms);
    rule.nPolarityWarning = kPolarityWarning;
    rule.bNegativeCountsAsZero = true;
    rule.ids = kSupplyIds;
    rule.bWorker = true;
    return rule;
}

CCheckPageRule SupplyPageRule()
{
    CCheckPageRule rule = FentraspPageRule();
    // The assignment replaces the list that came with Fentrasp's common rule; it does not add to
    // it.
    rule.extraInstruments = {UM_LFMULT};
    return rule;
}

// `rowNorms` is only the text shown beside each row; the numeric bounds go through SupplyRule, so
// a changed norm has to be changed in both.
plat::DialogTemplate SupplyDialog(const std::vector<const char*>& rowNorms)
{
    using plat::DialogControl;
    constexpr CCheckPageIds ids = CCheckPageIds::Dastrel();
    constexpr int kRowHeight = 18, kFirstRow = 44, kFirstColumn = 120, kColumnWidth = 72, kColumns = 3;
    const int rows = int(rowNorms.size());
    // Everything under the grid moves down with it, but the buttons stay at 200. Five rows end at
    // 134 and put the polarity warning at 176 to 184; a sixth would push it to 194 to 202, into
    // the buttons.
    const int gridBottom = kFirstRow + rows * kRowHeight;
    plat::DialogTemplate tmpl{350, 230, {
        {DialogControl::group, ids.nFrame, {4, 7, 342, 216}, kSupplyTitle},
        {DialogControl::label, plat::IDC_STATIC, {66, 26, 48, 8}, "Норма", nullptr, plat::SS_CENTER},
        {DialogControl::check, kSupplyIds.nFirstSupply, {kFirstColumn, 24, 68, 10}, "Uн = 220В"},
        {DialogControl::check, kSupplyIds.nFirstSupply + 1, {kFirstColumn + kColumnWidth, 24, 68, 10}, "0.8Uн = 176В"},
        {DialogControl::check, kSupplyIds.nFirstSupply + 2, {kFirstColumn + 2 * kColumnWidth, 24, 68, 10},
         "1,1Uн = 242В"},
        {DialogControl::group, plat::IDC_STATIC, {14, gridBottom + 8, 150, 28}, "Измерено НЧ вольтметром"},
        {DialogControl::edit, kSupplyIds.nReading, {24, gridBottom + 20, 60, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {88, gridBottom + 22, 12, 8}, "В"},
        {DialogControl::label, kPolarityWarning, {14, gridBottom + 42, 320, 8},
         "Измените полярность сигнала на входе НЧ мультиметра", nullptr, plat::WS_HIDDEN},
        {DialogControl::button, ids.nStartStop, {14, 200, 50, 14}, "Старт"},
        {DialogControl::button, kSupplyIds.nNext, {70, 200, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
        {DialogControl::label, ids.nSpin, {128, 203, 16, 8}, ""},
    }};
    for (int row = 0; row < rows; ++row) {
        const int y = kFirstRow + row * kRowHeight;
        tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {14, y + 2, 48, 8}, "Uстаб, В"});
        tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {66, y + 2, 48, 8}, rowNorms[size_t(row)],
                              nullptr, plat::SS_CENTER});
        // Cells are numbered down a column first: with 4 rows, row 2 of column 1 is cell 1 * 4 + 2
        // = 6.
        for (int column = 0; column < kColumns; ++column)
            tmpl.items.push_back({DialogControl::edit, ids.Cell(column * rows + row),
                                  {kFirstColumn + column * kColumnWidth, y, 60, 12}, "", nullptr, plat::ES_READONLY});
    }
    return tmpl;
}

}  // namespace fentrasp
