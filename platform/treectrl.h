// The tree control in the class library's terms: items with texts, data and images from an
// image list, bold items, expanding and collapsing, selection, sorted insertion, the drop
// target's highlight and an item's drag picture. Selection changes, expansions, double clicks,
// Enter and the start of a drag with the right button (TVN_BEGINRDRAG) go first to the control's OnReflect (a view built on the tree
// handles them there) and, when it leaves them, to the holding dialog's OnNotify.
#pragma once

#include "platform/dialog.h"
#include "platform/imagelist.h"

#include <QTreeWidget>

namespace plat {

using HTREEITEM = QTreeWidgetItem*;
using DWORD_PTR = uintptr_t;

// Insertion places and the root, as the class library spells them.
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(intptr_t(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFE));
// Among the siblings in the order of their texts.
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFD));

enum : DWORD {
    TVS_HASBUTTONS = 0x0001,
    TVS_HASLINES = 0x0002,
    TVS_LINESATROOT = 0x0004,
    TVS_EDITLABELS = 0x0008,
    TVS_DISABLEDRAGDROP = 0x0010,
    TVS_SHOWSELALWAYS = 0x0020,
};
enum : UINT { TVIS_SELECTED = 0x0002, TVIS_BOLD = 0x0010, TVIS_EXPANDED = 0x0020 };
enum : UINT { TVE_COLLAPSE = 0x1, TVE_EXPAND = 0x2, TVE_TOGGLE = 0x3 };
enum : int { TVSIL_NORMAL = 0 };

class CTreeCtrl : public QTreeWidget {
public:
    explicit CTreeCtrl(QWidget* parent = nullptr, DWORD style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);

    void ModifyStyle(DWORD remove, DWORD add);
    void SetImageList(CImageList* images, int which = TVSIL_NORMAL);

    HTREEITEM InsertItem(const QString& text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(const QString& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    BOOL SetItemText(HTREEITEM item, const QString& text);
    QString GetItemText(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    UINT GetItemState(HTREEITEM item, UINT mask) const;

    BOOL Expand(HTREEITEM item, UINT code);
    BOOL SelectItem(HTREEITEM item);
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    BOOL ItemHasChildren(HTREEITEM item) const;
    // The item at a point of the client area (null: none).
    HTREEITEM HitTest(const QPoint& point) const;

    // The item drawn as the target of a drop (null: none); one at a time.
    BOOL SelectDropTarget(HTREEITEM item);
    HTREEITEM GetDropHilightItem() const { return m_hDropHilite; }
    // The picture of the item's row as a drag shows it under the pointer.
    QPixmap CreateDragImage(HTREEITEM item);

    // A notification about one of the control's items; TRUE when the control handled it.
    virtual BOOL OnReflect(const NMITEM& nm) { return FALSE; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // A move with the right button held, past the drag distance from where it was pressed on an
    // item, starts a right-button drag of that item.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Notify(int code, HTREEITEM item);
    void ShowImage(HTREEITEM item);
    void ApplyStyles();

    DWORD m_dwStyle;
    CImageList* m_pImages = nullptr;
    HTREEITEM m_hDropHilite = nullptr;
    HTREEITEM m_hRightPressed = nullptr;
    QPoint m_rightPressPoint;
};

}  // namespace plat
