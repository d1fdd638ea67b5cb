// CTreeCtrl on a tree widget: the item's data and images ride in its roles.
#include "platform/treectrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include <utility>

namespace plat {

namespace {

// Maps the tree calls onto QTreeWidget items: a handle is the item pointer itself, and its number
// and two image indices are stored under these roles. Qt's signals and the overridden mouse and
// key handlers meet in Notify, which offers the event to OnReflect and passes it to NotifyParent
// only if that declines. An item's icon depends on whether it is current, so ShowImage runs again
// when the current item or the image list changes. The drop highlight and the right-pressed item
// are held between calls, so deletion has to clear them.
constexpr int dataRole = Qt::UserRole;
constexpr int imageRole = Qt::UserRole + 1;
constexpr int selectedImageRole = Qt::UserRole + 2;

// The place of a new child with `text` among the children of `owner`: after those whose texts
// come before it or equal it.
int SortedRow(const QTreeWidgetItem* owner, const QString& text)
{
    // Expects the siblings to be in order already, as the scan stops at the first greater text:
    // "b" among "a", "b", "d" gets row 2, after its equal.
    int row = 0;
    while (row < owner->childCount() && QString::localeAwareCompare(owner->child(row)->text(0), text) <= 0)
        ++row;
    return row;
}

}  // namespace

CTreeCtrl::CTreeCtrl(QWidget* parent, DWORD style) : QTreeWidget(parent), m_dwStyle(style)
{
    setHeaderHidden(true);
    setColumnCount(1);
    ApplyStyles();
    QObject::connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
        // currentItem() is already the new item here, so the old one falls back to its plain
        // image. Either may be null.
        if (before)
            ShowImage(before);
        if (now)
            ShowImage(now);
        Notify(TVN_SELCHANGED, now);
    });
    QObject::connect(this, &QTreeWidget::itemDoubleClicked, this,
                     [this](QTreeWidgetItem* item, int) { Notify(NM_DBLCLK, item); });
    // Expanding and collapsing send the same code; a handler tells them apart by the item's state.
    QObject::connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { Notify(TVN_ITEMEXPANDED, item); });
    QObject::connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { Notify(TVN_ITEMEXPANDED, item); });
}

void CTreeCtrl::ModifyStyle(DWORD remove, DWORD add)
{
    // Removal comes first, so a bit given in both masks ends up set.
    m_dwStyle = (m_dwStyle & ~remove) | add;
    ApplyStyles();
}

void CTreeCtrl::ApplyStyles()
{
    setRootIsDecorated((m_dwStyle & TVS_LINESATROOT) && (m_dwStyle & TVS_HASBUTTONS));
    setItemsExpandable(m_dwStyle & TVS_HASBUTTONS);
    setEditTriggers((m_dwStyle & TVS_EDITLABELS) ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                                                  : QAbstractItemView::NoEditTriggers);
    setDragEnabled(!(m_dwStyle & TVS_DISABLEDRAGDROP));
}

void CTreeCtrl::SetImageList(CImageList* images, int)
{
    // The list is borrowed, not owned: it must outlive its use by the tree.
    m_pImages = images;
    if (images)
        setIconSize(images->ImageSize());
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        ShowImage(*it);
}

HTREEITEM CTreeCtrl::InsertItem(const QString& text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    QTreeWidgetItem* owner = parent == TVI_ROOT || !parent ? invisibleRootItem() : parent;
    int row = owner->childCount();
    // The special places are compared before `after` is dereferenced, as they are not real items.
    // A top-level item's parent() is null, not the invisible root, hence the conditional. An
    // `after` at index 2 gives row 3; one under another parent leaves the new item last.
    if (after == TVI_FIRST)
        row = 0;
    else if (after == TVI_SORT)
        row = SortedRow(owner, text);
    else if (after != TVI_LAST && after && after->parent() == (owner == invisibleRootItem() ? nullptr : owner))
        row = owner->indexOfChild(after) + 1;
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, imageRole, image);
    item->setData(0, selectedImageRole, selectedImage);
    // Editing a label needs this flag as well as the view's edit triggers; it is taken from the
    // style at insertion.
    if (m_dwStyle & TVS_EDITLABELS)
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    owner->insertChild(row, item);
    ShowImage(item);
    return item;
}

HTREEITEM CTreeCtrl::InsertItem(const QString& text, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(text, 0, 0, parent, after);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    // A null handle means the whole tree here, just as TVI_ROOT does.
    if (!item || item == TVI_ROOT)
        return DeleteAllItems();
    // Deleting an item destroys its whole subtree, so a kept pointer is dropped when the item is
    // the kept one or any ancestor of it. This must precede the delete, since the walk reads
    // parent links.
    for (HTREEITEM* kept : {&m_hDropHilite, &m_hRightPressed}) {
        for (HTREEITEM up = *kept; up; up = up->parent())
            if (up == item)
                *kept = nullptr;
    }
    delete item;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    m_hDropHilite = nullptr;
    m_hRightPressed = nullptr;
    clear();
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    UINT count = 0;
    for (QTreeWidgetItemIterator it(const_cast<CTreeCtrl*>(this)); *it; ++it)
        ++count;
    return count;
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const QString& text)
{
    if (!item)
        return FALSE;
    item->setText(0, text);
    return TRUE;
}

QString CTreeCtrl::GetItemText(HTREEITEM item) const { return item ? item->text(0) : QString(); }

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    if (!item)
        return FALSE;
    item->setData(0, dataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    // An item whose data was never set gives 0.
    return item ? DWORD_PTR(item->data(0, dataRole).toULongLong()) : 0;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    if (!item)
        return FALSE;
    image = item->data(0, imageRole).toInt();
    selectedImage = item->data(0, selectedImageRole).toInt();
    return TRUE;
}

void CTreeCtrl::ShowImage(HTREEITEM item)
{
    if (!m_pImages)
        return;
    // The caller passes a real item; it is dereferenced without a check.
    const int role = item == currentItem() ? selectedImageRole : imageRole;
    item->setIcon(0, m_pImages->GetIcon(item->data(0, role).toInt()));
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    if (!item)
        return FALSE;
    // Only bits in the mask count: state TVIS_BOLD with mask TVIS_BOLD | TVIS_EXPANDED makes the
    // item bold and collapses it. The selected bit can only select; clearing it changes nothing.
    if (mask & TVIS_BOLD) {
        QFont font = item->font(0);
        font.setBold(state & TVIS_BOLD);
        item->setFont(0, font);
    }
    if (mask & TVIS_EXPANDED)
        item->setExpanded(state & TVIS_EXPANDED);
    if ((mask & TVIS_SELECTED) && (state & TVIS_SELECTED))
        SelectItem(item);
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    if (!item)
        return 0;
    UINT state = 0;
    if (item->font(0).bold())
        state |= TVIS_BOLD;
    if (item->isExpanded())
        state |= TVIS_EXPANDED;
    if (item == currentItem())
        state |= TVIS_SELECTED;
    return state & mask;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    if (!item || item == TVI_ROOT)
        return FALSE;
    // Only the two low bits choose the action, so 0x12 still expands, while 0 is refused.
    switch (code & 0x3) {
    case TVE_COLLAPSE: item->setExpanded(false); break;
    case TVE_EXPAND: item->setExpanded(true); break;
    case TVE_TOGGLE: item->setExpanded(!item->isExpanded()); break;
    default: return FALSE;
    }
    return TRUE;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    // The signal is delivered at once, so the TVN_SELCHANGED handler runs before this returns.
    setCurrentItem(item);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return currentItem(); }

HTREEITEM CTreeCtrl::GetRootItem() const { return topLevelItemCount() ? topLevelItem(0) : nullptr; }

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    if (!item || item == TVI_ROOT)
        return GetRootItem();
    return item->childCount() ? item->child(0) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    // Top-level items have no parent() and find their siblings under the invisible root.
    QTreeWidgetItem* owner = item->parent() ? item->parent() : invisibleRootItem();
    const int next = owner->indexOfChild(item) + 1;
    return next < owner->childCount() ? owner->child(next) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const { return item ? item->parent() : nullptr; }

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const { return item && item->childCount() > 0; }

void CTreeCtrl::Notify(int code, HTREEITEM item)
{
    // The structure lives on the stack, so a handler must not keep its address. The item may be
    // null, as when Enter is pressed with nothing current.
    NMITEM nm;
    nm.code = code;
    nm.hItem = item;
    if (!OnReflect(nm))
        NotifyParent(this, nm);
}

HTREEITEM CTreeCtrl::HitTest(const QPoint& point) const { return itemAt(point); }

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM item)
{
    // Empty values remove the override, so the old target returns to the view's own colours. The
    // pointer must still be alive here, which is why the delete methods clear it.
    if (m_hDropHilite) {
        m_hDropHilite->setData(0, Qt::BackgroundRole, QVariant());
        m_hDropHilite->setData(0, Qt::ForegroundRole, QVariant());
    }
    m_hDropHilite = item;
    if (item) {
        item->setData(0, Qt::BackgroundRole, palette().brush(QPalette::Highlight));
        item->setData(0, Qt::ForegroundRole, palette().brush(QPalette::HighlightedText));
    }
    return TRUE;
}

QPixmap CTreeCtrl::CreateDragImage(HTREEITEM item)
{
    // The rectangle is in viewport coordinates, so the viewport is grabbed rather than the whole
    // widget.
    const QRect row = item ? visualItemRect(item) : QRect();
    return row.isEmpty() ? QPixmap() : viewport()->grab(row);
}

void CTreeCtrl::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        m_hRightPressed = itemAt(e->position().toPoint());
        m_rightPressPoint = e->position().toPoint();
    }
    QTreeWidget::mousePressEvent(e);
}

void CTreeCtrl::mouseMoveEvent(QMouseEvent* e)
{
    // With a drag distance of 10, a press at (50, 20) and a move to (56, 25) give 6 + 5 = 11 and
    // start the drag.
    const bool dragging = (e->buttons() & Qt::RightButton) && m_hRightPressed
                          && (e->position().toPoint() - m_rightPressPoint).manhattanLength()
                                 >= QApplication::startDragDistance();
    if (dragging) {
        // Forgetting the item before notifying gives one drag per press, even if the handler runs
        // its own event loop or deletes the item.
        HTREEITEM item = std::exchange(m_hRightPressed, nullptr);
        Notify(TVN_BEGINRDRAG, item);
        return;
    }
    QTreeWidget::mouseMoveEvent(e);
}

void CTreeCtrl::keyPressEvent(QKeyEvent* e)
{
    // While a label is being edited, Enter is left to the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != EditingState) {
        Notify(NM_RETURN, currentItem());
        e->accept();
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

}  // namespace plat
