// CCommandList: the rows, their check boxes and their colours.
#include "CommandList.h"

#include <QHeaderView>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace {

// Shows rows whose content lives elsewhere: the rule's callbacks supply texts and colours, and the
// list itself holds only ticks and column widths. SetRule has to come before Fill, which takes the
// columns and calls rowTexts from the rule. After a page changes a result it calls RedrawRow,
// which asks for the texts again and refits the columns; when only the current cell moves, Repaint
// is enough, because OnCustomDraw asks the rule for colours. A run walks the ticked rows with
// FirstTicked and then NextTicked.
constexpr plat::COLORREF kWhite = plat::RGB(255, 255, 255);

}  // namespace

CCommandList::CCommandList(QWidget* parent) : plat::CListCtrl(parent)
{
    // The signal comes for text changes as well as for clicks. A change caused by the slot's own
    // SetCheck finds the row already ticked, so the recursion ends there.
    QObject::connect(model(), &QAbstractItemModel::dataChanged, this, [this] { KeepPinnedRowTicked(); });
}

QWidget* CCommandList::New(QWidget* parent)
{
    return new CCommandList(parent);
}

void CCommandList::SetRule(CCommandListRule rule)
{
    m_rule = std::move(rule);
}

void CCommandList::SetRuleWidth(int column, int width)
{
    if (column < 0 || column >= int(m_rule.columns.size()))
        return;
    m_rule.columns[size_t(column)].width = width;
    // Set outright, because FitColumns only widens and could not bring a wide column back down.
    SetColumnWidth(column, width);
    FitColumns();
}

void CCommandList::Fill(int rows)
{
    SetExtendedStyle(plat::LVS_EX_FULLROWSELECT | plat::LVS_EX_CHECKBOXES | plat::LVS_EX_GRIDLINES);
    for (int column = 0; column < int(m_rule.columns.size()); ++column) {
        const CListColumn& c = m_rule.columns[size_t(column)];
        InsertColumn(column, QString::fromUtf8(c.title), c.format, c.width);
    }
    for (int row = 0; row < rows; ++row) {
        // The name is written only here, since RedrawRow starts at column 1; rowTexts must
        // therefore return at least one text.
        InsertItem(row, QString::fromStdString(m_rule.rowTexts(row).front()));
        if (m_rule.itemData)
            SetItemData(row, plat::DWORD_PTR(m_rule.itemData(row)));
        SetCheck(row, plat::TRUE);
        RedrawRow(row);
    }
    header()->setStretchLastSection(true);
}

// Over every row, those scrolled out of view too.
int CCommandList::WidestText(int column) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = 0;
    for (int row = 0; row < GetItemCount(); ++row)
        widest = std::max(widest, itemDelegate()->sizeHint(option, model()->index(row, column)).width());
    return widest;
}

void CCommandList::FitColumns()
{
    for (int column = 0; column < int(m_rule.columns.size()); ++column) {
        // With a rule width of 80, a title needing 95 and a widest text of 110 the column becomes
        // 110, and it stays 110 when the texts get shorter later.
        const int width = std::max({m_rule.columns[size_t(column)].width, header()->sectionSizeHint(column),
                                    WidestText(column)});
        if (width > GetColumnWidth(column))
            SetColumnWidth(column, width);
    }
}

void CCommandList::KeepPinnedRowTicked()
{
    if (m_rule.nPinnedRow >= 0 && m_rule.nPinnedRow < GetItemCount() && !IsTicked(m_rule.nPinnedRow))
        SetCheck(m_rule.nPinnedRow, plat::TRUE);
}

void CCommandList::RedrawRow(int row)
{
    if (row < 0 || row >= GetItemCount())
        return;
    const std::vector<std::string> texts = m_rule.rowTexts(row);
    for (int column = 1; column < int(texts.size()); ++column)
        SetItemText(row, column, QString::fromStdString(texts[size_t(column)]));
    FitColumns();
    Repaint();
}

void CCommandList::Repaint()
{
    viewport()->update();
}

void CCommandList::Invert()
{
    // The pinned row is set ticked directly rather than inverted, so it does not pass through an
    // unticked state.
    for (int row = 0; row < GetItemCount(); ++row)
        SetCheck(row, row == m_rule.nPinnedRow || !GetCheck(row));
}

bool CCommandList::IsTicked(int row) const
{
    return GetCheck(row) != plat::FALSE;
}

int CCommandList::NextTicked(int row) const
{
    for (int next = row + 1; next < GetItemCount(); ++next)
        if (IsTicked(next))
            return next;
    return -1;
}

bool CCommandList::FirstTicked(int& row) const
{
    row = NextTicked(-1);
    if (row >= 0)
        return true;
    // Row 0 ticked and no row ticked both leave 0 here, so only the return value tells them apart.
    row = 0;
    return false;
}

void CCommandList::MarkTickedNotTested(const std::function<std::string&(int row)>& resultCell)
{
    for (int row = 0; row < GetItemCount(); ++row)
        if (IsTicked(row)) {
            // Written before RedrawRow, which reads the texts back through the rule; the reference
            // must be to the very cell that rowTexts shows.
            resultCell(row) = kNotTested;
            RedrawRow(row);
        }
}

void CCommandList::OnCustomDraw(plat::NMLVCUSTOMDRAW& draw)
{
    // The current cell is tested first and cell by cell, the norm for the whole row: a failed row
    // measured again is blue in the cell at work and red in the others.
    if (m_rule.isCurrent && m_rule.isCurrent(draw.nItem, draw.iSubItem)) {
        draw.clrText = kWhite;
        draw.clrTextBk = m_colours.m_crCell[CPointColours::blue];
    } else if (m_rule.outOfNorm && m_rule.outOfNorm(draw.nItem)) {
        draw.clrText = kWhite;
        draw.clrTextBk = m_colours.m_crCell[CPointColours::red];
    }
}
