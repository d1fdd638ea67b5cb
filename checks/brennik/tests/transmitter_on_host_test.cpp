// Brennik's transmitter checks end to end against the real host on the emulator's ПВЗУ-М: the
// generator block's frequencies, the output into 75 Ω at the three supply levels (I = U / 75,
// P = U·I, its dBm) and the residual voltage at the header's transmitting frequency are the
// profile's.
#include "BrennikOnHostSetup.h"

#include "PageProv61.h"
#include "PageProv71.h"
#include "PageProv81.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace transmitter_on_host_test {

using brennik::CPageProv61;
using brennik::CPageProv71;
using brennik::CPageProv81;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

class TransmitterOnHost : public BrennikOnHost {
protected:
    // Writes 100000 into cells 8 and 9 of list 2 through the callback handed to StartOn, so the
    // header already holds the transmitting frequency when a check page opens.
    void StartWithTransmitFrequency(const std::string& com)
    {
        RunFaster(20);
        StartOn(com, [](ProtocolData& table) {
            SetProtocolValue(table, 2, 8, "100000");
            SetProtocolValue(table, 2, 9, "100000");
        });
    }
    // atof gives 0 for text that doesn't begin with a number, so an empty or unmeasured field
    // falls outside the tolerances below instead of throwing.
    static double Number(const std::string& text) { return std::atof(text.c_str()); }
    static double Number(const plat::CDialog& page, int id) { return Number(page.GetDlgItemText(id).toStdString()); }
};

TEST_F(TransmitterOnHost, TheResidualVoltageIsTheProfiles)
{
    StartWithTransmitFrequency("COM3139");
    // A fatal assertion inside the helper returns only from the helper, so each test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Select("Остаточное напряжение"));
    RunCheck<CPageProv81>(139, [&](CPageProv81& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.GetDlgItemText(CPageProv81::IDC_FREQUENCY).toStdString(), "100000");
        page.SendCommand(plat::UINT(kIds.nStartStop));
        // Waits for both conditions together: the reading has settled on the exact text and Record
        // is enabled, so the click that follows has a value to store.
        EXPECT_TRUE(RunUntil([&] {
            return page.GetDlgItem(kIds.nRecord)->isEnabled() && page.GetDlgItemText(kIds.nMeasured) == "0.00300";
        })) << page.GetDlgItemText(kIds.nMeasured).toStdString();
        page.SendCommand(plat::UINT(kIds.nRecord));
        // The picture comes before the second nStartStop, while the run is still on.
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check139_running.png"));
        page.SendCommand(plat::UINT(kIds.nStartStop));
    });
    // The page shows 0.00300 but the cell holds the same voltage times 1000, 3.000. The list
    // number is the check's number less 130, here 139 - 130 = 9.
    EXPECT_EQ(Cell(9, 0), "3.000");
}

TEST_F(TransmitterOnHost, TheGeneratorPageRecordsTheProfilesFrequencies)
{
    StartWithTransmitFrequency("COM3137");
    ASSERT_FALSE(HasFatalFailure());
    const char* const places[] = {"НЕС", "Г1", "Г2"};
    // Indexed in step with places; the same index also picks the cell in list 7.
    const double hertz[] = {100000.0, 228000.0, 128000.0};
    RunCheck<CPageProv61>(137, [&](CPageProv61& page, plat::CPropertySheet& sheet) {
        page.SendCommand(plat::UINT(kIds.nStartStop));
        for (int place = 0; place < 3; ++place) {
            ASSERT_TRUE(Select(places[place]));
            EXPECT_TRUE(RunUntil([&] { return std::fabs(Number(page, CPageProv61::IDC_FREQUENCY) - hertz[place]) <= 10.0; }))
                << places[place];
            page.SendCommand(plat::UINT(kIds.nRecord));
            // Next moves the page on only between places; after the third there is nowhere to go.
            if (place < 2)
                page.SendCommand(plat::UINT(kIds.nNext));
        }
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check137_running.png"));
        page.SendCommand(plat::UINT(kIds.nStartStop));
    });
    for (int place = 0; place < 3; ++place)
        EXPECT_NEAR(Number(Cell(7, place)), hertz[place], 10.0) << places[place];
}

// Into 75 Ω with nothing typed: I = U / 75 measured, P = U·I, 10·lg(P / 1 mW).
TEST_F(TransmitterOnHost, TheOutputPageRecordsTheProfilesOutputAtEachSupplyLevel)
{
    StartWithTransmitFrequency("COM3138");
    ASSERT_FALSE(HasFatalFailure());
    const char* const supplies[] = {"0,8", "1,0", "1,1"};
    // At 33.8 V the expected current is 33.8 / 75 = 0.451 A, the power 15.23 W and the level
    // 10·lg(15232) = 41.8 dBm.
    const double volts[] = {33.8, 37.9, 39.6};
    RunCheck<CPageProv71>(138, [&](CPageProv71& page, plat::CPropertySheet& sheet) {
        page.SendCommand(plat::UINT(kIds.nStartStop));
        for (int point = 0; point < 3; ++point) {
            const std::string section = std::string("75 Ом при ") + supplies[point] + " Uном";
            ASSERT_TRUE(Select(section));
            const double u = volts[point];
            // Voltage, current and frequency must all agree in one pass before Record, since one
            // click stores the whole point. The wait has its own limit of 60000.
            EXPECT_TRUE(RunUntil([&] {
                return std::fabs(Number(page, CPageProv71::IDC_MEASURED) - u) <= 0.01 * u
                    && std::fabs(Number(page, CPageProv71::IDC_CURRENT) - u / 75.0) <= 0.01 * u / 75.0
                    && std::fabs(Number(page, CPageProv71::IDC_FREQUENCY) - 100000.0) <= 10.0;
            }, 60000)) << section;
            page.SendCommand(plat::UINT(kIds.nRecord));
            if (point < 2)
                page.SendCommand(plat::UINT(kIds.nNext));
        }
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check138_running.png"));
        page.SendCommand(plat::UINT(kIds.nStartStop));
    });
    for (int point = 0; point < 3; ++point) {
        const double u = volts[point], i = u / 75.0, p = u * i;
        // Each point takes six cells, so the three start at 0, 6 and 12; offset 2 is not compared.
        const int base = 6 * point;
        EXPECT_NEAR(Number(Cell(8, base)), 100000.0, 10.0);
        EXPECT_NEAR(Number(Cell(8, base + 1)), i, 0.01 * i);
        EXPECT_NEAR(Number(Cell(8, base + 3)), u, 0.01 * u);
        // Power multiplies two values that may each be 1 % off, hence 2 %; that is about 0.09 dB,
        // which fits the 0.1 allowed for the level.
        EXPECT_NEAR(Number(Cell(8, base + 4)), p, 0.02 * p);
        EXPECT_NEAR(Number(Cell(8, base + 5)), 10.0 * std::log10(p / 0.001), 0.1);
    }
}

}  // namespace transmitter_on_host_test
