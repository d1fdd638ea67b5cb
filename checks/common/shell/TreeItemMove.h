// The move of a check tree's item by dragging it with the right button: the item's picture
// follows the pointer and the item under it is highlighted as the target; the release of
// either button drops it. A drop on the item itself, inside its branch or on its parent beeps
// and changes nothing; any other drop re-creates the item with its branch under the target (on
// the top level when the pointer never was over an item), sorted by text, each item keeping its
// text, pictures and data, and deletes the old one.
#pragma once

#include "platform/treectrl.h"

#include <QLabel>

class CTreeItemMove {
public:
    explicit CTreeItemMove(plat::CTreeCtrl& tree);

    void Begin(plat::HTREEITEM item);
    bool IsDragging() const { return m_bDragging; }
    // The pointer at `point` of the tree's client area.
    void PointerMoved(const QPoint& point);
    void Drop();

    // Whether `item` is `branch` or lies below it.
    static bool IsItemInSubtree(plat::HTREEITEM item, plat::HTREEITEM branch);
    // `item` and its children re-created under `newParent` (null: the top level); the new item.
    plat::HTREEITEM MoveItem(plat::HTREEITEM item, plat::HTREEITEM newParent);

private:
    bool Refused(plat::HTREEITEM target) const;

    plat::CTreeCtrl& m_tree;
    bool m_bDragging = false;
    plat::HTREEITEM m_hDragItem = nullptr;
    plat::HTREEITEM m_hDropItem = nullptr;
    QLabel m_dragImage;
};
