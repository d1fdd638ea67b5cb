// Yarvendel's header check run from the HTML pane as the tree opens it: the three shown pages
// take cells 0-28, all eight give theirs back, so cells 29-96 come back empty, and the
// equipment's number of commands decides which command rows the templates of checks 138 and 139
// show. The sheet is played by the answerer as a user does.
#include "YarvendelTestKit.h"

#include "CheckCells.h"
#include "CheckSheet.h"
#include "ProtocolData.h"

#include <gtest/gtest.h>

namespace check_dispatcher_test {

class YarvendelDispatcher : public YarvendelFrameTest {
protected:
    void SaveHere() { ASSERT_TRUE(App().SaveProtocolFile(m_strPath, plat::FALSE, 0)); }
    std::string Cell(int type, int index)
    {
        std::string text;
        EXPECT_TRUE(GetProtocolValue(App().m_protocol, type, index, text)) << type << "/" << index;
        return text;
    }
    void MarkHeader()
    {
        for (int i = 0; i < 150; ++i)
            SetProtocolValue(App().m_protocol, 2, i, "m" + std::to_string(i));
    }
    plat::DialogScript& Sheet() { return Answerer().Dialog("CCheckSheet"); }
    static CCheckCells& PageOf(plat::CDialog& dialog, size_t member)
    {
        return dynamic_cast<CCheckCells&>(*dynamic_cast<CCheckSheet&>(dialog).Pages().at(member));
    }

    std::string m_strPath = File("протокол.Yarvendel");
};

TEST_F(YarvendelDispatcher, TheShownPagesTakeCells0To28AndAllEightGiveBack0To96)
{
    SaveHere();
    MarkHeader();
    std::vector<std::string> firstCells;
    std::vector<int> counts;
    Sheet()
        .Call([&](plat::CDialog& dialog) {
            auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
            EXPECT_EQ(sheet.m_pParentFrame, nullptr);
            EXPECT_EQ(sheet.SchemePage(), nullptr);
            for (size_t k = 0; k < sheet.Pages().size(); ++k) {
                CCheckCells& page = PageOf(dialog, k);
                counts.push_back(page.m_nCells);
                firstCells.push_back(page.m_strCell[0]);
            }
            PageOf(dialog, 2).m_strCell[12] = "лист 3";
        })
        .End(plat::IDOK);
    Open(132);
    EXPECT_EQ(counts, (std::vector<int>{7, 9, 13, 16, 16, 16, 16, 4}));
    EXPECT_EQ(firstCells, (std::vector<std::string>{"m0", "m7", "m16", "", "", "", "", ""}))
        << "the hidden pages take nothing";
    EXPECT_EQ(Cell(2, 0), "m0");
    EXPECT_EQ(Cell(2, 28), "лист 3");
    for (int i = 29; i <= 96; ++i)
        EXPECT_EQ(Cell(2, i), "") << i;
    EXPECT_EQ(Cell(2, 97), "m97");
}

// N is cell 10 of "Лист 3", header cell 26: A, B and C for the three command groups, then N,
// and for check 139 also N + 1.
TEST_F(YarvendelDispatcher, TheNumberOfCommandsSetsTheRowsOfChecks138And139)
{
    const struct {
        const char* number;
        const char* shown[3];
        const char* plusOne;
    } cases[] = {
        {"5", {"none", "none", "none"}, "6"},
        {"14 - АКПА-В или DODO-DUVU", {"_inline_", "none", "none"}, "15"},
        {"16", {"_inline_", "_inline_", "none"}, "17"},
        {"8", {"_inline_", "_inline_", "_inline_"}, "9"},
        {"32 - ROR-O ", {"_inline_", "_inline_", "_inline_"}, "33"},
        {"", {"_inline_", "_inline_", "_inline_"}, "1"},
    };
    SaveHere();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const std::string number = c.number;
        Sheet().Call([&](plat::CDialog& dialog) { PageOf(dialog, 2).m_strCell[10] = number; }).End(plat::IDOK);
        Open(132);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Cell(8, 96 + k), c.shown[k]) << k;
            EXPECT_EQ(Cell(9, 134 + k), c.shown[k]) << k;
        }
        EXPECT_EQ(Cell(8, 99), number);
        EXPECT_EQ(Cell(9, 137), number);
        EXPECT_EQ(Cell(9, 138), c.plusOne);
    }
}

}  // namespace check_dispatcher_test
