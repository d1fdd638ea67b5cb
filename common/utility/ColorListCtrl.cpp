// The coloured report list: the system's custom drawing of each item's text background
// becomes a delegate that paints the row in the item's colour while colour mode is on.
#include "ColorListCtrl.h"

#include "platform/gdi.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tessaprim {

namespace {

// Kept in column 0 only, as one value for the whole row.
constexpr int DATA_ROLE = Qt::UserRole;

class RowColourDelegate : public QStyledItemDelegate {
public:
    // The list is both parent and source of the mode, so the delegate is deleted with it and
    // m_list stays valid.
    explicit RowColourDelegate(CColorListCtrl* list) : QStyledItemDelegate(list), m_list(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_list->GetUseColorMode()) {
            // Each cell looks up column 0 of its row, so the whole row gets one background. The
            // base call comes first because it sets the brush from the model. A new item's data is
            // 0, which paints black in colour mode until SetItemData is called.
            const QModelIndex first = index.sibling(index.row(), 0);
            option->backgroundBrush = plat::ToQColor(COLORREF(first.data(DATA_ROLE).toULongLong()));
        }
    }

private:
    CColorListCtrl* m_list;
};

}  // namespace

CColorListCtrl::CColorListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemDelegate(new RowColourDelegate(this));
    // A tree widget starts with one column; removing it lets the first InsertColumn create column
    // 0 with nothing left over behind it.
    setColumnCount(0);
}

void CColorListCtrl::SetUseColorMode(int on)
{
    m_nColorMode = on;
    // The delegate reads the mode while painting, so a repaint is all that a switch needs.
    viewport()->update();
}

int CColorListCtrl::InsertColumn(int column, const QString& heading, int width)
{
    const int columns = columnCount();
    // With two columns, -1 becomes 0 and 9 becomes 2; the caller gets the position really used.
    column = std::clamp(column, 0, columns);
    QStringList headings;
    for (int i = 0; i < columns; ++i)
        headings << headerItem()->text(i);
    // Headings A and B with C inserted at 1 become A, C, B, and the full list is then set again.
    headings.insert(column, heading);
    setColumnCount(columns + 1);
    setHeaderLabels(headings);
    header()->resizeSection(column, width);
    return column;
}

int CColorListCtrl::InsertItem(int index, const QString& text)
{
    // A negative index inserts at the top.
    index = std::clamp(index, 0, topLevelItemCount());
    auto* item = new QTreeWidgetItem(QStringList(text));
    item->setData(0, DATA_ROLE, 0ull);
    insertTopLevelItem(index, item);
    return index;
}

bool CColorListCtrl::SetItemText(int index, int subItem, const QString& text)
{
    QTreeWidgetItem* item = topLevelItem(index);
    // Before any column exists, subItem 0 is still accepted, so an item's first text can be set
    // ahead of the columns.
    if (!item || subItem < 0 || subItem >= std::max(1, columnCount()))
        return false;
    item->setText(subItem, text);
    return true;
}

bool CColorListCtrl::SetItemData(int index, quintptr data)
{
    QTreeWidgetItem* item = topLevelItem(index);
    if (!item)
        return false;
    item->setData(0, DATA_ROLE, qulonglong(data));
    return true;
}

quintptr CColorListCtrl::GetItemData(int index) const
{
    const QTreeWidgetItem* item = topLevelItem(index);
    // A missing row gives 0, the same as a row whose data was never set.
    return item ? quintptr(item->data(0, DATA_ROLE).toULongLong()) : 0;
}

}  // namespace tessaprim
