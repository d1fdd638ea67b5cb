// The pages filled in by hand, opened from the HTML pane as the tree opens them and played by
// the answerer: the protocol header, the inspection and the insulation keep any text as typed;
// the check in the channel works its powers and attenuation out on its button and on closing;
// the transmitter's two pages take their halves of the check's cells.
#include "MorvaneViewTestKit.h"

#include "CheckSheet.h"
#include "PageProv152ADD.h"
#include "PageProv153ADD.h"
#include "PageProv22.h"
#include "PageProv32.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

namespace {

using pagetest::Sent;

using EntryPagesTest = CheckViewTest;

// An unedited header shows its placeholders; what page 22 takes reaches cells 7-13 on OK only.
TEST_F(EntryPagesTest, TheHeaderShowsItsPlaceholdersAndTakesTypedTextOnOkOnly)
{
    std::string shown, cellDuring;
    Sheet()
        .Picture("morvane_check132_tab1.png")
        .Call(Tab(1))
        .Call([&](plat::CDialog& sheet) { shown = ActivePage(sheet).GetDlgItemText(999).toStdString(); })
        .Text(999, "455,5 кГц")
        .Text(1004, "ТН шин 110 кВ")
        .Call([&](plat::CDialog&) { cellDuring = Cell(2, 8); })
        .Picture("morvane_check132_tab2.png")
        .Call(Tab(2))
        .Picture("morvane_check132_tab3.png")
        .End(plat::IDOK);
    Open(132);
    EXPECT_EQ(shown, "T9");
    EXPECT_EQ(cellDuring, "T9");
    EXPECT_EQ(Cell(2, 8), "455,5 кГц");
    EXPECT_EQ(Cell(2, 13), "ТН шин 110 кВ");
    EXPECT_EQ(Cell(2, 7), "T8");

    Sheet().Call(Tab(1)).Text(1000, "не записано").End(plat::IDCANCEL);
    Open(132);
    EXPECT_EQ(Cell(2, 9), "T10");
}

// Letters, nothing, a decimal comma: stored as typed; the hidden cell of the automatic check
// block comes back as it went; an insulation below its norm is stored without a word.
TEST_F(EntryPagesTest, InspectionAndInsulationKeepAnyTextAndTheHiddenCell)
{
    SetCell(3, 12, "в норме");
    bool hidden = false;
    Sheet()
        .Text(998, "1-2, 3-4")
        .Text(1004, "")
        .Picture("morvane_check133_tab1.png")
        .Call(Tab(1))
        .Call([&](plat::CDialog& sheet) { hidden = !ActivePage(sheet).GetDlgItem(1003)->isVisibleTo(&ActivePage(sheet)); })
        .Text(998, "2,5")
        .Text(1002, "без замечаний")
        .Picture("morvane_check133_tab2.png")
        .End(plat::IDOK);
    Open(133);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(Cell(3, 0), "1-2, 3-4");
    EXPECT_EQ(Cell(3, 6), "");
    EXPECT_EQ(Cell(3, 7), "2,5");
    EXPECT_EQ(Cell(3, 11), "без замечаний");
    EXPECT_EQ(Cell(3, 12), "в норме");

    Sheet().Text(998, "15").Text(999, "больше 100").Picture("morvane_check134.png").End(plat::IDOK);
    Open(134);
    EXPECT_EQ(Cell(4, 0), "15");
    EXPECT_EQ(Cell(4, 1), "больше 100");
    for (const plat::ShownBox& shown : Answerer().Shown())
        EXPECT_EQ(shown.text, "CCheckSheet");
}

// The worked example, typed on both pages and never recalculated by hand: closing the sheet
// works both out; a cell never filled counts as no value.
TEST_F(EntryPagesTest, ClosingTheChannelCheckWorksThePowersAndTheAttenuationOut)
{
    Sheet()
        .Text(1001, "2")
        .Text(1002, "10")
        .Text(1004, "1")
        .Text(1005, "5")
        .Picture("morvane_check157_tab1.png")
        .Call(Tab(1))
        .Text(1001, "1,5")
        .Text(1002, "~2.5")
        .Picture("morvane_check157_tab2.png")
        .End(plat::IDOK);
    Open(157);
    EXPECT_EQ(Cell(27, 5), "20.000");
    EXPECT_EQ(Cell(27, 8), "5.000");
    EXPECT_EQ(Cell(27, 9), "6.021");
    EXPECT_EQ(Cell(27, 11 + 5), "2.500");
    EXPECT_EQ(Cell(27, 11 + 8), " ");
    EXPECT_EQ(Cell(27, 11 + 9), "не опр.");
}

// The transmitter's pages share type 7: the equivalent load's cells 0-17, the cable's 18-35.
TEST_F(EntryPagesTest, TheTransmitterPagesTakeTheirHalvesOfType7)
{
    SetCell(7, 0, "нагрузка");
    SetCell(7, 18, "кабель");
    std::vector<std::string> received;
    Sheet()
        .Call([&](plat::CDialog& dialog) {
            const auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
            for (size_t page = 1; page < 3; ++page)
                received.push_back(dynamic_cast<CCheckCells&>(*sheet.Pages().at(page)).m_strCell[0]);
        })
        .Call(Tab(2))
        .Text(1000, "0.7")
        .End(plat::IDOK);
    Open(137);
    EXPECT_EQ(received, (std::vector<std::string>{"нагрузка", "кабель"}));
    EXPECT_EQ(Cell(7, 20), "0.7");
    EXPECT_EQ(Cell(7, 2), "T3");
    EXPECT_EQ(Cell(7, 36), "T37");
}

class RecordPageTest : public CheckAppTest {
protected:
    void SetUp() override
    {
        CheckAppTest::SetUp();
        m_frame.m_setup.m_bNewHF25 = 1;
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка в канале"), &m_frame);
        m_pSheet->AddPage(&m_page);
        ASSERT_TRUE(m_pSheet->CreateModeless("CSheetProv15ADD"));
    }
    void Type(int id, const char* text) { m_page.SetDlgItemText(id, QString::fromUtf8(text)); }

    pagetest::RecordingPageFrame m_frame;
    morvane::CPageProv153ADD m_page{&m_frame.m_host};
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
};

TEST_F(RecordPageTest, TheButtonWorksOutWhatTheTypedValuesAllow)
{
    struct Case {
        const char* iOut;
        const char* uOut;
        const char* iLoad;
        const char* rLoad;
        std::vector<std::string> computed;  // cells 5, 8, 9
    } const cases[] = {
        {"2", "10", "1", "5", {"20.000", "5.000", "6.021"}},
        {"1,5", "~2.5", "", "", {"2.500", " ", "не опр."}},          // the comma ends the number
        {"2", "10", "0.0001", "50", {"20.000", "0.000", "не опр."}},  // a load power below 1e-6 W
        {"", "10", "1", "5", {" ", "5.000", "не опр."}},
        {"abc", "10", "1", "5", {" ", "5.000", "не опр."}},  // no number
        {"0", "10", "1", "5", {"0.000", "5.000", "не опр."}},
        {"-2", "10", "1", "5", {"-20.000", "5.000", "не опр."}},
        {"2", "10", "0", "5", {"20.000", "0.000", "не опр."}},
        {"2", "10", "1", "-5", {"20.000", "-5.000", "не опр."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iOut);
        Type(1001, c.iOut);
        Type(1002, c.uOut);
        Type(1004, c.iLoad);
        Type(1005, c.rLoad);
        m_page.SendCommand(morvane::CPageProv152ADD::IDC_RECALCULATE);
        EXPECT_EQ((std::vector<std::string>{m_page.m_strCell[5], m_page.m_strCell[8], m_page.m_strCell[9]}), c.computed);
        EXPECT_EQ(m_page.GetDlgItemText(1003).toStdString(), c.computed[0]);
    }
    EXPECT_FALSE(m_page.GetDlgItem(1003)->isEnabled());
    m_frame.Take();
    m_pSheet->DestroyWindow();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF},
                                                 {UM_HFGEN, CMD_OFF, CMD_OFF},
                                                 {UM_RELAYS, CMD_OFF, 0}}));
}

}  // namespace
