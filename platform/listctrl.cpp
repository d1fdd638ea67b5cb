// CListCtrl on a tree view over a table model of its own.
#include "platform/listctrl.h"

#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace plat {

namespace {

// Presents a tree view as a flat report list whose rows, columns, check marks and item data live
// in a private table model. The list's methods check or clamp indexes and then call the model,
// which brackets structural changes with Qt's begin and end calls so that the view keeps in step.
// With LVS_OWNERDATA the model holds just a count and a callback supplying text, and calls that
// edit single rows refuse. Clicks, selection changes, the Return key and label edits leave as an
// NMITEM given to NotifyParent, whose answer counts only when a label edit ends.
struct Row {
    std::vector<QString> texts;
    DWORD_PTR data = 0;
    bool checked = false;
};

struct Column {
    QString heading;
    int format = LVCFMT_LEFT;
};

Qt::Alignment AlignmentOf(int format)
{
    // Only the low two bits choose the side, so other flags in a column's format do not disturb
    // it.
    switch (format & 3) {
    case LVCFMT_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

// The changing methods here use their indexes unchecked; the list's methods must validate or clamp
// them first.
class CListCtrl::Model : public QAbstractTableModel {
public:
    explicit Model(CListCtrl& list) : m_list(list) {}

    int rowCount(const QModelIndex& parent) const override
    {
        // A valid parent is a cell, and cells have no children; this keeps the tree view a flat
        // table.
        if (parent.isValid())
            return 0;
        return Virtual() ? m_nVirtualCount : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_columns.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return Text(index.row(), index.column());
        case Qt::CheckStateRole:
            // An empty answer means no check box at all, which differs from Unchecked; hence other
            // columns and virtual lists fall through to it.
            if (index.column() == 0 && (m_list.m_dwExStyle & LVS_EX_CHECKBOXES) && !Virtual())
                return m_rows[size_t(index.row())].checked ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::ForegroundRole:
        case Qt::BackgroundRole: {
            // The owner's hook runs once for the text colour and once for the background, so it is
            // called repeatedly while painting and should be quick. CLR_DEFAULT becomes an empty
            // variant, which leaves the view's own colour in place.
            NMLVCUSTOMDRAW draw;
            draw.nItem = index.row();
            draw.iSubItem = index.column();
            m_list.OnCustomDraw(draw);
            const COLORREF colour = role == Qt::ForegroundRole ? draw.clrText : draw.clrTextBk;
            return colour == CLR_DEFAULT ? QVariant() : QVariant(ToQColor(colour));
        }
        case Qt::TextAlignmentRole: return QVariant(AlignmentOf(m_columns[size_t(index.column())].format));
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section >= int(m_columns.size()))
            return {};
        if (role == Qt::DisplayRole)
            return m_columns[size_t(section)].heading;
        if (role == Qt::TextAlignmentRole)
            return QVariant(AlignmentOf(m_columns[size_t(section)].format));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
        if (index.column() == 0 && (m_list.m_dwExStyle & LVS_EX_CHECKBOXES))
            flags |= Qt::ItemIsUserCheckable;
        if (index.column() == 0 && (m_list.m_dwStyle & LVS_EDITLABELS))
            flags |= Qt::ItemIsEditable;
        return flags;
    }

    // Reached from a click on a check box, from SetCheck and from a label editor that commits. A
    // check change is stored first and then notified, so the parent reads the new state; a label
    // is stored only if OnEndLabelEdit accepts it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (Virtual() || !index.isValid())
            return false;
        Row& row = m_rows[size_t(index.row())];
        if (role == Qt::CheckStateRole) {
            // Anything but Checked, a partial check included, counts as unchecked.
            row.checked = value.toInt() == Qt::Checked;
            emit dataChanged(index, index, {role});
            m_list.Notify(LVN_ITEMCHANGED, index.row());
            return true;
        }
        if (role == Qt::EditRole && m_list.OnEndLabelEdit(index.row(), value.toString())) {
            // Column 0 is fixed because flags() makes no other column editable.
            SetText(index.row(), 0, value.toString());
            return true;
        }
        return false;
    }

    bool Virtual() const { return (m_list.m_dwStyle & LVS_OWNERDATA) != 0; }
    bool Valid(int item) const { return item >= 0 && item < rowCount({}); }

    QString Text(int item, int column) const
    {
        if (Virtual())
            return m_virtualText ? m_virtualText(item, column) : QString();
        const Row& row = m_rows[size_t(item)];
        // A row may hold fewer texts than there are columns; the absent ones read as empty.
        return size_t(column) < row.texts.size() ? row.texts[size_t(column)] : QString();
    }

    void SetText(int item, int column, const QString& text)
    {
        Row& row = m_rows[size_t(item)];
        // Rows grow on demand: setting column 3 of a row with one text makes four, with columns 1
        // and 2 empty.
        if (row.texts.size() <= size_t(column))
            row.texts.resize(size_t(column) + 1);
        row.texts[size_t(column)] = text;
        emit dataChanged(index(item, column), index(item, column));
    }

    void InsertColumn(int column, Column heading)
    {
        beginInsertColumns({}, column, column);
        m_columns.insert(m_columns.begin() + column, std::move(heading));
        // Texts move along with their columns: inserting at 1 turns {a, b} into {a, "", b}. A row
        // too short to reach the new column needs no change, since its absent texts already read
        // as empty.
        for (Row& row : m_rows)
            if (size_t(column) <= row.texts.size())
                row.texts.insert(row.texts.begin() + column, QString());
        endInsertColumns();
    }

    void RemoveColumn(int column)
    {
        beginRemoveColumns({}, column, column);
        m_columns.erase(m_columns.begin() + column);
        for (Row& row : m_rows)
            if (size_t(column) < row.texts.size())
                row.texts.erase(row.texts.begin() + column);
        endRemoveColumns();
    }

    void InsertRow(int item, Row row)
    {
        // The begin call must precede the change to the vector and the end call follow it, because
        // the view and its selection adjust their stored row numbers between the two.
        beginInsertRows({}, item, item);
        m_rows.insert(m_rows.begin() + item, std::move(row));
        endInsertRows();
    }

    void RemoveRow(int item)
    {
        beginRemoveRows({}, item, item);
        m_rows.erase(m_rows.begin() + item);
        endRemoveRows();
    }

    // Replaces the rows and the virtual count together. The reset also clears the selection and
    // current item; the columns stay.
    void Reset(std::vector<Row> rows, int virtualCount)
    {
        beginResetModel();
        m_rows = std::move(rows);
        m_nVirtualCount = virtualCount;
        endResetModel();
    }

    // Stable, as the control keeps equal items in their order.
    void Sort(PFNLVCOMPARE compare, DWORD_PTR sortData)
    {
        emit layoutAboutToBeChanged();
        // The callback receives the item data of two rows, not their indexes, and a negative
        // result puts the first one ahead. Callers therefore need SetItemData values that identify
        // their items before sorting.
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
            return compare(LPARAM(a.data), LPARAM(b.data), LPARAM(sortData)) < 0;
        });
        emit layoutChanged();
    }

    CListCtrl& m_list;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    int m_nVirtualCount = 0;
    std::function<QString(int, int)> m_virtualText;
};

// Keeps the label editor it made, which the dialog reaches as the list's edit control, and draws
// the grid lines over each painted cell (so that a custom-draw background stays, which a style
// sheet on the items would hide).
class CListCtrl::LabelDelegate : public QStyledItemDelegate {
public:
    explicit LabelDelegate(CListCtrl* list) : QStyledItemDelegate(list), m_list(*list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!(m_list.GetExtendedStyle() & LVS_EX_GRIDLINES))
            return;
        painter->save();
        painter->setPen(QColor(0xd0, 0xd0, 0xd0));
        // A one-pixel outline reaches one pixel past the given width and height, so a 100 by 20
        // cell is drawn as 99 by 19 to stay inside itself.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The pointer clears itself when the view deletes the editor, and is null if the editor is
        // not a line edit.
        m_pEditor = qobject_cast<QLineEdit*>(editor);
        return editor;
    }
    mutable QPointer<QLineEdit> m_pEditor;

private:
    CListCtrl& m_list;
};

CListCtrl::CListCtrl(QWidget* parent, DWORD style)
    : QTreeView(parent), m_dwStyle(style), m_pModel(std::make_unique<Model>(*this)),
      m_pDelegate(new LabelDelegate(this))
{
    // The model must be set before the connections below, because setting it creates the selection
    // model they use.
    setModel(m_pModel.get());
    setItemDelegate(m_pDelegate);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    ApplyStyles();
    QObject::connect(this, &QAbstractItemView::clicked, this,
                     [this](const QModelIndex& index) { Notify(NM_CLICK, index.row(), index.column()); });
    QObject::connect(this, &QAbstractItemView::doubleClicked, this,
                     [this](const QModelIndex& index) { Notify(NM_DBLCLK, index.row(), index.column()); });
    QObject::connect(header(), &QHeaderView::sectionClicked, this,
                     [this](int column) { Notify(LVN_COLUMNCLICK, -1, column); });
    // The notification names the current item, or -1 without one, which need not be the item whose
    // selection changed.
    QObject::connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        Notify(LVN_ITEMCHANGED, currentIndex().row());
    });
}

CListCtrl::~CListCtrl()
{
    // The model is a member and dies before the QTreeView base does, so the view lets go of it
    // first.
    setModel(nullptr);
}

void CListCtrl::ModifyStyle(DWORD remove, DWORD add)
{
    // Removal comes first, so a bit in both arguments ends up set: style 5 with 4 removed and 2
    // added gives 3.
    m_dwStyle = (m_dwStyle & ~remove) | add;
    ApplyStyles();
}

void CListCtrl::SetExtendedStyle(DWORD exStyle)
{
    m_dwExStyle = exStyle;
    ApplyStyles();
}

void CListCtrl::ApplyStyles()
{
    // Only selection mode and header clicks have to be handed to Qt. Check boxes, label editing
    // and grid lines are read from the style bits when needed, so a repaint brings them up to
    // date.
    setSelectionMode((m_dwStyle & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                 : QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setSectionsClickable(!(m_dwStyle & LVS_NOSORTHEADER));
    viewport()->update();
}

int CListCtrl::InsertColumn(int column, const QString& heading, int format, int width)
{
    // Out-of-range positions are clamped: with three columns, 10 appends at 3 and -1 inserts at 0.
    // The return value is the position used.
    column = std::clamp(column, 0, GetColumnCount());
    m_pModel->InsertColumn(column, {heading, format});
    // A negative width leaves the header's default.
    if (width >= 0)
        setColumnWidth(column, width);
    return column;
}

int CListCtrl::GetColumnCount() const { return int(m_pModel->m_columns.size()); }

BOOL CListCtrl::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= GetColumnCount())
        return FALSE;
    setColumnWidth(column, width);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const { return columnWidth(column); }

int CListCtrl::InsertItem(int item, const QString& text)
{
    if (m_pModel->Virtual())
        return -1;
    item = std::clamp(item, 0, GetItemCount());
    Row row;
    row.texts.push_back(text);
    m_pModel->InsertRow(item, std::move(row));
    return item;
}

BOOL CListCtrl::DeleteItem(int item)
{
    if (m_pModel->Virtual() || !m_pModel->Valid(item))
        return FALSE;
    m_pModel->RemoveRow(item);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    // Works for virtual lists too, whose count drops to 0.
    m_pModel->Reset({}, 0);
    return TRUE;
}

int CListCtrl::GetItemCount() const { return m_pModel->rowCount({}); }

void CListCtrl::SetItemCount(int count)
{
    // Ignored unless the list is virtual. The reset drops the selection even when the count stays
    // the same.
    if (m_pModel->Virtual())
        m_pModel->Reset({}, std::max(count, 0));
}

void CListCtrl::SetVirtualText(std::function<QString(int, int)> text)
{
    m_pModel->m_virtualText = std::move(text);
    viewport()->update();
}

BOOL CListCtrl::SetItemText(int item, int subItem, const QString& text)
{
    // Column 0 is accepted even before any column exists, matching InsertItem, which stores its
    // text there.
    if (m_pModel->Virtual() || !m_pModel->Valid(item) || subItem < 0 || subItem >= std::max(GetColumnCount(), 1))
        return FALSE;
    m_pModel->SetText(item, subItem, text);
    return TRUE;
}

QString CListCtrl::GetItemText(int item, int subItem) const
{
    return m_pModel->Valid(item) && subItem >= 0 ? m_pModel->Text(item, subItem) : QString();
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    if (m_pModel->Virtual() || !m_pModel->Valid(item))
        return FALSE;
    // Item data is never displayed, so the view is not told.
    m_pModel->m_rows[size_t(item)].data = data;
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    return !m_pModel->Virtual() && m_pModel->Valid(item) ? m_pModel->m_rows[size_t(item)].data : 0;
}

BOOL CListCtrl::SetCheck(int item, BOOL check)
{
    if (m_pModel->Virtual() || !m_pModel->Valid(item))
        return FALSE;
    // Going through setData repaints the box and sends LVN_ITEMCHANGED as a click does, even if
    // the state is unchanged. A parent that calls this while handling that notification is
    // notified again.
    return m_pModel->setData(m_pModel->index(item, 0), check ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

BOOL CListCtrl::GetCheck(int item) const
{
    return !m_pModel->Virtual() && m_pModel->Valid(item) && m_pModel->m_rows[size_t(item)].checked;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    if (!m_pModel->Valid(item))
        return FALSE;
    const QModelIndex index = m_pModel->index(item, 0);
    // The mask says which states to touch: LVIS_SELECTED in the mask but not in the state
    // deselects the row, and without it the selection stays as it is.
    if (mask & LVIS_SELECTED)
        selectionModel()->select(index, ((state & LVIS_SELECTED) ? QItemSelectionModel::Select
                                                                 : QItemSelectionModel::Deselect) |
                                            QItemSelectionModel::Rows);
    // Focus can be given but not taken away here; NoUpdate moves it without altering the
    // selection.
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const
{
    if (!m_pModel->Valid(item))
        return 0;
    UINT state = 0;
    if (selectionModel()->isRowSelected(item, {}))
        state |= LVIS_SELECTED;
    if (currentIndex().isValid() && currentIndex().row() == item)
        state |= LVIS_FOCUSED;
    return state & mask;
}

UINT CListCtrl::GetSelectedCount() const
{
    return UINT(selectionModel()->selectedRows().size());
}

int CListCtrl::GetNextItem(int start, int flags) const
{
    // The search starts after the given item, so -1 begins at the top. With rows 2 and 5 selected,
    // successive calls return 2, 5 and then -1.
    for (int item = std::max(start + 1, 0); item < GetItemCount(); ++item)
        if (!(flags & LVNI_SELECTED) || GetItemState(item, LVIS_SELECTED))
            return item;
    return -1;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL)
{
    if (!m_pModel->Valid(item))
        return FALSE;
    scrollTo(m_pModel->index(item, 0));
    return TRUE;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR sortData)
{
    if (m_pModel->Virtual() || !compare)
        return FALSE;
    m_pModel->Sort(compare, sortData);
    return TRUE;
}

void CListCtrl::EditLabel(int item)
{
    if ((m_dwStyle & LVS_EDITLABELS) && m_pModel->Valid(item)) {
        setCurrentIndex(m_pModel->index(item, 0));
        edit(m_pModel->index(item, 0));
    }
}

QLineEdit* CListCtrl::GetEditControl() const
{
    // The state test hides an editor that has finished but is not yet deleted.
    return state() == EditingState ? m_pDelegate->m_pEditor.data() : nullptr;
}

bool CListCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool wasEditing = state() == EditingState;
    const bool opened = QTreeView::edit(index, trigger, event);
    // The base call also returns true when no editor opened, as when the event toggled a check
    // box, so the change of state decides. The notice follows the opening, letting the parent
    // reach the editor through GetEditControl; its answer cannot stop the edit.
    if (opened && !wasEditing && state() == EditingState)
        Notify(LVN_BEGINLABELEDIT, index.row());
    return opened;
}

int CListCtrl::HitTest(CPoint point) const
{
    // Points are relative to the whole list, header and frame included, while indexAt counts from
    // the viewport. If the viewport starts at y 25, a point at y 30 is looked up at 5.
    const QModelIndex index = indexAt(viewport()->mapFrom(this, point.ToQPoint()));
    return index.isValid() ? index.row() : -1;
}

CRect CListCtrl::GetItemRect(int item) const
{
    if (!m_pModel->Valid(item))
        return {};
    // Only the top and height come from the first cell; the width spans the viewport. The result
    // is mapped back to list coordinates, the ones HitTest takes.
    const QRect rect = visualRect(m_pModel->index(item, 0));
    const QRect row(0, rect.top(), viewport()->width(), rect.height());
    return CRect(QRect(viewport()->mapTo(this, row.topLeft()), row.size()));
}

BOOL CListCtrl::OnEndLabelEdit(int item, const QString& text)
{
    NMITEM nm;
    nm.code = LVN_ENDLABELEDIT;
    nm.iItem = item;
    nm.text = text;
    // A nonzero answer from the parent accepts the new label; zero makes setData keep the old one.
    return NotifyParent(this, nm) != 0;
}

void CListCtrl::Notify(int code, int item, int subItem)
{
    NMITEM nm;
    nm.code = code;
    nm.iItem = item;
    nm.iSubItem = subItem;
    NotifyParent(this, nm);
}

void CListCtrl::keyPressEvent(QKeyEvent* e)
{
    // During a label edit the key takes the base class's path instead. Otherwise it is accepted
    // here, so that it does not travel on to the parent widgets.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != EditingState) {
        Notify(NM_RETURN, currentIndex().row());
        e->accept();
        return;
    }
    QTreeView::keyPressEvent(e);
}

void CListCtrl::contextMenuEvent(QContextMenuEvent* e)
{
    // From the keyboard the menu belongs under the focused item (the list's corner if none).
    QPoint point = e->globalPos();
    if (e->reason() == QContextMenuEvent::Keyboard) {
        const QRect item = visualRect(currentIndex());
        point = viewport()->mapToGlobal(item.isValid() ? item.bottomLeft() : QPoint(0, 0));
    }
    // The nearest enclosing dialog gets the request directly, in screen coordinates, not through
    // NotifyParent. Without such a dialog the base class handles the event.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* dialog = dynamic_cast<CDialog*>(w)) {
            dialog->OnContextMenu(this, CPoint(point));
            e->accept();
            return;
        }
    }
    QTreeView::contextMenuEvent(e);
}

}  // namespace plat
