// A check tree with groups: items under the groups the profile names, in the profile's order,
// groups expanded and bold unless said otherwise; opening a group or the root runs nothing.
#include "CheckProfile.h"
#include "LeftView.h"
#include "StandInHost.h"

#include <gtest/gtest.h>

namespace check_tree_groups_test {

constexpr unsigned UM_OPENCHECK = CLeftView::UM_OPENCHECK;

CCheckProfile GroupedProfile()
{
    CCheckProfile profile;
    profile.m_nTreeRoot = 130;
    profile.m_treeChecks = {132, 136, 137, 150, 138, 139, 140, 143, 144};
    // The false for 138 takes away bold only: the tests expect 138 expanded like the other groups,
    // but not bold.
    profile.m_treeGroups = {{136}, {138, false}, {143}};
    // Each pair is child first, then its group. 138 is both a child of 136 and a group for 139 and
    // 140, so groups nest; ids without a pair here, such as 132, hang from the root 130.
    profile.m_treeParents = {{137, 136}, {150, 136}, {138, 136}, {139, 138}, {140, 138}, {144, 143}};
    profile.m_nFirstCheck = 132;
    profile.m_nLastCheck = 151;
    return profile;
}

TEST(CheckTreeGroups, ItemsLieUnderTheirGroupsInOrder)
{
    const CCheckProfile profile = GroupedProfile();
    CLeftView tree(profile);
    tree.OnInitialUpdate();
    std::map<unsigned, plat::HTREEITEM> items;
    std::vector<unsigned> order;
    // The iterator visits a parent before its children, so the order collected here shows nesting
    // as well as sibling order.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        items[unsigned(tree.GetItemData(*it))] = *it;
        order.push_back(unsigned(tree.GetItemData(*it)));
    }
    EXPECT_EQ(order, (std::vector<unsigned>{130, 132, 136, 137, 150, 138, 139, 140, 143, 144}));
    const std::pair<unsigned, unsigned> parents[] = {{132, 130}, {136, 130}, {150, 136}, {138, 136},
                                                     {140, 138}, {143, 130}, {144, 143}};
    for (const auto& [item, parent] : parents)
        EXPECT_EQ(tree.GetParentItem(items[item]), items[parent]) << item;
    for (unsigned group : {136u, 138u, 143u})
        EXPECT_TRUE(tree.GetItemState(items[group], plat::TVIS_EXPANDED)) << group;
    EXPECT_TRUE(tree.GetItemState(items[136], plat::TVIS_BOLD));
    EXPECT_FALSE(tree.GetItemState(items[138], plat::TVIS_BOLD));
    EXPECT_FALSE(tree.GetItemState(items[150], plat::TVIS_BOLD));
}

TEST(CheckTreeGroups, OnlyChecksOpen)
{
    const CCheckProfile profile = GroupedProfile();
    CLeftView tree(profile);
    CStandInHost pane;
    tree.SetHtmlPane(pane.GetSafeHwnd());
    for (unsigned id : {130u, 136u, 138u, 150u, 139u}) {
        tree.OpenSelectedCheck(id);
        std::vector<unsigned> opened;
        // Take empties the pane's record, so each pass sees only what its own opening posted;
        // messages other than UM_OPENCHECK are passed over.
        for (const instrtest::Posted& message : pane.Take())
            if (message.message == UM_OPENCHECK)
                opened.push_back(unsigned(message.wParam));
        EXPECT_EQ(opened, id == 150 || id == 139 ? std::vector<unsigned>{id} : std::vector<unsigned>{}) << id;
    }
}

}  // namespace check_tree_groups_test
