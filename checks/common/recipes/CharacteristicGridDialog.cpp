// AddCharacteristicGrid: the labels, then the cells column by column.
#include "CharacteristicGridDialog.h"

#include "PageControls.h"

// Fills a dialog with a grid page's controls: a label and a norm for each row, then for each
// column an optional state heading and its cells, and last the heading over the norms. Cells are
// numbered down a column, so with 7 rows column 2, row 3 is cell 17, which matches the numbering
// the grid page uses.
void AddCharacteristicGrid(plat::DialogTemplate& dialog, const CGridDialogLayout& layout)
{
    using plat::DialogControl;
    const int rows = int(layout.rows.size());
    // The norms stand just right of the last column: the default layout gives 56 + 9 × 36 + 2 =
    // 382.
    const int normX = layout.nLeft + layout.nColumns * layout.nColumnWidth + 2;
    for (int row = 0; row < rows; ++row) {
        const int y = layout.nFirstRow + row * layout.nRowHeight;
        dialog.items.push_back({DialogControl::label, plat::IDC_STATIC, {layout.nRowLabelX, y + 2, layout.nRowLabelWidth, 8},
                                layout.rows[size_t(row)]});
        // A norms list shorter than the rows leaves the remaining labels empty.
        dialog.items.push_back({DialogControl::label, plat::IDC_STATIC, {normX, y + 2, layout.nNormWidth, 8},
                                row < int(layout.norms.size()) ? layout.norms[size_t(row)] : ""});
    }
    for (int column = 0; column < layout.nColumns; ++column) {
        const int x = layout.nLeft + column * layout.nColumnWidth;
        // Without states there are no headings, and the check also keeps the modulo below from
        // dividing by zero.
        if (!layout.states.empty())
            dialog.items.push_back({DialogControl::label, plat::IDC_STATIC, {x, layout.nStatesY, layout.nColumnWidth - 2, 8},
                                    layout.states[size_t(column) % layout.states.size()], nullptr, plat::SS_CENTER});
        for (int row = 0; row < rows; ++row) {
            const plat::DialogRect rect{x, layout.nFirstRow + row * layout.nRowHeight, layout.nColumnWidth - 2, 12};
            const int cell = rows * column + row;
            dialog.items.push_back(row < layout.nTypedRows ? CellEditItem(layout.ids, cell, rect, plat::WS_DISABLED)
                                                           : PlainCellItem(layout.ids, cell, rect, layout.measuredStyle));
        }
    }
    dialog.items.push_back({DialogControl::label, plat::IDC_STATIC, {normX, layout.nStatesY, layout.nNormWidth, 8}, "Норма"});
}
