// Quilbrex's checks run from the HTML pane as the tree opens them: every instrument window
// closed first, the check's cells handed to its pages (and check 137's two long arrays to its
// first page), on OK stored back, the command groups' display flags set after the header, and
// the protocol saved. The sheets are played by the answerer as a user does.
#include "QuilbrexTestKit.h"

#include "CheckSheet.h"
#include "CheckView.h"
#include "InstrumentKind.h"
#include "InstrumentWindows.h"
#include "PageProv.h"
#include "PageProv73.h"
#include "PageProvShema.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "platform/help.h"

#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kFirstEdit = CPageProv::IDC_FIRST_CELL;

class CheckDispatcherTest : public QuilbrexFrameTest {
protected:
    // Every OK saves: into this file, without a dialog.
    void SaveHere() { ASSERT_TRUE(App().SaveProtocolFile(m_strPath, plat::FALSE, 0)); }
    std::string Cell(int type, int index)
    {
        std::string text;
        EXPECT_TRUE(GetProtocolValue(App().m_protocol, type, index, text)) << type << "/" << index;
        return text;
    }
    void SetCell(int type, int index, const std::string& text)
    {
        ASSERT_TRUE(SetProtocolValue(App().m_protocol, type, index, text)) << type << "/" << index;
    }
    // Every cell of the type marked with its own index.
    void MarkType(int type)
    {
        std::string text;
        for (int i = 0; GetProtocolValue(App().m_protocol, type, i, text); ++i)
            SetCell(type, i, "m" + std::to_string(i));
    }
    plat::DialogScript& Sheet() { return Answerer().Dialog("CCheckSheet"); }
    static CCheckSheet& AsSheet(plat::CDialog& dialog) { return dynamic_cast<CCheckSheet&>(dialog); }
    static CCheckCells& PageOf(CCheckSheet& sheet, size_t member)
    {
        return dynamic_cast<CCheckCells&>(*sheet.Pages().at(member));
    }
    static std::function<void(plat::CDialog&)> Tab(int index)
    {
        return [index](plat::CDialog& dialog) { EXPECT_TRUE(AsSheet(dialog).SetActivePage(index)); };
    }

    std::string m_strPath = File("протокол.Quilbrex");
};

// A check's cells in its pages: 140 has two of type 10, 154 eight of type 8 (check 138's array),
// 158 the range 33-160 of type 5, which the other checks of the main sheet share.
TEST_F(CheckDispatcherTest, EachCheckExchangesOnlyItsPagesRangeOfItsType)
{
    struct Case {
        unsigned checkId;
        int type;
        size_t page;  // the page among the sheet's members
        int first;    // its first cell in the type
        int nCells;
    };
    SaveHere();
    for (const Case& c : {Case{140, 10, 1, 0, 2}, Case{154, 8, 1, 0, 8}, Case{158, 5, 1, 33, 128}}) {
        SCOPED_TRACE(c.checkId);
        MarkType(c.type);
        std::string firstReceived;
        size_t pages = 0;
        Sheet()
            .Call([&](plat::CDialog& dialog) {
                CCheckSheet& sheet = AsSheet(dialog);
                pages = sheet.Pages().size();
                CCheckCells& cells = PageOf(sheet, c.page);
                EXPECT_EQ(cells.m_nCells, c.nCells);
                firstReceived = cells.m_strCell[0];
                for (int j = 0; j < c.nCells; ++j)
                    cells.m_strCell[size_t(j)] = "новая " + std::to_string(j);
            })
            .End(plat::IDOK);
        Open(c.checkId);
        EXPECT_EQ(pages, 2u);
        EXPECT_EQ(firstReceived, "m" + std::to_string(c.first));
        std::string text;
        for (int i = 0; GetProtocolValue(App().m_protocol, c.type, i, text); ++i) {
            const bool onPage = i >= c.first && i < c.first + c.nCells;
            EXPECT_EQ(text, onPage ? "новая " + std::to_string(i - c.first) : "m" + std::to_string(i)) << i;
        }
    }
}

// Check 137's first page keeps types 10 and 11, and 12 and 13, in two arrays of 300.
TEST_F(CheckDispatcherTest, Check137ExchangesItsTwoLongArraysHalfByHalf)
{
    SaveHere();
    SetCell(10, 0, "тип 10");
    SetCell(11, 0, "тип 11");
    SetCell(12, 149, "тип 12");
    SetCell(13, 0, "тип 13");
    std::vector<std::string> received;
    Sheet()
        .Call([&](plat::CDialog& dialog) {
            CCheckCells& page = PageOf(AsSheet(dialog), 1);
            ASSERT_EQ(page.m_strArrays.size(), 2u);
            received = {page.m_strArrays[0][0], page.m_strArrays[0][150], page.m_strArrays[1][149],
                        page.m_strArrays[1][150]};
            page.m_strArrays[0][150] = "первый 150";
            page.m_strArrays[1][150] = "второй 150";
            page.m_strArrays[1][299] = "второй 299";
        })
        .End(plat::IDOK);
    Open(137);
    EXPECT_EQ(received, (std::vector<std::string>{"тип 10", "тип 11", "тип 12", "тип 13"}));
    EXPECT_EQ(Cell(11, 0), "первый 150");
    EXPECT_EQ(Cell(13, 0), "второй 150");
    EXPECT_EQ(Cell(13, 149), "второй 299");
    EXPECT_EQ(Cell(10, 0), "тип 10");
}

// Check 137's pages read the band, the carrier and its control signal through Quilbrex's header
// map, and check 159's cells that the row lends; on OK only the check's own type takes what was
// typed, the header and the lent type stay as they were.
TEST_F(CheckDispatcherTest, Check137ReadsTheHeaderAndTheLentTypeAndWritesNeither)
{
    SaveHere();
    for (const auto& [cell, text] : {std::pair{10, "100"}, {11, "140"}, {16, "100"}, {17, "3750"}})
        SetCell(2, cell, text);
    MarkType(5);
    const auto cells = [this](int type) {
        std::vector<std::string> texts;
        std::string text;
        for (int i = 0; GetProtocolValue(App().m_protocol, type, i, text); ++i)
            texts.push_back(text);
        return texts;
    };
    const std::vector<std::string> header = cells(2), lent = cells(5);
    Sheet()
        .Call(Tab(1))
        .Text(kFirstEdit, "шум")
        .Call(Tab(2))
        .Text(quilbrex::CPageProv73::IDC_TX_POWER, "40")
        .End(plat::IDOK);
    Open(137);
    EXPECT_EQ(Cell(7, 0), "шум");
    EXPECT_EQ(cells(2), header);
    EXPECT_EQ(cells(5), lent);
}

// On a fresh protocol the power edit of check 137's second page is empty, which its exchange
// refuses: Cancel closes the sheet all the same, and the protocol stays as it was.
TEST_F(CheckDispatcherTest, Check137CancelsWithItsPowerFieldEmpty)
{
    const auto cells = [&] {
        std::vector<std::string> all;
        std::string text;
        for (int type : {7, 10, 11, 12, 13})
            for (int i = 0; GetProtocolValue(App().m_protocol, type, i, text); ++i)
                all.push_back(text);
        return all;
    };
    const std::vector<std::string> before = cells();
    Sheet().Call(Tab(2)).End(plat::IDCANCEL);
    Open(137);
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(Answerer().Shown().size(), 1u) << "no box";
}

// The header's counterpart (cell 10 of its third page) decides which command groups show.
TEST_F(CheckDispatcherTest, TheHeaderSetsTheCommandGroupsDisplayFlags)
{
    const std::pair<const char*, int> cases[] = {{"5", 0}, {"8 - ", 1}, {"14 - DODO-DUVU", 2}, {"16", 3},
                                                 {"24", 4}, {"32 - ROR-O ", 5}, {"", 5}};
    SaveHere();
    for (const auto& [counterpart, shown] : cases) {
        SCOPED_TRACE(counterpart);
        const std::string text = counterpart;
        Sheet()
            .Call([&](plat::CDialog& dialog) {
                CCheckSheet& sheet = AsSheet(dialog);
                EXPECT_EQ(sheet.m_pParentFrame, nullptr);
                EXPECT_EQ(sheet.SchemePage(), nullptr);
                PageOf(sheet, 2).m_strCell[10] = text;
            })
            .End(plat::IDOK);
        Open(132);
        EXPECT_EQ(Cell(2, 26), text);
        for (int k = 0; k < 5; ++k) {
            const char* flag = k < shown ? "_inline_" : "none";
            EXPECT_EQ(Cell(5, 167 + k), flag) << k;
            EXPECT_EQ(Cell(9, 67 + k), flag) << k;
        }
    }
}

// Ids without a sheet close the instrument windows and do nothing else; Cancel changes and
// saves nothing; OK without a protocol file asks where to save.
TEST_F(CheckDispatcherTest, NoSheetCancelAndTheSaveDialog)
{
    for (unsigned checkId : {131u, 135u, 136u, 143u, 155u, 161u}) {
        SCOPED_TRACE(checkId);
        m_pFrame->Instruments().Toggle(InstrumentKind::LfMultimeter);
        ASSERT_TRUE(m_pFrame->IsLfMultimeterOpen());
        EXPECT_EQ(Open(checkId), 0);
        EXPECT_FALSE(m_pFrame->IsLfMultimeterOpen());
    }
    EXPECT_TRUE(Answerer().Shown().empty());

    SetCell(10, 0, "до");
    Sheet().Call([](plat::CDialog& dialog) { PageOf(AsSheet(dialog), 1).m_strCell[0] = "отменено"; }).End(plat::IDCANCEL);
    Open(140);
    EXPECT_EQ(Cell(10, 0), "до");
    EXPECT_EQ(Answerer().Shown().size(), 1u) << "no save dialog";

    Sheet().Call([](plat::CDialog& dialog) { PageOf(AsSheet(dialog), 1).m_strCell[0] = "принято"; }).End(plat::IDOK);
    Answerer().AnswerFile("");
    Open(140);
    EXPECT_EQ(Cell(10, 0), "принято");
    ASSERT_EQ(Answerer().Shown().size(), 3u);
    EXPECT_EQ(Answerer().Shown()[2].kind, plat::ShownBox::fileDialog);
}

}  // namespace
