// Gorlimb started against the real host: a new protocol in demo mode until the host's first
// set-up, a file named on the command line loaded, one running copy (the second raises the
// first), and the host's tree starting it from its "Special" entry.
#include "BuildTree.h"
#include "ProgramFixture.h"
#include "RecentProtocol.h"
#include "SpecialProgramStart.h"

#include "GorlimbProfile.h"
#include "ProtocolData.h"
#include "WindowSearch.h"
#include "platform/ipc.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

namespace start_test {

constexpr char kFrameClass[] = "ZemilCheckFrame";

std::string DemoTitle(const std::string& protocol)
{
    return "И6-DODO-DUVU - приёмник - Демо режим (протокол - " + protocol + ")";
}

plat::HWND GorlimbFrame() { return plat::FindWindow(kFrameClass, nullptr); }

// A recent protocol is not opened: without a file the program is untitled, so that no save goes
// into the recent file.
TEST(GorlimbStart, StartsWithANewProtocolOrTheFileItIsGiven)
{
    const struct {
        bool bGiven;
        const char* protocol;
    } cases[] = {{false, "Без названия"}, {true, "given.Gorlimb"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        ProgramFixture world;
        const CCheckProfile& profile = gorlimb::GorlimbProfile();
        MakeRecentProtocol(WriteProtocolFile(world, "recent.Gorlimb", profile, [](ProtocolData&) {}), profile);
        const std::string given = WriteProtocolFile(world, "given.Gorlimb", profile, [](ProtocolData&) {});
        plat::Process host = world.StartHost();
        plat::Process gorlimb = world.StartProgram(zemiltest::InBuildTree(GORLIMB_PATH), c.bGiven ? std::vector<std::string>{given}
                                                                          : std::vector<std::string>{});
        EXPECT_TRUE(WaitFor([&] { return plat::GetWindowText(GorlimbFrame()) == DemoTitle(c.protocol); }))
            << plat::GetWindowText(GorlimbFrame());
        EXPECT_TRUE(ProgramFixture::Boxes().empty());
    }
}

TEST(GorlimbStart, SecondStartEndsSilentlyAndRaisesTheFirstCopy)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    plat::Process first = world.StartProgram(zemiltest::InBuildTree(GORLIMB_PATH));
    ASSERT_TRUE(WaitFor([] { return GorlimbFrame() != 0; }));
    plat::ShowWindow(GorlimbFrame(), plat::SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([] { return plat::IsIconic(GorlimbFrame()); }));

    plat::Process second = world.StartProgram(zemiltest::InBuildTree(GORLIMB_PATH));
    EXPECT_EQ(second.Wait(10000), 0);
    EXPECT_TRUE(WaitFor([] { return !plat::IsIconic(GorlimbFrame()); })) << "the first copy was restored";
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
}

TEST(GorlimbStart, StartedFromTheHostsTree)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    ASSERT_TRUE(RunSpecialProgram(8)) << "no host's main frame";
    EXPECT_TRUE(WaitFor([] { return plat::GetWindowText(GorlimbFrame()) == DemoTitle("Без названия"); }))
        << plat::GetWindowText(GorlimbFrame());
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
}

}  // namespace start_test
