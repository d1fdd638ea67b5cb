// CStandInPage: the cells in a grid of edits, ten to a row.
#include "StandInPage.h"

#include "TeskEdit.h"
#include "platform/dialogtemplate.h"

#include <string>
#include <vector>

namespace {

// Lays out a page's cells as edits and ties each to its string in m_strCell. BuildTemplate creates
// the controls and DoDataExchange finds them again by id. Both count from IDC_FIRST_CELL by the
// cell's index, so a change of numbering has to be made in both.
constexpr int kColumns = 10;

QWidget* NewCellEdit(QWidget* parent)
{
    return new controls::CTeskEdit(parent);
}

}  // namespace

CStandInPage::CStandInPage(unsigned dialogId, const char* title, int nCells, int pageIndex)
    : CPP(dialogId), CCheckCells(nCells), m_nPageIndex(pageIndex)
{
    setWindowTitle(QString::fromUtf8(title));
}

void CStandInPage::BuildTemplate()
{
    // The labels' texts live as long as the template is being built.
    std::vector<std::string> rowLabels;
    // Filled completely before the items take pointers into it, as a later push_back could move
    // the strings; 25 cells give "0", "10" and "20".
    for (int first = 0; first < m_nCells; first += kColumns)
        rowLabels.push_back(std::to_string(first));
    plat::DialogTemplate tmpl{350, 230, {{plat::DialogControl::label, plat::IDC_STATIC, {7, 7, 330, 10},
                                          "Ячейки протокола проверки:"}}};
    for (int i = 0; i < m_nCells; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        if (column == 0)
            tmpl.items.push_back({plat::DialogControl::label, plat::IDC_STATIC, {7, 24 + row * 20, 14, 10},
                                  rowLabels[size_t(row)].c_str(), nullptr, plat::SS_RIGHT});
        // Cell 23 is in row 2, column 3, so its edit lies at x = 24 + 96 = 120, y = 22 + 40 = 62.
        tmpl.items.push_back({plat::DialogControl::custom, IDC_FIRST_CELL + i, {24 + column * 32, 22 + row * 20, 30, 12},
                              "", nullptr, 0, NewCellEdit});
    }
    plat::BuildDialogTemplate(*this, tmpl);
}

void CStandInPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CPP::DoDataExchange(pDX);
    // The second bound keeps the index inside m_strCell should it hold fewer strings than
    // m_nCells.
    for (int i = 0; i < m_nCells && i < int(m_strCell.size()); ++i)
        plat::DDX_Text(pDX, IDC_FIRST_CELL + i, m_strCell[size_t(i)]);
}
