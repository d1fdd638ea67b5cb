// Pelmirast's check dispatcher as the tree opens the checks: the header's OK writes the rows a
// 16-channel device has not by the number of channels and saves; checks without a sheet only
// close the instruments; Cancel changes nothing; the input resistance's OK saves too.
#include "PelmirastTestKit.h"

#include "CheckSheet.h"
#include "ProtocolFileBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace checks_test {

using protocolbytes::ReadFile;

class PelmirastChecks : public PelmirastFrameTest {
protected:
    void SetUp() override
    {
        PelmirastFrameTest::SetUp();
        ASSERT_TRUE(App().SaveProtocolFile(m_strPath, plat::FALSE, 0));
    }
    std::string Reloaded(int type, int cell)
    {
        App().NewProtocol();
        std::string path = m_strPath;
        EXPECT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
        return Cell(type, cell);
    }

    std::string m_strPath = File("протокол.aka_PRM");
};

// The version list shows only its items: a text that starts none of them ("32.5", "32.0") is
// stored empty, and so counts as fewer than 32 channels.
TEST_F(PelmirastChecks, HeaderOkWritesTheRowsByTheNumberOfChannelsAndSaves)
{
    const struct {
        const char* channels;
        const char* stored;
        bool full;
    } cases[] = {{"16", "16", false}, {"", "", false}, {"32.5", "", false}, {"32", "32", true}, {"32.0", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channels);
        SetCell(2, 0, c.channels);
        SetCell(2, 16, "поле 16");
        SetCell(2, 88, "задержка 14");
        WithSheet(132, [](CCheckSheet&) {});
        EXPECT_EQ(Cell(2, 0), c.stored);
        EXPECT_EQ(Cell(2, 16), c.full ? "поле 16" : "</u>&nbsp;<u>");
        EXPECT_EQ(Cell(2, 47), c.full ? "<b></u>КП5-3<u></b>" : "</u>&nbsp;<u>");
        EXPECT_EQ(Cell(2, 49), c.full ? "<b></u>Вых<u></b>" : "</u>&nbsp;<u>");
        EXPECT_EQ(Cell(9, 96), c.full ? "_inline_" : "none");
        EXPECT_EQ(Cell(11, 136), c.full ? "_inline_" : "none");
        EXPECT_EQ(Cell(2, 88), "задержка 14");
        EXPECT_EQ(Reloaded(11, 136), c.full ? "_inline_" : "none") << "saved";
    }
}

TEST_F(PelmirastChecks, ChecksWithoutASheetOnlyCloseTheInstruments)
{
    const protocolbytes::Bytes saved = ReadFile(m_strPath);
    for (unsigned checkId : {131u, 133u, 136u, 143u, 155u}) {
        SCOPED_TRACE(checkId);
        Frame().Instruments().Toggle(InstrumentKind::LfMultimeter);
        ASSERT_TRUE(Frame().Instruments().IsLfMultimeterOpen());
        Open(checkId);
        EXPECT_FALSE(Frame().Instruments().IsLfMultimeterOpen());
    }
    EXPECT_TRUE(Answerer().Shown().empty()) << "no sheet, no dialog";
    EXPECT_EQ(ReadFile(m_strPath), saved);
}

TEST_F(PelmirastChecks, CancelLeavesTheProtocolAndTheFile)
{
    const protocolbytes::Bytes saved = ReadFile(m_strPath);
    SetCell(2, 0, "32");
    WithSheet(132, [](CCheckSheet& sheet) { sheet.GetPage(0)->SetDlgItemText(1001, QStringLiteral("24")); },
              plat::IDCANCEL);
    EXPECT_EQ(Cell(2, 1), "T2");
    EXPECT_EQ(Cell(2, 47), "</u>&nbsp;<u>");
    EXPECT_EQ(ReadFile(m_strPath), saved);
}

TEST_F(PelmirastChecks, TheInputResistancesOkSavesToo)
{
    SetCell(24, 14, "измерено");
    WithSheet(154, [](CCheckSheet&) {});
    EXPECT_EQ(Reloaded(24, 14), "измерено");
}

}  // namespace checks_test
