// Checks 138, 140, 144 and 154 opened from the tree against the real host on the emulator with the АКА-32
// receiver's profile (band 24-28 kHz), the answerer playing the user: the warning voltage the HF
// reading where the warning contact on D1 gives way (the profile's 0.2 V near F0 + 3060 Hz), the
// amplitude characteristic the profile's gains and limits, the line filter's band its response,
// and the line filter's input resistance the profile's impedance at each point.
#include "CaldrovinOnHostSetup.h"

#include "AkaPageProv82.h"
#include "AkaPageProv102.h"
#include "AkaPageProv142.h"
#include "AkaPageProv511.h"
#include "TestPicture.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace measuring_checks_on_host_test {

double Number(const std::string& text) { return std::atof(text.c_str()); }

// From 500 mV down by 10 mV at 27 060 Hz: 200 mV still holds D1 open, at 190 mV it closes 100 ms
// later, and the cell is the HF multimeter's reading there (the generator within its 0.5 %, read
// to the millivolt).
TEST_F(CaldrovinOnHost, TheWarningCellIsTheHfReadingWhereTheContactCloses)
{
    RunFaster(20);
    StartOn("COM140", FillProfileHeader);
    AnswerBox(plat::LoadString(32860));
    RunCheck<aka::CPageProv102>(140, [&](aka::CPageProv102& page, plat::CPropertySheet& sheet) {
        page.CheckDlgButton(aka::CPageProv102::IDC_MEASURE_SENSITIVITY, 0);
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        EXPECT_EQ(page.GetDlgItemText(aka::CPageProv102::IDC_FREQUENCY), "27060");
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_140_after_run.png"));
    });
    EXPECT_GE(Number(Cell(10, 1)), 190.0) << Cell(10, 1);
    EXPECT_LE(Number(Cell(10, 1)), 191.0) << Cell(10, 1);
    EXPECT_EQ(Cell(10, 1), plat::Format("%0.2f", Number(Cell(10, 1))));
    EXPECT_EQ(Boxes().size(), 2u) << "the sheet and the prompt";
}

// The thirteen points 20 .. 32 kHz at 6 V: each resistance the profile's impedance there (on log f
// between its points) within 2 %, 64 .. 86 Ω in the band, the points outside it above 90 or below 60 Ω.
TEST_F(CaldrovinOnHost, TheInputResistanceIsTheProfilesImpedance)
{
    RunFaster(20);
    StartOn("COM154", FillProfileHeader);
    ASSERT_TRUE(Select("Входное сопротивление ЛФ"));
    const std::vector<std::pair<double, double>> impedance = {{20000, 35}, {23000, 52}, {24000, 64}, {26000, 75},
                                                               {28000, 86}, {29000, 96}, {32000, 130}};
    RunCheck<aka::CPageProv511>(154, [&](aka::CPageProv511& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }));
        QApplication::processEvents();  // the graph's queued redraw with the last point
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_154_after_run.png"));
        for (int point = 0; point < 13; ++point) {
            const std::string kHz = page.m_strCell[size_t(point)];
            const std::string ohms = page.m_strCell[size_t(13 + point)];
            const double expected = ProfileResponseAt(impedance, Number(kHz) * 1000.0);
            EXPECT_NEAR(Number(ohms), expected, expected * 0.02) << kHz << " kHz: " << ohms;
        }
    });
    EXPECT_EQ(Boxes().size(), 1u) << "the sheet alone";
}

// Eleven levels 50 .. 1000 mV at 27 060 Hz: the HF multimeter reads the level, the selective
// voltmeter 0.4 of it up to 0.3 V, the LF multimeter 6 times it up to 4.8 V, each within 2 %
// and a count of its last digit, the meters ranged by the page on the way.
TEST_F(CaldrovinOnHost, TheAmplitudeCharacteristicIsTheProfilesGainsAndLimits)
{
    RunFaster(20);
    StartOn("COM144", FillProfileHeader);
    ASSERT_TRUE(Select("Амплитудная характеристика"));
    RunCheck<aka::CPageProv142>(144, [&](aka::CPageProv142& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }));
        QApplication::processEvents();  // the graphs' queued redraw with the last point
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_144_after_run.png"));
    });
    const double levels[] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
    for (int p = 0; p < 11; ++p) {
        const double expected[] = {1000.0 * levels[p], 1000.0 * std::min(0.4 * levels[p], 0.3),
                                   std::min(6.0 * levels[p], 4.8)};
        for (int row = 0; row < 3; ++row) {
            const std::string cell = Cell(14, 11 * row + p);
            EXPECT_NEAR(Number(cell), expected[row], expected[row] * 0.02 + 0.001) << row << ", " << p << ": " << cell;
        }
    }
}

// The receiver on the channel 100-104 kHz: 21 points 96 .. 108 kHz by 600 Hz at 10 V around
// 102 kHz, the filter passing half the level over 100.2 .. 103.8 kHz, 0.8 of it 600 Hz outside
// (1.938 dB), 0.5 further out (6.021 dB). a_t 0 dB, so the edges lie at 3 dB, worked by hand on
// the straight line between the points around them: 99 443.9 and 104 556.1 Hz, the width
// 5112.1 Hz, the centre their geometric mean, 101 968.0 Hz.
TEST_F(CaldrovinOnHost, TheLineFiltersBandIsItsResponsesThreeDecibels)
{
    RunFaster(20);
    StartOn("COM138", [](ProtocolData& table) {
        SetProtocolValue(table, 2, 1, "100");
        SetProtocolValue(table, 2, 2, "104");
    });
    ASSERT_TRUE(Select("Линейный фильтр"));
    RunCheck<aka::CPageProv82>(138, [&](aka::CPageProv82& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.m_strCell[0], "102");
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }));
        QApplication::processEvents();  // the graph's queued redraw with the last point
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_138_after_run.png"));
    });
    EXPECT_EQ(Cell(8, 1), "60.5...120.0");
    EXPECT_EQ(Cell(8, 5), "4.0...6.0");
    struct Expected {
        int cell;
        double kHz;
    };
    for (const Expected& e : {Expected{2, 99.4439}, Expected{3, 104.5561}, Expected{4, 5.1121}, Expected{6, 101.9680}})
        EXPECT_NEAR(Number(Cell(8, e.cell)), e.kHz, 0.002) << e.cell << ": " << Cell(8, e.cell);
    EXPECT_NEAR(Number(Cell(8, 7)), 0.0, 0.01) << Cell(8, 7);
    EXPECT_EQ(Boxes().size(), 1u) << "the sheet alone";
}

}  // namespace measuring_checks_on_host_test
