// Sabrintel's checks opened from the HTML pane as the tree opens them: the header's OK writes the
// markers of the number of channels; the alarm's scheme is 277 on the newer instrument model and
// 278 on the older, the output power's 275 and 254; the command transmission sheet lists 34 rows.
// The sheets are played by the answerer as a user does.
#include "SabrintelTestKit.h"

#include "AkaTxPageProv102.h"
#include "CheckSheet.h"
#include "CommandList.h"
#include "ListTexts.h"
#include "PageProvShema.h"
#include "TestPicture.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace checks_test {

class SabrintelChecks : public SabrintelFrameTest {
protected:
    void SetUp() override
    {
        SabrintelFrameTest::SetUp();
        ASSERT_TRUE(App().SaveProtocolFile(m_strPath, plat::FALSE, 0));
    }
    std::string m_strPath = File("протокол.AKA_PRD");
};

// "16" writes the 16-channel blanks and "none", "32" the labels and "_inline_" again.
TEST_F(SabrintelChecks, HeaderOkWritesTheMarkersOfTheNumberOfChannels)
{
    for (const char* version : {"16", "32"}) {
        SCOPED_TRACE(version);
        SetCell(2, 0, version);
        WithSheet(132, [](CCheckSheet&) {});
        const bool full = version[0] == '3';
        EXPECT_EQ(Cell(2, 47), full ? "<b></u>КП4-3<u></b>" : "</u>&nbsp;<u>");
        EXPECT_EQ(Cell(2, 49), full ? "<b></u>Вх<u></b>" : "</u>&nbsp;<u>");
        if (!full) {
            EXPECT_EQ(Cell(2, 16), "</u>&nbsp;<u>");
        }
        for (const auto& [type, cell] : {std::pair{9, 33}, std::pair{10, 102}, std::pair{12, 136}})
            EXPECT_EQ(Cell(type, cell), full ? "_inline_" : "none") << type << "/" << cell;
    }
}

// Any value of the model's flag but 0 takes the newer picture.
TEST_F(SabrintelChecks, SchemesOfTheInstrumentsModel)
{
    const std::tuple<unsigned, int, unsigned> cases[] = {{141, 0, 278}, {141, 1, 277}, {141, 2, 277},
                                                         {142, 0, 254}, {142, 1, 275}};
    for (const auto& [checkId, model, picture] : cases) {
        SCOPED_TRACE(std::to_string(checkId) + " model " + std::to_string(model));
        HostSetup().m_bNewHF25 = model;
        WithSheet(checkId, [&, checkId = checkId, model = model, picture = picture](CCheckSheet& sheet) {
            ASSERT_NE(sheet.SchemePage(), nullptr);
            EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, picture);
            if (checkId == 141) {
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "sabrintel_sheet_141_" + std::to_string(model) + ".png"));
            }
        }, plat::IDCANCEL);
    }
}

TEST_F(SabrintelChecks, CommandTransmissionSheetListsThirtyFourRows)
{
    WithSheet(140, [](CCheckSheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(1));
        auto* page = dynamic_cast<aka::tx::CPageProv102*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->m_nRows, 34);
        EXPECT_EQ(page->List()->GetItemText(32, 0).toStdString(), "ПА31 служебная");
        EXPECT_EQ(page->List()->GetItemText(33, 0).toStdString(), "ПА32");
        EXPECT_GE(page->List()->GetColumnWidth(0), 100) << "100, or as wide as \"ПА31 служебная\" beside its box";
        EXPECT_EQ(ClippedListTexts(*page->List()), std::vector<std::string>{});
        QApplication::processEvents();
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "sabrintel_sheet_140.png"));
    }, plat::IDCANCEL);
}

}  // namespace checks_test
