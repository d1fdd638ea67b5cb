// The check tree and its demo background.
#include "LeftView.h"

#include "CheckProfile.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <map>

// Builds the check tree from the profile and turns the user's actions on it into messages to the
// HTML pane. OnInitialUpdate fills the tree, storing in each item the id that OnReflect later
// reads back for a double click or Enter. Right-button drags pass to CTreeItemMove, which exists
// only if the profile allows moves, so the mouse handlers test for it first. The background is
// painted beneath the items, and scrolling or expanding repaints the whole viewport while a
// picture is set. The profile is held by reference and must outlive the view.
CLeftView::CLeftView(const CCheckProfile& profile, QWidget* parent)
    : plat::CTreeCtrl(parent, plat::TVS_HASBUTTONS | plat::TVS_HASLINES | plat::TVS_LINESATROOT | plat::TVS_DISABLEDRAGDROP),
      m_profile(profile)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // A long title widens the tree, which then scrolls sideways, rather than being cut short.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(colours);
    if (profile.m_bTreeItemMove)
        m_pItemMove = std::make_unique<CTreeItemMove>(*this);
}

void CLeftView::OnInitialUpdate()
{
    if (GetCount() > 0)
        return;
    ModifyStyle(plat::TVS_EDITLABELS, 0);
    CreateImageList();
    const unsigned root = m_profile.m_nTreeRoot;
    plat::HTREEITEM rootItem = InsertItem(QString::fromStdString(plat::LoadString(root)), 0, 1);
    SetItemData(rootItem, root);
    SetItemState(rootItem, plat::TVIS_BOLD, plat::TVIS_BOLD);
    // Holds only the groups inserted so far, so a group must precede its members in m_treeChecks;
    // a member listed earlier lands directly under the root.
    std::map<unsigned, plat::HTREEITEM> groups;
    for (unsigned checkId : m_profile.m_treeChecks) {
        const auto parent = groups.find(ParentGroup(checkId));
        plat::HTREEITEM item = InsertItem(QString::fromStdString(plat::LoadString(checkId)), 0, 1,
                                          parent == groups.end() ? rootItem : parent->second);
        SetItemData(item, checkId);
        if (const CCheckProfile::TreeGroup* group = Group(checkId)) {
            groups[checkId] = item;
            if (group->bBold)
                SetItemState(item, plat::TVIS_BOLD, plat::TVIS_BOLD);
        }
    }
    // Expansion waits until all inserts are done, when the root and the groups have their
    // children.
    Expand(rootItem, plat::TVE_EXPAND);
    for (const auto& [id, item] : groups)
        Expand(item, plat::TVE_EXPAND);
}

const CCheckProfile::TreeGroup* CLeftView::Group(unsigned id) const
{
    for (const CCheckProfile::TreeGroup& group : m_profile.m_treeGroups)
        if (group.nId == id)
            return &group;
    return nullptr;
}

unsigned CLeftView::ParentGroup(unsigned id) const
{
    // The first pair for an id wins, and 0 stands for no group, so 0 can't serve as a group's id.
    for (const auto& [item, group] : m_profile.m_treeParents)
        if (item == id)
            return group;
    return 0;
}

void CLeftView::CreateImageList()
{
    // The order of the two Add calls matters: the plain picture becomes index 0 and the selected
    // one index 1, the pair every InsertItem above passes. White is the transparent colour.
    m_imageList.Create(32, 16, plat::ILC_MASK, 8, 2);
    m_imageList.Add(plat::LoadPicture(IDB_CHECK), plat::RGB(255, 255, 255));
    m_imageList.Add(plat::LoadPicture(IDB_CHECK_SELECTED), plat::RGB(255, 255, 255));
    SetImageList(&m_imageList, plat::TVSIL_NORMAL);
}

void CLeftView::OpenSelectedCheck(unsigned checkId)
{
    // A group's id may lie inside the range of checks, so it is ruled out separately.
    if (checkId >= m_profile.m_nFirstCheck && checkId <= m_profile.m_nLastCheck && !Group(checkId))
        plat::SendMessage(m_hHtmlPane, UM_OPENCHECK, checkId, 0);
}

unsigned CLeftView::ItemCheckId(plat::HTREEITEM item) const
{
    // No item gives 0, which OpenSelectedCheck drops as long as the first check's id is above 0.
    return item ? unsigned(GetItemData(item)) : 0;
}

// A double click reaches here only on an item: one beside every item opens nothing.
plat::BOOL CLeftView::OnReflect(const plat::NMITEM& nm)
{
    switch (nm.code) {
    case plat::TVN_SELCHANGED:
        plat::SendMessage(m_hHtmlPane, plat::WM_COMMAND, ID_SHOW_CHECK_PAGE, 0);
        return plat::TRUE;
    case plat::NM_DBLCLK:
    case plat::NM_RETURN:
        OpenSelectedCheck(ItemCheckId(static_cast<plat::HTREEITEM>(nm.hItem)));
        return plat::TRUE;
    case plat::TVN_ITEMEXPANDED:
        if (HasBackground())
            viewport()->update();
        return plat::TRUE;
    case plat::TVN_BEGINRDRAG:
        if (m_pItemMove)
            m_pItemMove->Begin(static_cast<plat::HTREEITEM>(nm.hItem));
        return plat::TRUE;
    default:
        return plat::FALSE;
    }
}

void CLeftView::mouseMoveEvent(QMouseEvent* e)
{
    if (m_pItemMove && m_pItemMove->IsDragging())
        m_pItemMove->PointerMoved(e->position().toPoint());  // the viewport's point
    plat::CTreeCtrl::mouseMoveEvent(e);
}

void CLeftView::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_pItemMove && m_pItemMove->IsDragging())
        m_pItemMove->Drop();
    plat::CTreeCtrl::mouseReleaseEvent(e);
}

plat::BOOL CLeftView::SetBackgroundBitmap(const plat::ResourceName& name)
{
    QPixmap picture = plat::LoadPicture(name);
    if (picture.isNull())
        return plat::FALSE;
    m_background = picture;
    // The tiles cover the whole viewport, so Qt need not fill it with the palette colour first.
    viewport()->setAutoFillBackground(false);
    viewport()->update();
    return plat::TRUE;
}

void CLeftView::DeleteBackground()
{
    m_background = QPixmap();
    viewport()->setAutoFillBackground(true);
}

void CLeftView::paintEvent(QPaintEvent* event)
{
    // The picture goes first, so that the base class draws the items over it.
    if (HasBackground())
        PaintBackground();
    plat::CTreeCtrl::paintEvent(event);
}

void CLeftView::PaintBackground()
{
    QPainter painter(viewport());
    const plat::HTREEITEM root = GetRootItem();
    const int top = root ? visualItemRect(root).top() : 0;
    // In C++ % keeps the sign of the dividend, so the step is added and the remainder taken again:
    // offset -5 with step 100 gives -5, then 95. The step must not be 0, which holds because
    // callers paint only a non-null picture.
    const auto within = [](int offset, int step) { return (offset % step + step) % step; };
    // The start is the point inside the picture that falls on the viewport's corner. With the root
    // scrolled to top -30 and a picture 100 high it is 30, so the tiles move up with the rows.
    const QPoint start(within(horizontalScrollBar()->value(), m_background.width()),
                       within(-top, m_background.height()));
    painter.drawTiledPixmap(viewport()->rect(), m_background, start);
}

void CLeftView::scrollContentsBy(int dx, int dy)
{
    plat::CTreeCtrl::scrollContentsBy(dx, dy);
    // Qt may scroll by shifting the pixels already drawn and repainting just the uncovered strip;
    // a full update redraws the tiles at their new offset.
    if (HasBackground())
        viewport()->update();
}
