// Elements styled "display:none" leave the page with all they hold; everything else stays as
// it was, byte for byte.
#include "HiddenElements.h"
#include "PageComposer.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Checks the removal of hidden elements first on plain strings, then through a page composed from
// a template file. The string test compares DropHiddenElements with the expected remainder, and
// the page test runs CPageComposer twice over the same template, with the profile's switch off and
// on.
TEST(HiddenElements, HiddenElementsGoWithTheirContent)
{
    // The rows cover where an element ends. A nested div needs its own closing tag before the
    // outer one counts, img and br end at once, and an unclosed p takes the rest of the text. A
    // comment, or a tag cut off before its ">", stays as it is.
    const struct {
        const char* html;
        const char* shown;
    } cases[] = {
        {"<p>a</p><tr style=\"display:none\"><td>b</td></tr><p>c</p>", "<p>a</p><p>c</p>"},
        {"<div STYLE='color:red; Display : None'>x</div>y", "y"},
        {"<div style=\"display:none\"><div>in</div>still</div>after", "after"},
        {"a<img src=\"1.gif\" style=\"display:none\">b<br style=\"display:none\"/>c", "abc"},
        {"<p style=\"display:none\">never closed<p>x", ""},
        {"<!-- <p style=\"display:none\"> -->kept", "<!-- <p style=\"display:none\"> -->kept"},
        {"<p title=\"a>b\" style=\"display:none\">x</p>y", "y"},
        {"<p style=\"display:block\">x</p><%5%> < 3", "<p style=\"display:block\">x</p><%5%> < 3"},
        {"<span style=\"display:none\">x</SPAN>y", "y"},
        {"<td style=\"display:none", "<td style=\"display:none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DropHiddenElements(c.html), c.shown) << c.html;
}

// The page of a template is composed without its hidden elements only where the profile says so;
// a placeholder inside one is never filled.
TEST(HiddenElements, ComposedPagesLeaveThemOutWhereTheProfileSaysSo)
{
    TestWorld world;
    const std::string templatePath = world.Path("5.html");
    // The stream is a temporary, closed at the end of the statement, so the template is fully on
    // disk before Compose reads it.
    std::ofstream(templatePath) << "<table>\n<tr style=\"display:none\">\n<td><%1%></td>\n</tr>\n"
                                   "<tr><td><%2%></td></tr>\n</table>\n";
    for (bool drop : {false, true}) {
        CCheckProfile profile;
        profile.m_placeholders = {{1, 99, 0}};
        profile.m_bDropHiddenElements = drop;
        const CPageComposer composer(profile);
        // The lists come from the composer already sized by the profile, which is why cells 0 and
        // 1 can be assigned directly; they fill <%1%> and <%2%>.
        std::vector<CCellList> lists = composer.EmptyLists();
        lists[0][0] = "first";
        lists[0][1] = "second";
        const std::string pagePath = world.Path("page.html");
        ASSERT_TRUE(composer.Compose(templatePath, pagePath, lists));
        std::stringstream page;
        page << std::ifstream(pagePath).rdbuf();
        // Only the element itself goes: the line break before the hidden row and the one after it
        // both stay, which leaves the empty line after "<table>".
        EXPECT_EQ(page.str(), drop ? "<table>\n\n<tr><td>second</td></tr>\n</table>\n"
                                   : "<table>\n<tr style=\"display:none\">\n<td>first</td>\n</tr>\n"
                                     "<tr><td>second</td></tr>\n</table>\n");
    }
}

}  // namespace
