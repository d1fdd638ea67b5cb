// Dastrel's HTML pane and report: one list of the check's own cells, "<%1%>" to "<%99%>" on the
// pane and up to "<%199%>" in the report, the check's pictures beside the composed page, the
// LF multimeter's inputs on the power supply's page, the report over the tree's checks in order.
#include "BuildTree.h"
#include "DastrelAppTestKit.h"

#include "CheckViewTestKit.h"
#include "PrivateTempFolder.h"
#include "platform/files.h"
#include "platform/testing/HtmlViewClicks.h"

#include <QAction>

#include <gtest/gtest.h>

#include <filesystem>

namespace view_test {

namespace fs = std::filesystem;

constexpr unsigned kReportOrder[] = {132, 133, 134, 135, 136, 137, 138, 139, 140, 149, 142, 143, 144, 145, 147};

class DastrelView : public CheckViewFixture<dastrel::CDastrelApp> {
protected:
    void SetUp() override
    {
        CheckViewFixture::SetUp();
        UseOwnHelpFolder();
        WriteHelpPage("haupt.html", "<html><body><p>Главная</p></body></html>\n");
        WriteHelpPage("NoHelp.html", "<html><body><p>Нет страницы</p></body></html>\n");
        WriteHelpPage("Dastrel.html", "<html><body><p>Корень</p></body></html>\n");
        ShowMainFrame();
        Frame().Instruments().SetFolder(zemiltest::BinFolder());
    }
    void TearDown() override
    {
        Frame().CloseAllInstruments();
        CheckViewFixture::TearDown();
    }
    static std::string PrivateFile(const std::string& name) { return tessaprim::PrivateTempFolder() + "/" + name; }
};

TEST_F(DastrelView, ThePaneFillsPlaceholdersUpTo99WithThePicturesBesideThePage)
{
    WriteHelpPage("5.html", "<p><%1%>-<%99%>-<%100%></p><img src=\"5.jpg\"><img src=\"5.gif\">\n");
    // The pictures are copied as they are, whatever they hold.
    WriteHelpPage("5.jpg", "jpg");
    WriteHelpPage("5.gif", "gif");
    SetCell(5, 0, "первая");
    SetCell(5, 98, "девяносто девятая");
    Select(135);
    const std::string page = ShownPage();
    EXPECT_EQ(plat::ReadRegularFile(page, 10000),
              "<p>первая-девяносто девятая-<%100%></p><img src=\"5.jpg\"><img src=\"5.gif\">\n");
    EXPECT_EQ(fs::path(page).parent_path(), fs::path(tessaprim::PrivateTempFolder()));
    EXPECT_TRUE(fs::is_regular_file(PrivateFile("5.jpg")));
    EXPECT_TRUE(fs::is_regular_file(PrivateFile("5.gif")));
}

// The manipulation check's 150 cells: the pane leaves "<%150%>", the report fills it; the
// report holds the tree's fifteen checks in the tree's order.
TEST_F(DastrelView, TheReportFillsPlaceholdersUpTo199InTheTreesOrder)
{
    for (unsigned checkId : kReportOrder) {
        const int type = int(checkId) - 130;
        WriteHelpPage(std::to_string(type) + ".html", "<p>Проверка " + std::to_string(checkId) + ": <%1%></p>\n");
        SetCell(type, 0, "ячейка " + std::to_string(checkId));
    }
    WriteHelpPage("17.html", "<p>Проверка 147: <%1%> <%150%> <%199%></p>\n");
    SetCell(17, 149, "сто пятидесятая");
    Select(147);
    EXPECT_EQ(plat::ReadRegularFile(ShownPage(), 10000), "<p>Проверка 147: ячейка 147 <%150%> <%199%></p>\n");

    Answerer().AnswerFile(File("протокол.html"));
    Answerer().Answer(plat::IDOK);
    Frame().MenuAction(32882)->trigger();
    const std::string report = plat::ReadRegularFile(File("протокол.html"), 1 << 20);
    size_t last = 0;
    for (unsigned checkId : kReportOrder) {
        const size_t at = report.find("Проверка " + std::to_string(checkId) + ": ячейка " + std::to_string(checkId));
        ASSERT_NE(at, std::string::npos) << checkId;
        EXPECT_GE(at, last) << checkId;
        last = at;
    }
    EXPECT_NE(report.find("<p>Проверка 147: ячейка 147 сто пятидесятая </p>"), std::string::npos)
        << "cell 149 for <%150%>, nothing past the type's cells for <%199%>";
}

TEST_F(DastrelView, ThePowerSuppliesPageStartsAndStopsTheLfMultimeter)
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
    EXPECT_TRUE(plattest::ClickText(View(), "Выключить"));
    EXPECT_FALSE(Frame().IsLfMultimeterOpen());
}

}  // namespace view_test
