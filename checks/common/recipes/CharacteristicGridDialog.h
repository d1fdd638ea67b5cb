// The grid of a characteristics page's dialog: the rows' labels down the left with their norms
// down the right, each column's state over it and an edit for each cell (cell = rows × column +
// row), all disabled until the walk comes to them. A dialog passes its places and texts.
#pragma once

#include "CheckPageIds.h"
#include "platform/dialogtemplate.h"

#include <vector>

struct CGridDialogLayout {
    CCheckPageIds ids;
    int nColumns = 9;
    int nLeft = 56, nColumnWidth = 36;   // the first column and the columns' pitch
    int nStatesY = 34;                    // the columns' states and the norms' heading
    int nFirstRow = 50, nRowHeight = 14;
    int nRowLabelX = 10, nRowLabelWidth = 48;
    int nNormWidth = 60;
    std::vector<const char*> rows;    // a label per row
    std::vector<const char*> norms;   // per row, "" for none
    std::vector<const char*> states;  // of the columns in turn, repeated along the grid
    // The first rows are typed, in edits on which Enter moves the focus on; the rest are
    // measured, in edits of that style.
    int nTypedRows = 0;
    plat::UINT measuredStyle = plat::WS_DISABLED;
};

void AddCharacteristicGrid(plat::DialogTemplate& dialog, const CGridDialogLayout& layout);
