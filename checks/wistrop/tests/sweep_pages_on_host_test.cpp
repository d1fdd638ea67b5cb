// Checks 135, 139, 140 and 141 end to end: the sweeping pages against the real host on the
// emulator's ПВЗЛ with its line filter, receiver filter, receiver and manipulation sections;
// each found where the section puts it, and each failing section judged "не в допуске".
#include "WistropOnHostSetup.h"

#include "PageProv101.h"
#include "PageProv111.h"
#include "PageProv51.h"
#include "PageProv92.h"

#include "TestPicture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace sweep_pages_on_host_test {

using wistrop::CPageProv101;
using wistrop::CPageProv111;
using wistrop::CPageProv51;
using wistrop::CPageProv92;

class SweepPagesOnHost : public PvzlOnHost {
protected:
    void SetUp() override { RunFaster(50); }
    // The page's cells after one run from Start to its own end, and the points it drew.
    template <class Page>
    std::vector<std::string> RunOnce(unsigned checkId, int* points = nullptr)
    {
        std::vector<std::string> cells;
        RunCheck<Page>(checkId, [&](Page& page, plat::CPropertySheet& sheet) {
            ASSERT_TRUE(PlayToEnd(page));
            cells = page.m_strCell;
            if (points)
                *points = page.m_graph.GetCountPoints();
            QCoreApplication::processEvents();  // the graph redraws on the next turn
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "wistrop_sheet_" + std::to_string(checkId) + "_run.png"));
        });
        return cells;
    }
    static double Number(const std::vector<std::string>& cells, int cell) { return std::atof(cells.at(size_t(cell)).c_str()); }
    // Relay output 1 as the instrument last set it.
    bool Relay1On()
    {
        constexpr uint8_t kSetRelays = 3;
        bool on = false;
        for (const auto& [code, payload] : m_emulator.Model().Log())
            if (code == kSetRelays && !payload.empty())
                on = (payload[0] & 2) != 0;
        return on;
    }
    void ExpectNoBox()
    {
        for (const std::string& shown : Boxes())
            EXPECT_EQ(shown, "CCheckSheet") << "no message box";
    }
};

// The notch at 100.1 kHz found on the fine steps of f0/1000; detuned to 102.5 kHz it fails.
TEST_F(SweepPagesOnHost, LineFilterTuning)
{
    StartOn("COM3135");
    ASSERT_TRUE(Select("ЛФ"));
    std::vector<std::string> cells = RunOnce<CPageProv51>(135);
    ASSERT_EQ(cells.size(), 150u);
    EXPECT_EQ(cells[1], "100100.00");
    EXPECT_EQ(cells[3], "в допуске");
    EXPECT_EQ(cells[4], "100000");
    EXPECT_NEAR(Number(cells, 0), 5.0 * 0.0634, 0.01) << "the notch's flank at f0";
    EXPECT_EQ(cells[2], "в допуске");
    EXPECT_EQ(Cells(5)[1], "100100.00") << "OK stored the page's cells at type 5";

    ASSERT_TRUE(Select("ЛФ расстроен"));
    cells = RunOnce<CPageProv51>(135);
    EXPECT_EQ(cells[1], "102500.00");
    EXPECT_EQ(cells[3], "не в допуске");
    EXPECT_FALSE(Pribor().m_HMult.m_bScan[0].Get()) << "the HF multimeter's voltmeter is off";
    ExpectNoBox();
}

// The band between the filter's straight flanks to the hertz for a set of 2000; widened, its
// width fails. Reopened, the check draws its curve again.
TEST_F(SweepPagesOnHost, ReceiverFilterBand)
{
    StartOn("COM3139", [](ProtocolData& table) { SetProtocolValue(table, 2, 8, "2000"); });
    ASSERT_TRUE(Select("фильтр приемника"));
    int points = 0;
    std::vector<std::string> cells = RunOnce<CPageProv92>(139, &points);
    ASSERT_EQ(cells.size(), 200u);
    EXPECT_NEAR(Number(cells, 0), 1.0, 0.005) << "the peak at the generator's level";
    EXPECT_EQ(cells[1], "100000.00");
    EXPECT_NEAR(Number(cells, 2), 99342.1, 1.0);
    EXPECT_NEAR(Number(cells, 3), 100656.5, 1.0);
    EXPECT_NEAR(Number(cells, 4), 1314.4, 1.0);
    EXPECT_EQ(cells[5], "в допуске");
    EXPECT_EQ(cells[8], "в допуске");
    EXPECT_EQ(cells[10], "в допуске");
    EXPECT_EQ(cells[12], "в допуске");
    RunCheck<CPageProv92>(139, [&](CPageProv92& page, plat::CPropertySheet&) {
        EXPECT_EQ(page.m_graph.GetCountPoints(), points) << "the stored curve drawn again";
    });

    ASSERT_TRUE(Select("фильтр приемника широкий"));
    cells = RunOnce<CPageProv92>(139);
    EXPECT_NEAR(Number(cells, 4), 1828.8, 1.0);
    EXPECT_EQ(cells[5], "не в допуске");
    ExpectNoBox();
}

// The knee at 0.30 V and the blocking from 0.31 V to a fine step of the input, Zвх 187.5 Ом to
// the step; at 125 Ом it fails.
TEST_F(SweepPagesOnHost, ReceiverSensitivity)
{
    StartOn("COM3140");
    ASSERT_TRUE(Select("чувствительность"));
    std::vector<std::string> cells = RunOnce<CPageProv101>(140);
    ASSERT_EQ(cells.size(), 150u);
    constexpr double inputStep = 0.005 * 0.23;
    EXPECT_NEAR(Number(cells, 2), 0.30, inputStep);
    EXPECT_EQ(cells[9], "в допуске");
    EXPECT_NEAR(Number(cells, 4), 0.31, inputStep);
    EXPECT_EQ(cells[10], "в допуске");
    EXPECT_NEAR(Number(cells, 11), 187.5, 1.0);
    EXPECT_EQ(cells[5], "в допуске");

    ASSERT_TRUE(Select("чувствительность, Zвх 125 Ом"));
    cells = RunOnce<CPageProv101>(140);
    EXPECT_NEAR(Number(cells, 11), 125.0, 1.0);
    EXPECT_EQ(cells[5], "не в допуске");
    ExpectNoBox();
}

// Iпок 10 mA with relay output 1 closed, the start of manipulation at 5 V, y(100) of 160° and
// the full manipulation where y is nearest to 145°, near 11 V; with 12 mA at rest Iпок fails.
// A stop while the relay is closed for Iпок opens it.
TEST_F(SweepPagesOnHost, ManipulationCharacteristic)
{
    StartOn("COM3141");
    ASSERT_TRUE(Select("манипуляция"));
    std::vector<std::string> cells = RunOnce<CPageProv111>(141);
    ASSERT_EQ(cells.size(), 150u);
    EXPECT_NEAR(Number(cells, 0), 10.0, 0.05);
    EXPECT_EQ(cells[5], "в допуске");
    EXPECT_NEAR(Number(cells, 2), 5.0, 0.25);
    EXPECT_NEAR(Number(cells, 8), 160.0, 1.0);
    EXPECT_EQ(cells[10], "в допуске");
    EXPECT_NEAR(Number(cells, 4), 10.9, 0.5);
    EXPECT_EQ(cells[9], "в допуске");
    EXPECT_FALSE(Relay1On());

    ASSERT_TRUE(Select("манипуляция, Iпок 12 мА"));
    RunCheck<CPageProv111>(141, [&](CPageProv111& page, plat::CPropertySheet&) {
        page.SendCommand(CPageProv111::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return page.m_strCell[0] != "не опр."; }));
        EXPECT_NEAR(std::atof(page.m_strCell[0].c_str()), 12.0, 0.05);
        EXPECT_EQ(page.m_strCell[5], "не в допуске");
        // Stopped, started again and stopped while relay output 1 is closed for Iпок.
        page.SendCommand(CPageProv111::IDC_START_STOP);
        page.SendCommand(CPageProv111::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return Relay1On(); }));
        page.SendCommand(CPageProv111::IDC_START_STOP);
        EXPECT_FALSE(page.IsRunning());
    });
    EXPECT_TRUE(RunUntil([&] { return !Relay1On(); })) << "relay output 1 opened by the stop";
    ExpectNoBox();
}

}  // namespace sweep_pages_on_host_test
