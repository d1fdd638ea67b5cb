// Tornwiske's protocol pages: a page shows its check's type and the two types after it,
// placeholders 1–150, 152–300 and 302–450, with 151 and 301 kept; typed cells escaped, the
// markers' fragments in as they stand; five kinds of picture beside a page.
#include "PageComposer.h"
#include "ProtocolData.h"
#include "TornwiskeProfile.h"

#include <gtest/gtest.h>

namespace page_cells_test {

TEST(TornwiskePageCells, ThreeTypesOnAPageAndOnlyFragmentsRaw)
{
    const CCheckProfile& profile = tornwiske::TornwiskeProfile();
    ProtocolData table(profile);
    SetProtocolValue(table, 13, 0, "КЧ1 f");
    SetProtocolValue(table, 14, 0, "ПА1 f");
    SetProtocolValue(table, 14, 148, "ПА1 последняя");
    SetProtocolValue(table, 15, 0, "Fнес");
    SetProtocolValue(table, 13, 5, "<b>x</b>");
    const CPageComposer composer(profile);
    std::vector<CCellList> lists = composer.EmptyLists();
    composer.LoadLists(table, composer.TypeOf(143), lists);
    const struct {
        const char* line;
        const char* page;
    } cases[] = {
        {"<%1%>|<%152%>|<%302%>|<%151%>|<%301%>|<%300%>", "КЧ1 f|ПА1 f|Fнес|<%151%>|<%301%>|ПА1 последняя"},
        {"<%6%>", "&lt;b&gt;x&lt;/b&gt;"},
        {"<%150%>|<%450%>", "T150|T149"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(composer.ComposeLine(c.line, lists), c.page) << c.line;
    composer.LoadLists(table, 2, lists);
    EXPECT_EQ(composer.ComposeLine("<u><%17%></u><%48%><%1%>", lists), "<u></u>&nbsp;<u></u></u>&nbsp;<u>16");
    SetProtocolValue(table, 2, 47, "<b></u>КП4-3<u></b>");
    composer.LoadLists(table, 2, lists);
    EXPECT_EQ(composer.ComposeLine("<u><%48%></u>", lists), "<u><b></u>КП4-3<u></b></u>");
    EXPECT_EQ(composer.PictureNames(135), (std::vector<std::string>{"5.jpg", "5.gif", "5.bmp", "5.png", "5.ico"}));
    EXPECT_EQ(composer.PictureNames(130).back(), "Tornwiske.ico");
    EXPECT_EQ(composer.TemplateName(130), "Tornwiske.html");
    EXPECT_EQ(composer.TemplateName(143), "13.html");
}

}  // namespace page_cells_test
