// CTreeItemMove: the drag, its picture and highlight, and the re-creation of the moved branch.
#include "TreeItemMove.h"

#include "platform/ui.h"

// Carries one drag from Begin through PointerMoved to Drop, which ends it. The dragged item and
// the last item pointed at are kept between the calls, and Drop clears both. The picture is a
// label on the tree's viewport that lets mouse events through.
CTreeItemMove::CTreeItemMove(plat::CTreeCtrl& tree) : m_tree(tree), m_dragImage(tree.viewport())
{
    m_dragImage.setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragImage.hide();
}

void CTreeItemMove::Begin(plat::HTREEITEM item)
{
    if (!item)
        return;
    m_bDragging = true;
    m_hDragItem = item;
    m_hDropItem = nullptr;
    m_dragImage.setPixmap(m_tree.CreateDragImage(item));
    m_dragImage.adjustSize();
    m_dragImage.move(m_tree.viewport()->mapFromGlobal(QCursor::pos()));
    m_dragImage.show();
    m_tree.setMouseTracking(true);
    // The grab brings moves and the release here even from outside the viewport; Drop must give it
    // back.
    m_tree.viewport()->grabMouse();
}

void CTreeItemMove::PointerMoved(const QPoint& point)
{
    m_dragImage.move(point);
    // Over empty space the last target stays, so a release there still drops on it.
    if (plat::HTREEITEM item = m_tree.HitTest(point)) {
        m_tree.SelectDropTarget(item);
        m_hDropItem = item;
    }
}

void CTreeItemMove::Drop()
{
    m_dragImage.hide();
    m_dragImage.clear();
    if (Refused(m_hDropItem))
        plat::MessageBeep(plat::MB_OK);
    else
        MoveItem(m_hDragItem, m_hDropItem);
    m_tree.viewport()->releaseMouse();
    m_tree.setMouseTracking(false);
    m_bDragging = false;
    m_hDragItem = nullptr;
    m_hDropItem = nullptr;
    m_tree.SelectDropTarget(nullptr);
}

bool CTreeItemMove::Refused(plat::HTREEITEM target) const
{
    // A null target means the top level and is never refused; without this test it would equal the
    // null parent of a top-level item.
    return target && (IsItemInSubtree(target, m_hDragItem) || target == m_tree.GetParentItem(m_hDragItem));
}

bool CTreeItemMove::IsItemInSubtree(plat::HTREEITEM item, plat::HTREEITEM branch)
{
    for (plat::HTREEITEM up = item; up; up = up->parent())
        if (up == branch)
            return true;
    return false;
}

plat::HTREEITEM CTreeItemMove::MoveItem(plat::HTREEITEM item, plat::HTREEITEM newParent)
{
    int image = 0;
    int selectedImage = 0;
    m_tree.GetItemImage(item, image, selectedImage);
    plat::HTREEITEM moved = m_tree.InsertItem(m_tree.GetItemText(item), image, selectedImage,
                                              newParent ? newParent : plat::TVI_ROOT, plat::TVI_SORT);
    m_tree.SetItemData(moved, m_tree.GetItemData(item));
    // Each call deletes the child it has moved, so the first child is a new one every time until
    // none is left.
    while (plat::HTREEITEM child = m_tree.GetChildItem(item))
        MoveItem(child, moved);
    m_tree.DeleteItem(item);
    return moved;
}
