// Morvane's start against the real host: the host found or started, its four records mapped
// as the program needs them, and the messages of a failed start. Its start from the host's tree
// and its one running copy are its row of the shared table.
#include "BuildTree.h"
#include "ProgramFixture.h"
#include "ProtocolFileBytes.h"
#include "RecentProtocol.h"

#include "MorvaneProfile.h"
#include "WindowSearch.h"
#include "host/include/HostInterface.h"
#include "CheckDoc.h"
#include "CheckFrame.h"
#include "CheckView.h"
#include "LeftView.h"
#include "MorvaneApp.h"
#include "EmulatorOnCom.h"
#include "emulator/ModelVariant.h"
#include "emulator/Wiring.h"
#include "platform/serial.h"
#include "platform/text.h"
#include "ZemilMessages.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"
#include "platform/ipc.h"
#include "platform/profile.h"
#include "platform/shared.h"
#include "platform/ui.h"
#include "platform/windowlist.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include <sys/mman.h>

namespace morvane_start_test {

namespace fs = std::filesystem;

constexpr char kFrameClass[] = "ZemilCheckFrame";
constexpr char kDemoTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -start.pvz)";

// A saved fresh protocol as Morvane's most recent file, so that its start opens no dialog.
void WriteRecentProtocol(const ProgramFixture& world)
{
    MakeRecentProtocol(WriteProtocolFile(world, "start.pvz", morvane::MorvaneProfile()), morvane::MorvaneProfile());
}

plat::HWND MorvaneFrame() { return plat::FindWindow(kFrameClass, nullptr); }

plat::HWND HostWindow()
{
    return halvorsk::FindAnsweringWindow(plat::RegisterWindowMessage(HOLLCARN_FIND_MESSAGE), plat::SMTO_BLOCK, 1000);
}

TEST(MorvaneStart, ConnectsToTheRunningHostAndMapsItsFourRecords)
{
    ProgramFixture world;
    WriteRecentProtocol(world);
    plat::Process host = world.StartHost();
    plat::Process morvane = world.StartProgram(zemiltest::InBuildTree(MORVANE_PATH));
    ASSERT_TRUE(WaitFor([] { return plat::GetWindowText(MorvaneFrame()) == kDemoTitle; }))
        << plat::GetWindowText(MorvaneFrame());
    const std::map<std::string, std::string> expected = {
        {"FileMapZEMILHF1_0", "rw-s"}, {"FileMapZEMILHF_0", "r--s"},
        {"FileMapZEMILHF2_0", "rw-s"}, {"FileMapZEMILHF3_0", "rw-s"}};
    EXPECT_EQ(ProgramFixture::SharedMappings(morvane.Id()), expected);
    EXPECT_TRUE(ProgramFixture::Boxes().empty());
}

TEST(MorvaneStart, StartsTheHostBesideItWhenNoneRuns)
{
    ProgramFixture world;
    WriteRecentProtocol(world);
    plat::Process morvane = world.StartProgram(zemiltest::InBuildTree(MORVANE_PATH));
    ASSERT_TRUE(WaitFor([] { return plat::GetWindowText(MorvaneFrame()) == kDemoTitle; }, 40000));
    EXPECT_NE(HostWindow(), 0u);
    EXPECT_EQ(ProgramFixture::SharedMappings(morvane.Id()).size(), 4u);
}

// A copy of Morvane alone in a folder of the world, beside `host` when it is given; the copy
// finds the libraries of the build.
std::string MorvaneCopy(const ProgramFixture& world, const std::string& host = "")
{
    fs::create_directories(world.Path("alone"));
    const std::string copy = world.Path("alone/morvane");
    fs::copy_file(zemiltest::InBuildTree(MORVANE_PATH), copy);
    if (!host.empty()) {
        std::ofstream(world.Path("alone/hollcarn")) << host;
        fs::permissions(world.Path("alone/hollcarn"), fs::perms::owner_all);
    }
    setenv("LD_LIBRARY_PATH", fs::path(zemiltest::InBuildTree(MORVANE_PATH)).parent_path().c_str(), 1);
    return copy;
}

TEST(MorvaneStart, HostThatCannotStartOrDoesNotAnswerIsReported)
{
    const struct {
        const char* host;  // the program beside Morvane, none for ""
        const char* message;
    } cases[] = {
        {"", "Ошибка запуска основной программы. \nРабота специальной программы не возможна !!!"},
        {"#!/bin/sh\nexit 0\n", "за 30 секунд основная программа не запустилась. \nРабота специальной программы не возможна"},
    };
    for (const auto& c : cases) {
        ProgramFixture world;
        plat::Process morvane = world.StartProgram(MorvaneCopy(world, c.host));
        ASSERT_TRUE(ProgramFixture::AnswerBox(c.message)) << c.message;
        EXPECT_EQ(morvane.Wait(10000), 0);
    }
}

TEST(MorvaneStart, OneMissingRecordGivesOneMessageAfterAllWereTried)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    // The host's selective-voltmeter request record goes; the others stay.
    ASSERT_EQ(shm_unlink(plat::SharedObjectName("FileMapZEMILHF3_0").c_str()), 0);
    plat::Process morvane = world.StartProgram(zemiltest::InBuildTree(MORVANE_PATH));
    ASSERT_TRUE(ProgramFixture::AnswerBox("Основная программа не запущена. \nРабота специальной программы не возможна !!!"));
    EXPECT_EQ(morvane.Wait(10000), 0);
    EXPECT_TRUE(WaitFor([] { return ProgramFixture::Boxes().empty(); }));
    EXPECT_EQ(MorvaneFrame(), 0u);
}

// A damaged most recent protocol is refused at start: the program goes on untitled with a fresh
// table, so that OK on check 163, which saves, asks for a file and the damaged one stays as it was.
TEST(MorvaneStart, ARefusedRecentProtocolIsNeverWrittenOver)
{
    ProgramFixture world;
    const std::string path = WriteProtocolFile(world, "damaged.pvz", morvane::MorvaneProfile());
    fs::resize_file(path, fs::file_size(path) / 2);
    MakeRecentProtocol(path, morvane::MorvaneProfile());
    const protocolbytes::Bytes before = protocolbytes::ReadFile(path);
    plat::Process host = world.StartHost();
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK, "damaged.pvz");
    morvane::CMorvaneApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.RecentFile(), "");
    EXPECT_NE(app.Document()->GetTitle().find("Без названия"), std::string::npos) << app.Document()->GetTitle();
    answerer.Dialog("CCheckSheet").End(plat::IDOK);
    answerer.AnswerFile("");
    plat::SendMessage(app.MainFrame()->View()->GetSafeHwnd(), CLeftView::UM_OPENCHECK, 163, 0);
    ASSERT_EQ(answerer.Shown().size(), 3u);
    EXPECT_EQ(answerer.Shown()[2].kind, plat::ShownBox::fileDialog);
    EXPECT_FALSE(answerer.Shown()[2].file.open) << "the save dialog";
    EXPECT_EQ(protocolbytes::ReadFile(path), before);
    app.ExitInstance();
}

TEST(MorvaneWithoutInstrument, DemoTitleDemoBackgroundAndTheKeptWindowState)
{
    ProgramFixture world;
    WriteRecentProtocol(world);
    plat::WriteProfileInt("Window POS", "State window", plat::SW_SHOWMAXIMIZED);
    plat::Process host = world.StartHost();
    plat::TestAnswerer answerer;
    morvane::CMorvaneApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.Document()->GetTitle(), kDemoTitle);
    EXPECT_TRUE(app.MainFrame()->TreeView()->HasBackground()) << "bitmap 500 behind the tree";
    EXPECT_TRUE(app.MainFrame()->isMaximized()) << "shown as the profile keeps it";
    EXPECT_TRUE(answerer.Shown().empty());
    app.ExitInstance();
}

// Morvane's application in this process against the host on the emulator: what it reads and
// writes through its views is the host's records, and its title names the instrument.
class MorvaneOnHost : public testing::Test {
protected:
    // The instrument the emulator plays, and the host's answers to its boxes.
    virtual CModelVariant Variant() const { return CModelVariant(); }
    virtual std::string HostAnswers() const { return {}; }
    void SetUp() override
    {
        if (!HostAnswers().empty())
            m_world.UseAnswers(HostAnswers());
        ASSERT_TRUE(m_emulator.StartOn("COM62", Variant()));
        WriteRecentProtocol(m_world);
        m_host = m_world.StartHost();
    }

    ProgramFixture m_world;
    EmulatorOnCom m_emulator;
    plat::Process m_host;
};

TEST_F(MorvaneOnHost, ViewsAreTheHostsRecordsAndTheTitleNamesTheInstrument)
{
    // The host's own record, opened by name as any process may.
    plat::FileMapping hostPribor;
    ASSERT_EQ(hostPribor.Open("FileMapZEMILHF_0", plat::ShareAccess::ReadOnly), plat::ShareResult::Ok);
    plat::SharedView pribor = hostPribor.MapView(plat::ShareAccess::ReadOnly);
    const auto* record = pribor.As<halvorsk::tagVirtualPribor>();
    ASSERT_TRUE(WaitFor([&] { return record->m_nDeviceNumber.Get() > 0; })) << "the host read the passport";

    plat::TestAnswerer answerer;
    morvane::CMorvaneApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(answerer.Shown().empty()) << "the recent protocol opened without a dialog";
    EXPECT_EQ(app.m_nHostInstance, 0);
    EXPECT_EQ(app.m_pSetup->m_dTimerClockFreq.Get(), 6000000.0);
    // The tuning frequency at +40 of the request record, written through the program's view,
    // is what the host tunes the instrument's selective voltmeter to when it switches it on.
    halvorsk::tagSELV_W& request = *app.m_pSelVRequest;
    request.m_nRange = 5;
    request.m_nAux1 = 0;
    request.m_nAux4 = 100;
    request.m_nAux5 = 0;
    for (double frequency : {455000.0, 120000.0}) {
        request.m_dFreq = frequency;
        plat::SendMessage(app.m_hHostWnd, UM_SELV, CMD_ON, 0);
        EXPECT_TRUE(WaitFor([&] {
            return std::fabs(m_emulator.Model().SelVTuningFrequency() - frequency) < frequency * 1e-3;
        })) << frequency << " tuned " << m_emulator.Model().SelVTuningFrequency();
    }
    plat::SendMessage(app.m_hHostWnd, UM_SELV, CMD_OFF, CMD_OFF);

    EXPECT_EQ(app.Document()->GetTitle(),
              plat::Format("Земил ВЧ проверка и настройка (прибор-%d, протокол -start.pvz)",
                           record->m_nDeviceNumber.Get()));
    EXPECT_FALSE(app.MainFrame()->TreeView()->HasBackground()) << "no demo background with an instrument";
    app.ExitInstance();
}

// The frame announces itself and the host's set-up notification comes back inside that send;
// the HF generator's commands of a page, sent to the frame, reach the instrument.
TEST_F(MorvaneOnHost, TheFrameAnnouncesItselfAndRelaysThePagesCommandsToTheInstrument)
{
    plat::FileMapping hostPribor;
    ASSERT_EQ(hostPribor.Open("FileMapZEMILHF_0", plat::ShareAccess::ReadOnly), plat::ShareResult::Ok);
    plat::SharedView pribor = hostPribor.MapView(plat::ShareAccess::ReadOnly);
    ASSERT_TRUE(WaitFor([&] { return pribor.As<halvorsk::tagVirtualPribor>()->m_nDeviceNumber.Get() > 0; }));

    plat::TestAnswerer answerer;
    morvane::CMorvaneApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.MainFrame()->LinkState(), 1) << "set inside the announcement, before any message was pumped";
    EXPECT_EQ(app.MainFrame()->LinkIndicator()->text(), ":)");
    const plat::HWND frame = app.MainFrame()->GetSafeHwnd();
    EXPECT_EQ(plat::SendMessage(frame, UM_HFGEN, CMD_ON, 0), 0);
    EXPECT_EQ(plat::SendMessage(frame, UM_HFGEN, CMD_SET_FREQ_HF, 10000000), 0);
    EXPECT_EQ(plat::SendMessage(frame, UM_HFGEN, CMD_SET_LEVEL_HF, 1000), 0);
    EXPECT_TRUE(WaitFor([&] {
        return std::fabs(m_emulator.Model().SourceFrequency(CWiring::hfGen) - 100000.0) < 100.0 &&
               m_emulator.Model().SourceLevel(CWiring::hfGen) > 0.5;
    })) << m_emulator.Model().SourceFrequency(CWiring::hfGen) << " Hz, "
        << m_emulator.Model().SourceLevel(CWiring::hfGen) << " V";
    plat::SendMessage(frame, UM_HFGEN, CMD_OFF, CMD_OFF);
    EXPECT_TRUE(answerer.Shown().empty());
    app.ExitInstance();
}

// An instrument whose passport names no device: the host has its link, but the frame passes
// nothing of the pages on; sent to the host directly, the same command reaches the instrument.
class MorvaneOnHostWithoutDevice : public MorvaneOnHost {
protected:
    CModelVariant Variant() const override
    {
        CModelVariant variant;
        variant.m_nNumber = 0;
        return variant;
    }
    std::string HostAnswers() const override
    {
        return "box ok Внимание данный прибор необходимо перепрошить\n"
               "box ok Вы загружаете файл коэффициентов\n";
    }
};

TEST_F(MorvaneOnHostWithoutDevice, NothingOfThePagesReachesTheInstrument)
{
    plat::FileMapping hostPribor;
    ASSERT_EQ(hostPribor.Open("FileMapZEMILHF_0", plat::ShareAccess::ReadOnly), plat::ShareResult::Ok);
    plat::SharedView pribor = hostPribor.MapView(plat::ShareAccess::ReadOnly);
    const auto* record = pribor.As<halvorsk::tagVirtualPribor>();
    ASSERT_TRUE(WaitFor([&] { return record->m_nStateBits.Get() == 0xFFFF; })) << "the host read the passport";
    EXPECT_EQ(record->m_nDeviceNumber.Get(), 0);

    plat::TestAnswerer answerer;
    morvane::CMorvaneApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.MainFrame()->LinkState(), 1) << "the announcement passes the gate";
    const plat::HWND frame = app.MainFrame()->GetSafeHwnd();
    plat::SendMessage(frame, UM_HFGEN, CMD_ON, 0);
    plat::SendMessage(frame, UM_HFGEN, CMD_SET_FREQ_HF, 10000000);
    plat::SendMessage(frame, UM_HFGEN, CMD_SET_LEVEL_HF, 1000);
    plat::RealSleep(500);
    EXPECT_EQ(m_emulator.Model().SourceLevel(CWiring::hfGen), 0.0);
    EXPECT_NE(std::fabs(m_emulator.Model().SourceFrequency(CWiring::hfGen) - 100000.0) < 100.0, true);

    plat::SendMessage(app.m_hHostWnd, UM_HFGEN, CMD_ON, 0);
    plat::SendMessage(app.m_hHostWnd, UM_HFGEN, CMD_SET_FREQ_HF, 10000000);
    EXPECT_TRUE(WaitFor([&] { return std::fabs(m_emulator.Model().SourceFrequency(CWiring::hfGen) - 100000.0) < 100.0; }))
        << "the host itself drives the instrument";
    plat::SendMessage(app.m_hHostWnd, UM_HFGEN, CMD_OFF, CMD_OFF);
    app.ExitInstance();
}

}  // namespace morvane_start_test
