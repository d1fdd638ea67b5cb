// Pelmirast started by the host's tree from its "Special" entry: it connects, titled with its
// recent protocol in the demo mode, and another device program is refused and brings Pelmirast
// back to the front, restored.
#include "BuildTree.h"
#include "ProgramFixture.h"
#include "RecentProtocol.h"
#include "SpecialProgramStart.h"

#include "ProtocolData.h"
#include "PelmirastProfile.h"
#include "WindowSearch.h"
#include "platform/ipc.h"
#include "platform/ui.h"
#include "platform/windowlist.h"

#include <gtest/gtest.h>

#include <string>

namespace start_test {

constexpr char kFrameClass[] = "ZemilCheckFrame";

plat::HWND PelmirastFrame() { return plat::FindWindow(kFrameClass, nullptr); }

int WindowsOfClass(const std::string& name)
{
    int count = 0;
    for (const plat::WindowRecord& record : plat::WindowList::Read())
        count += record.className == name && record.parent == 0;
    return count;
}

TEST(PelmirastStart, StartedFromTheHostsTreeItRefusesAnotherDeviceProgram)
{
    ProgramFixture world;
    const std::string path =
        WriteProtocolFile(world, "start.aka_PRM", pelmirast::PelmirastProfile(), [](ProtocolData&) {});
    MakeRecentProtocol(path, pelmirast::PelmirastProfile());
    plat::Process host = world.StartHost();
    ASSERT_TRUE(RunSpecialProgram(11)) << "no host's main frame";
    ASSERT_TRUE(WaitFor([] {
        return plat::GetWindowText(PelmirastFrame()) ==
               "Земил ВЧ проверка и настройка - Демо режим (протокол -start.aka_PRM)";
    })) << plat::GetWindowText(PelmirastFrame());
    plat::WindowRecord pelmirast;
    ASSERT_TRUE(plat::WindowList::Find(PelmirastFrame(), pelmirast));
    EXPECT_EQ(ProgramFixture::SharedMappings(pid_t(pelmirast.pid)).size(), 4u);
    EXPECT_TRUE(ProgramFixture::Boxes().empty());

    const plat::HWND first = PelmirastFrame();

    // One device program at a time: the host's tree refuses Morvane, and Morvane started from a
    // shell refuses itself, both with the host's words, and each time Pelmirast comes back to
    // the front, restored.
    constexpr char kRefusal[] = "У Вас запущена уже одна специальная программа!!!";
    const auto minimise = [&] {
        plat::ShowWindow(first, plat::SW_MINIMIZE);
        return WaitFor([&] { return plat::IsIconic(first) != 0; });
    };
    ASSERT_TRUE(minimise());
    ASSERT_TRUE(RunSpecialProgram(1, false));  // the tree's Morvane
    EXPECT_TRUE(ProgramFixture::AnswerBox(kRefusal)) << "the host's refusal";
    EXPECT_TRUE(WaitFor([&] { return plat::IsIconic(first) == 0; })) << "Pelmirast restored by the host";
    ASSERT_TRUE(minimise());
    plat::Process morvane = world.StartProgram(zemiltest::InBuildTree(MORVANE_PATH));
    EXPECT_TRUE(ProgramFixture::AnswerBox(kRefusal)) << "Morvane's own refusal";
    EXPECT_EQ(morvane.Wait(10000), 0) << "Morvane ends";
    EXPECT_TRUE(WaitFor([&] { return plat::IsIconic(first) == 0; })) << "Pelmirast restored by Morvane";
    EXPECT_EQ(WindowsOfClass(kFrameClass), 1);
}

}  // namespace start_test
