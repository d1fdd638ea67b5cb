// Caldrovin's main window: the tree's ten checks under the root in the receivers' order, each
// item the string of its id; its picture.
#include "CaldrovinTestKit.h"

#include "LeftView.h"
#include "TestPicture.h"

#include <QApplication>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace main_window_test {

TEST_F(CaldrovinFrameTest, TheTreeListsTheTenChecksInOrder)
{
    CLeftView& tree = Tree();
    std::vector<unsigned> ids;
    std::vector<std::string> texts;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        ids.push_back(unsigned(tree.GetItemData(*it)));
        texts.push_back((*it)->text(0).toStdString());
    }
    EXPECT_EQ(ids, (std::vector<unsigned>{130, 132, 134, 135, 154, 138, 139, 140, 141, 142, 144}));
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0], "АКА-32 \"Ridu\" - приемник");
    EXPECT_EQ(texts[4], "Характеристика Rвх ЛФ");
    QApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(Frame(), "caldrovin_main_window.png"));
}

}  // namespace main_window_test
