// Fentrasp's HTML pane and report: a check's page filled from its step's cells with the step
// placeholders, 139 to 141 showing 138's page, and "в HTML" writing the 19 report pages in order.
#include "CheckViewTestKit.h"
#include "FentraspApp.h"

#include "platform/files.h"

#include <gtest/gtest.h>

namespace view_and_report_test {

constexpr unsigned kReportOrder[] = {132, 133, 134, 135, 136, 137, 150, 138, 152, 153,
                                     142, 143, 144, 151, 145, 146, 147, 148, 149};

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
    EXPECT_EQ(ShownText(), "Изоляция 25 / / 220 ");
    for (unsigned checkId : {139u, 140u, 141u}) {
        Select(138);
        Select(checkId);
        EXPECT_EQ(ShownText(), "Команды T1 ") << checkId;
    }
}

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
