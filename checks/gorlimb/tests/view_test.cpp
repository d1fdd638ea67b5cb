// Gorlimb's protocol view: a placeholder names a step and a cell, or stays as written; the
// templates' names by check, the groups' and the root's; every template of the program's folder
// shows every cell of its check's steps and of step 1, the receiver's data; the tree's selection
// shows the check's page; the report's pages composed as the view's, NoHelp.html for a missing
// template, an empty one left out and named.
#include "ANKAApp.h"
#include "CheckViewTestKit.h"
#include "DesktopOpenCatcher.h"
#include "GorlimbChecks.h"
#include "GorlimbProfile.h"
#include "PageComposer.h"
#include "TestPicture.h"

#include "platform/files.h"
#include "platform/plugin.h"
#include "platform/zipparts.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace view_test {

const CCheckProfile& Profile() { return gorlimb::GorlimbProfile(); }

TEST(GorlimbComposer, PlaceholdersNameAStepAndACellOrStayAsWritten)
{
    ProtocolData table(Profile());
    table.m_arrays[9].cells[0] = "9/0";
    table.m_arrays[9].cells[1] = "<%1-1%>";
    const CPageComposer composer(Profile(), CPageComposer::Use::view, &table);
    const std::vector<CCellList> lists = composer.EmptyLists();
    const struct {
        const char* line;
        const char* page;
    } cases[] = {
        {"<%9-0%>", "9/0"},
        {"<%9-%>", "9/0"},
        {"[<%22-0%>][<%9-70%>][<%9-69%>]", "[][][T70]"},
        {"<%a-1%> <%9%> <%9-a%>", "<%a-1%> <%9%> <%9-a%>"},
        {"<%9-0", "<%9-0"},
        {"<%000000009-0%> <%00000009-0%>", "<%000000009-0%> 9/0"},
        // A cell's text is not composed again.
        {"<%9-1%>", "<%1-1%>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(composer.ComposeLine(c.line, lists), c.page) << c.line;
}

TEST(GorlimbComposer, ChecksGroupsAndTheRootHaveTheirTemplates)
{
    const CPageComposer composer(Profile());
    const std::pair<unsigned, const char*> cases[] = {
        {130, "Gorlimb.html"}, {0, "Gorlimb.html"}, {132, "2.html"}, {133, "3.html"},
        {136, "6.html"},       {143, "13.html"},    {153, "23.html"}, {155, "25.html"}, {156, "Gorlimb.html"}};
    for (const auto& [checkId, name] : cases)
        EXPECT_EQ(composer.TemplateName(checkId), name) << checkId;
    EXPECT_EQ(composer.PictureNames(140), (std::vector<std::string>{"10.jpg", "10.gif"}));
}

// Every cell "[s.c]": the composed page of each report check names every cell of the steps its
// pages fill and of step 1, and leaves no placeholder behind.
TEST(GorlimbComposer, EveryTemplateShowsEveryCellOfItsStepsAndOfStepOne)
{
    ProtocolData table(Profile());
    for (size_t step = 0; step < table.m_arrays.size(); ++step)
        for (size_t cell = 0; cell < table.m_arrays[step].cells.size(); ++cell)
            table.m_arrays[step].cells[cell] = "[" + std::to_string(step) + "." + std::to_string(cell) + "]";
    const CPageComposer composer(Profile(), CPageComposer::Use::report, &table);
    const std::string folder = plat::ProgramFolder() + Profile().m_strHelpFolder;
    const std::string page = testing::TempDir() + "gorlimb_view_test.html";
    for (unsigned checkId : Profile().m_reportChecks) {
        SCOPED_TRACE(checkId);
        std::vector<int> steps = {1};
        if (const CDispatchRow* row = gorlimb::GorlimbCheckTable().FindDispatch(checkId))
            steps.insert(steps.end(), row->types.begin(), row->types.end());
        ASSERT_TRUE(composer.Compose(folder + composer.TemplateName(checkId), page, composer.EmptyLists()));
        const std::string html = plat::ReadRegularFile(page, 1 << 20);
        for (int step : steps)
            for (const std::string& cell : table.m_arrays[size_t(step)].cells)
                EXPECT_NE(html.find(cell), std::string::npos) << cell;
        EXPECT_EQ(html.find("<%"), std::string::npos);
        EXPECT_EQ(html.find("¶"), std::string::npos);
    }
}

// Check 142's results in the rows of the page's own grid: each socket of a board with the
// readings of both modes and its norm.
TEST(GorlimbComposer, TheSocketsPageShowsEachReadingInItsSocketsRow)
{
    ProtocolData table(Profile());
    for (size_t cell = 0; cell < table.m_arrays[11].cells.size(); ++cell)
        table.m_arrays[11].cells[cell] = "[" + std::to_string(cell) + "]";
    const CPageComposer composer(Profile(), CPageComposer::Use::view, &table);
    const std::string page = testing::TempDir() + "gorlimb_sockets_page.html";
    ASSERT_TRUE(composer.Compose(plat::ProgramFolder() + Profile().m_strHelpFolder + "12.html", page, composer.EmptyLists()));
    const std::string html = plat::ReadRegularFile(page, 1 << 20);
    const char* const rows[] = {
        "<td>Ус.-Огр.</td><td>Гн1 - Гн3</td><td>[0]</td><td>[21]</td><td>≥ 3,0 или ≤ 0,8</td>",
        "<td>Ф3.12</td><td>Гн1 - Гн3</td><td>[4]</td><td>[25]</td><td>0,22 - 0,26</td>",
        "<td>Фвых7</td><td>Гн1 - Гн3</td><td>[18]</td><td>[39]</td><td>0,5 - 0,8</td>",
        "<td>Дискр.</td><td>Гн1 - Гн6</td><td>[19]</td><td>[40]</td><td>3,0 - 4,5</td>",
        "<td>Прибор БП, дел</td><td></td><td>[20]</td><td>[41]</td><td>20 - 40 дел</td>",
    };
    for (const char* row : rows)
        EXPECT_NE(html.find(row), std::string::npos) << row;
}

// The result grids laid out as their pages' own: no column headed by a bare number.
TEST(GorlimbComposer, ResultGridsHeadTheirColumnsAndRowsByWhatTheyHold)
{
    const std::string folder = plat::ProgramFolder() + Profile().m_strHelpFolder;
    for (const char* name : {"5.html", "8.html", "9.html", "12.html", "15.html", "16.html", "21.html"}) {
        const std::string html = plat::ReadRegularFile(folder + name, 1 << 20);
        EXPECT_EQ(html.find("<th>1</th>"), std::string::npos) << name;
    }
}

class GorlimbView : public CheckViewFixture<gorlimb::CANKAApp> {
protected:
    void SetUp() override
    {
        CheckViewFixture::SetUp();
        ShowMainFrame();
    }
};

TEST_F(GorlimbView, SelectingAnItemShowsItsPageWithoutRunningIt)
{
    EXPECT_NE(ShownText().find("Программа проверки приемника"), std::string::npos) << ShownText();
    // Demo mode until the host's first set-up, whatever the host's record says: the tree shows
    // the demo tile.
    Pribor().m_nDeviceNumber = 5;
    App().Document()->SetTitle(" ");
    EXPECT_TRUE(Tree().HasBackground());
    SetCell(1, 3, "И6-0042");
    Select(136);
    EXPECT_NE(ShownText().find("DODO ПРМ"), std::string::npos);
    EXPECT_NE(ShownText().find("И6-0042"), std::string::npos);
    SetCell(9, 69, "2955");
    Select(140);
    EXPECT_NE(ShownText().find("2955"), std::string::npos);
    EXPECT_TRUE(Answerer().Texts().empty());
    zemiltest::SavePicture(Frame(), "gorlimb_view_140.png");
    Select(132);
    zemiltest::SavePicture(Frame(), "gorlimb_view_132.png");
}

// The program's templates without check 135's: the NoHelp page stands in its place, and the
// report of the 22 pages is whole.
TEST_F(GorlimbView, HtmlReportHasTheNoHelpPageForAMissingTemplate) { ExpectNoHelpPageForAMissingTemplate(135); }

// Without check 135's template its place holds the NoHelp page; check 142's empty template
// composes no page, which is left out and named.
TEST_F(GorlimbView, WordProcessorReportNamesTheEmptyTemplateItLeavesOut)
{
    UseCopyOfHelpFolder({"5.html"});
    WriteHelpPage("12.html", "");
    const CDesktopOpenCatcher desktop;
    const std::string path = File("протокол.odt");
    Answerer().AnswerFile(path);
    Answerer().Answer(plat::IDOK, "неполный");
    Frame().MenuAction(32849)->trigger();
    ASSERT_EQ(desktop.m_urls.size(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Протокол в файле " + path +
                                                           " неполный: не составлены страницы «Проверка напряжений "
                                                           "в измерительных гнездах узлов» (12.html)."});
    plat::ZipParts parts;
    std::string error;
    ASSERT_TRUE(parts.Read(plat::ReadRegularFile(path, 1 << 22), error)) << error;
    ASSERT_NE(parts.Find("content.xml"), nullptr);
    const std::string& content = parts.Find("content.xml")->data;
    size_t last = 0;
    for (unsigned checkId : Profile().m_reportChecks) {
        SCOPED_TRACE(checkId);
        const std::string title = checkId == 135 ? "Для этого пункта протокол не предусмотрен." : plat::LoadString(checkId);
        ASSERT_FALSE(title.empty()) << "an empty title would be found anywhere";
        const size_t at = content.find(title, last);
        if (checkId == 142) {
            EXPECT_EQ(content.find(title), std::string::npos);
            continue;
        }
        ASSERT_NE(at, std::string::npos);
        last = at + title.size();
    }
}

// The HTML and the word-processor report of a run with every cell filled, for a person to look at.
TEST_F(GorlimbView, ReportsOfAFilledRun)
{
    SaveReportsOfAFilledRun("gorlimb_report");
}

}  // namespace view_test
