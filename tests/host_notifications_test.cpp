// The host's notifications to device check programs, with the test check program as the other
// side: the instance query, the nested set-up notification, a killed cached program, windows
// that are no device program, and the close when the host ends.
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int CountLines(const ProgramFixture& world, const std::string& log, const std::string& line)
{
    std::vector<std::string> lines = world.LogLines(log);
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(HostNotifications, OpenedWindowGetsTheSetupNotificationWhileItsOwnSendWaits)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    plat::Process check = world.StartCheck("first.log", {"--opened"});
    ASSERT_TRUE(world.WaitForLine("first.log", "ready"));
    std::vector<std::string> lines = world.LogLines("first.log");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "setup-changed link=0 nested=1");
    EXPECT_EQ(lines[4], "opened answer=host");

    // The host caches that program; once it was killed the next report finds the new one.
    check.Kill();
    check.Wait();
    plat::Process next = world.StartCheck("next.log", {"--opened"});
    ASSERT_TRUE(world.WaitForLine("next.log", "ready"));
    EXPECT_EQ(CountLines(world, "next.log", "setup-changed link=0 nested=1"), 1);
}

TEST(HostNotifications, WithoutADeviceProgramEveryTopLevelWindowIsTold)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    plat::Process quiet = world.StartCheck("quiet.log", {"--no-ping", "--opened"});
    ASSERT_TRUE(world.WaitForLine("quiet.log", "ready"));
    EXPECT_EQ(CountLines(world, "quiet.log", "setup-changed link=0 nested=1"), 1);
}

TEST(HostNotifications, HungDeviceProgramIsSkipped)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    plat::Process hung = world.StartCheck("hung.log", {"--hang"});
    ASSERT_TRUE(world.WaitForLine("hung.log", "ready"));
    plat::Process check = world.StartCheck("check.log", {"--opened"});
    ASSERT_TRUE(world.WaitForLine("check.log", "ready", 10000)) << "the hung program held the host up";
    EXPECT_EQ(CountLines(world, "check.log", "setup-changed link=0 nested=1"), 1);
}

TEST(HostNotifications, ClosingHostClosesTheDevicePrograms)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    plat::Process first = world.StartCheck("first.log");
    plat::Process second = world.StartCheck("second.log", {"--no-ping"});
    ASSERT_TRUE(world.WaitForLine("first.log", "ready"));
    ASSERT_TRUE(world.WaitForLine("second.log", "ready"));
    plat::Process closer = world.StartCheck("closer.log", {"--close-host"});
    EXPECT_EQ(host.Wait(10000), 0);
    for (plat::Process* check : {&first, &second, &closer})
        EXPECT_EQ(check->Wait(10000), 0);
    EXPECT_TRUE(world.WaitForLine("second.log", "close", 0));
    EXPECT_TRUE(world.SharedObjects().empty()) << "the host removed its records";
}

}  // namespace
