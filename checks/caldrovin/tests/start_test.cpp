// Caldrovin started by the host's tree from its "Special" entry: it connects, titled with its
// recent protocol; a damaged recent protocol at start-up leaves it untitled, so the save after
// OK asks and the damaged file stays as it was.
#include "ProgramFixture.h"
#include "RecentProtocol.h"
#include "SpecialProgramStart.h"

#include "CaldrovinApp.h"
#include "CaldrovinProfile.h"
#include "ProtocolData.h"
#include "WindowSearch.h"
#include "platform/ipc.h"
#include "platform/ui.h"
#include "platform/windowlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace start_test {

constexpr char kFrameClass[] = "ZemilCheckFrame";

plat::HWND CaldrovinFrame() { return plat::FindWindow(kFrameClass, nullptr); }

TEST(CaldrovinStart, StartedFromTheHostsTreeItConnects)
{
    ProgramFixture world;
    const std::string path = WriteProtocolFile(world, "start.aka_PRM", caldrovin::CaldrovinProfile(),
                                               [](ProtocolData&) {});
    MakeRecentProtocol(path, caldrovin::CaldrovinProfile());
    plat::Process host = world.StartHost();
    ASSERT_TRUE(RunSpecialProgram(5)) << "no host's main frame";
    ASSERT_TRUE(WaitFor([] {
        return plat::GetWindowText(CaldrovinFrame()) ==
               "Земил ВЧ проверка и настройка - Демо режим (протокол -start.aka_PRM)";
    }));
    plat::WindowRecord caldrovin;
    ASSERT_TRUE(plat::WindowList::Find(CaldrovinFrame(), caldrovin));
    EXPECT_EQ(ProgramFixture::SharedMappings(pid_t(caldrovin.pid)).size(), 4u);
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
}

}  // namespace start_test
