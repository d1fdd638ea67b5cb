// A help table of one page's sections: each context opens its anchor on the page while the
// table lives, and no longer once it is gone.
#include "HelpSections.h"

#include "platform/help.h"

#include <gtest/gtest.h>

#include <memory>

namespace help_sections_test {

TEST(HelpSections, EachContextOpensItsAnchorOnThePageWhileTheTableLives)
{
    auto sections = std::make_unique<CHelpSections>("zidu/Test/help.html", std::vector<plat::DWORD>{131235, 135173});
    EXPECT_EQ(plat::HelpTarget(131235), "zidu/Test/help.html#131235");
    EXPECT_EQ(plat::HelpTarget(135173), "zidu/Test/help.html#135173");
    EXPECT_EQ(plat::HelpTarget(131236), "NoHelp.html");
    sections.reset();
    EXPECT_EQ(plat::HelpTarget(131235), "NoHelp.html");
}

}  // namespace help_sections_test
