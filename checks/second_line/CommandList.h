// The list of a page that runs through the receiver's commands row by row: a row a command (or
// a control frequency) with its check box choosing whether a run takes it, its columns showing
// the page's cells; the cell a run works on is drawn white on blue, a row out of its norm white
// on red. The page passes its columns, the rows' texts and what is current as its rule.
#pragma once

#include "PointColours.h"
#include "platform/listctrl.h"

#include <functional>
#include <string>
#include <vector>

struct CListColumn {
    const char* title;
    int width;
    int format = plat::LVCFMT_LEFT;
};

struct CCommandListRule {
    std::vector<CListColumn> columns;
    // The texts of a row's columns, its name first.
    std::function<std::vector<std::string>(int row)> rowTexts;
    // The row's item data (none: the list keeps none).
    std::function<int(int row)> itemData = {};
    // Whether a run works on the cell of that row and column just now.
    std::function<bool(int row, int column)> isCurrent;
    // Whether the row's result is outside its norm (none: every row is in norm).
    std::function<bool(int row)> outOfNorm = {};
    // A row that stays ticked whatever the user clicks or inverts (-1: none).
    int nPinnedRow = -1;
};

class CCommandList : public plat::CListCtrl {
public:
    // What a row to be tested shows as its result until its test is done.
    static constexpr const char* kNotTested = "не пров.";

    explicit CCommandList(QWidget* parent = nullptr);
    // The factory of the control in a dialog template.
    static QWidget* New(QWidget* parent);

    void SetRule(CCommandListRule rule);
    // A column's width as the rule would give it, set after the list is filled; the column
    // still widens to its title and texts.
    void SetRuleWidth(int column, int width);
    // The columns and `rows` rows, all ticked, with their texts.
    void Fill(int rows);
    // The row's texts read again from the rule.
    void RedrawRow(int row);
    // The colours asked again.
    void Repaint();
    void Invert();
    bool IsTicked(int row) const;
    // The first ticked row after `row` (-1: from the first), -1 when none.
    int NextTicked(int row) const;
    // `row` := the first ticked row; 0 and false when no row is ticked.
    bool FirstTicked(int& row) const;
    // Every ticked row's result cell marked not tested, and the row shown so.
    void MarkTickedNotTested(const std::function<std::string&(int row)>& resultCell);

    void OnCustomDraw(plat::NMLVCUSTOMDRAW& draw) override;

private:
    void KeepPinnedRowTicked();
    // Each column at least as wide as the rule gives it, its title and its widest text; the
    // last column takes what room the list has left.
    void FitColumns();
    // The width the list's rows ask for in the column.
    int WidestText(int column) const;

    CCommandListRule m_rule;
    CPointColours m_colours;
};
