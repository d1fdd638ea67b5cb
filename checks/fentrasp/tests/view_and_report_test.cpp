// Fentrasp's HTML pane and report: a check's page filled from its step's cells with the step
// placeholders and written as its template is, 139 to 141 showing 138's page, and "в HTML"
// writing the 19 report pages in order, NoHelp.html for a missing template; an empty template
// composes no page: the pane keeps its page and the report ends there, saying so; the header
// page with each cell beside its own caption.
#include "CheckViewTestKit.h"
#include "FentraspApp.h"
#include "FentraspProfile.h"
#include "PageComposer.h"
#include "ProtocolData.h"

#include "platform/files.h"
#include "platform/plugin.h"

#include <gtest/gtest.h>

namespace view_and_report_test {

constexpr unsigned kReportOrder[] = {132, 133, 134, 135, 136, 137, 150, 138, 152, 153,
                                     142, 143, 144, 151, 145, 146, 147, 148, 149};

// The header page of the program's help folder: each cell of "Лист 1" in the row of its own
// caption.
TEST(FentraspHeaderPage, EachCellStandsBesideItsOwnCaption)
{
    const CCheckProfile& profile = fentrasp::FentraspProfile();
    ProtocolData table(profile);
    for (int cell = 0; cell < 6; ++cell)
        SetProtocolValue(table, 0, cell, "[" + std::to_string(cell) + "]");
    const CPageComposer composer(profile, CPageComposer::Use::view, &table);
    const std::string page = testing::TempDir() + "fentrasp_header_page.html";
    ASSERT_TRUE(composer.Compose(plat::ProgramFolder() + profile.m_strHelpFolder + "2.html", page, composer.EmptyLists()));
    const std::string html = plat::ReadRegularFile(page, 1 << 20);
    const char* const captions[] = {"Предприятие", "Объект", "Присоединение", "Файл", "Дата", "Протокол N"};
    for (int cell = 0; cell < 6; ++cell)
        EXPECT_NE(html.find(std::string("<td>") + captions[cell] + "</td><td>[" + std::to_string(cell) + "]</td>"),
                  std::string::npos)
            << captions[cell];
}

class FentraspView : public CheckViewFixture<fentrasp::CFentraspApp> {
protected:
    void SetUp() override
    {
        CheckViewFixture::SetUp();
        UseOwnHelpFolder();
        WriteHelpPage("Fentrasp.html", "<p>Главная</p>\n");
        WriteHelpPage("NoHelp.html", "<p>Нет страницы</p>\n");
        ShowMainFrame();
    }
};

TEST_F(FentraspView, CheckPagesShowTheirStepsCells)
{
    WriteHelpPage("4.html", "<p>Изоляция <%4-0%> / <%4-3%> / <%1-0%></p>¶<p>конец</p>\n");
    WriteHelpPage("8.html", "<p>Команды <%7-0%></p>\n");
    SetProtocolValue(App().m_protocol, 4, 0, "<b>25</b>");
    SetProtocolValue(App().m_protocol, 1, 0, "220");
    Select(134);
    // The markup of a cell is the page's own; the step has no cell 3; the page ends at "¶".
    EXPECT_EQ(ShownText(), "Изоляция 25 / / 220");
    for (unsigned checkId : {139u, 140u, 141u}) {
        Select(138);
        Select(checkId);
        EXPECT_EQ(ShownText(), "Команды T1 ") << checkId;
    }
}

// Line ends as the template has them, a CR LF read as LF, and no line end after its last byte.
TEST_F(FentraspView, AViewPageIsItsTemplateByteForByte)
{
    WriteHelpPage("4.html", "<p>Изоляция <%4-0%></p>\r\n\n<p>конец</p>\r");
    SetProtocolValue(App().m_protocol, 4, 0, "25");
    Select(134);
    EXPECT_EQ(plat::ReadRegularFile(ShownPage(), 1 << 20), "<p>Изоляция 25</p>\n\n<p>конец</p>\r");
}

TEST_F(FentraspView, AnEmptyTemplateKeepsThePageShownAndEndsTheReport)
{
    for (unsigned checkId : kReportOrder)
        WriteHelpPage(std::to_string(checkId - 130) + ".html", "<p>Проверка " + std::to_string(checkId) + "</p>");
    WriteHelpPage("5.html", "");
    Select(134);
    const std::string shown = ShownPage();
    Select(135);
    EXPECT_EQ(ShownPage(), shown);
    EXPECT_EQ(ShownText(), "Проверка 134");
    EXPECT_TRUE(BoxTexts().empty());

    const std::string path = File("протокол.html");
    Answerer().AnswerFile(path);
    Answerer().Answer(plat::IDOK, "неполный");
    Frame().MenuAction(32882)->trigger();
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0], "Протокол в файле " + path +
                                         " неполный: страница «Проверка электрических характеристик» (5.html) не "
                                         "составлена, следующие страницы не записаны.");
    // Each page's last line ended in the report.
    EXPECT_EQ(plat::ReadRegularFile(path, 1 << 20), "<p>Проверка 132</p>\n<p>Проверка 133</p>\n<p>Проверка 134</p>\n");
}

// A copy of the program's help folder without the page of check 135: the NoHelp page stands in
// its place and the report is whole.
TEST_F(FentraspView, AMissingTemplateHasTheNoHelpPageInItsPlace) { ExpectNoHelpPageForAMissingTemplate(135); }

TEST_F(FentraspView, HtmlReportHoldsTheNineteenPagesInOrder)
{
    for (unsigned checkId : kReportOrder)
        WriteHelpPage(std::to_string(checkId - 130) + ".html",
                      "<p style=\"display:inline\">Проверка " + std::to_string(checkId) + "</p>\n");
    Answerer().AnswerFile(File("протокол.html"));
    Answerer().Answer(plat::IDOK);
    Frame().MenuAction(32882)->trigger();
    const std::string report = plat::ReadRegularFile(File("протокол.html"), 1 << 20);
    size_t last = 0;
    for (unsigned checkId : kReportOrder) {
        const size_t at = report.find("Проверка " + std::to_string(checkId) + "<");
        ASSERT_NE(at, std::string::npos) << checkId;
        EXPECT_GE(at, last) << checkId;
        last = at;
    }
    EXPECT_EQ(report.find(":inline\""), std::string::npos);
}

}  // namespace view_and_report_test
