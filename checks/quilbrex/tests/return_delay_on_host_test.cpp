// Check 158 opened in Quilbrex against the real host on the emulator with the ROR-O receiver's
// profile, its command outputs wired to D1 through relay output 0, twenty times as fast as real
// time: the return delays the profile gives its commands come back from the stop-watch, a command
// that never reaches its output does not pass and arms no stop-watch, and a Stop inside a wait
// sends nothing more and leaves the stop-watch and relay output 0 off.
#include "QuilbrexOnHostSetup.h"

#include "CommandList.h"
#include "PageProv53.h"
#include "TestPicture.h"
#include "WindowSearch.h"
#include "host/include/HostInterface.h"
#include "emulator/InstrumentModel.h"
#include "platform/text.h"

#include <QLineEdit>
#include <QTimer>

#include <cmath>

namespace return_delay_on_host_test {

using quilbrex::CPageProv53;

constexpr char kSection[] = "команды через реле 0";
constexpr int kFirstCell = 33;  // of type 5: the page's cell 0
constexpr uint8_t kSetRelays = 3, kStartByRelay = 34;

std::string NextCommandPrompt(int command)
{
    return "Следующая проверяемая команда " + std::to_string(command) + ".";
}

class ReturnDelayOnHost : public RorOnHost {
protected:
    void SetUp() override
    {
        // The host as fast; faster, its answers to the program's search for it come too late.
        RunFaster(20);
        StartOn("COM158");
        ASSERT_TRUE(Select(kSection));
        const std::pair<int, const char*> kHeader[] = {{10, "100"}, {11, "104"}, {16, "100"},
                                                       {17, "3060"}, {26, "8 - ROR-O "}, {30, "3"}};
        for (auto [index, text] : kHeader)
            Header(index, text);
        for (int k = 0; k < 8; ++k) {
            Header(31 + 2 * k, std::to_string(1140 + 120 * k));
            Header(32 + 2 * k, std::to_string(1200 + 120 * k));
        }
    }
    void Header(int index, const std::string& text) { ASSERT_TRUE(SetProtocolValue(m_app.m_protocol, 2, index, text)); }
    static void TickRows(CPageProv53& page, int rows)
    {
        for (int row = 0; row < page.List()->GetItemCount(); ++row)
            page.List()->SetCheck(row, row < rows);
    }
    // The profile's return delays (ms), the drop-out delays of its command outputs in order.
    std::vector<int64_t> ReturnDelays() const
    {
        std::vector<int64_t> delays;
        for (const device::Line& line : m_device.Section(kSection)->lines)
            if (const auto* contact = std::get_if<device::Contact>(&line.kind))
                delays.push_back(contact->delays.dropMs);
        return delays;
    }
    // The delay as the stop-watch counts it, every 256 clocks, and the page shows it.
    static std::string Shown(int64_t ms)
    {
        const double count = std::llround(double(ms) * CInstrumentModel::kWatchHz / 1000.0);
        return plat::Format("Прошла. Задержка на возврат %0.2f мс", count * 256.0 / CInstrumentModel::kCountHz * 1000.0);
    }
    int Arms()
    {
        int arms = 0;
        for (const auto& [code, payload] : m_emulator.Model().Log())
            arms += code == kStartByRelay;
        return arms;
    }
    bool Relay0On()
    {
        bool on = false;
        for (const auto& [code, payload] : m_emulator.Model().Log())
            if (code == kSetRelays && !payload.empty())
                on = payload[0] & 1;
        return on;
    }
    bool Sent(double hertz)
    {
        for (const CInstrumentModel::Moment& moment : m_emulator.Model().LogMoments())
            if (std::fabs(moment.hfFrequency - hertz) < 0.5)
                return true;
        return false;
    }
};

TEST_F(ReturnDelayOnHost, ReturnDelaysOfTheProfileAndACommandThatDoesNotPass)
{
    const std::vector<int64_t> delays = ReturnDelays();
    ASSERT_EQ(delays.size(), 2u);
    const std::string untouched = Cell(5, kFirstCell + 13);
    const int armsBefore = Arms();
    RunCheck<CPageProv53>(158, [&](CPageProv53& page, plat::CPropertySheet& sheet) {
        TickRows(page, 3);
        m_answerer.Answer(plat::IDOK, NextCommandPrompt(2));
        m_answerer.Answer(plat::IDOK, NextCommandPrompt(3));
        page.SendCommand(CPageProv53::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        EXPECT_TRUE(RunUntil([&] { return !page.IsRunning(); }));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check158_after_run.png"));
    });
    EXPECT_EQ(Cell(5, kFirstCell), "1140\\1200");
    EXPECT_EQ(Cell(5, kFirstCell + 1), Shown(delays[0]));
    EXPECT_EQ(Cell(5, kFirstCell + 5), Shown(delays[1]));
    EXPECT_EQ(Cell(5, kFirstCell + 9), "Не прошла");
    EXPECT_EQ(Cell(5, kFirstCell + 13), untouched);
    EXPECT_EQ(Arms() - armsBefore, 2) << "commands 1 and 2 only";
    EXPECT_FALSE(Relay0On());
    EXPECT_EQ(m_app.m_pVirtualPribor->m_MSec.m_nAux1.Get(), 0) << "the stop-watch off";
    EXPECT_EQ(m_emulator.Model().SourceLevel(CWiring::hfGen), 0.0);
}

// The stop-watch armed for command 1: the user's close is refused; the host's exit stops the
// page as a Cancel does (the stop-watch and relay output 0 off, the protocol as before the sheet)
// and the program closes within the host's own time-out for it.
TEST_F(ReturnDelayOnHost, TheHostsExitClosesTheProgramWhileTheStopwatchRuns)
{
    const std::string before = Cell(5, kFirstCell + 1);
    const int armsBefore = Arms();
    bool refused = false;
    m_answerer.Dialog("CCheckSheet")
        .Call([&](plat::CDialog& dialog) {
            auto& sheet = dynamic_cast<plat::CPropertySheet&>(dialog);
            CPageProv53* page = nullptr;
            for (int i = 0; i < sheet.GetPageCount() && !page; ++i)
                page = dynamic_cast<CPageProv53*>(sheet.GetPage(i));
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(sheet.SetActivePage(page));
            TickRows(*page, 2);
            page->SendCommand(CPageProv53::IDC_START_STOP);
            ASSERT_TRUE(RunUntil([&] { return Arms() > armsBefore && Pribor().m_MSec.m_nAux1.Get() != 0; }));
            m_answerer.Answer(plat::IDOK, plat::LoadString(32821));  // close the instruments first
            refused = !m_app.MainFrame()->close();
            ASSERT_TRUE(page->IsRunning());
            plat::PostMessage(halvorsk::FindAnsweringWindow(plat::RegisterWindowMessage(HOLLCARN_FIND_MESSAGE), plat::SMTO_BLOCK, 1000), plat::WM_CLOSE, 0, 0);
            EXPECT_TRUE(RunUntil([&] { return !sheet.isVisible(); }, 10000)) << "the host's close ends the sheet";
        })
        .EndsItself();
    plat::SendMessage(m_app.MainFrame()->View()->GetSafeHwnd(), UM_OPENCHECK, 158, 0);
    EXPECT_TRUE(refused);
    EXPECT_EQ(m_host.Wait(10000), 0) << "the host ended";
    EXPECT_TRUE(RunUntil([&] { return !m_app.MainFrame()->isVisible(); }, 10000)) << "the program closed";
    EXPECT_EQ(Cell(5, kFirstCell + 1), before);
    EXPECT_FALSE(Relay0On());
    EXPECT_EQ(Arms() - armsBefore, 1);
}

// Stopped inside the wait before the next command, with relay output 0 switched on again.
TEST_F(ReturnDelayOnHost, StopInsideAWaitSendsNothingMore)
{
    int armsAtStop = -1;
    RunCheck<CPageProv53>(158, [&](CPageProv53& page, plat::CPropertySheet&) {
        TickRows(page, 2);
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (page.m_nStep == CPageProv53::nextCommand && page.GetDlgItemText(CPageProv53::IDC_F1) == "103060") {
                watch.stop();
                ASSERT_TRUE(Relay0On());
                armsAtStop = Arms();
                page.SendCommand(CPageProv53::IDC_START_STOP);
            }
        });
        watch.start();
        page.SendCommand(CPageProv53::IDC_START_STOP);
        EXPECT_TRUE(RunUntil([&] { return !page.IsRunning(); }));
        // What a tick still sending would send comes well within two of the page's seconds.
        const int64_t until = plat::SystemClock().Now() + 2000;
        RunUntil([&] { return plat::SystemClock().Now() > until; });
        EXPECT_FALSE(page.IsRunning());
    });
    ASSERT_GE(armsAtStop, 1);
    EXPECT_EQ(Arms(), armsAtStop);
    EXPECT_FALSE(Sent(100000 + 1260)) << "command 2";
    EXPECT_EQ(Cell(5, kFirstCell + 5), "не пров.");
    EXPECT_FALSE(Relay0On());
    EXPECT_EQ(m_app.m_pVirtualPribor->m_MSec.m_nAux1.Get(), 0) << "the stop-watch off";
    EXPECT_EQ(m_answerer.Texts().size(), 1u) << "the sheet only";
}

}  // namespace return_delay_on_host_test
