// Brennik's HTML pane: one list of the check's own cells, "<%1%>" to "<%99%>", no pictures beside
// the composed page, the LF multimeter's inputs on the power supply's page only.
#include "BrennikAppTestKit.h"

#include "CheckViewTestKit.h"
#include "PrivateTempFolder.h"
#include "platform/files.h"
#include "platform/testing/HtmlViewClicks.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace view_test {

namespace fs = std::filesystem;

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
        Frame().Instruments().SetFolder(PLUGIN_FOLDER);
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
