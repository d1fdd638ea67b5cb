// The host's start with real processes: single copy, debugging copies, instance numbers and
// the names of the four shared records.
#include "ProgramFixture.h"

#include "platform/ipc.h"
#include "platform/shared.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char* const kBaseNames[] = {"FileMapZEMILHF1", "FileMapZEMILHF", "FileMapZEMILHF2", "FileMapZEMILHF3"};

// The four record names of instance n (with the debugging suffix when it is not empty).
std::vector<std::string> RecordNames(int instance, const std::string& suffix = "")
{
    std::vector<std::string> names;
    for (const char* base : kBaseNames)
        names.push_back(std::string(base) + "_" + std::to_string(instance) + suffix);
    return names;
}

// Whether every record of instance n exists.
bool HasRecords(const ProgramFixture& world, int instance, const std::string& suffix = "")
{
    for (const std::string& name : RecordNames(instance, suffix))
        if (!world.HasSharedObject(name))
            return false;
    return true;
}

// The random suffix of a debugging copy of instance n: "_r" when all four names carry the same
// r, empty otherwise.
std::string DebugSuffix(const ProgramFixture& world, int instance)
{
    std::string found;
    for (int r = 0; r <= 32767; ++r) {
        const std::string suffix = "_" + std::to_string(r);
        if (world.HasSharedObject(std::string(kBaseNames[0]) + "_" + std::to_string(instance) + suffix)) {
            if (!found.empty())
                return "";
            found = suffix;
        }
    }
    return !found.empty() && HasRecords(world, instance, found) ? found : "";
}

TEST(HostStart, FirstHostIsInstanceZeroWithItsFourRecords)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    ASSERT_TRUE(host.IsRunning());
    EXPECT_TRUE(HasRecords(world, 0));
    plat::Process check = world.StartCheck("check.log");
    ASSERT_TRUE(world.WaitForLine("check.log", "ready"));
    EXPECT_EQ(world.LogLines("check.log")[0], "instance 0");
    EXPECT_EQ(world.LogLines("check.log")[1], "records tizm=4688 hgen=10 sizes=1384,2416,160,88");
}

// "Файл → Выход" is the user's: a menu command sent by another process is not taken, and the host
// goes on answering (the menu item itself is proven on the frame).
TEST(HostStart, FileExitFromAnotherProcessIsRefused)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    ASSERT_TRUE(host.IsRunning());
    const plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    ASSERT_NE(frame, 0u);
    plat::LRESULT result = 0;
    plat::SendMessageTimeout(frame, plat::WM_COMMAND, 57665, 0, plat::SMTO_NORMAL, 5000, &result);
    EXPECT_TRUE(ProgramFixture::HostAnswers(frame));
    EXPECT_TRUE(host.IsRunning());
}

TEST(HostStart, SecondCopyEndsUnlessTheCommandLineIsExactlyDeb)
{
    ProgramFixture world;
    plat::Process first = world.StartHost();
    ASSERT_TRUE(first.IsRunning());
    const std::vector<std::string> objects = world.SharedObjects();
    plat::Process minimizer = world.StartCheck("minimize.log", {"--minimize"});
    ASSERT_TRUE(world.WaitForLine("minimize.log", "host iconic=1"));
    plat::Process second = world.StartHost({}, false);
    EXPECT_EQ(second.Wait(10000), 0);
    plat::Process check = world.StartCheck("check.log");
    EXPECT_TRUE(world.WaitForLine("check.log", "host iconic=0")) << "the running copy was restored";

    const std::vector<std::string> secondCopies[] = {{"/deb", "x"}, {"/debx"}, {"deb"}};
    for (const std::vector<std::string>& arguments : secondCopies) {
        plat::Process second = world.StartHost(arguments, false);
        EXPECT_EQ(second.Wait(10000), 0) << (arguments.empty() ? "" : arguments[0]);
    }
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(HasRecords(world, 0));
    EXPECT_EQ(world.SharedObjects(), objects) << "no second copy made records";
}

TEST(HostStart, DebugCopyBesideARunningHostUsesOneRandomSuffix)
{
    ProgramFixture world;
    plat::Process first = world.StartHost();
    plat::Process debug = world.StartHost({"/DEB"});
    ASSERT_TRUE(debug.IsRunning());
    EXPECT_NE(DebugSuffix(world, 1), "");
    EXPECT_TRUE(HasRecords(world, 0)) << "the running host's records are untouched";
}

TEST(HostStart, DebugCopyAloneUsesThePlainNames)
{
    ProgramFixture world;
    plat::Process debug = world.StartHost({"/deb"});
    ASSERT_TRUE(debug.IsRunning());
    EXPECT_TRUE(HasRecords(world, 0));
}

TEST(HostStart, EmbeddedStartMakesNoWindowAndEnds)
{
    ProgramFixture world;
    plat::Process embedded = world.StartHost({"/Embedding"}, false);
    EXPECT_EQ(embedded.Wait(10000), 0) << "nothing could end a host without a window";
    EXPECT_TRUE(world.SharedObjects().empty());
}

TEST(HostStart, NumbersGrowWhileACopyRunsAndStartAgainWhenNoneDoes)
{
    ProgramFixture world;
    plat::Process first = world.StartHost();
    plat::Process second = world.StartHost({"/deb"});
    ASSERT_NE(DebugSuffix(world, 1), "");
    second.Kill();
    second.Wait();
    plat::Process third = world.StartHost({"/deb"});
    EXPECT_NE(DebugSuffix(world, 2), "") << "an ended copy's number is not given again";

    // Killed hosts leave their records behind; the next host replaces them.
    first.Kill();
    third.Kill();
    first.Wait();
    third.Wait();
    ASSERT_TRUE(HasRecords(world, 0));
    plat::FileMapping stale;
    ASSERT_EQ(stale.Open("FileMapZEMILHF1_0", plat::ShareAccess::ReadWrite), plat::ShareResult::Ok);
    plat::SharedView staleView = stale.MapView(plat::ShareAccess::ReadWrite);
    plat::Process next = world.StartHost();
    ASSERT_TRUE(next.IsRunning());
    staleView.As<unsigned char>()[48] = 0x5A;  // a byte the settings' defaults leave alone
    plat::FileMapping fresh;
    ASSERT_EQ(fresh.Open("FileMapZEMILHF1_0", plat::ShareAccess::ReadOnly), plat::ShareResult::Ok);
    EXPECT_EQ(fresh.MapView(plat::ShareAccess::ReadOnly).As<unsigned char>()[48], 0);
    plat::Process check = world.StartCheck("check.log");
    ASSERT_TRUE(world.WaitForLine("check.log", "ready"));
    EXPECT_EQ(world.LogLines("check.log")[0], "instance 0");
    EXPECT_EQ(world.LogLines("check.log")[1], "records tizm=4688 hgen=10 sizes=1384,2416,160,88");
}

}  // namespace
