// The check tree: the left pane of a check program's main window. Its items are the program's
// checks under one bold root, some of them in expanded groups, each carrying its check id.
// Selecting an item has the HTML pane show the check's page; a double click or Enter opens the
// check there. Where the profile lets the user move items, a drag with the right button moves an
// item with its branch. In demo mode a tiled picture lies behind the items and scrolls with them.
#pragma once

#include "TreeItemMove.h"
#include "platform/imagelist.h"
#include "platform/resources.h"
#include "platform/treectrl.h"
#include "platform/window.h"

#include <QPixmap>

#include <memory>

#include "CheckProfile.h"

class CLeftView : public plat::CTreeCtrl {
public:
    enum : unsigned {
        ID_SHOW_CHECK_PAGE = 32771,
        UM_OPENCHECK = plat::WM_USER + 243,
        IDB_CHECK = 103,
        IDB_CHECK_SELECTED = 104,
    };

    CLeftView(const CCheckProfile& profile, QWidget* parent = nullptr);

    // The pane that shows the checks' pages and runs them.
    void SetHtmlPane(plat::HWND pane) { m_hHtmlPane = pane; }
    // Builds the items once: a tree that holds items already stays as it is.
    void OnInitialUpdate();
    // Sends the HTML pane UM_OPENCHECK for an id that opens a check; any other id does nothing.
    void OpenSelectedCheck(unsigned checkId);

    // The picture behind the items; FALSE, and the pane as it was, when there is no such
    // bitmap. Deleting it leaves the pane to its next paint.
    plat::BOOL SetBackgroundBitmap(const plat::ResourceName& name);
    void DeleteBackground();
    bool HasBackground() const { return !m_background.isNull(); }

    plat::BOOL OnReflect(const plat::NMITEM& nm) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void CreateImageList();
    // The picture tiled from the root item's top, moved with the horizontal scroll.
    void PaintBackground();
    unsigned ItemCheckId(plat::HTREEITEM item) const;
    // The profile's group of that id (null: an item), and the group an item lies under (0: the
    // root).
    const CCheckProfile::TreeGroup* Group(unsigned id) const;
    unsigned ParentGroup(unsigned id) const;

    const CCheckProfile& m_profile;
    plat::HWND m_hHtmlPane = 0;
    plat::CImageList m_imageList;
    QPixmap m_background;
    std::unique_ptr<CTreeItemMove> m_pItemMove;  // null where items stay where they are
};
