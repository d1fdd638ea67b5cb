// Gorlimb started against the real host: a new protocol in demo mode until the host's first
// set-up, and a file named on the command line loaded. Its start from the host's tree and its one
// running copy are its row of the shared table.
#include "BuildTree.h"
#include "ProgramFixture.h"
#include "RecentProtocol.h"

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

}  // namespace start_test
