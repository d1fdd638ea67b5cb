// Pages whose placeholders name an array and a cell, "<%s-c%>": what they show, what stays as
// written, and a template cut at its end mark.
#include "PageComposer.h"
#include "ProtocolData.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace step_placeholder_test {

// Checks how CPageComposer fills placeholders, cuts a template and names page files. StepProfile
// supplies the rules and also sizes the ProtocolData table; the composer takes cells from that
// table and list texts from the lists passed with each call.
CCheckProfile StepProfile()
{
    CCheckProfile profile;
    profile.m_nCells = {6, 6, 8, 14, 3, 63, 3, 30, 30, 30, 15, 4, 6, 12, 17, 17, 57, 9, 3, 0, 0, 0};
    profile.m_placeholders = {{1, 99, 0}};
    profile.m_bRawCells = true;
    profile.m_bStepPlaceholders = true;
    profile.m_strTemplateEnd = "¶";
    profile.m_sharedPages = {{139, 138}, {140, 138}, {141, 138}};
    profile.m_nFirstTemplate = 131;
    profile.m_nLastTemplate = 155;
    profile.m_strRootPage = "Fentrasp";
    return profile;
}

TEST(StepPlaceholder, NamesAStepAndACellOrStaysAsWritten)
{
    const CCheckProfile profile = StepProfile();
    ProtocolData table(profile);
    table.m_arrays[12].cells[3] = "<b>12.3</b>";
    // The cell holds its own placeholder: inserted text is not composed again, so "<%-%>", read as
    // array 0, cell 0, yields it once.
    table.m_arrays[0].cells[0] = "<%0-0%>";
    const CPageComposer composer(profile, CPageComposer::Use::view, &table);
    std::vector<CCellList> lists = composer.EmptyLists();
    lists[0][0] = "list";
    // Array 12 has 6 cells and the last array is 21, so 12-6 and 22-0 give empty text. A malformed
    // placeholder stays, and the search goes on inside it, as "<%12<%12-3%>" shows.
    const struct {
        const char* line;
        const char* page;
    } cases[] = {
        {"<%12-3%>", "<b>12.3</b>"},
        {"[<%12-6%>][<%12-3%>]", "[][<b>12.3</b>]"},
        {"<%-%>", "<%0-0%>"},
        {"<%0012-03%>", "<b>12.3</b>"},
        {"<%22-0%>|<%1-%>", "|T1"},
        {"<%123456-7890%>", "<%123456-7890%>"},
        {"<%12 -3%>, <%12-3a%>, <%12%3%>, <%+1-2%>", "<%12 -3%>, <%12-3a%>, <%12%3%>, <%+1-2%>"},
        {"<%12<%12-3%>", "<%12<b>12.3</b>"},
        {"<%1%> <%2-", "list <%2-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(composer.ComposeLine(c.line, lists), c.page) << c.line;

    CCheckProfile plain = profile;
    plain.m_bStepPlaceholders = false;
    EXPECT_EQ(CPageComposer(plain, CPageComposer::Use::view, &table).ComposeLine("<%12-3%><%1%>", lists), "<%12-3%>list");
}

TEST(StepPlaceholder, TemplateEndsAtItsMarkAndSharedChecksShowOnePage)
{
    const CCheckProfile profile = StepProfile();
    const ProtocolData table(profile);
    const CPageComposer composer(profile, CPageComposer::Use::view, &table);
    TestWorld world;
    const std::string templatePath = world.Path("2.html");
    // In UTF-8 the mark is C2 B6 and "ж" is D0 B6, so matching the second byte alone would cut too
    // early. The kept part still ends in a newline.
    std::ofstream(templatePath) << "жук¶x<%0-0%>\nnext\n";
    const std::string pagePath = world.Path("page.html");
    ASSERT_TRUE(composer.Compose(templatePath, pagePath, composer.EmptyLists()));
    std::stringstream page;
    page << std::ifstream(pagePath).rdbuf();
    EXPECT_EQ(page.str(), "жук\n");

    // 140 shares the page of 138, and 138 - 131 + 1 = 8; 145 is unshared and gives 15. 130 lies
    // below the first template and gets the root page.
    EXPECT_EQ(composer.TemplateName(140), "8.html");
    EXPECT_EQ(composer.PictureNames(141).front(), "8.jpg");
    EXPECT_EQ(composer.TemplateName(145), "15.html");
    EXPECT_EQ(composer.TemplateName(130), "Fentrasp.html");
}

}  // namespace step_placeholder_test
