// Tornwiske started by the host's tree from its "Special" entry: it connects, titled with its
// recent protocol in the demo mode; a second copy ends at once and brings the first to the
// front, restored.
#include "BuildTree.h"
#include "ProgramFixture.h"
#include "RecentProtocol.h"
#include "SpecialProgramStart.h"

#include "ProtocolData.h"
#include "TornwiskeProfile.h"
#include "WindowSearch.h"
#include "platform/ipc.h"
#include "platform/ui.h"
#include "platform/windowlist.h"

#include <gtest/gtest.h>

namespace start_test {

constexpr char kFrameClass[] = "ZemilCheckFrame";

plat::HWND TornwiskeFrame() { return plat::FindWindow(kFrameClass, nullptr); }

TEST(TornwiskeStart, StartedFromTheHostsTreeItConnectsAndASecondCopyRaisesIt)
{
    ProgramFixture world;
    const std::string path =
        WriteProtocolFile(world, "start.AKA_PRD", tornwiske::TornwiskeProfile(), [](ProtocolData&) {});
    MakeRecentProtocol(path, tornwiske::TornwiskeProfile());
    plat::Process host = world.StartHost();
    ASSERT_TRUE(RunSpecialProgram(9)) << "no host's main frame";
    ASSERT_TRUE(WaitFor([] {
        return plat::GetWindowText(TornwiskeFrame()) ==
               "Земил ВЧ проверка и настройка - Демо режим (протокол -start.AKA_PRD)";
    })) << plat::GetWindowText(TornwiskeFrame());
    plat::WindowRecord tornwiske;
    ASSERT_TRUE(plat::WindowList::Find(TornwiskeFrame(), tornwiske));
    EXPECT_EQ(ProgramFixture::SharedMappings(pid_t(tornwiske.pid)).size(), 4u);
    EXPECT_TRUE(ProgramFixture::Boxes().empty());

    const plat::HWND first = TornwiskeFrame();
    plat::ShowWindow(first, plat::SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([&] { return plat::IsIconic(first) != 0; }));
    plat::Process second = world.StartProgram(zemiltest::InBuildTree(TORNWISKE_PATH));
    EXPECT_EQ(second.Wait(10000), 0) << "the second copy ends";
    EXPECT_TRUE(WaitFor([&] { return plat::IsIconic(first) == 0; })) << "the first copy restored";
    EXPECT_EQ(TornwiskeFrame(), first);
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
}

}  // namespace start_test
