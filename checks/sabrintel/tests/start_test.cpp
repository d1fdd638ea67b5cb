// Sabrintel started by the host's tree from its "Special" entry: it connects, titled with its
// recent protocol in the demo mode; a second copy ends at once and brings the first to the
// front, restored.
#include "BuildTree.h"
#include "ProgramFixture.h"
#include "RecentProtocol.h"
#include "SpecialProgramStart.h"

#include "ProtocolData.h"
#include "SabrintelProfile.h"
#include "WindowSearch.h"
#include "platform/ipc.h"
#include "platform/ui.h"
#include "platform/windowlist.h"

#include <gtest/gtest.h>

namespace start_test {

constexpr char kFrameClass[] = "ZemilCheckFrame";

plat::HWND SabrintelFrame() { return plat::FindWindow(kFrameClass, nullptr); }

TEST(SabrintelStart, StartedFromTheHostsTreeItConnectsAndASecondCopyRaisesIt)
{
    ProgramFixture world;
    const std::string path =
        WriteProtocolFile(world, "start.AKA_PRD", sabrintel::SabrintelProfile(), [](ProtocolData&) {});
    MakeRecentProtocol(path, sabrintel::SabrintelProfile());
    plat::Process host = world.StartHost();
    ASSERT_TRUE(RunSpecialProgram(12)) << "no host's main frame";
    ASSERT_TRUE(WaitFor([] {
        return plat::GetWindowText(SabrintelFrame()) ==
               "Земил ВЧ проверка и настройка - Демо режим (протокол -start.AKA_PRD)";
    })) << plat::GetWindowText(SabrintelFrame());
    plat::WindowRecord sabrintel;
    ASSERT_TRUE(plat::WindowList::Find(SabrintelFrame(), sabrintel));
    EXPECT_EQ(ProgramFixture::SharedMappings(pid_t(sabrintel.pid)).size(), 4u);
    EXPECT_TRUE(ProgramFixture::Boxes().empty());

    const plat::HWND first = SabrintelFrame();
    plat::ShowWindow(first, plat::SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([&] { return plat::IsIconic(first) != 0; }));
    plat::Process second = world.StartProgram(zemiltest::InBuildTree(SABRINTEL_PATH));
    EXPECT_EQ(second.Wait(10000), 0) << "the second copy ends";
    EXPECT_TRUE(WaitFor([&] { return plat::IsIconic(first) == 0; })) << "the first copy restored";
    EXPECT_EQ(SabrintelFrame(), first);
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
}

}  // namespace start_test
