// The hand-guided checks of Morvane from its tree against the real host on the emulator with
// the ПВЗ-90 profile, the operator's moves at each point being the profile's sections: the
// supply block's voltages at its sockets, the grid generator's frequencies and voltages, and
// the transmitter's output at each supply level with its power and level worked out by hand.
#include "BuildTree.h"
#include "MorvaneOnHostSetup.h"

#include "PageProv51.h"
#include "PageProv61.h"
#include "PageProv63.h"
#include "PageProv71.h"
#include "TestTimeScale.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace morvane_hand_checks_test {

// A test point's level and frequency in the profile's section, or the transmitter's level.
struct SectionSignal {
    // A section that is missing, or holds neither a point nor a transmitter line, leaves these
    // defaults, and so does a profile that fails to load. The tests then compare against a level
    // of -1.
    double level = -1, frequency = 0;
};

// Loads the profile from the build tree anew on each call, so the expected values come from the
// file and not from what the program or the host has in memory.
SectionSignal SignalOf(const std::string& section)
{
    CDeviceProfile profile;
    std::string error;
    SectionSignal signal;
    // The order matters: the section is looked up in the profile that ReadFile has just filled.
    // The error text is dropped, and the caller sees only the default signal.
    if (!profile.ReadFile(zemiltest::InBuildTree(PVZ90_PROFILE), error) || !profile.Section(section))
        return signal;
    // The loop does not stop at the first match, so if a section had several point or transmitter
    // lines, the last one would give the signal.
    for (const device::Line& line : profile.Section(section)->lines) {
        if (const auto* point = std::get_if<device::Point>(&line.kind))
            signal = {point->level, point->frequency};
        if (const auto* tx = std::get_if<device::Transmitter>(&line.kind))
            signal = {tx->level, tx->frequency};
    }
    return signal;
}

// Text that does not start with a number gives 0, so an empty cell or control fails a comparison
// with a nonzero value instead of raising an error.
double Number(const std::string& text) { return std::atof(text.c_str()); }
double Number(const plat::CDialog& page, int id) { return Number(page.GetDlgItemText(id).toStdString()); }

class MorvaneHandChecks : public testing::Test {
protected:
    void SetUp() override
    {
        // The shortened time scale is in place before the program starts; being optional, it can
        // be built here and dropped in TearDown, while m_morvane still exists.
        m_timeScale.emplace("0.2");
        // Start returns an error text, empty on success. A failure here keeps the test body from
        // running.
        ASSERT_EQ(m_morvane.Start("COM66"), "");
    }
    void TearDown() override { m_timeScale.reset(); }

    // The operator moves the probe, waits until the page shows the point's reading and records.
    bool RecordAt(plat::CDialog& page, const std::string& section, int readingId, double expected, double tolerance)
    {
        // An unknown section ends the step before the record command, so nothing is recorded for
        // that point.
        if (!m_morvane.Select(section))
            return false;
        const bool settled = MorvaneOnHost::RunUntil(
            [&] { return std::fabs(Number(page, readingId) - expected) <= tolerance; });
        // The command is sent even when the wait ran out; the caller learns of that from the
        // returned value, and the run can go on to its next point.
        page.SendCommand(1058);
        return settled;
    }

    MorvaneOnHost m_morvane;
    std::optional<TestTimeScale> m_timeScale;
};

TEST_F(MorvaneHandChecks, ThePowerSupplyPageRecordsTheProfilesSocketVoltages)
{
    const char* const sockets[] = {"5 В", "18 В", "24 В", "24 В ИЗ", "100 В"};
    const char* const supplies[] = {"0,8", "1,0", "1,1"};
    std::vector<std::string> expected;
    m_morvane.RunFromTree(135, [&](plat::CPropertySheet& sheet) {
        auto* page = MorvaneOnHost::ShowPage<morvane::CPageProv51>(sheet);
        ASSERT_TRUE(page);
        page->SendCommand(1059);
        for (int point = 1; point <= 15; ++point) {
            // The sockets change fastest, the supply level after each five points. Point 7 gives
            // index 6: 6 % 5 = 1 and 6 / 5 = 1, hence "18 В при 1,0 Uном".
            const std::string section =
                std::string(sockets[(point - 1) % 5]) + " при " + supplies[(point - 1) / 5] + " Uном";
            const double volts = SignalOf(section).level;
            // Kept as text with three decimals; the 0.0015 tolerance then lets a cell differ by
            // one unit of the last digit.
            expected.push_back(plat::Format("%0.3f", volts));
            EXPECT_TRUE(RecordAt(*page, section, morvane::CPageProv51::IDC_MEASURED, volts, 0.0015)) << section;
            // Moving on is needed only between points: 14 moves for 15 points.
            if (point < 15)
                page->SendCommand(1056);
        }
        page->SendCommand(1059);
    });
    // An ASSERT inside the lambda leaves only the lambda. Without this check a missing page would
    // leave the vector empty and the loop below would read past its end.
    ASSERT_EQ(expected.size(), 15u);
    for (int i = 0; i < 15; ++i)
        EXPECT_NEAR(Number(m_morvane.Cell(5, i)), Number(expected[size_t(i)]), 0.0015) << i;
    EXPECT_EQ(m_morvane.Boxes(), std::vector<std::string>{"CCheckSheet"});  // the sheet, no message
}

TEST_F(MorvaneHandChecks, TheGridGeneratorPagesRecordTheProfilesFrequenciesAndVoltages)
{
    const char* const sockets[] = {"ГСЧ Х4", "ГСЧ Х2", "ГСЧ Х3"};
    const char* const boardSockets[] = {"ГСЧ 1K1", "ГСЧ 2К1", "ГСЧ 1K2", "ГСЧ 2К2"};
    m_morvane.RunFromTree(136, [&](plat::CPropertySheet& sheet) {
        auto* page = MorvaneOnHost::ShowPage<morvane::CPageProv61>(sheet);
        ASSERT_TRUE(page);
        page->SendCommand(1059);
        for (int socket = 0; socket < 3; ++socket) {
            // The voltage is measured too, though the page does not show it.
            const SectionSignal signal = SignalOf(sockets[socket]);
            ASSERT_TRUE(m_morvane.Select(sockets[socket]));
            // RecordAt waits for a single reading; here voltage and frequency must both have
            // settled in the same poll before the point is recorded.
            EXPECT_TRUE(MorvaneOnHost::RunUntil([&] {
                return std::fabs(Number(*page, morvane::CPageProv61::IDC_MEASURED) - signal.level) <= 0.0015
                    && std::fabs(Number(*page, morvane::CPageProv61::IDC_FREQUENCY) - signal.frequency)
                           <= std::max(1.0, signal.frequency * 1e-4);
            })) << sockets[socket];
            page->SendCommand(1058);
            if (socket < 2)
                page->SendCommand(1056);
        }
        page->SendCommand(1059);
        auto* board = MorvaneOnHost::ShowPage<morvane::CPageProv63>(sheet);
        ASSERT_TRUE(board);
        board->SendCommand(1059);
        for (int socket = 0; socket < 4; ++socket) {
            EXPECT_TRUE(RecordAt(*board, boardSockets[socket], morvane::CPageProv63::IDC_MEASURED,
                                 SignalOf(boardSockets[socket]).level, 0.0015));
            if (socket < 3)
                board->SendCommand(1056);
        }
        board->SendCommand(1059);
    });
    // Cells 0 to 2 hold the voltages and 3 to 5 the frequencies, in the order of `sockets`; the
    // four board voltages follow in cells 6 to 9.
    for (int socket = 0; socket < 3; ++socket) {
        const SectionSignal signal = SignalOf(sockets[socket]);
        EXPECT_NEAR(Number(m_morvane.Cell(6, socket)), signal.level, 0.0015) << socket;
        EXPECT_NEAR(Number(m_morvane.Cell(6, 3 + socket)), signal.frequency, std::max(1.0, signal.frequency * 1e-4));
    }
    // The point's place gives the number of decimals: three for the last socket's frequency
    // ("12.345" has it at 6 - 4 = 2), one for the first socket's in cell 3.
    EXPECT_EQ(m_morvane.Cell(6, 5).find('.'), m_morvane.Cell(6, 5).size() - 4) << m_morvane.Cell(6, 5);
    EXPECT_EQ(m_morvane.Cell(6, 3).find('.'), m_morvane.Cell(6, 3).size() - 2) << m_morvane.Cell(6, 3);
    for (int socket = 0; socket < 4; ++socket)
        EXPECT_NEAR(Number(m_morvane.Cell(6, 6 + socket)), SignalOf(boardSockets[socket]).level, 0.0015);
    // The protocol's page shows the sockets' voltages beside their frequencies.
    const std::string shown = m_morvane.ShownPage();
    // The cell's exact text is sought, so the page must show the same digits that were recorded.
    for (int cell = 0; cell < 6; ++cell)
        EXPECT_NE(shown.find(m_morvane.Cell(6, cell)), std::string::npos) << cell << ": " << shown;
}

// Into the 75 Ω equivalent load: U and f from the profile, I = U / 75, P = U·I, 10·lg(P / 1 mW).
TEST_F(MorvaneHandChecks, TheTransmitterPageRecordsItsOutputAtEachSupplyLevel)
{
    const char* const supplies[] = {"0,8", "1,0", "1,1"};
    constexpr double kLoad = 75.0;
    m_morvane.RunFromTree(137, [&](plat::CPropertySheet& sheet) {
        auto* page = MorvaneOnHost::ShowPage<morvane::CPageProv71>(sheet);
        ASSERT_TRUE(page);
        page->SendCommand(1059);
        for (int point = 0; point < 3; ++point) {
            const std::string section = std::string("Rэкв при ") + supplies[point] + " Uном";
            const SectionSignal tx = SignalOf(section);
            ASSERT_TRUE(m_morvane.Select(section));
            // Voltage, current and frequency must agree together, so that no reading left from the
            // previous supply level is recorded.
            EXPECT_TRUE(MorvaneOnHost::RunUntil([&] {
                return std::fabs(Number(*page, morvane::CPageProv71::IDC_MEASURED) - tx.level) < 0.0015
                    && std::fabs(Number(*page, morvane::CPageProv71::IDC_CURRENT) - tx.level / kLoad) < 0.0015
                    && std::fabs(Number(*page, morvane::CPageProv71::IDC_FREQUENCY) - tx.frequency) < 50.0;
            })) << section;
            page->SendCommand(1058);
            if (point < 2)
                page->SendCommand(1056);
        }
        page->SendCommand(1059);
    });
    for (int point = 0; point < 3; ++point) {
        const SectionSignal tx = SignalOf(std::string("Rэкв при ") + supplies[point] + " Uном");
        // For example, 7.5 V gives 0.1 A and 0.75 W, which is 10·lg(750) = 28.75 dB above 1 mW.
        const double current = tx.level / kLoad;
        const double power = tx.level * current;
        // Each supply level takes six cells, starting at 0, 6 and 12; the cell at offset 2 is not
        // compared here.
        const int base = 6 * point;
        EXPECT_NEAR(Number(m_morvane.Cell(7, base)), tx.frequency, 50.0) << point;
        EXPECT_NEAR(Number(m_morvane.Cell(7, base + 1)), current, 0.0015) << point;
        EXPECT_NEAR(Number(m_morvane.Cell(7, base + 3)), tx.level, 0.0015) << point;
        EXPECT_NEAR(Number(m_morvane.Cell(7, base + 4)), power, 0.05) << point;
        // 0.02 dB corresponds to about 0.5 % of the power.
        EXPECT_NEAR(Number(m_morvane.Cell(7, base + 5)), 10.0 * std::log10(power / 0.001), 0.02) << point;
    }
    EXPECT_EQ(m_morvane.Boxes(), std::vector<std::string>{"CCheckSheet"});  // the sheet, no message
}

}  // namespace morvane_hand_checks_test
