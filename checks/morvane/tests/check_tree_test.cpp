// Morvane's check tree: its items, what selecting and opening an item tell the HTML pane, and
// the demo picture behind the items in the main window.
#include "MorvaneAppTestKit.h"

#include "CheckFrame.h"
#include "LeftView.h"
#include "TestPicture.h"
#include "checks/common/tests/StandInHost.h"

#include <QScrollBar>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using instrtest::Posted;

constexpr unsigned WM_COMMAND = plat::WM_COMMAND;
constexpr unsigned UM_OPENCHECK = 1267;
constexpr unsigned ID_SHOW_CHECK_PAGE = 32771;

class CheckTree : public CheckAppTest {
protected:
    void SetUp() override
    {
        CheckAppTest::SetUp();
        m_pTree = std::make_unique<CLeftView>(App().Profile());
        m_pTree->resize(400, 500);
        m_pTree->OnInitialUpdate();
        m_pTree->SetHtmlPane(m_pane.GetSafeHwnd());
        m_pTree->show();
        instrtest::Pump();
        // Drops whatever building and showing the tree has posted, so a test starts with an empty
        // record.
        m_pane.Take();
    }
    void TearDown() override
    {
        // The tree was built on the application's profile and holds the pane's handle, so it goes
        // before the base class tears down.
        m_pTree.reset();
        CheckAppTest::TearDown();
    }
    CLeftView& Tree() { return *m_pTree; }
    plat::HTREEITEM Item(unsigned checkId) const
    {
        // Walks the whole tree and matches the check id kept as item data; an id that no item
        // carries gives nullptr.
        for (QTreeWidgetItemIterator it(m_pTree.get()); *it; ++it)
            if (m_pTree->GetItemData(*it) == checkId)
                return *it;
        return nullptr;
    }
    // As the system delivers a double click: press, release, double click, release.
    void DoubleClick(const QPoint& point)
    {
        // Item views take their mouse events through the viewport, so the point is in viewport
        // coordinates and the events go there.
        QWidget* viewport = m_pTree->viewport();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            // Qt's buttons() tells what is held after the event: the left button for a press or a
            // double click, nothing for a release.
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, QPointF(point), viewport->mapToGlobal(QPointF(point)), Qt::LeftButton,
                              down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }
    void PressEnter()
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Unlike the mouse events, the key goes to the tree itself and acts on the selected item.
        QApplication::sendEvent(m_pTree.get(), &event);
    }
    std::vector<Posted> Received() { return m_pane.Take(); }

private:
    CStandInHost m_pane;
    std::unique_ptr<CLeftView> m_pTree;
};

TEST_F(CheckTree, TheBoldRootHoldsTheEighteenChecksInOrder)
{
    struct Row { unsigned id; const char* text; };
    // The order is that of the tree and not of the numbers: 164 stands sixth, between 136 and 143.
    const Row rows[] = {
        {132, "Файл, предприятие, объект, присоединение"},
        {133, "Внешний осмотр, проверка механической части"},
        {134, "Сопротивление изоляции приемопередатчика"},
        {135, "Проверка блока питания"},
        {136, "Проверка генератора сетки частот (ГСЧ)"},
        {164, "Характеристика входного сопротивления"},
        {143, "Частотная характеристика затухания линейного фильтра"},
        {137, "Выходная мощность передатчика"},
        {144, "АЧХ фильтров приемника"},
        {141, "Проверка распределения усиления по тракту приема"},
        {156, "Проверка амплитудной характеристики тракта приема"},
        {139, "Проверка блока УПР"},
        {138, "Остаточное напряжение передатчика"},
        {158, "Проверка характеристики манипуляции"},
        {140, "Проверка чувствительности приемника"},
        {161, "Проверка затухания ВЧ кабеля и фильтра присоединения"},
        {162, "Проверка Zвх ВЧ кабеля"},
        {163, "Проверка затухания ВЧ канала"},
    };
    plat::HTREEITEM root = Tree().GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Tree().GetNextSiblingItem(root), nullptr);
    EXPECT_EQ(Tree().GetItemText(root), "ПВЗ90");
    EXPECT_EQ(Tree().GetItemData(root), 130u);
    // Masking with both flags and comparing with both demands that the root is bold and expanded
    // at once; a plain truth test would pass with either.
    EXPECT_TRUE(Tree().GetItemState(root, plat::TVIS_BOLD | plat::TVIS_EXPANDED) == (plat::TVIS_BOLD | plat::TVIS_EXPANDED));
    // Eighteen checks and the root.
    EXPECT_EQ(Tree().GetCount(), 19u);
    plat::HTREEITEM item = Tree().GetChildItem(root);
    for (const Row& row : rows) {
        ASSERT_NE(item, nullptr) << row.id;
        EXPECT_EQ(Tree().GetItemData(item), row.id);
        EXPECT_EQ(Tree().GetItemText(item), QString::fromUtf8(row.text)) << row.id;
        EXPECT_EQ(Tree().GetItemState(item, plat::TVIS_BOLD), 0u) << row.id;
        EXPECT_FALSE(Tree().ItemHasChildren(item)) << row.id;
        // Starting from -1 shows that the call really fills in both image numbers.
        int image = -1, selected = -1;
        Tree().GetItemImage(item, image, selected);
        EXPECT_EQ(std::pair(image, selected), std::pair(0, 1)) << row.id;
        item = Tree().GetNextSiblingItem(item);
    }
    EXPECT_EQ(item, nullptr);
    // A second update builds nothing more.
    Tree().OnInitialUpdate();
    EXPECT_EQ(Tree().GetCount(), 19u);
}

TEST_F(CheckTree, SelectingAnItemAsksThePaneForTheCheckPage)
{
    Tree().SelectItem(Item(140));
    // The message carries no check id, so a check and the root post the same command.
    EXPECT_EQ(Received(), (std::vector<Posted>{{WM_COMMAND, ID_SHOW_CHECK_PAGE, 0}}));
    Tree().SelectItem(Tree().GetRootItem());
    EXPECT_EQ(Received(), (std::vector<Posted>{{WM_COMMAND, ID_SHOW_CHECK_PAGE, 0}}));
}

TEST_F(CheckTree, EnterAndDoubleClickOpenTheCheckButNotTheRootNorBesideTheItems)
{
    Tree().SelectItem(Item(140));
    // Selecting has posted a show command; it is taken out here so that the next comparison sees
    // what Enter alone posts.
    Received();
    PressEnter();
    EXPECT_EQ(Received(), (std::vector<Posted>{{UM_OPENCHECK, 140, 0}}));
    // The item is already selected, so the double click adds no show command and exactly one open
    // message is expected.
    DoubleClick(Tree().visualItemRect(Item(140)).center());
    EXPECT_EQ(Received(), (std::vector<Posted>{{UM_OPENCHECK, 140, 0}}));

    const QRect last = Tree().visualItemRect(Item(163));
    DoubleClick(QPoint(last.center().x(), last.bottom() + 40));
    Tree().SelectItem(Tree().GetRootItem());
    Received();
    PressEnter();
    DoubleClick(Tree().visualItemRect(Tree().GetRootItem()).center());
    // Other messages may come from the root; what must not come is the one that opens a check.
    for (const Posted& message : Received())
        EXPECT_NE(message.message, UM_OPENCHECK) << message.wParam;
}

TEST_F(CheckTree, OnlyTheChecksAboveTheRootUpTo164Open)
{
    // The id is passed in, so the limits are tested without a selection. 130 and 165 lie just
    // outside and post nothing; 131 and 164 are the ends of the range, and 131 opens although no
    // item carries it.
    for (unsigned id : {0u, 130u, 131u, 164u, 165u})
        Tree().OpenSelectedCheck(id);
    EXPECT_EQ(Received(), (std::vector<Posted>{{UM_OPENCHECK, 131, 0}, {UM_OPENCHECK, 164, 0}}));
}

// The picture's colours: its ground and lattice, where the tree's own white shows elsewhere.
bool ShowsDemoGround(const QImage& picture, const QPoint& point)
{
    const QRgb colour = picture.pixel(point);
    // The match is exact, alpha 255 included, so a blended or smoothed pixel does not count as
    // ground.
    return colour == qRgb(0xFF, 0xF8, 0xE8) || colour == qRgb(0xE8, 0xD8, 0xB8);
}

TEST_F(CheckTree, AMissingBitmapLeavesThePaneAsItWas)
{
    // A failed load is tried twice, with no picture set and with one set, since neither state may
    // change.
    EXPECT_EQ(Tree().SetBackgroundBitmap(999), plat::FALSE);
    EXPECT_FALSE(Tree().HasBackground());
    ASSERT_EQ(Tree().SetBackgroundBitmap(500), plat::TRUE);
    EXPECT_EQ(Tree().SetBackgroundBitmap(999), plat::FALSE);
    EXPECT_TRUE(Tree().HasBackground());
}

// The tile starts at the root item's top, so scrolling moves the picture with the items.
TEST_F(CheckTree, TheDemoPictureScrollsWithTheItems)
{
    // Made too low for 19 items, so that there is something to scroll.
    Tree().resize(300, 150);
    ASSERT_EQ(Tree().SetBackgroundBitmap(500), plat::TRUE);
    instrtest::Pump();
    const QImage before = Tree().viewport()->grab().toImage();
    const int rootTop = Tree().visualItemRect(Tree().GetRootItem()).top();
    const int belowTop = 20;
    Tree().verticalScrollBar()->setValue(1);
    instrtest::Pump();
    // How far one scroll step moves depends on the view's scroll mode, so the distance is measured
    // at the root item. It must be above zero, or the pixel comparison would prove nothing.
    const int moved = rootTop - Tree().visualItemRect(Tree().GetRootItem()).top();
    ASSERT_GT(moved, 0);
    const QImage after = Tree().viewport()->grab().toImage();
    // A point near the right edge, clear of the item texts. If the items move by 18 pixels, the
    // pixel at y = 38 before must be found at y = 20 afterwards.
    const QPoint blank(before.width() - 10, belowTop + moved);
    ASSERT_TRUE(ShowsDemoGround(before, blank));
    EXPECT_EQ(after.pixel(blank.x(), blank.y() - moved), before.pixel(blank));
}

class CheckTreeFrame : public CheckAppTest {};

// Demo mode puts bitmap 500 behind the tree; a connected instrument takes it away.
TEST_F(CheckTreeFrame, TheTitleSetsAndRemovesTheDemoPicture)
{
    CCheckFrame& frame = App().CreateMainFrameForTest();
    ASSERT_NE(frame.TreeView(), nullptr);
    EXPECT_EQ(frame.TreeView()->GetCount(), 19u);
    // No instrument is set up yet, so setting the title brings the picture in.
    App().Document()->SetTitle(" ");
    EXPECT_TRUE(frame.TreeView()->HasBackground());
    frame.show();
    instrtest::Pump();
    const QImage demo = frame.TreeView()->viewport()->grab().toImage();
    EXPECT_TRUE(ShowsDemoGround(demo, QPoint(demo.width() - 5, demo.height() - 5)));
    EXPECT_TRUE(zemiltest::SavePicture(frame, "morvane_check_tree_demo.png"));

    // The title set next is the same text as before; these two fields are what makes the outcome
    // differ.
    Pribor().m_nDeviceNumber = 5;
    Pribor().m_nStateBits = 0xFFFF;
    App().Document()->SetTitle(" ");
    EXPECT_FALSE(frame.TreeView()->HasBackground());
    frame.TreeView()->viewport()->update();
    instrtest::Pump();
    const QImage connected = frame.TreeView()->viewport()->grab().toImage();
    EXPECT_FALSE(ShowsDemoGround(connected, QPoint(connected.width() - 5, connected.height() - 5)));
    EXPECT_TRUE(zemiltest::SavePicture(frame, "morvane_check_tree.png"));
}

}  // namespace
