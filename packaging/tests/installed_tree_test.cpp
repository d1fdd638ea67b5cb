// The installed tree (the install rules run into a scratch DESTDIR): the host started from the
// installed bin/ against the emulator, a check program opened from the host's tree with only the
// installation's "Special" entries in the registry, and the help pages found beside the programs.
#include "BuildTree.h"
#include "ProgramFixture.h"
#include "RecentProtocol.h"

#include "EmulatorOnCom.h"
#include "MorvaneProfile.h"
#include "checks/common/testing/SpecialProgramStart.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/window.h"
#include "platform/windowlist.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace installed_tree_test {

namespace fs = std::filesystem;

constexpr char kFrameClass[] = "ZemilCheckFrame";

// The folder of a process's program, links resolved, with a closing "/".
std::string ProgramFolderOf(pid_t pid)
{
    const fs::path program = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe");
    return program.parent_path().string() + "/";
}

// A help page's text as a program of that folder reads it; "" when it is not found there.
std::string HelpPage(const std::string& folder, const std::string& page)
{
    try {
        return plat::ReadRegularFile(folder + page, 1 << 20);
    } catch (const plat::FileError&) {
        return "";
    }
}

TEST(InstalledTree, TheHostStartsMorvaneFromItsTreeAndBothFindTheirHelp)
{
    ProgramFixture world;
    // What the fixture enters for the build tree goes: the installation's entries are left alone.
    ASSERT_EQ(plat::RegDeleteTree(plat::HKEY_LOCAL_MACHINE, "software\\Talvirex\\Zemil KLD\\Special"),
              plat::ERROR_SUCCESS);
    MakeRecentProtocol(WriteProtocolFile(world, "start.pvz", morvane::MorvaneProfile()),
                       morvane::MorvaneProfile());
    EmulatorOnCom emulator;
    ASSERT_TRUE(emulator.StartOn("COM5"));

    plat::Process host = world.StartHost();  // the installed bin/hollcarn, a link to the program
    ASSERT_TRUE(host.IsRunning());
    ASSERT_TRUE(RunSpecialProgram(1)) << "no host's main frame";
    ASSERT_TRUE(WaitFor([] { return plat::FindWindow(kFrameClass, nullptr) != 0; }, 60000))
        << "Morvane's frame never came";
    plat::WindowRecord morvane;
    ASSERT_TRUE(plat::WindowList::Find(plat::FindWindow(kFrameClass, nullptr), morvane));

    const std::string folder = zemiltest::InBuildTree(INSTALLED_FOLDER) + "/";
    EXPECT_EQ(fs::canonical(ProgramFolderOf(host.Id())), fs::canonical(folder));
    EXPECT_EQ(fs::canonical(ProgramFolderOf(pid_t(morvane.pid))), fs::canonical(folder));
    EXPECT_NE(HelpPage(folder, "doc/haupt.htm").find("<"), std::string::npos);
    EXPECT_NE(HelpPage(folder, morvane::MorvaneProfile().m_strHelpFolder + "10.html").find("<"),
              std::string::npos);
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
    emulator.Stop();
}

}  // namespace installed_tree_test
