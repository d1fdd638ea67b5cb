// Caldrovin's protocol pages: placeholders 1 to 150 from the check's type, higher ones kept;
// typed cells escaped, the markers' fragments in as they stand.
#include "CaldrovinProfile.h"
#include "PageComposer.h"
#include "ProtocolData.h"

#include <gtest/gtest.h>

namespace page_cells_test {

// Fills four cells of type 2, loads them into the composer's lists and compares whole composed
// lines, so numbering, escaping and raw fragments are checked together, then the template names.
TEST(CaldrovinPageCells, PlaceholdersUpTo150AndOnlyFragmentsRaw)
{
    const CCheckProfile& profile = caldrovin::CaldrovinProfile();
    ProtocolData table(profile);
    // Cell indexes count from 0 and placeholders from 1: index 149 fills <%150%>, index 16 fills
    // <%17%>.
    SetProtocolValue(table, 2, 149, "последняя");
    SetProtocolValue(table, 2, 16, "<b>x</b>");
    SetProtocolValue(table, 2, 17, "</u>&nbsp;<u>");
    SetProtocolValue(table, 2, 22, "a&b");
    const CPageComposer composer(profile);
    std::vector<CCellList> lists = composer.EmptyLists();
    // Only type 2 is loaded; its untouched cells 0 and 47 keep their fresh texts, hence "32" for
    // <%1%>.
    composer.LoadLists(table, 2, lists);
    const struct {
        const char* line;
        const char* page;
    } cases[] = {
        {"<td><%150%>|<%151%></td>", "<td>последняя|<%151%></td>"},
        {"<%17%>", "&lt;b&gt;x&lt;/b&gt;"},
        {"<u><%18%></u>", "<u></u>&nbsp;<u></u>"},
        {"<%48%>", "<b></u>КП5-3<u></b>"},
        {"<%23%>", "a&amp;b"},
        {"<%1%>", "32"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(composer.ComposeLine(c.line, lists), c.page) << c.line;
    // 154 gives page 24, which is 130 less, while 130 itself gives the named page.
    EXPECT_EQ(composer.TemplateName(154), "24.html");
    EXPECT_EQ(composer.TemplateName(130), "Caldrovin.html");
}

}  // namespace page_cells_test
