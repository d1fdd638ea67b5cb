// The page composer Morvane's HTML pane and report share: which cells its placeholders show,
// what stays, escaping, and the lines of a composed page.
#include "MorvaneProfile.h"
#include "PageComposer.h"
#include "ProtocolData.h"

#include "TestWorld.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Checks how cell values reach a composed page. The fixture builds a protocol table and a composer
// from the same profile and fills six types with texts that name their own type and index, so an
// expected string shows which cell was read. Line takes one template line through the steps in
// their order: empty lists, lists loaded for the check's type, placeholders replaced. The last
// test goes through files instead, from a template to a written page.
class PageComposerTest : public testing::Test {
protected:
    PageComposerTest() : m_table(morvane::MorvaneProfile()), m_composer(morvane::MorvaneProfile())
    {
        for (int type : {10, 11, 12, 14, 15, 16})
            for (int i = 0; i < 100; ++i)
                SetProtocolValue(m_table, type, i, "c" + std::to_string(type) + "." + std::to_string(i));
    }
    // Starts from fresh lists on each call, because LoadLists leaves a list as it was when its
    // type has no cells.
    std::string Line(unsigned checkId, const std::string& line)
    {
        std::vector<CCellList> lists = m_composer.EmptyLists();
        m_composer.LoadLists(m_table, m_composer.TypeOf(checkId), lists);
        return m_composer.ComposeLine(line, lists);
    }

    ProtocolData m_table;
    CPageComposer m_composer;
};

TEST_F(PageComposerTest, PlaceholdersShowTheCellsOfTheCheckAndTheTwoTypesAfterIt)
{
    // The number gives both list and cell: n / 100 is the list and n % 100 - 1 the cell, so 201 is
    // cell 0 of the third type. A remainder of 0 names no cell, which is why 0, 100, 200 and 300
    // stay as written.
    const struct {
        unsigned checkId;
        const char* line;
        const char* page;
    } cases[] = {
        {140, "<%1%>-<%10%>-<%100%>", "c10.0-c10.9-<%100%>"},
        {140, "<%99%>|<%101%>|<%199%>|<%201%>", "c10.98|c11.0|c11.98|c12.0"},
        {144, "<%1%> <%101%> <%201%>", "c14.0 c15.0 c16.0"},
        {140, "<%0%> <%200%> <%300%> <%299%>", "<%0%> <%200%> <%300%> c12.98"},
        {140, "<%01%> <%1 %> <% 1%> <%1%%> <%", "<%01%> <%1 %> <% 1%> <%1%%> <%"},
        {140, "<<%1%>%> <%<%2%>", "<c10.0%> <%c10.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Line(c.checkId, c.line), c.page) << c.line;
}

// A cell is text: escaped, and a placeholder in it is not replaced again.
TEST_F(PageComposerTest, CellTextIsEscapedAndNotScannedAgain)
{
    SetProtocolValue(m_table, 10, 0, "a<b&");
    SetProtocolValue(m_table, 10, 1, "<%5%>");
    EXPECT_EQ(Line(140, "<td><%1%></td><td><%2%></td>"), "<td>a&lt;b&amp;</td><td>&lt;%5%&gt;</td>");
}

// The root's page: the header (type 2) in 201-299; the types 0 and 1 have no cells, so the
// lists keep what they held.
TEST_F(PageComposerTest, TheRootPageShowsTheHeaderAfter200AndTheListsKeepTheRest)
{
    SetProtocolValue(m_table, 2, 0, "Предприятие");
    std::vector<CCellList> lists = m_composer.EmptyLists();
    lists[0][0] = "было";
    m_composer.LoadLists(m_table, m_composer.TypeOf(130), lists);
    EXPECT_EQ(m_composer.ComposeLine("<%1%>/<%201%>", lists), "было/Предприятие");
    EXPECT_EQ(m_composer.TemplateName(130), "morvane.html");
    // A template's number is the check id less 130, so 164 gives 34; check 165 shares the root's
    // template instead.
    EXPECT_EQ(m_composer.TemplateName(165), "morvane.html");
    EXPECT_EQ(m_composer.TemplateName(140), "10.html");
    EXPECT_EQ(m_composer.TemplateName(164), "34.html");
    EXPECT_EQ(m_composer.PictureNames(140), (std::vector<std::string>{"10.jpg", "10.gif"}));
    EXPECT_EQ(m_composer.PictureNames(130), (std::vector<std::string>{"morvane.jpg", "morvane.gif"}));
}

TEST_F(PageComposerTest, EveryLineOfThePageEndsWithALineEnd)
{
    TestWorld world;
    const std::string templatePath = world.Path("10.html"), page = world.Path("page.tmp");
    // The temporary stream closes at the end of this statement, so the template is on disk before
    // Compose reads it. Binary mode keeps the mixed line ends as written.
    std::ofstream(templatePath, std::ios::binary) << "<p>\r\n<%1%>\n\n</p>";
    std::vector<CCellList> lists = m_composer.EmptyLists();
    m_composer.LoadLists(m_table, 10, lists);
    ASSERT_TRUE(m_composer.Compose(templatePath, page, lists));
    // The \r is dropped, the empty line stays, and the last line gains the line end it lacked in
    // the template.
    EXPECT_EQ(plat::ReadRegularFile(page, 1000), "<p>\nc10.0\n\n</p>\n");
    EXPECT_FALSE(m_composer.Compose(world.Path("none.html"), page, lists));
}

}  // namespace
