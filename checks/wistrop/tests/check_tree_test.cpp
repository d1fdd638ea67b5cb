// Wistrop's check tree: its items in order, and the move of an item by a right-button drag
// (refused with a beep on the item, its branch or its parent; the moved item keeps its check).
#include "WistropTestKit.h"

#include "LeftView.h"
#include "SecondLineProfile.h"
#include "WistropProfile.h"
#include "checks/common/tests/StandInHost.h"
#include "platform/ui.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace check_tree_test {

using instrtest::Posted;

constexpr unsigned UM_OPENCHECK = 1267;

class WistropTree : public WistropAppTest {
protected:
    void SetUp() override
    {
        WistropAppTest::SetUp();
        Build(App().Profile());
    }
    void TearDown() override
    {
        m_pTree.reset();
        WistropAppTest::TearDown();
    }
    void Build(const CCheckProfile& profile)
    {
        m_pTree = std::make_unique<CLeftView>(profile);
        m_pTree->resize(500, 500);
        m_pTree->OnInitialUpdate();
        m_pTree->SetHtmlPane(m_pane.GetSafeHwnd());
        m_pTree->show();
        instrtest::Pump();
    }
    CLeftView& Tree() { return *m_pTree; }
    plat::HTREEITEM Item(unsigned checkId) const
    {
        for (QTreeWidgetItemIterator it(m_pTree.get()); *it; ++it)
            if (m_pTree->GetItemData(*it) == checkId)
                return *it;
        return nullptr;
    }
    QPoint Centre(unsigned checkId) const { return m_pTree->visualItemRect(Item(checkId)).center(); }
    void Mouse(QEvent::Type type, const QPoint& point, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget* viewport = m_pTree->viewport();
        QMouseEvent event(type, QPointF(point), viewport->mapToGlobal(QPointF(point)), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    // The user drags the item at `from` with the right button to `to` and lets the button go.
    void RightDrag(const QPoint& from, const QPoint& to)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseMove, from + QPoint(0, 12), Qt::NoButton, Qt::RightButton);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
        instrtest::Pump();
    }
    // The check ids of the tree, depth first, each with its parent's.
    std::vector<std::pair<unsigned, unsigned>> Shape() const
    {
        std::vector<std::pair<unsigned, unsigned>> shape;
        for (QTreeWidgetItemIterator it(m_pTree.get()); *it; ++it) {
            plat::HTREEITEM parent = m_pTree->GetParentItem(*it);
            shape.emplace_back(unsigned(m_pTree->GetItemData(*it)), parent ? unsigned(m_pTree->GetItemData(parent)) : 0u);
        }
        return shape;
    }
    std::vector<Posted> Received() { return m_pane.Take(); }

private:
    CStandInHost m_pane;
    std::unique_ptr<CLeftView> m_pTree;
};

TEST_F(WistropTree, TheRootHoldsTheThirteenChecksInOrder)
{
    plat::HTREEITEM root = Tree().GetRootItem();
    EXPECT_EQ(Tree().GetItemText(root).toStdString(), "ПВЗЛ");
    std::vector<unsigned> ids;
    for (plat::HTREEITEM item = Tree().GetChildItem(root); item; item = Tree().GetNextSiblingItem(item))
        ids.push_back(unsigned(Tree().GetItemData(item)));
    EXPECT_EQ(ids, (std::vector<unsigned>{132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144}));
    EXPECT_EQ(Tree().GetItemText(Item(137)).toStdString(), "Проверка частоты передатчика");
}

TEST_F(WistropTree, DropsOnTheItemItsBranchOrItsParentBeepAndChangeNothing)
{
    RightDrag(Centre(137), Centre(133));  // 137 now lies under 133
    ASSERT_EQ(Tree().GetParentItem(Item(137)), Item(133));
    const struct {
        unsigned moved;
        unsigned target;
    } refused[] = {{137, 137}, {137, 133}, {133, 137}, {132, 130}};
    for (const auto& drop : refused) {
        const auto shape = Shape();
        const int beeps = plat::MessageBeepCount();
        RightDrag(Centre(drop.moved), Centre(drop.target));
        EXPECT_EQ(plat::MessageBeepCount(), beeps + 1) << drop.moved << " on " << drop.target;
        EXPECT_EQ(Shape(), shape) << drop.moved << " on " << drop.target;
        EXPECT_EQ(Tree().GetDropHilightItem(), nullptr);
    }
}

// A branch moved with its children, sorted by text under its new parent; moved beside every
// item it goes to the top level. The moved check still opens.
TEST_F(WistropTree, MovedBranchKeepsItsChecksAndSortsByText)
{
    RightDrag(Centre(137), Centre(144));
    RightDrag(Centre(136), Centre(144));
    plat::HTREEITEM target = Item(144);
    ASSERT_EQ(Tree().GetParentItem(Item(137)), target);
    EXPECT_EQ(Tree().GetItemText(Tree().GetChildItem(target)).toStdString(),
              "Проверка выходных напряжений блоков питания ПП и ПК") << "sorted: \"в\" before \"ч\"";
    Tree().Expand(target, plat::TVE_EXPAND);
    instrtest::Pump();
    const QPoint below(20, Tree().viewport()->height() - 5);
    RightDrag(Centre(144), below);
    EXPECT_EQ(Tree().GetParentItem(Item(144)), nullptr) << "the top level";
    EXPECT_EQ(Tree().GetParentItem(Item(137)), Item(144));
    EXPECT_EQ(Tree().GetItemState(Item(144), plat::TVIS_BOLD), 0u);
    Received();
    Tree().OpenSelectedCheck(unsigned(Tree().GetItemData(Item(137))));
    EXPECT_EQ(Received(), (std::vector<Posted>{{UM_OPENCHECK, 137, 0}}));
}

// Quilbrex's tree, on the second line's profile, keeps its items where they are.
TEST_F(WistropTree, AProfileWithoutTheMoveKeepsItsItems)
{
    EXPECT_FALSE(SecondLineProfile().m_bTreeItemMove);
    CCheckProfile fixed = wistrop::WistropProfile();
    fixed.m_bTreeItemMove = false;
    Build(fixed);
    const auto shape = Shape();
    const int beeps = plat::MessageBeepCount();
    RightDrag(Centre(137), Centre(132));
    EXPECT_EQ(Shape(), shape);
    EXPECT_EQ(plat::MessageBeepCount(), beeps);
}

}  // namespace check_tree_test
