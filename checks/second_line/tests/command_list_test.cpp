// The list of the receiver's commands on its own: rows filled from the rule and all ticked, the
// next ticked row a run takes, the row no click or inversion unticks, the results of a run's
// rows marked not tested, and the colours of the current cell and of a row out of its norm.
#include "CommandList.h"

#include "PointColours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace command_list_test {

constexpr plat::COLORREF kWhite = plat::RGB(255, 255, 255);

class CommandListTest : public ::testing::Test {
protected:
    // Five commands "К1" … "К5" with their result cells; row 3 is out of its norm, the run works
    // on the result of row 1.
    CCommandListRule Rule(int pinnedRow = -1)
    {
        CCommandListRule rule;
        rule.columns = {{"Команда", 60}, {"Результат", 80}};
        rule.rowTexts = [this](int row) {
            return std::vector<std::string>{"К" + std::to_string(row + 1), m_results[size_t(row)]};
        };
        rule.itemData = [](int row) { return 100 + row; };
        rule.isCurrent = [](int row, int column) { return row == 1 && column == 1; };
        rule.outOfNorm = [](int row) { return row == 3; };
        rule.nPinnedRow = pinnedRow;
        return rule;
    }
    void Fill(int pinnedRow = -1)
    {
        m_list.SetRule(Rule(pinnedRow));
        m_list.Fill(int(m_results.size()));
    }
    std::vector<int> TickedRows()
    {
        std::vector<int> rows;
        for (int row = m_list.NextTicked(-1); row >= 0; row = m_list.NextTicked(row))
            rows.push_back(row);
        return rows;
    }

    std::vector<std::string> m_results = {"1", "2", "3", "4", "5"};
    CCommandList m_list;
};

TEST_F(CommandListTest, RowsComeFromTheRuleAllTickedAndARunTakesTheTickedInTurn)
{
    Fill();
    ASSERT_EQ(m_list.GetItemCount(), 5);
    EXPECT_EQ(m_list.GetItemText(2, 0).toStdString(), "К3");
    EXPECT_EQ(m_list.GetItemText(2, 1).toStdString(), "3");
    EXPECT_EQ(m_list.GetItemData(4), plat::DWORD_PTR(104));
    EXPECT_EQ(TickedRows(), (std::vector<int>{0, 1, 2, 3, 4}));

    const struct {
        std::vector<int> unticked;
        std::vector<int> ticked;
        int first;  // FirstTicked's row, 0 with false when none is ticked
    } cases[] = {{{0}, {1, 2, 3, 4}, 1}, {{0, 2, 3}, {1, 4}, 1}, {{0, 1, 2, 3}, {4}, 4}, {{0, 1, 2, 3, 4}, {}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unticked.size());
        for (int row = 0; row < 5; ++row)
            m_list.SetCheck(row, plat::TRUE);
        for (int row : c.unticked)
            m_list.SetCheck(row, plat::FALSE);
        EXPECT_EQ(TickedRows(), c.ticked);
        int first = -7;
        EXPECT_EQ(m_list.FirstTicked(first), !c.ticked.empty());
        EXPECT_EQ(first, c.first);
    }
}

TEST_F(CommandListTest, ThePinnedRowStaysTickedWhateverTheUserDoes)
{
    Fill(2);
    m_list.SetCheck(2, plat::FALSE);
    EXPECT_TRUE(m_list.IsTicked(2)) << "a click";
    m_list.SetCheck(0, plat::FALSE);
    m_list.Invert();
    EXPECT_EQ(TickedRows(), (std::vector<int>{0, 2})) << "the others inverted";
    m_list.Invert();
    EXPECT_EQ(TickedRows(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(CommandListTest, TheTickedRowsResultsAreMarkedNotTestedAndShownSo)
{
    Fill();
    m_list.SetCheck(1, plat::FALSE);
    m_list.MarkTickedNotTested([this](int row) -> std::string& { return m_results[size_t(row)]; });
    EXPECT_EQ(m_results, (std::vector<std::string>{"не пров.", "2", "не пров.", "не пров.", "не пров."}));
    EXPECT_EQ(m_list.GetItemText(0, 1).toStdString(), "не пров.");
    EXPECT_EQ(m_list.GetItemText(1, 1).toStdString(), "2");
}

// The cell the run works on is white on blue, before a row's norm; a row out of its norm is white
// on red; every other cell keeps the list's colours.
TEST_F(CommandListTest, TheCurrentCellIsBlueAndARowOutOfItsNormRed)
{
    Fill();
    const CPointColours colours;
    const struct {
        int row, column;
        plat::COLORREF text, back;
    } cases[] = {{1, 1, kWhite, colours.m_crCell[CPointColours::blue]},
                 {3, 0, kWhite, colours.m_crCell[CPointColours::red]},
                 {3, 1, kWhite, colours.m_crCell[CPointColours::red]},
                 {1, 0, plat::CLR_DEFAULT, plat::CLR_DEFAULT},
                 {0, 1, plat::CLR_DEFAULT, plat::CLR_DEFAULT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column));
        plat::NMLVCUSTOMDRAW draw;
        draw.nItem = c.row;
        draw.iSubItem = c.column;
        m_list.OnCustomDraw(draw);
        EXPECT_EQ(draw.clrText, c.text);
        EXPECT_EQ(draw.clrTextBk, c.back);
    }
}

}  // namespace command_list_test
