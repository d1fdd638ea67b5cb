// Brennik's HTML pane: one list of the check's own cells, "<%1%>" to "<%99%>", no pictures beside
// the composed page, the LF multimeter's inputs on the power supply's page only; the power
// supply's template with each cell in its row and column.
#include "BrennikAppTestKit.h"

#include "BrennikProfile.h"
#include "BuildTree.h"
#include "CheckViewTestKit.h"
#include "PageComposer.h"
#include "PrivateTempFolder.h"
#include "platform/files.h"
#include "platform/plugin.h"
#include "platform/testing/HtmlViewClicks.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace view_test {

namespace fs = std::filesystem;

// The power supply's page of the program's help folder: a row for each position of the supply
// switch, the panel's display and then the LF multimeter at the four supplies in the columns
// of the page's own grid, the norm last.
TEST(BrennikSupplyTemplate, EachCellStandsInItsPositionsRowUnderItsSupply)
{
    const CCheckProfile& profile = brennik::BrennikProfile();
    const CPageComposer composer(profile);
    std::vector<CCellList> lists = composer.EmptyLists();
    for (size_t cell = 0; cell < lists[0].size(); ++cell)
        lists[0][cell] = "[" + std::to_string(cell) + "]";
    const std::string page = testing::TempDir() + "brennik_supply_page.html";
    ASSERT_TRUE(composer.Compose(plat::ProgramFolder() + profile.m_strHelpFolder + "5.html", page, lists));
    const std::string html = plat::ReadRegularFile(page, 1 << 20);
    EXPECT_EQ(html.find("Поле"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>176 В</th><th>220 В</th><th>U бат</th><th>242 В</th>"
                        "<th>176 В</th><th>220 В</th><th>U бат</th><th>242 В</th></tr>"),
              std::string::npos);
    const char* const positions[] = {"Бат", "100", "24", "Пит УМ", "24 К", "5 АК", "5", "+ 15", "- 15"};
    for (int row = 0; row < 9; ++row) {
        std::string expected = std::string("<tr><td>") + positions[row] + "</td>";
        for (int first : {0, 36})
            for (int supply = 0; supply < 4; ++supply)
                expected += "<td>[" + std::to_string(first + 4 * row + supply) + "]</td>";
        EXPECT_NE(html.find(expected), std::string::npos) << positions[row];
    }
}

class BrennikView : public CheckViewFixture<brennik::CBrennikApp> {
protected:
    void SetUp() override
    {
        CheckViewFixture::SetUp();
        UseOwnHelpFolder();
        WriteHelpPage("haupt.html", "<html><body><p>Главная</p></body></html>\n");
        WriteHelpPage("NoHelp.html", "<html><body><p>Нет страницы</p></body></html>\n");
        WriteHelpPage("Brennik.html", "<html><body><p>Корень</p></body></html>\n");
        ShowMainFrame();
        Frame().Instruments().SetFolder(zemiltest::BinFolder());
    }
    void TearDown() override
    {
        Frame().CloseAllInstruments();
        CheckViewFixture::TearDown();
    }
};

TEST_F(BrennikView, ThePaneFillsPlaceholdersUpTo99AndCopiesNoPictures)
{
    WriteHelpPage("6.html", "a<%1%>b<%99%>c<%100%>\n");
    WriteHelpPage("6.jpg", "jpg");
    SetCell(6, 0, "первая");
    SetCell(6, 98, "девяносто девятая");
    Select(136);
    const std::string page = ShownPage();
    EXPECT_EQ(plat::ReadRegularFile(page, 10000), "aперваяbдевяносто девятаяc<%100%>\n");
    EXPECT_EQ(fs::path(page).parent_path(), fs::path(tessaprim::PrivateTempFolder()));
    EXPECT_FALSE(fs::exists(fs::path(tessaprim::PrivateTempFolder()) / "6.jpg"));
}

TEST_F(BrennikView, ThePowerSuppliesPageStartsAndStopsTheLfMultimeter)
{
    const std::string inputs = "<p><input id=\"STARTLM\" value=\"Включить\"> <input id=\"STOPLM\" value=\"Выключить\"></p>\n";
    WriteHelpPage("5.html", inputs);
    WriteHelpPage("6.html", inputs);
    Select(136);
    EXPECT_TRUE(plattest::ClickText(View(), "Включить"));
    EXPECT_FALSE(Frame().IsLfMultimeterOpen()) << "only on the power supply's page";
    Select(135);
    EXPECT_TRUE(plattest::ClickText(View(), "Включить"));
    EXPECT_TRUE(Frame().IsLfMultimeterOpen());
    EXPECT_TRUE(plattest::ClickText(View(), "Включить"));
    EXPECT_TRUE(Frame().IsLfMultimeterOpen()) << "a second start leaves it open";
    EXPECT_TRUE(plattest::ClickText(View(), "Выключить"));
    EXPECT_FALSE(Frame().IsLfMultimeterOpen());
}

}  // namespace view_test
