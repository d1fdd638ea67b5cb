// Check 139 opened in Quilbrex against the real host on the emulator with the ROR-O receiver's
// profile, its command outputs wired to D1 for the transit time: each of the eight commands
// gets the time from the stop-watch's start with the generator to D1 closing the profile's
// delay after both tones came, the user is asked to re-wire before every command after the
// first, a pair the receiver never passes fails after 7.5 s, and the counterpart "14 -
// DODO-DUVU" lists 14 single-tone commands without F2.
#include "QuilbrexOnHostSetup.h"

#include "CommandDefaults.h"
#include "CommandList.h"
#include "PageProv911.h"
#include "TestPicture.h"
#include "platform/resources.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace {

using quilbrex::CPageProv911;

constexpr int kTransitType = 9;
constexpr char kTransitOnD1[] = "время прохождения команд на D1";
constexpr double kCountMs = 256.0 / 6000.0;  // one count of the stop-watch
constexpr int kArmCode = 30;                  // the stop-watch armed on its inputs
constexpr int kTimeCode = 33;                 // its time read, as switching it off does
constexpr int kPassing = 8;                   // the profile's commands; the ninth never passes
constexpr int kLongWait = 120000;             // real ms

class CommandTransitOnHost : public RorOnHost {
protected:
    // The procedures and the host twenty times as fast, the commands wired to D1, and the channel
    // 100-140 kHz with the carrier on its lower edge, the control signal 3060 Hz above it.
    void Start(const std::string& com)
    {
        RunFaster(20);
        StartOn(com);
        ASSERT_TRUE(Select(kTransitOnD1));
        const std::pair<int, const char*> header[] = {{10, "100"}, {11, "140"}, {16, "100"}, {17, "3060"}};
        for (const auto& [index, text] : header)
            Header(index, text);
    }
    void Header(int index, const std::string& text) { ASSERT_TRUE(SetProtocolValue(m_app.m_protocol, 2, index, text)); }
    void Counterpart(const char* text, int index)
    {
        Header(26, text);
        Header(30, std::to_string(index));
        const std::vector<quilbrex::CommandFrequencies> defaults = quilbrex::CommandDefaults(0, index);
        for (size_t i = 0; i < defaults.size(); ++i) {
            Header(31 + 2 * int(i), defaults[i].first);
            Header(32 + 2 * int(i), defaults[i].second);
        }
    }
    std::string Cell(int index) const { return RorOnHost::Cell(kTransitType, index); }
    // The transit delay (ms) of each command of the profile's section, in its order.
    std::vector<int64_t> TransitDelays() const
    {
        std::vector<int64_t> delays;
        if (const CDeviceProfile::Layer* section = m_device.Section(kTransitOnD1))
            for (const device::Line& line : section->lines)
                if (const auto* contact = std::get_if<device::Contact>(&line.kind))
                    delays.push_back(contact->delays.pickMs);
        return delays;
    }
    // The moments (system ms) of the emulator's commands of that code, in their order.
    std::vector<int64_t> MomentsOf(int code)
    {
        const auto log = m_emulator.Model().Log();
        const auto moments = m_emulator.Model().LogMoments();
        std::vector<int64_t> at;
        for (size_t i = 0; i < log.size() && i < moments.size(); ++i)
            if (log[i].first == code)
                at.push_back(moments[i].at);
        return at;
    }
    // The first time D1 closed at or after `from`.
    std::optional<CDeviceModel::InputChange> D1ClosedAfter(int64_t from)
    {
        for (const CDeviceModel::InputChange& change : m_emulator.Model().DeviceInputChanges())
            if (change.input == 0 && change.closed && change.at >= from)
                return change;
        return std::nullopt;
    }
};

// Sixteen rows, the first eight the profile's commands and the ninth a pair it never passes; the
// rest unticked.
TEST_F(CommandTransitOnHost, EachCommandGetsItsTransitDelayAndAPairNeverPassedFailsAfterItsWaitingTime)
{
    Start("COM139");
    const std::vector<int64_t> delays = TransitDelays();
    ASSERT_EQ(delays.size(), size_t(kPassing));
    Counterpart("16 - ROR-O", 2);
    Header(31 + 2 * kPassing, "600");
    Header(32 + 2 * kPassing, "1450");
    ASSERT_TRUE(SetProtocolValue(m_app.m_protocol, kTransitType, 2 * 12 + 1, "не тронуть"));
    RunCheck<CPageProv911>(139, [&](CPageProv911& page, plat::CPropertySheet& sheet) {
        ASSERT_EQ(page.List()->GetItemCount(), 16);
        for (int row = kPassing + 1; row < 16; ++row)
            page.List()->SetCheck(row, plat::FALSE);
        for (int k = 1; k <= kPassing; ++k)
            m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv911::kRewire));
        page.SendCommand(CPageProv911::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        ASSERT_TRUE(RunUntil([&] { return page.m_nRow == 1 && page.m_nState == CPageProv911::timing; }, kLongWait));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check139_on_host_running.png"));
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, kLongWait));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check139_on_host_after_run.png"));
    });

    // Each command's time is the stop-watch's from its start with the generator to D1 closing,
    // and D1 closed the command's delay after its tones came.
    const std::vector<int64_t> armings = MomentsOf(kArmCode);
    ASSERT_EQ(armings.size(), size_t(kPassing + 1));
    for (int k = 0; k < kPassing; ++k) {
        SCOPED_TRACE(k);
        const auto closed = D1ClosedAfter(armings[size_t(k)]);
        ASSERT_TRUE(closed);
        EXPECT_EQ(closed->at - closed->causedAt, delays[size_t(k)]) << "another command's delay";
        EXPECT_LE(closed->causedAt, armings[size_t(k)]) << "the tones came after the start";
        const std::string result = Cell(2 * k + 1);
        EXPECT_EQ(result.substr(result.size() - 5), " мс") << result;
        EXPECT_NEAR(std::atof(result.c_str()), double(closed->at - armings[size_t(k)]), kCountMs) << result;
        EXPECT_EQ(Cell(2 * k), k < 4 ? "500\\1" + std::to_string(450 + 100 * k) : "550\\1" + std::to_string(100 * k + 100));
    }
    EXPECT_FALSE(D1ClosedAfter(armings.back())) << "the ninth pair is no command";
    EXPECT_EQ(Cell(2 * kPassing + 1), "Не прошла");
    // The page switches the stop-watch off as it arms it and when it gives up: 7.5 s apart on
    // the page's clock, give or take the host's way to the instrument (a loaded machine's
    // 50 ms of real time).
    const std::vector<int64_t> offs = MomentsOf(kTimeCode);
    const auto offAfter = std::upper_bound(offs.begin(), offs.end(), armings.back());
    ASSERT_NE(offAfter, offs.end());
    ASSERT_NE(offAfter, offs.begin());
    EXPECT_GE(*offAfter - *std::prev(offAfter), 7500 - 250);
    EXPECT_LE(*offAfter - *std::prev(offAfter), 9000);
    EXPECT_EQ(Cell(2 * 12 + 1), "не тронуть") << "an unticked row keeps its result";
    const std::vector<std::string> shown = m_answerer.Texts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), plat::LoadString(CPageProv911::kRewire)), kPassing)
        << "a re-wiring before every command after the first";
    EXPECT_EQ(m_emulator.Model().SourceLevel(CWiring::hfGen), 0.0) << "the generator off at the end";
}

TEST_F(CommandTransitOnHost, ADodoDuvuCounterpartListsFourteenSingleToneCommandsWithoutF2)
{
    Start("COM239");
    Counterpart("14 - DODO-DUVU", 6);
    RunCheck<CPageProv911>(139, [&](CPageProv911& page, plat::CPropertySheet& sheet) {
        ASSERT_EQ(page.List()->GetItemCount(), 14);
        EXPECT_EQ(page.List()->GetItemText(0, 1).toStdString(), "1380");
        EXPECT_EQ(page.List()->GetItemText(13, 0).toStdString(), "14");
        for (int id : {CPageProv911::IDC_F2_LABEL, CPageProv911::IDC_GEN_F2, CPageProv911::IDC_F2_UNIT})
            EXPECT_TRUE(page.GetDlgItem(id)->isHidden()) << id;
        EXPECT_TRUE(page.GetDlgItem(CPageProv911::IDC_START_STOP)->isEnabled());
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check139_on_host_dodo_duvu.png"));
    });
    EXPECT_EQ(Cell(0), "1380");
    EXPECT_EQ(Cell(2), "1500");
}

}  // namespace
