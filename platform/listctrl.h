// The list control in report view, in the class library's terms: columns, items with texts
// per column, item data, check boxes, colours per item through the custom-draw hook, sorting
// by a compare function, label editing, single or multiple selection and virtual text (the
// owner gives the texts of a counted list). Clicks, double clicks, changes and label edits go
// to the holding dialog's OnNotify; the context menu, from the mouse or the keyboard, to its
// OnContextMenu at the point where it belongs.
#pragma once

#include "platform/dialog.h"

#include <QPointer>
#include <QTreeView>

#include <functional>
#include <memory>

class QLineEdit;

namespace plat {

using DWORD_PTR = uintptr_t;
using PFNLVCOMPARE = int (*)(LPARAM item1, LPARAM item2, LPARAM sortData);

enum : DWORD {
    LVS_REPORT = 0x0001,
    LVS_SINGLESEL = 0x0004,
    LVS_SHOWSELALWAYS = 0x0008,
    LVS_EDITLABELS = 0x0200,
    LVS_OWNERDATA = 0x1000,
    LVS_NOSORTHEADER = 0x8000,
};
enum : DWORD { LVS_EX_GRIDLINES = 0x01, LVS_EX_CHECKBOXES = 0x04, LVS_EX_FULLROWSELECT = 0x20 };
enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
enum : UINT { LVIS_FOCUSED = 0x1, LVIS_SELECTED = 0x2 };
enum : int { LVNI_ALL = 0, LVNI_SELECTED = 2 };
// The dialog hears it when a label editor opens (WM_NOTIFY beside LVN_ENDLABELEDIT).
enum : int { LVN_BEGINLABELEDIT = -175 };
// "Use the control's colour" in a custom draw.
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// What the custom-draw hook may change for one cell.
struct NMLVCUSTOMDRAW {
    int nItem = 0;
    int iSubItem = 0;
    COLORREF clrText = CLR_DEFAULT;
    COLORREF clrTextBk = CLR_DEFAULT;
};

class CListCtrl : public QTreeView {
public:
    explicit CListCtrl(QWidget* parent = nullptr, DWORD style = LVS_REPORT | LVS_SHOWSELALWAYS);
    ~CListCtrl() override;

    void ModifyStyle(DWORD remove, DWORD add);
    DWORD GetExtendedStyle() const { return m_dwExStyle; }
    void SetExtendedStyle(DWORD exStyle);

    int InsertColumn(int column, const QString& heading, int format = LVCFMT_LEFT, int width = -1);
    int GetColumnCount() const;
    BOOL SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;

    // The new item's index, or -1.
    int InsertItem(int item, const QString& text);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    // The count of a list with LVS_OWNERDATA, whose texts come from SetVirtualText.
    void SetItemCount(int count);
    void SetVirtualText(std::function<QString(int item, int subItem)> text);

    BOOL SetItemText(int item, int subItem, const QString& text);
    QString GetItemText(int item, int subItem) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    BOOL SetCheck(int item, BOOL check = TRUE);
    BOOL GetCheck(int item) const;

    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    UINT GetSelectedCount() const;
    // The next item after `start` (-1: from the first) with the flags; -1 when none.
    int GetNextItem(int start, int flags) const;
    BOOL EnsureVisible(int item, BOOL partialOK = FALSE);

    // Orders the items by the compare function over their item data.
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR sortData);
    // Opens the label editor of the item (LVS_EDITLABELS); the dialog hears LVN_BEGINLABELEDIT
    // once the editor is open and may set its text through GetEditControl.
    void EditLabel(int item);
    // The label editor while a label is edited, else null.
    QLineEdit* GetEditControl() const;

    // The item under a point of the list's own coordinates, -1 when none; an item's rectangle
    // in the same coordinates (empty for no item).
    int HitTest(CPoint point) const;
    CRect GetItemRect(int item) const;

    // Custom draw: the colours of one cell, asked for whenever it is painted.
    virtual void OnCustomDraw(NMLVCUSTOMDRAW& draw) {}
    // A label edit ends with the text typed: TRUE keeps it. By default the dialog decides
    // (its OnNotify answer for LVN_ENDLABELEDIT, nonzero keeps).
    virtual BOOL OnEndLabelEdit(int item, const QString& text);

    class Model;
    class LabelDelegate;

protected:
    using QTreeView::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Notify(int code, int item, int subItem = 0);
    void ApplyStyles();

    DWORD m_dwStyle;
    DWORD m_dwExStyle = 0;
    std::unique_ptr<Model> m_pModel;
    LabelDelegate* m_pDelegate;
};

}  // namespace plat
