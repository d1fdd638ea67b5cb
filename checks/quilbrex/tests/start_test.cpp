// Quilbrex's start against the real host: the records of the host's instance mapped as the
// program needs them, the message of a missing record, and the protocol it opens. Its start from
// the host's tree and its one running copy are its row of the shared table.
#include "BuildTree.h"
#include "ProgramFixture.h"
#include "RecentProtocol.h"

#include "CheckDoc.h"
#include "CheckFrame.h"
#include "ProtocolData.h"
#include "QuilbrexApp.h"
#include "QuilbrexProfile.h"
#include "WindowSearch.h"
#include "host/include/HostInterface.h"
#include "platform/ipc.h"
#include "platform/shared.h"
#include "platform/ui.h"
#include "platform/windowlist.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <sys/mman.h>

namespace start_test {

constexpr char kFrameClass[] = "ZemilCheckFrame";

std::string DemoTitle(const std::string& file)
{
    return "Земил ВЧ проверка и настройка - Демо режим (протокол -" + file + ")";
}

// A saved protocol whose header cell 0 reads `header`; with `recent` Quilbrex's most recent
// file, so that its start opens no dialog.
std::string WriteProtocol(const ProgramFixture& world, const std::string& name, const std::string& header,
                          bool recent)
{
    const std::string path = WriteProtocolFile(world, name, quilbrex::QuilbrexProfile(),
                                               [&](ProtocolData& table) { SetProtocolValue(table, 2, 0, header); });
    if (recent)
        MakeRecentProtocol(path, quilbrex::QuilbrexProfile());
    return path;
}

plat::HWND QuilbrexFrame() { return plat::FindWindow(kFrameClass, nullptr); }

// Two host copies ran before this one in the world, so the host is instance 2.
TEST(QuilbrexStart, MapsTheFourRecordsOfHostInstanceTwo)
{
    ProgramFixture world;
    WriteProtocol(world, "start.Quilbrex", "T1", true);
    plat::SharedCounter counter;
    ASSERT_EQ(counter.Open("Hollcarn-SharedSe"), plat::ShareResult::Ok);
    counter.ExchangeAdd(2);
    plat::Process host = world.StartHost();
    plat::Process quilbrex = world.StartProgram(zemiltest::InBuildTree(QUILBREX_PATH));
    ASSERT_TRUE(WaitFor([] { return plat::GetWindowText(QuilbrexFrame()) == DemoTitle("start.Quilbrex"); }))
        << plat::GetWindowText(QuilbrexFrame());
    const std::map<std::string, std::string> expected = {
        {"FileMapZEMILHF1_2", "rw-s"}, {"FileMapZEMILHF_2", "r--s"},
        {"FileMapZEMILHF2_2", "rw-s"}, {"FileMapZEMILHF3_2", "rw-s"}};
    EXPECT_EQ(ProgramFixture::SharedMappings(quilbrex.Id()), expected);
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
}

TEST(QuilbrexStart, MissingRecordStopsTheStartWithItsMessage)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    ASSERT_EQ(shm_unlink(plat::SharedObjectName("FileMapZEMILHF_0").c_str()), 0);
    plat::Process quilbrex = world.StartProgram(zemiltest::InBuildTree(QUILBREX_PATH));
    ASSERT_TRUE(ProgramFixture::AnswerBox("Основная программа не запущена. \nРабота специальной программы не возможна !!!"));
    EXPECT_EQ(quilbrex.Wait(10000), 0);
    EXPECT_EQ(QuilbrexFrame(), 0u);
}

// The host killed: the program says its host has ended and closes, tied to nothing; a host
// started again gets a new copy of the program, which starts as the first did.
TEST(QuilbrexStart, AProgramWhoseHostEndedSaysSoAndClosesAndANewCopyFindsTheNewHost)
{
    ProgramFixture world;
    WriteProtocol(world, "start.Quilbrex", "T1", true);
    plat::Process host = world.StartHost();
    plat::Process orphan = world.StartProgram(zemiltest::InBuildTree(QUILBREX_PATH));
    ASSERT_TRUE(WaitFor([] { return plat::GetWindowText(QuilbrexFrame()) == DemoTitle("start.Quilbrex"); }));
    host.Kill();
    EXPECT_TRUE(ProgramFixture::AnswerBox("Основная программа завершена. \nРабота специальной программы не возможна !!!"));
    EXPECT_EQ(orphan.Wait(10000), 0);
    EXPECT_EQ(QuilbrexFrame(), 0u);

    plat::Process again = world.StartHost();
    plat::Process copy = world.StartProgram(zemiltest::InBuildTree(QUILBREX_PATH));
    EXPECT_TRUE(WaitFor([] { return plat::GetWindowText(QuilbrexFrame()) == DemoTitle("start.Quilbrex"); }))
        << plat::GetWindowText(QuilbrexFrame());
    EXPECT_TRUE(copy.IsRunning());
}

// In this process: the recent protocol opens without a dialog, the window has the program's
// icons; a file named on the command line is loaded in its place.
TEST(QuilbrexStart, OpensTheRecentProtocolOrTheFileOfTheCommandLine)
{
    ProgramFixture world;
    WriteProtocol(world, "recent.Quilbrex", "из последнего", true);
    const std::string named = WriteProtocol(world, "named.Quilbrex", "из командной строки", false);
    plat::Process host = world.StartHost();
    const struct {
        std::vector<std::string> arguments;
        const char* header;
        const char* file;
    } cases[] = {
        {{}, "из последнего", "recent.Quilbrex"},
        {{named}, "из командной строки", "named.Quilbrex"},
    };
    for (const auto& c : cases) {
        plat::TestAnswerer answerer;
        quilbrex::CQuilbrexApp app;
        app.SetCommandLine(c.arguments);
        ASSERT_TRUE(app.InitInstance());
        EXPECT_TRUE(answerer.Shown().empty()) << c.file;
        std::string header;
        GetProtocolValue(app.m_protocol, 2, 0, header);
        EXPECT_EQ(header, c.header);
        EXPECT_EQ(app.Document()->GetTitle(), DemoTitle(c.file));
        const QList<QSize> sizes = app.MainFrame()->windowIcon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16))) << "icons 162 and 161";
        app.ExitInstance();
    }
}

TEST(QuilbrexStart, WithoutARecentProtocolItAsksForOne)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    plat::TestAnswerer answerer;
    answerer.AnswerFile("");
    quilbrex::CQuilbrexApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_TRUE(answerer.Shown()[0].file.open);
    EXPECT_EQ(answerer.Shown()[0].file.filter, "Файлы RORO ПРМ(*.Quilbrex)|*.Quilbrex|Все файлы (*.*)|*.*||");
    EXPECT_EQ(app.Document()->GetTitle(), DemoTitle("Без названия"));
    app.ExitInstance();
}

}  // namespace start_test
