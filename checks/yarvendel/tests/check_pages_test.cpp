// Yarvendel's HTML pages of the measuring checks: the transit input's points with the
// evaluation, and the command pages' groups of rows shown or hidden by the flags the header's
// OK writes for the equipment.
#include "YarvendelTestKit.h"

#include "CheckFrame.h"
#include "LeftView.h"
#include "ProtocolData.h"
#include "TestPicture.h"

#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace check_pages_test {

// Writes cells into the application's protocol, selects a check in the tree by its number, and
// searches the plain text of the main frame's view for what should or should not be there. Each
// test sets its cells first and selects afterwards, so the text it reads belongs to a protocol
// already filled. The frame is created anew for each test and destroyed before the base fixture's
// own teardown.
class YarvendelPages : public YarvendelAppTest {
protected:
    void SetUp() override
    {
        YarvendelAppTest::SetUp();
        m_pFrame = &App().CreateMainFrameForTest();
        m_pFrame->resize(1000, 640);
        m_pFrame->show();
    }
    void TearDown() override
    {
        m_pFrame->DestroyWindow();
        YarvendelAppTest::TearDown();
    }
    // A failed write ends only this helper: the test is marked failed but goes on to its next
    // line.
    void Set(int type, int cell, const std::string& text) { ASSERT_TRUE(SetProtocolValue(App().m_protocol, type, cell, text)); }
    void Select(unsigned checkId)
    {
        CLeftView& tree = *m_pFrame->TreeView();
        // A number that no item carries selects nothing, and the view keeps what it showed before.
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (tree.GetItemData(*it) == checkId)
                tree.SelectItem(*it);
    }
    std::string ShownText() { return m_pFrame->View()->toPlainText().toStdString(); }

    CCheckFrame* m_pFrame = nullptr;
};

TEST_F(YarvendelPages, TheTransitResponseShowsItsPointsAndItsEvaluation)
{
    // Each point takes three cells, frequency first and level third: 27 and 29 are the tenth
    // point's. Cell 30 is the spread of the levels, 5.72 - 4.71 = 1.01.
    for (const auto& [cell, text] : {std::pair{0, "200.00"}, {2, "5.72"}, {27, "3800.00"}, {29, "4.71"}, {30, "1.01"},
                                     {31, "4.71"}, {36, "в допуске"}})
        Set(5, cell, text);
    Select(135);
    const std::string text = ShownText();
    EXPECT_NE(text.find("200.00"), std::string::npos) << text;
    EXPECT_NE(text.find("3800.00"), std::string::npos);
    // Caption and value are sought as one string, so a 1.01 elsewhere on the page cannot pass for
    // the unevenness.
    EXPECT_NE(text.find("Неравномерность АЧХ, дБн\n1.01"), std::string::npos) << text;
    EXPECT_NE(text.find("в допуске"), std::string::npos);
}

// Rows 1-5 always; rows 6-14, 15-16 and 17-32 by the flags A, B and C: here B alone shown.
TEST_F(YarvendelPages, TheCommandPagesShowOnlyTheGroupsOfTheEquipment)
{
    const struct {
        unsigned checkId;
        int type, stride, offset, firstFlag;
    } pages[] = {{138, 8, 3, 0, 96}, {139, 9, 4, 2, 134}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.checkId);
        // One command from each group, the first of its rows. Type 8 starts at command 1, so
        // command 15 is cell 3 * 14 = 42; type 9 keeps row 0 for the control signal, so it is 4 *
        // 15 + 2 = 62.
        for (int command : {1, 6, 15, 17})
            Set(p.type, p.stride * (p.type == 9 ? command : command - 1) + p.offset, "значение " + std::to_string(command));
        Set(p.type, p.firstFlag, "none");
        Set(p.type, p.firstFlag + 1, "_inline_");
        Set(p.type, p.firstFlag + 2, "none");
        Select(p.checkId);
        const std::string text = ShownText();
        // The line break matters: without it "значение 15" would match too.
        EXPECT_NE(text.find("значение 1\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("значение 6"), std::string::npos) << "rows 6-14 hidden";
        EXPECT_NE(text.find("значение 15"), std::string::npos) << "rows 15-16 shown";
        EXPECT_EQ(text.find("значение 17"), std::string::npos) << "rows 17-32 hidden";
    }
    EXPECT_TRUE(zemiltest::SavePicture(*m_pFrame, "yarvendel_page_139_view.png"));
}

}  // namespace check_pages_test
