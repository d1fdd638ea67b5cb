// Morvane's checks run from the HTML pane as the tree opens them: every instrument window
// closed and the header's frequencies in kilohertz first, the check's cells handed to its pages
// and, on OK only, stored back, the page composed again and, for four checks, the protocol
// saved. The sheets are played by the answerer as a user does.
#include "BuildTree.h"
#include "MorvaneViewTestKit.h"

#include "CheckSheet.h"
#include "PageProv142.h"
#include "StandInPage.h"

#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

constexpr int kFirstEdit = CStandInPage::IDC_FIRST_CELL;

class CheckDispatcherTest : public CheckViewTest {
protected:
    void SetUp() override
    {
        CheckViewTest::SetUp();
        Frame().Instruments().SetFolder(zemiltest::BinFolder());
    }
    void TearDown() override
    {
        Frame().CloseAllInstruments();
        CheckViewTest::TearDown();
    }
    static CCheckSheet& AsSheet(plat::CDialog& dialog) { return dynamic_cast<CCheckSheet&>(dialog); }
    // A page's cells, whatever the page.
    static CCheckCells& PageOf(CCheckSheet& sheet, size_t member)
    {
        return dynamic_cast<CCheckCells&>(*sheet.Pages().at(member));
    }
    static CStandInPage& StandInOf(CCheckSheet& sheet, size_t member)
    {
        return dynamic_cast<CStandInPage&>(*sheet.Pages().at(member));
    }
    bool SheetsShown() const
    {
        for (const plat::ShownBox& shown : const_cast<CheckDispatcherTest*>(this)->Answerer().Shown())
            if (shown.text == "CCheckSheet")
                return true;
        return false;
    }
};

// The worked example of the header: three pages of seven cells share type 2; cells 21-99 stay.
// Cancel writes nothing, but opening the check has made the header's frequencies kilohertz.
TEST_F(CheckDispatcherTest, TheHeaderPagesShareType2AndCancelOnlyKeepsTheRescale)
{
    SetCell(2, 9, "455000");
    SetCell(2, 8, "455");
    SetCell(2, 21, "вне страниц");
    std::vector<std::string> received;
    bool parentless = false;
    Sheet()
        .Call([&](plat::CDialog& dialog) {
            CCheckSheet& sheet = AsSheet(dialog);
            parentless = sheet.m_pParentFrame == nullptr;
            for (size_t page = 0; page < 3; ++page)
                received.push_back(PageOf(sheet, page).m_strCell[0]);
        })
        .Text(kFirstEdit + 6, "шесть")
        .Call(Tab(1))
        .Text(kFirstEdit, "семь")
        .Call(Tab(2))
        .Text(kFirstEdit + 6, "двадцать")
        .End(plat::IDOK);
    EXPECT_EQ(Open(132), 0);
    EXPECT_TRUE(parentless);
    EXPECT_EQ(received, (std::vector<std::string>{"T1", "T8", "T15"}));
    EXPECT_EQ(Cell(2, 6), "шесть");
    EXPECT_EQ(Cell(2, 7), "семь");
    EXPECT_EQ(Cell(2, 20), "двадцать");
    EXPECT_EQ(Cell(2, 5), "T6");
    EXPECT_EQ(Cell(2, 21), "вне страниц");
    EXPECT_EQ(Cell(2, 99), "T100");
    EXPECT_EQ(Cell(2, 9), "455.000");
    EXPECT_EQ(Cell(2, 8), "455");

    SetCell(2, 9, "630001");
    SetCell(2, 8, "630000.7");
    Sheet().Text(kFirstEdit, "не записано").End(plat::IDCANCEL);
    Open(132);
    EXPECT_EQ(Cell(2, 0), "T1");
    EXPECT_EQ(Cell(2, 9), "630.001");
    EXPECT_EQ(Cell(2, 8), "630.001");
}

// Check 140's one page holds cells 0-4 of type 10; OK rewrites them, keeps 5-99 as loaded and
// composes the page again; Cancel leaves the table and the page shown.
TEST_F(CheckDispatcherTest, OkStoresThePagesCellsAndComposesThePageAgainCancelDoesNeither)
{
    WriteHelpPage("10.html", "<p>Ячейки <%1%> <%5%> <%6%></p>\n");
    SetCell(10, 0, "старая");
    SetCell(10, 5, "вне страницы");
    Select(140);
    const std::string before = ShownPage();
    bool framed = false;
    std::string received;
    Sheet()
        .Call([&](plat::CDialog& dialog) {
            CCheckSheet& sheet = AsSheet(dialog);
            framed = sheet.m_pParentFrame == &Frame();
            ASSERT_EQ(sheet.Pages().size(), 2u);
            EXPECT_EQ(PageOf(sheet, 1).m_nCells, 5);
            received = PageOf(sheet, 1).m_strCell[0];
        })
        .Call(Tab(1))
        .Text(kFirstEdit, "новая")
        .Text(kFirstEdit + 4, "пятая")
        .End(plat::IDOK);
    Open(140);
    EXPECT_TRUE(framed);
    EXPECT_EQ(received, "старая");
    EXPECT_EQ(Cell(10, 0), "новая");
    EXPECT_EQ(Cell(10, 4), "пятая");
    EXPECT_EQ(Cell(10, 5), "вне страницы");
    EXPECT_EQ(Cell(10, 99), "T100");
    EXPECT_NE(ShownPage(), before);
    EXPECT_NE(ShownText().find("Ячейки новая пятая вне страницы"), std::string::npos) << ShownText();

    const std::string composed = ShownPage();
    Sheet().Call(Tab(1)).Text(kFirstEdit, "отменена").End(plat::IDCANCEL);
    Open(140);
    EXPECT_EQ(Cell(10, 0), "новая");
    EXPECT_EQ(ShownPage(), composed);
}

// Check 140's page takes the receiving frequency from the header (cell 9 in Morvane's map) into
// its own first cell; what the user types over it goes back into the check's type on OK, and the
// header, the transmitting frequency of its map too, stays as it was.
TEST_F(CheckDispatcherTest, APageTakingTheHeadersFrequencyWritesOnlyItsOwnCell)
{
    SetCell(2, 9, "455.5");
    SetCell(2, 8, "360");
    std::vector<std::string> header;
    for (int i = 0; i < 100; ++i)
        header.push_back(Cell(2, i));
    std::string taken;
    Sheet()
        .Call(Tab(1))
        .Call([&](plat::CDialog& dialog) { taken = PageOf(AsSheet(dialog), 1).m_strCell[0]; })
        .Text(kFirstEdit, "500")
        .End(plat::IDOK);
    Open(140);
    EXPECT_EQ(taken, "455.50");
    EXPECT_EQ(Cell(10, 0), "500");
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Cell(2, i), header[size_t(i)]) << "header cell " << i;
}

// The receiver's filters: three pages of one class, each from position 0 of its own list, and
// the types 14, 15 and 16.
TEST_F(CheckDispatcherTest, TheFilterPagesEachEditTheirOwnTypeFromItsFirstCell)
{
    SetCell(14, 0, "100");
    SetCell(15, 0, "350");
    SetCell(16, 0, "450");
    // A curve never written ("T8") would take the frequency from the header.
    for (int type : {14, 15, 16})
        SetCell(type, 7, "-9999");
    std::vector<std::string> received;
    std::vector<int> indices;
    std::vector<std::string> tabs;
    Sheet()
        .Call([&](plat::CDialog& dialog) {
            CCheckSheet& sheet = AsSheet(dialog);
            for (size_t page = 1; page <= 3; ++page) {
                received.push_back(PageOf(sheet, page).m_strCell[0]);
                indices.push_back(dynamic_cast<morvane::CPageProv142&>(*sheet.Pages().at(page)).m_nPageIndex);
            }
            const QTabBar* bar = sheet.findChild<QTabBar*>();
            for (int i = 0; bar && i < bar->count(); ++i)
                tabs.push_back(bar->tabText(i).toStdString());
        })
        .Call(Tab(1))
        .Call(Tab(2))
        .Call(Tab(3))
        .End(plat::IDOK);
    Open(144);
    EXPECT_EQ(received, (std::vector<std::string>{"100", "350", "450"}));
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(tabs, (std::vector<std::string>{"Схема соединения", "Проверка ЛФ", "Проверка ЛФ совместно с вх.Ф",
                                               "Проверка всего тракта"}));
    // Each page's range row, from its own frequency and index, went back into its own type.
    EXPECT_EQ(Cell(14, 5), "4.5...5.5");
    EXPECT_EQ(Cell(15, 5), "6.5...9.5");
    EXPECT_EQ(Cell(16, 5), "1.8...2.2");
    EXPECT_EQ(Cell(16, 1), "36.0...600.0");
}

// The ripple page of the power supply is no tab: it is never shown, and its cells (after the
// 15 + 3 of the two pages shown) come back as they went.
TEST_F(CheckDispatcherTest, APageThatIsNoTabGivesItsCellsBackUnchanged)
{
    for (int i = 18; i < 29; ++i)
        SetCell(5, i, "пульсации " + std::to_string(i));
    int tabs = 0;
    bool rippleShown = true;
    std::string rippleFirst;
    Sheet()
        .Call(Tab(1))
        .Text(kFirstEdit + 14, "пятнадцатая")
        .Call(Tab(2))
        .Text(kFirstEdit, "порог")
        .Call([&](plat::CDialog& dialog) {
            CCheckSheet& sheet = AsSheet(dialog);
            tabs = sheet.GetPageCount();
            rippleShown = sheet.Pages().at(3)->WasShown();
            rippleFirst = PageOf(sheet, 3).m_strCell[0];
        })
        .End(plat::IDOK);
    Open(135);
    EXPECT_EQ(tabs, 3);
    EXPECT_FALSE(rippleShown);
    EXPECT_EQ(rippleFirst, "пульсации 18");
    EXPECT_EQ(Cell(5, 14), "пятнадцатая");
    EXPECT_EQ(Cell(5, 15), "порог");
    for (int i = 18; i < 29; ++i)
        EXPECT_EQ(Cell(5, i), "пульсации " + std::to_string(i));
}

// Every check starts with the instrument windows closed, one that is cancelled and one that
// opens no sheet too.
TEST_F(CheckDispatcherTest, AnOpenInstrumentWindowIsClosedBeforeAnyCheck)
{
    WriteHelpPage("5.html", "<p><input id=\"STARTLM\" value=\"Включить\"></p>\n");
    for (unsigned checkId : {140u, 131u, 142u, 157u}) {
        SCOPED_TRACE(checkId);
        Select(135);
        Click("Включить");
        ASSERT_TRUE(Frame().IsLfMultimeterOpen());
        const bool sheet = checkId != 131;
        if (sheet)
            Sheet().End(plat::IDCANCEL);
        Open(checkId);
        EXPECT_FALSE(Frame().IsLfMultimeterOpen());
    }
    EXPECT_EQ(Answerer().Shown().size(), 3u) << "131 opens no sheet";
}

// The checks in the channel save the protocol after OK: into its file, or where the user says;
// a cancelled save dialog leaves the results in the table, unsaved.
TEST_F(CheckDispatcherTest, OkOnTheChannelChecksSavesTheProtocolOrAsksWhereTo)
{
    Sheet().Call(Tab(1)).Text(kFirstEdit, "затухание").End(plat::IDOK);
    Answerer().AnswerFile("");
    Open(163);
    EXPECT_EQ(Cell(33, 0), "затухание");
    ASSERT_EQ(Answerer().Shown().size(), 2u);
    EXPECT_EQ(Answerer().Shown()[1].kind, plat::ShownBox::fileDialog);
    EXPECT_TRUE(App().RecentFile().empty());

    std::string path = File("протокол.pvz");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    Sheet().Call(Tab(1)).Text(kFirstEdit, "манипуляция").End(plat::IDOK);
    Open(158);
    SetCell(28, 0, "после");
    ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
    EXPECT_EQ(Cell(28, 0), "манипуляция");
    EXPECT_EQ(Answerer().Shown().size(), 3u) << "no dialog for a protocol with a file";

    // Other checks leave the file alone.
    Sheet().Call(Tab(1)).Text(kFirstEdit, "не сохранено").End(plat::IDOK);
    Open(140);
    SetCell(10, 0, "после");
    ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
    EXPECT_EQ(Cell(10, 0), "T1");
}

}  // namespace
