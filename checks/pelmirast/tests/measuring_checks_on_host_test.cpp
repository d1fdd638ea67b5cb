// Checks 140, 144, 138 and 154 opened as the tree opens them against the real host on the
// emulator with the АКА-16 receiver's profile (band 100-104 kHz), the answerer playing the user:
// the sensitivity set by the up-down's arrows and kept by "Дальше", the warning voltage where the
// warning contact on D1 closes again (it opens from 0.8 V and closes below 0.745 V near
// F0 + 3060 Hz), a warning relay without its supply found by the search passing the generator's
// maximum, the amplitude characteristic the profile's gains and limits, the line filter's band
// its response's 3 dB edges, and the line filter's input resistance its impedance.
#include "PelmirastOnHostSetup.h"

#include "AkaPageProv102.h"
#include "AkaPageProv142.h"
#include "AkaPageProv511.h"
#include "AkaPageProv82.h"
#include "TestPicture.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace measuring_checks_on_host_test {

using aka::CPageProv102;

void Band(ProtocolData& table)
{
    SetProtocolValue(table, 2, 1, "100");
    SetProtocolValue(table, 2, 2, "104");
}

double Number(const std::string& text) { return std::atof(text.c_str()); }

class PelmirastMeasuringOnHost : public PelmirastOnHost {
protected:
    void StartWithBand(const std::string& com)
    {
        RunFaster(20);
        ASSERT_NO_FATAL_FAILURE(StartOn(com, Band));
        // The HF multimeter set to 100 ms: a reading after a step is that of the new level.
        m_app.m_pSetup->m_nTizm[2] = 2344;
    }
    // The user clicks the up-down's upper arrow.
    static void ClickUp(CPageProv102& page)
    {
        for (QToolButton* arrow : page.GetDlgItem(CPageProv102::IDC_LEVEL_SPIN)->findChildren<QToolButton*>())
            if (arrow->arrowType() == Qt::UpArrow)
                arrow->click();
    }
    // Each level the page shows, once, in the order shown.
    static void RecordLevels(CPageProv102& page, std::vector<std::string>& levels)
    {
        QObject::connect(page.Item<QLineEdit>(CPageProv102::IDC_LEVEL), &QLineEdit::textChanged, &page,
                         [&levels](const QString& text) {
                             if (levels.empty() || levels.back() != text.toStdString())
                                 levels.push_back(text.toStdString());
                         });
    }
};

// Five steps of 1 mV kept by "Дальше" as 5.00 mV; then the search from 0.5 V by 0.25 V until
// the contact opens at 1.0 V, and the descent by 10 mV to 0.74 V, the first level below
// 0.745 V, whose HF reading is the warning voltage (the path to the HF multimeter is unity).
TEST_F(PelmirastMeasuringOnHost, SensitivityByHandAndTheWarningWhereTheContactCloses)
{
    ASSERT_NO_FATAL_FAILURE(StartWithBand("COM140"));
    AnswerBox(plat::LoadString(32860));
    std::vector<std::string> levels;
    RunCheck<CPageProv102>(140, [&](CPageProv102& page, plat::CPropertySheet& sheet) {
        RecordLevels(page, levels);
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        EXPECT_EQ(page.GetDlgItemText(CPageProv102::IDC_FREQUENCY), "103060");
        for (int step = 0; step < 5; ++step)
            ClickUp(page);
        ASSERT_TRUE(RunUntil([&] { return page.GetDlgItemText(CPageProv102::IDC_READING) == "5.000"; }))
            << page.GetDlgItemText(CPageProv102::IDC_READING).toStdString();
        page.SendCommand(CPageProv102::IDC_NEXT);
        bool pictured = false;
        ASSERT_TRUE(RunUntil([&] {
            if (!pictured && page.IsRunning() && page.GetDlgItemText(CPageProv102::IDC_LEVEL) == "850")
                pictured = zemiltest::SavePicture(sheet, "pelmirast_sheet_140_descent.png");
            return !page.IsRunning();
        }));
        EXPECT_TRUE(pictured);
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "pelmirast_sheet_140_after_run.png"));
    });
    EXPECT_EQ(Cell(10, 0), "5.00");
    // The HF generator puts 0.74 V out within its small-level look-up's 0.5 % above the level
    // asked for; the multimeter reads it to the millivolt.
    const double warning = Number(Cell(10, 1));
    EXPECT_GE(warning, 740.0) << Cell(10, 1);
    EXPECT_LE(warning, 740.0 * 1.005) << Cell(10, 1);
    EXPECT_EQ(Cell(10, 1), plat::Format("%0.2f", warning));
    std::vector<std::string> expected = {"0", "1", "2", "3", "4", "5", "500", "750", "1000"};
    for (int mv = 990; mv >= 740; mv -= 10)
        expected.push_back(std::to_string(mv));
    expected.push_back("");
    EXPECT_EQ(levels, expected);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"CCheckSheet", plat::LoadString(32860)}));
}

// The warning relay without its supply keeps D1 closed: the search climbs by 0.25 V up to the
// generator's maximum, says so with 32795 past it and stops with every instrument off.
TEST_F(PelmirastMeasuringOnHost, AWarningContactThatNeverOpensIsAWrongConnection)
{
    ASSERT_NO_FATAL_FAILURE(StartWithBand("COM1401"));
    ASSERT_TRUE(Select("Предупреждение без питания"));
    AnswerBox(plat::LoadString(32860));
    AnswerBox(plat::LoadString(32795));
    std::vector<std::string> levels;
    RunCheck<CPageProv102>(140, [&](CPageProv102& page, plat::CPropertySheet&) {
        RecordLevels(page, levels);
        page.CheckDlgButton(CPageProv102::IDC_MEASURE_SENSITIVITY, 0);
        page.SendCommand(CPageProv::IDC_START_STOP);
        EXPECT_FALSE(page.IsRunning());
        EXPECT_TRUE(RunUntil([&] {
            return SourceLevel(CWiring::hfGen) == 0.0 && !Pribor().m_HMult.m_bScan[0].Get() &&
                   !Pribor().m_DigInOut.m_bScan.Get();
        })) << "the generator, the HF multimeter and the inputs off";
    });
    std::vector<std::string> expected = {"0"};
    const int highest = int(std::lround(m_app.m_pSetup->m_dHGenUMax.Get() * 1000.0));
    for (int mv = 500; mv <= highest; mv += 250)
        expected.push_back(std::to_string(mv));
    expected.push_back("");
    EXPECT_EQ(levels, expected);
    EXPECT_EQ(Cell(10, 1), "T2");
    EXPECT_EQ(Boxes().size(), 3u) << "the sheet, the prompt and the wrong connection";
}

// Eleven levels 50 .. 1000 mV at 103 060 Hz: the HF multimeter reads the level (within the
// generator's 0.5 % and a count), the selective voltmeter 0.35 of that up to 0.25 V, the LF
// multimeter 5 times it up to 4.5 V, each to its last digit and the input's rounding through
// its gain, the meters ranged by the page on the way; reopened, the page draws both graphs
// again from the cells.
TEST_F(PelmirastMeasuringOnHost, TheAmplitudeCharacteristicIsTheProfilesGainsAndLimits)
{
    ASSERT_NO_FATAL_FAILURE(StartWithBand("COM144"));
    ASSERT_TRUE(Select("Амплитудная характеристика"));
    RunCheck<aka::CPageProv142>(144, [&](aka::CPageProv142& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }));
        QApplication::processEvents();  // the graphs' queued redraw with the last point
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "pelmirast_sheet_144_after_run.png"));
    });
    const double levels[] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
    for (int p = 0; p < 11; ++p) {
        SCOPED_TRACE(p);
        const double input = Number(Cell(14, p));  // mV
        EXPECT_NEAR(input, 1000.0 * levels[p], 5.0 * levels[p] + 1.0) << Cell(14, p);
        EXPECT_NEAR(Number(Cell(14, 11 + p)), std::min(0.35 * input, 250.0), 0.35 * 0.5 + 0.5) << Cell(14, 11 + p);
        EXPECT_NEAR(Number(Cell(14, 22 + p)), std::min(5.0 * input / 1000.0, 4.5), 5.0 * 0.0005 + 0.0005)
            << Cell(14, 22 + p);
    }
    RunCheck<aka::CPageProv142>(144, [&](aka::CPageProv142& page, plat::CPropertySheet& sheet) {
        QApplication::processEvents();
        EXPECT_EQ(page.m_graphLf.GetCountPoints(), 11);
        EXPECT_EQ(page.m_graphHf.GetCountPoints(), 11);
        double x = 0, y = 0;
        ASSERT_TRUE(page.m_graphHf.GetAtPoint(10, x, y));
        EXPECT_EQ(x, Number(Cell(14, 10)) / 1000.0);
        EXPECT_EQ(y, Number(Cell(14, 32)));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "pelmirast_sheet_144_reopened.png"));
    });
}

// 21 points 96 .. 108 kHz by 600 Hz at 10 V around 102 kHz: 0.45 of the level on the load in the
// band (0.915 dB), 0.8 and 0.7 of that 600 Hz below and above it (2.853 and 4.013 dB), half from
// 1200 Hz outside (6.936 dB). The edges lie 3 dB above the test frequency's 0.915 dB, worked by
// hand on the straight lines between the points around them: 99 443.9 Hz between 99 000 and
// 99 600 Hz, 104 381.0 Hz between 103 800 and 104 400 Hz; the width 4 937.1 Hz, the centre
// their geometric mean, 101 882.6 Hz. Both meters read the generator's own error alike, each
// to its last millivolt: 1 mV of 4.5 V and of 10 V moves the attenuation by up to 0.0014 dB, an
// edge by a fifth of a hertz.
TEST_F(PelmirastMeasuringOnHost, TheLineFiltersBandIsItsResponsesThreeDecibels)
{
    ASSERT_NO_FATAL_FAILURE(StartWithBand("COM138"));
    ASSERT_TRUE(Select("Линейный фильтр"));
    RunCheck<aka::CPageProv82>(138, [&](aka::CPageProv82& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.m_strCell[0], "102");
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }));
        QApplication::processEvents();  // the graph's queued redraw with the last point
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "pelmirast_sheet_138_after_run.png"));
    });
    EXPECT_EQ(Cell(8, 1), "60.5...120.0");
    EXPECT_EQ(Cell(8, 5), "4.0...6.0");
    const struct {
        int cell;
        double value, within;
    } expected[] = {{2, 99.4439, 0.001}, {3, 104.3810, 0.001}, {4, 4.9371, 0.001}, {6, 101.8826, 0.001},
                    {7, 0.9151, 0.002}};
    for (const auto& e : expected) {
        EXPECT_NEAR(Number(Cell(8, e.cell)), e.value, e.within) << e.cell << ": " << Cell(8, e.cell);
        EXPECT_EQ(Cell(8, e.cell), plat::Format("%0.3f", Number(Cell(8, e.cell)))) << e.cell;
    }
    EXPECT_EQ(Cell(8, 8 + 2 * 20), "108000.000") << "the 21st point";
    EXPECT_EQ(Boxes().size(), 1u) << "the sheet alone";
}

// The thirteen points 96 .. 108 kHz at 6 V: each resistance is the profile's impedance there,
// written to three significant digits; the points in the widened band (99.25 .. 104.75 kHz) lie
// within 60 .. 90 Ω, none red.
TEST_F(PelmirastMeasuringOnHost, TheInputResistanceIsTheProfilesImpedance)
{
    ASSERT_NO_FATAL_FAILURE(StartWithBand("COM154"));
    ASSERT_TRUE(Select("Входное сопротивление ЛФ"));
    RunCheck<aka::CPageProv511>(154, [&](aka::CPageProv511& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }));
        for (int k = 0; k < 13; ++k)
            EXPECT_NE(page.GetDlgItem(aka::CPageProv511::IDC_FIRST_CELL + 13 + k)->palette().color(QPalette::Base),
                      QColor(255, 0, 0))
                << 96 + k;
        QApplication::processEvents();  // the graph's queued redraw with the last point
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "pelmirast_sheet_154_after_run.png"));
    });
    const std::vector<std::string> impedance = {"38.2", "44.6", "51.0", "56.3", "61.8", "68.4", "74.9",
                                                "80.1", "85.7", "89.2", "97.5", "112",  "131"};
    for (int k = 0; k < 13; ++k) {
        EXPECT_EQ(Cell(24, k), std::to_string(96 + k));
        EXPECT_EQ(Cell(24, 13 + k), impedance[size_t(k)]) << 96 + k;
    }
}

}  // namespace measuring_checks_on_host_test
