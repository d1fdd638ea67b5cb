// The cells' grid.
#include "CellGridTemplate.h"

#include "TeskEdit.h"
#include "platform/dialogtemplate.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Lays out numbered protocol cells as a dialog template and builds it on the given page. Cell i
// gets the control id firstEditId + i, so the caller has to keep nCells consecutive ids free.
constexpr int kColumns = 10;
constexpr int kRowHeight = 20;
constexpr int kFirstRowTop = 22;

QWidget* NewCellEdit(QWidget* parent)
{
    return new controls::CTeskEdit(parent);
}

}  // namespace

void BuildCellGridTemplate(plat::CDialog& page, int nCells, int firstEditId)
{
    // The labels' texts live as long as the template is being built.
    std::vector<std::string> rowLabels;
    // All labels are made before the first c_str() is taken below, since a vector that grows moves
    // its strings and would leave the template with dangling pointers. For 25 cells the labels are
    // 0, 10 and 20.
    for (int first = 0; first < nCells; first += kColumns)
        rowLabels.push_back(std::to_string(first));
    // A long step's rows make the page taller than the usual template.
    const int rows = (nCells + kColumns - 1) / kColumns;
    // Up to ten rows fit the usual 230; eleven need 22 + 220 + 7 = 249.
    const int height = std::max(230, kFirstRowTop + rows * kRowHeight + 7);
    plat::DialogTemplate tmpl{350, height, {{plat::DialogControl::label, plat::IDC_STATIC, {7, 7, 330, 10},
                                          "Ячейки протокола проверки:"}}};
    for (int i = 0; i < nCells; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        if (column == 0)
            tmpl.items.push_back({plat::DialogControl::label, plat::IDC_STATIC,
                                  {7, kFirstRowTop + 2 + row * kRowHeight, 14, 10}, rowLabels[size_t(row)].c_str(),
                                  nullptr, plat::SS_RIGHT});
        // The last column starts at 24 + 9 * 32 = 312 and ends at 342, inside the template's width
        // of 350.
        tmpl.items.push_back({plat::DialogControl::custom, firstEditId + i,
                              {24 + column * 32, kFirstRowTop + row * kRowHeight, 30, 12}, "", nullptr, 0, NewCellEdit});
    }
    plat::BuildDialogTemplate(page, tmpl);
}
