// The host process against the emulator, seen from outside as another program sees it: the
// status bar's text, the message boxes it shows, the commands the instrument receives and the
// link states the device check programs are told.
#include "ProgramFixture.h"

#include "EmulatorOnCom.h"
#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/serial.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr uint8_t kProbe = 2;        // the LF meter's control register
constexpr uint8_t kFlash = 26;       // a flash transfer: the passport
constexpr uint8_t kStatus = 27;      // the back status, read at every tick
constexpr char kLinkError[] = "Ошибка связи или Земил ВЧ не подключен !";

// The host's status pane, read from its status bar window.
std::string StatusText()
{
    plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    plat::HWND bar = frame ? plat::FindWindowEx(frame, 0, "msctls_statusbar32", nullptr) : 0;
    return bar ? plat::GetWindowText(bar) : std::string();
}

std::vector<std::pair<plat::HWND, std::string>> Boxes() { return ProgramFixture::Boxes(); }

class HostLink : public testing::Test {
protected:
    // The emulator on a pseudo-terminal named com, the host against it and a check program.
    void Start(const char* com)
    {
        ASSERT_TRUE(m_emulator.StartOn(com));
        m_host = m_world.StartHost();
        ASSERT_TRUE(m_host.IsRunning());
        m_check = m_world.StartCheck("check.log");
        ASSERT_TRUE(m_world.WaitForLine("check.log", "ready"));
    }
    void TearDown() override
    {
        m_host.Kill();
        m_host.Wait();
        m_emulator.Stop();
    }
    size_t Traffic() { return m_emulator.Model().Log().size(); }
    // Waits for one box showing text and answers it with OK.
    bool AnswerBox(const std::string& text)
    {
        // A box is listed as soon as its window exists, its text a moment later.
        std::vector<std::pair<plat::HWND, std::string>> shown;
        if (!WaitFor([&] { return !(shown = Boxes()).empty() && !shown[0].second.empty(); }))
            return false;
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].second, text);
        plat::PostMessage(shown[0].first, plat::WM_COMMAND, plat::IDOK, 0);
        return WaitFor([] { return Boxes().empty(); });
    }
    std::vector<std::string> SetupChanges() const
    {
        std::vector<std::string> changes;
        for (const std::string& line : m_world.LogLines("check.log"))
            if (line.rfind("setup-changed", 0) == 0)
                changes.push_back(line);
        return changes;
    }

    ProgramFixture m_world;
    EmulatorOnCom m_emulator;
    plat::Process m_host;
    plat::Process m_check;
};

TEST(HostWithoutInstrument, StatusPaneSaysSoAndNoBoxIsShown)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    ASSERT_TRUE(host.IsRunning());
    EXPECT_TRUE(WaitFor([] { return StatusText() == "Работаем без ЗЕМИЛ ВЧ"; })) << StatusText();
    plat::RealSleep(300);
    EXPECT_TRUE(Boxes().empty()) << "no USB instrument is no error";
}

TEST_F(HostLink, ProbePassportThenAStatusReadAtEveryTick)
{
    Start("COM42");
    ASSERT_TRUE(WaitFor([&] { return m_emulator.CountCommands(kStatus) >= 5; })) << "the ticks read the status";
    auto log = m_emulator.Model().Log();
    auto first = [&](uint8_t code) {
        return std::find_if(log.begin(), log.end(), [code](const auto& entry) { return entry.first == code; });
    };
    EXPECT_EQ(log.front().first, kProbe) << "the probe goes first";
    EXPECT_LT(first(kFlash), first(kStatus)) << "the passport is read before the scanning";
    EXPECT_TRUE(WaitFor([] { return StatusText().rfind("Работаем с ЗЕМИЛ ВЧ , LMFU - Off, LMFI - Off, ", 0) == 0; }))
        << StatusText();
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HostLink, SilentInstrumentRaisesTheAlarmOnceAndTrafficStops)
{
    Start("COM43");
    ASSERT_TRUE(WaitFor([&] { return m_emulator.CountCommands(kStatus) >= 2; }));
    m_emulator.Faults().Set(CWireFaults::silence, CWireFaults::always);
    std::vector<std::pair<plat::HWND, std::string>> shown;
    ASSERT_TRUE(WaitFor([&] { return !(shown = Boxes()).empty(); }));
    EXPECT_EQ(SetupChanges(), (std::vector<std::string>{"setup-changed link=1 nested=0", "setup-changed link=1 nested=0",
                                                        "setup-changed link=0 nested=0"}))
        << "told before the switch, by it, and after";
    size_t traffic = Traffic();
    ASSERT_TRUE(AnswerBox(kLinkError));
    EXPECT_TRUE(WaitFor([] { return StatusText() == "Работаем без ЗЕМИЛ ВЧ"; })) << StatusText();
    plat::RealSleep(500);
    EXPECT_EQ(Traffic(), traffic) << "no command once the link is down";
    EXPECT_TRUE(Boxes().empty()) << "the message is shown once";
}

TEST_F(HostLink, OverheatShowsItsTextAndSwitchesTheLinkOff)
{
    Start("COM44");
    ASSERT_TRUE(WaitFor([&] { return m_emulator.CountCommands(kStatus) >= 2; }));
    m_emulator.Model().SetFault(CInstrumentModel::overheat, true);
    ASSERT_TRUE(AnswerBox("Перегрев по температуре"));
    EXPECT_TRUE(WaitFor([] { return StatusText() == "Работаем без ЗЕМИЛ ВЧ"; })) << StatusText();
}

}  // namespace
