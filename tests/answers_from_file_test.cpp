// Programs started by a test with $ZEMIL_ANSWERS: they answer their boxes and modal dialogs
// from the script file and never wait for a user, and they end as they do in use.
#include "BuildTree.h"
#include "ProgramFixture.h"

#include "platform/ipc.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

// Runs real programs in a private world and compares two results: the exit code and the record of
// what they were shown. Each test calls UseAnswers before it starts its program, since only
// programs started afterwards take the script. The host test closes its program with a posted
// message; the check program's sheet is ended by the script itself, or by the failure when a box
// has no answer there.
bool Contains(const std::vector<std::string>& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST(AnswersFromFile, HostWithoutInstrumentAnswersThePortBoxAndEndsOnClose)
{
    ProgramFixture world;
    world.WriteLinkPort("COM61");  // a name no device has
    world.UseAnswers("# the port cannot open\nbox ok Открытие COM-порта =COM61\n");
    plat::Process host = world.StartHost();
    ASSERT_TRUE(host.IsRunning());
    ASSERT_TRUE(WaitFor([&] { return Contains(world.Answered(), "Открытие COM-порта"); }));
    EXPECT_TRUE(ProgramFixture::Boxes().empty()) << "answered, never shown";
    const plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    ASSERT_NE(frame, 0u);
    plat::PostMessage(frame, plat::WM_CLOSE, 0, 0);
    EXPECT_EQ(host.Wait(10000), 0);
    // Read again after the exit, so that a box met while closing would count too.
    const std::vector<std::string> shown = world.Answered();
    ASSERT_EQ(shown.size(), 1u) << "nothing beyond the script: " << shown.back();
    EXPECT_NE(shown[0].find("(caption \"Открытие COM-порта =COM61\")"), std::string::npos) << shown[0];
}

TEST(AnswersFromFile, CheckProgramRunsItsModalSheetFromTheScriptAndEnds)
{
    ProgramFixture world;
    // The 55 typed first lies outside 0 to 40, so the first select brings up the range box,
    // answered by the last line although it appears while the dialog's steps are still running.
    // The second select follows 12.5 and passes.
    world.UseAnswers(
        "dialog CTestCheckSheet\n"
        "  text 1001 55\n"
        "  select 12320 1\n"  // refused: out of range
        "  text 1001 12.5\n"
        "  select 12320 1\n"
        "  check 1002 1\n"
        "  end ok testcheck_sheet.png\n"
        "box ok Затухание от 0 до 40 дБ.\n");
    plat::Process check = world.StartCheck("check.log", {"--sheet"});
    EXPECT_EQ(check.Wait(20000), 0);
    EXPECT_EQ(world.LogLines("check.log"), (std::vector<std::string>{"sheet 1 attenuation=12.5 report=1"}));
    EXPECT_EQ(world.Answered(), (std::vector<std::string>{
                                    "dialog 0 CTestCheckSheet \"Параметры проверки\"",
                                    "message box \"Затухание от 0 до 40 дБ.\" (caption \"\")",
                                }));
    // section drops the last path component, the program's name, leaving its folder, where the
    // picture named in the end step is expected.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(zemiltest::InBuildTree(TESTCHECK_PATH)).section('/', 0, -2) + "/testcheck_sheet.png"));
}

TEST(AnswersFromFile, AProgramMeetingWhatItsScriptDoesNotExpectFailsNamingIt)
{
    ProgramFixture world;
    // No box line here: the 55 raises the range box and the script has no answer for it.
    world.UseAnswers("dialog CTestCheckSheet\n  text 1001 55\n  end ok\n");
    plat::Process check = world.StartCheck("check.log", {"--sheet"});
    EXPECT_NE(check.Wait(20000), 0);
    const std::vector<std::string> shown = world.Answered();
    // Stops here on an empty record, as back() below needs an element.
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find("failed: the script does not expect message box \"Затухание от 0 до 40 дБ.\""),
              std::string::npos)
        << shown.back();
}

}  // namespace
