// Morvane's start against the real host: the host found or started, its four records mapped
// as the program needs them, one running copy, and the messages of a failed start.
#include "ProgramFixture.h"

#include "CellTableCodec.h"
#include "ProtocolData.h"
#include "MorvaneProfile.h"
#include "WindowSearch.h"
#include "host/include/HostInterface.h"
#include "platform/archive.h"
#include "platform/ipc.h"
#include "platform/profile.h"
#include "platform/recentfilelist.h"
#include "platform/shared.h"
#include "platform/ui.h"
#include "platform/windowlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <sys/mman.h>

namespace {

namespace fs = std::filesystem;

// The frame is looked up by this window class with no title given, so it is found whatever its
// title says at the moment.
constexpr char kFrameClass[] = "ZemilCheckFrame";
// The profile name the recent-file list is written under; it has to match the one the started
// program reads, or the program would not find the saved protocol.
constexpr char kAppName[] = "Земил ВЧ проверка и настройка приемопередатчика ПВЗ-90(м)";
// The title carries the name start.pvz that WriteRecentProtocol saves, so seeing it shows that the
// start got through and that the recent protocol was opened.
constexpr char kDemoTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -start.pvz)";

// A saved fresh protocol as Morvane's most recent file, so that its start opens no dialog.
void WriteRecentProtocol(const ProgramFixture& world)
{
    const std::string path = world.Path("start.pvz");
    plat::Archive ar;
    CCellTableCodec::Instance().Write(ar, 203, ProtocolData(morvane::MorvaneProfile()));
    plat::SaveArchiveFile(ar, path);
    // The key and the profile name come before the list, because they decide where its entry is
    // stored.
    plat::SetRegistryKey("Talvirex\\Zemil KLD\\ZIDU");
    plat::SetProfileName(kAppName);
    plat::CRecentFileList(4).Add(path);
}

// Zero while no such frame exists; the tests use that both to wait for a start and to show that
// none took place.
plat::HWND MorvaneFrame() { return plat::FindWindow(kFrameClass, nullptr); }

// Finds the host by which window answers the registered find message, not by class or title; the
// result is zero when none answers.
plat::HWND HostWindow()
{
    return halvorsk::FindAnsweringWindow(plat::RegisterWindowMessage(HOLLCARN_FIND_MESSAGE), plat::SMTO_BLOCK, 1000);
}

// The permissions of each shared object that the process has mapped, by its system name.
std::map<std::string, std::string> SharedMappings(pid_t pid)
{
    // Linux lists a POSIX shared object under /dev/shm, and SharedObjectName("") gives the part
    // put before each name. With both cut off, the keys are the plain record names.
    const std::string prefix = "/dev/shm" + plat::SharedObjectName("");
    std::map<std::string, std::string> mappings;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        size_t at = line.find(prefix);
        if (at == std::string::npos)
            continue;
        // The permissions are the four characters after the first blank: "7f10-7f20 rw-s ..."
        // gives "rw-s", where the s marks a shared mapping.
        std::string permissions = line.substr(line.find(' ') + 1, 4);
        // An object mapped twice keeps one entry, so the size of the result counts objects and not
        // mappings.
        mappings[line.substr(at + prefix.size())] = permissions;
    }
    return mappings;
}

// Waits for one box showing `text` and answers it with OK. A published title holds the line
// break as a blank.
bool AnswerBox(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::vector<std::pair<plat::HWND, std::string>> shown;
    // A box may be listed before its text is, so the wait goes on until the first one has a text.
    // The condition stores the list it looked at, and the checks below use that same list.
    if (!WaitFor([&] { return !(shown = ProgramFixture::Boxes()).empty() && !shown[0].second.empty(); }, 40000))
        return false;
    // These checks do not end the function: a box with a wrong text is still answered, so the
    // program behind it can go on to its end.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, text);
    // Posted and not sent, so the test does not wait for the box to handle its answer.
    plat::PostMessage(shown[0].first, plat::WM_COMMAND, plat::IDOK, 0);
    return true;
}

TEST(MorvaneStart, ConnectsToTheRunningHostAndMapsItsFourRecords)
{
    ProgramFixture world;
    WriteRecentProtocol(world);
    // The host comes first, since a program that finds none starts one itself, which is another
    // test's case.
    plat::Process host = world.StartHost();
    plat::Process morvane = world.StartProgram(MORVANE_PATH);
    ASSERT_TRUE(WaitFor([] { return plat::GetWindowText(MorvaneFrame()) == kDemoTitle; }))
        << plat::GetWindowText(MorvaneFrame());
    // The maps are compared whole, so a missing record, an extra one or other permissions all
    // fail. The program may only read FileMapZEMILHF_0 and may write the other three.
    const std::map<std::string, std::string> expected = {
        {"FileMapZEMILHF1_0", "rw-s"}, {"FileMapZEMILHF_0", "r--s"},
        {"FileMapZEMILHF2_0", "rw-s"}, {"FileMapZEMILHF3_0", "rw-s"}};
    EXPECT_EQ(SharedMappings(morvane.Id()), expected);
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
}

TEST(MorvaneStart, SecondStartEndsSilentlyAndRaisesTheFirstCopy)
{
    ProgramFixture world;
    WriteRecentProtocol(world);
    plat::Process host = world.StartHost();
    plat::Process first = world.StartProgram(MORVANE_PATH);
    ASSERT_TRUE(WaitFor([] { return MorvaneFrame() != 0; }));
    // Minimized first, so that the raising by the second start can be seen as a change from iconic
    // to restored.
    plat::ShowWindow(MorvaneFrame(), plat::SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([] { return plat::IsIconic(MorvaneFrame()); }));

    plat::Process second = world.StartProgram(MORVANE_PATH);
    // The second copy ends with 0, as after an ordinary run; that it was turned away shows only in
    // the first copy's window.
    EXPECT_EQ(second.Wait(10000), 0);
    EXPECT_TRUE(WaitFor([] { return !plat::IsIconic(MorvaneFrame()); })) << "the first copy was restored";
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
}

TEST(MorvaneStart, StartsTheHostBesideItWhenNoneRuns)
{
    ProgramFixture world;
    WriteRecentProtocol(world);
    // No StartHost before this: the host found below can only come from Morvane's own start.
    plat::Process morvane = world.StartProgram(MORVANE_PATH);
    ASSERT_TRUE(WaitFor([] { return plat::GetWindowText(MorvaneFrame()) == kDemoTitle; }, 40000));
    EXPECT_NE(HostWindow(), 0u);
    EXPECT_EQ(SharedMappings(morvane.Id()).size(), 4u);
}

TEST(MorvaneStart, WithoutTheHostBesideItSaysSoAndEnds)
{
    ProgramFixture world;
    const std::string alone = world.Path("alone/morvane");
    fs::create_directories(world.Path("alone"));
    // The copy lies alone in its folder, so a search beside the program finds no host to start.
    fs::copy_file(MORVANE_PATH, alone);
    // The copy finds the libraries of the build, not the host.
    setenv("LD_LIBRARY_PATH", fs::path(MORVANE_PATH).parent_path().c_str(), 1);
    plat::Process morvane = world.StartProgram(alone);
    ASSERT_TRUE(AnswerBox("Ошибка запуска основной программы. \nРабота специальной программы не возможна !!!"));
    // The exit code is 0 after a failed start too; only the message tells of the failure.
    EXPECT_EQ(morvane.Wait(10000), 0);
}

TEST(MorvaneStart, OneMissingRecordGivesOneMessageAfterAllWereTried)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    // The host's selective-voltmeter request record goes; the others stay.
    ASSERT_EQ(shm_unlink(plat::SharedObjectName("FileMapZEMILHF3_0").c_str()), 0);
    plat::Process morvane = world.StartProgram(MORVANE_PATH);
    // This text differs from that of a host that could not be started: here the host runs and a
    // record is lacking.
    ASSERT_TRUE(AnswerBox("Основная программа не запущена. \nРабота специальной программы не возможна !!!"));
    EXPECT_EQ(morvane.Wait(10000), 0);
    // After the one answer no further box may stay, and the frame must never have been left open.
    EXPECT_TRUE(WaitFor([] { return ProgramFixture::Boxes().empty(); }));
    EXPECT_EQ(MorvaneFrame(), 0u);
}

// The host's tree starts the program of its "Special" entry 1 with this launch message.
TEST(MorvaneStart, StartedFromTheHostsTreeItConnects)
{
    constexpr plat::UINT UM_RUN_PROGRAM = 0x4F3;
    constexpr plat::WPARAM kFirstSpecialProgram = 32822;
    ProgramFixture world;
    WriteRecentProtocol(world);
    plat::Process host = world.StartHost();
    plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    ASSERT_NE(frame, 0u);
    // Entry 1 is sent as 32822 + 1 = 32823.
    plat::SendMessage(frame, UM_RUN_PROGRAM, kFirstSpecialProgram + 1, 0);
    ASSERT_TRUE(WaitFor([] { return plat::GetWindowText(MorvaneFrame()) == kDemoTitle; }));
    // The host started this process, so the test holds no Process object for it and takes the
    // process id from the frame's record in the window list.
    plat::WindowRecord morvane;
    ASSERT_TRUE(plat::WindowList::Find(MorvaneFrame(), morvane));
    EXPECT_EQ(SharedMappings(pid_t(morvane.pid)).size(), 4u);
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
}

}  // namespace
