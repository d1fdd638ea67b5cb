// Elements styled "display:none" leave the page with all they hold; everything else stays as
// it was, byte for byte.
#include "HiddenElements.h"

#include <gtest/gtest.h>

namespace {

TEST(HiddenElements, HiddenElementsGoWithTheirContent)
{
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

}  // namespace
