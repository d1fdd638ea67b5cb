// Tornwiske's checks run from the HTML pane as the tree opens them: the header's blocks page
// with the transmitter's rows a 16-channel set has not, the channel markers after the header's
// OK, the insulation's four judged fields, the line filter's attenuation and its refusal of a
// band never filled in. The sheets are played by the answerer as a user does.
#include "TornwiskeTestKit.h"

#include "AkaPageProv22.h"
#include "AkaPageProv41.h"
#include "AkaPageProv82.h"
#include "AkaTransmitterChecks.h"
#include "CheckSheet.h"
#include "HelpSection.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "platform/resources.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace checks_test {

class TornwiskeChecks : public TornwiskeFrameTest {
protected:
    void SetUp() override
    {
        TornwiskeFrameTest::SetUp();
        ASSERT_TRUE(App().SaveProtocolFile(m_strPath, plat::FALSE, 0));
    }
    // The check's sheet, played by `step` with the sheet's pages, ended with `button`.
    void WithSheet(unsigned checkId, std::function<void(CCheckSheet&)> step, int button = plat::IDOK)
    {
        Answerer()
            .Dialog("CCheckSheet")
            .Call([step](plat::CDialog& dialog) { step(dynamic_cast<CCheckSheet&>(dialog)); })
            .End(button);
        Open(checkId);
    }
    template <class Page>
    static Page& PageOf(CCheckSheet& sheet, int index)
    {
        auto* page = dynamic_cast<Page*>(sheet.GetPage(index));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    static bool Red(QWidget* edit) { return edit->palette().color(QPalette::Base) == QColor(255, 0, 0); }

    std::string m_strPath = File("протокол.AKA_PRD");
};

// A fresh protocol hides exactly the rows of "КП4-3", "КП4-4" and the third and fourth "Вх"
// block: four edits and four labels; "32" shows them; the cells keep their texts.
TEST_F(TornwiskeChecks, SixteenChannelsHideTheLastBoardsAndInputBlocks)
{
    const std::set<int> hidden = {1005, 1006, 1013, 1014};
    for (const char* version : {"16", "32"}) {
        SCOPED_TRACE(version);
        const bool full = version[0] == '3';
        if (full)
            SetCell(2, 0, version);
        SetCell(2, 24, "Вх-3 №");
        WithSheet(
            132,
            [&](CCheckSheet& sheet) {
                ASSERT_TRUE(sheet.SetActivePage(1));
                auto& page = PageOf<aka::CPageProv22>(sheet, 1);
                for (int id = 1000; id < 1032; ++id)
                    EXPECT_EQ(page.GetDlgItem(id)->isVisible(), full || !hidden.count(id)) << id;
                for (int id : {1136, 1137, 1138, 1139})
                    EXPECT_EQ(page.GetDlgItem(id)->isVisible(), full) << id;
                EXPECT_EQ(page.m_strCell[13], "Вх-3 №");
                EXPECT_TRUE(zemiltest::SavePicture(sheet, std::string("tornwiske_sheet_132_blocks") + version + ".png"));
                ASSERT_TRUE(sheet.SetActivePage(0));
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_132.png"));
                ASSERT_TRUE(sheet.SetActivePage(2));
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_132_software.png"));
            },
            plat::IDCANCEL);
        EXPECT_EQ(Cell(2, 24), "Вх-3 №");
    }
}

// After the header's OK: "32" writes the labels and "_inline_" into the three display cells and
// leaves 16, 17, 24, 25 as the pages left them; any other text blanks the seven cells and
// writes "none"; OK saves.
TEST_F(TornwiskeChecks, HeaderOkWritesTheChannelMarkersAndSaves)
{
    const int blanked[] = {16, 17, 24, 25};
    for (const char* version : {"32", "16", "abc", ""}) {
        SCOPED_TRACE(std::string("\"") + version + "\"");
        SetCell(2, 0, version);
        for (int cell : blanked)
            SetCell(2, cell, "поле " + std::to_string(cell));
        WithSheet(132, [&](CCheckSheet& sheet) {
            // The list shows what the cell holds, or nothing.
            auto& page = PageOf<aka::CPageProv22>(sheet, 1);
            EXPECT_EQ(page.m_strCell[5], "поле 16");
        });
        const bool full = version[0] == '3';
        const char* labels[] = {"<b></u>КП4-3<u></b>", "<b></u>КП4-4<u></b>", "<b></u>Вх<u></b>"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Cell(2, 47 + i), full ? labels[i] : "</u>&nbsp;<u>") << 47 + i;
        for (int cell : blanked)
            EXPECT_EQ(Cell(2, cell), full ? "поле " + std::to_string(cell) : "</u>&nbsp;<u>") << cell;
        for (const auto& [type, cell] : {std::pair{9, 33}, std::pair{10, 102}, std::pair{12, 136}})
            EXPECT_EQ(Cell(type, cell), full ? "_inline_" : "none") << type << "/" << cell;
        std::string path = m_strPath;
        App().NewProtocol();
        ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
        EXPECT_EQ(Cell(12, 136), full ? "_inline_" : "none") << "saved";
    }
}

// All four fields are judged, the signalling field too; placeholders are not.
TEST_F(TornwiskeChecks, InsulationJudgesAllFourFields)
{
    SetCell(4, 0, "19.9");
    SetCell(4, 1, "T2");
    SetCell(4, 2, "25,5");
    SetCell(4, 3, "15");
    WithSheet(134, [](CCheckSheet& sheet) {
        auto& page = PageOf<aka::CPageProv41>(sheet, 0);
        const bool expected[] = {true, false, false, true};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Red(page.GetDlgItem(1000 + i)), expected[i]) << i;
        auto* edit = page.Item<QLineEdit>(1001);
        edit->setText("");
        EXPECT_TRUE(Red(edit)) << "empty";
        edit->setText("1000");
        EXPECT_FALSE(Red(edit));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_134.png"));
    });
    EXPECT_EQ(Cell(4, 1), "1000");
}

// U2 = 1 V over a reading on the load held at 10 µV; R1 = R2.
TEST_F(TornwiskeChecks, LineFilterAttenuationHoldsTheReadingAtTenMicrovolts)
{
    SetCell(2, 1, "100");
    WithSheet(
        138,
        [this](CCheckSheet& sheet) {
            ASSERT_EQ(sheet.GetPageCount(), 2);
            ASSERT_TRUE(sheet.SetActivePage(1));
            auto& page = PageOf<aka::CPageProv82>(sheet, 1);
            const struct {
                double u1, attenuation;
            } cases[] = {{0.25, 6.021}, {0.0005, 60.000}, {0.00001, 93.979}, {0.0, 93.979}, {-0.5, 93.979}};
            for (const auto& c : cases)
                EXPECT_NEAR(page.Attenuation(c.u1, 1.0), c.attenuation, 0.0005) << c.u1;
            EXPECT_EQ(page.m_strCell[0], "102");
            EXPECT_EQ(page.m_strCell[1], "60.5...120.0");
            EXPECT_EQ(page.m_strCell[5], "4.0...6.0");
            aka::CPageProv82 receivers(&App().PageContext(138).host);
            EXPECT_NEAR(receivers.Attenuation(0.0005, 1.0), 53.979, 0.0005) << "the receivers' floor";
        },
        plat::IDCANCEL);
}

// A band never filled in: the transmitters' string with the error icon, nothing switched on.
TEST_F(TornwiskeChecks, LineFilterRefusesABandNeverFilledIn)
{
    Answerer().Answer(plat::IDOK);
    WithSheet(
        138,
        [](CCheckSheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(1));
            auto& page = PageOf<aka::CPageProv82>(sheet, 1);
            page.SendCommand(aka::CPageProv82::IDC_START_STOP);
            EXPECT_FALSE(page.IsRunning());
        },
        plat::IDCANCEL);
    std::vector<plat::ShownBox> boxes;
    for (const plat::ShownBox& box : Answerer().Shown())
        if (box.kind == plat::ShownBox::messageBox)
            boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, plat::LoadString(32858));
    EXPECT_EQ(boxes[0].type & 0xF0u, unsigned(plat::MB_ICONERROR));
}

// Every help a sheet opens is a section of its own that names its check and says what it
// measures, how the instrument is connected, the steps and the norm.
TEST_F(TornwiskeChecks, EveryHelpASheetOpensExplainsItsCheck)
{
    std::map<plat::DWORD, std::set<std::string>> checksOf;
    for (const CSheetRow& row : aka::AkaTransmitterCheckTable().sheets) {
        EXPECT_EQ(plat::HelpTarget(row.nHelpContext), "zidu/AKA_PRD/help.html#" + std::to_string(row.nHelpContext));
        WithSheet(
            row.nCheckId, [&](CCheckSheet& sheet) { checksOf[sheet.HelpContext()].insert(helpsection::CheckName(row)); },
            plat::IDCANCEL);
    }
    EXPECT_EQ(checksOf.size(), 4u);
    helpsection::ExpectSectionsExplain(checksOf);
}

}  // namespace checks_test
