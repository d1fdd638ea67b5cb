// The transmitter's signal checks end to end: Tornwiske against the real host on the emulator's
// АКА-16 transmitter, twenty times as fast as real time, the operator putting the transmitter's
// test mode on the signal of the highlighted row. The profile's band begins at 100 kHz; its
// control frequencies send 9.72 V at 100 300 and 100 550 Hz, command k 48.7 V at
// 100 800 + 200 (k − 1) Hz into 75 Ω; command 1's input switches on at 147.75 V behind a step-up
// of 50.
#include "TornwiskeOnHostSetup.h"

#include "AkaTxPageProv102.h"
#include "AkaTxPageProv122.h"
#include "AkaTxPageProv262.h"
#include "AkaTxPageProv92.h"
#include "CommandList.h"
#include "TestPicture.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace signals_on_host_test {

using aka::tx::CSignalRunPage;

// The HF multimeter counts the frequency against its own reference, about 10 ppm low here.
constexpr double kFrequencyWithin = 2.0;  // Hz

class SignalsOnHost : public TornwiskeOnHost {
protected:
    void SetUp() override { RunFaster(20); }
    void StartWithBand(const std::string& com)
    {
        StartOn(com, [](ProtocolData& table) {
            SetProtocolValue(table, 2, 1, "100");
            SetProtocolValue(table, 2, 2, "104");
        });
    }
    static double Hz(int row) { return row < 2 ? 100300.0 + 250.0 * row : 100800.0 + 200.0 * (row - 2); }
    // Every ticked row in its test mode, "Дальше" once both readings stand.
    void PlayRows(CSignalRunPage& page)
    {
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        while (page.IsRunning()) {
            const int row = page.m_nRow;
            ASSERT_TRUE(Select(page.RowLabel(row))) << page.RowLabel(row);
            ASSERT_TRUE(RunUntil([&] {
                return page.m_nState[0] == CSignalRunPage::stable && page.m_nState[1] == CSignalRunPage::stable
                       && page.m_bShown && Standing(page, row);
            })) << page.RowLabel(row) << " states " << page.m_nState[0] << page.m_nState[1] << " shown "
                << page.m_bShown << " " << Debug(page);
            page.SendCommand(CSignalRunPage::IDC_NEXT);
        }
    }
    static bool Standing(CSignalRunPage& page, int row)
    {
        if (auto* transmission = dynamic_cast<aka::tx::CPageProv102*>(&page))
            return std::abs(transmission->m_dFreq - Hz(row)) < kFrequencyWithin;
        auto* power = dynamic_cast<aka::tx::CPageProv122*>(&page);
        return std::abs(power->m_dU - (row < 2 ? 9.72 : 48.7)) < 0.01;
    }
    static std::string Debug(CSignalRunPage& page)
    {
        if (auto* t = dynamic_cast<aka::tx::CPageProv102*>(&page))
            return std::to_string(t->m_dFreq) + " Hz " + std::to_string(t->m_dLevel) + " V";
        return {};
    }
    double Number(int type, int cell) { return std::atof(Cell(type, cell).c_str()); }
};

// "16": 18 rows; each row's offset from Fн, its level and the level in dB against 0.775 V.
TEST_F(SignalsOnHost, CommandTransmissionParametersOfEveryRow)
{
    StartWithBand("COM140");
    RunFromTree(140, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<aka::tx::CPageProv102*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        EXPECT_EQ(page->m_nRows, 18);
        PlayRows(*page);
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_140_run.png"));
    });
    for (int row : {0, 1, 2, 17}) {
        SCOPED_TRACE(row);
        const double level = row < 2 ? 9.72 : 48.7;
        EXPECT_NEAR(Number(10, 3 * row), Hz(row) - 100000.0, kFrequencyWithin);
        EXPECT_NEAR(Number(10, 3 * row + 1), level, 0.002);
        EXPECT_NEAR(Number(10, 3 * row + 2), 20.0 * std::log10(level / 0.775), 0.002);
    }
    EXPECT_EQ(Cell(10, 54), "не изм.") << "no 17th command";
    EXPECT_EQ(Cell(10, 102), "none") << "the marker past the page";
}

// КЧ1 and ПА1: U, I = U / 75, P and P in dBm, both in norm.
TEST_F(SignalsOnHost, OutputPowerOfAControlFrequencyAndACommand)
{
    StartWithBand("COM142");
    RunFromTree(142, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<aka::tx::CPageProv122*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        for (int row = 0; row < page->m_nRows; ++row)
            page->List()->SetCheck(row, row == 0 || row == 2);
        PlayRows(*page);
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_142_run.png"));
        EXPECT_EQ(page->m_bPass[0], 1);
        EXPECT_EQ(page->m_bPass[2], 1);
    });
    const struct {
        int row;
        double u, i, p, dbm;
    } rows[] = {{0, 9.720, 0.130, 1.260, 31.003}, {2, 48.700, 0.649, 31.623, 45.000}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_NEAR(Number(12, 3 * r.row), r.u, 0.002);
        EXPECT_NEAR(Number(12, 3 * r.row + 1), r.i, 0.002);
        EXPECT_NEAR(Number(12, 3 * r.row + 2), r.p, 0.02);
        EXPECT_NEAR(Number(12, 102 + r.row), r.dbm, 0.02);
    }
    EXPECT_EQ(Cell(12, 3), "не изм.") << "КЧ2 not ticked";
}

// 220 V, ПА1 alone: the generator climbs from 2.80 V until D1 closes at 2.96 V (148 V on the
// input); the voltage in norm.
TEST_F(SignalsOnHost, CommandSwitchOnVoltageWhereTheContactCloses)
{
    StartWithBand("COM139");
    Select("ПА1");
    RunFromTree(139, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<aka::tx::CPageProv92*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        for (int row = 0; row < page->m_nCommands; ++row)
            page->List()->SetCheck(row, row == 0);
        page->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page->IsRunning());
        ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }, 120000));
        EXPECT_EQ(page->m_bPass[0], 1);
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_139_run.png"));
    });
    EXPECT_NEAR(Number(9, 0), 148.0, 0.15);
    EXPECT_EQ(Cell(9, 32), "220В (148±5)В");
}

}  // namespace signals_on_host_test

namespace signals_on_host_test {

// Both signals swept around the band: the results at 92, 96, 108 and 112 kHz are the profile's
// spurious tones in dBm on 75 Ω (its floor of about 0.83 mV in the voltmeter's band adds less
// than 0.2 dB to them) or, where only the floor lies, below -40 dBm.
TEST_F(SignalsOnHost, OutOfBandEmissionOfBothSignals)
{
    const auto dbm = [](double volts) { return 10.0 * std::log10(volts * volts / 75.0 / 0.001); };
    const struct {
        const char* signal;
        int type;
        double at[4];  // V of the tone at each result's frequency, 0: the floor alone
    } emitted[] = {{"КЧ1", 13, {0, 0.004, 0.005, 0}}, {"ПА1", 14, {0.006, 0, 0, 0.007}}};
    StartWithBand("COM143");
    RunFromTree(143, [&](plat::CPropertySheet& sheet) {
        for (int index : {1, 2}) {
            auto* page = dynamic_cast<aka::tx::CPageProv262*>(sheet.GetPage(index));
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(sheet.SetActivePage(page));
            const std::string signal = emitted[index - 1].signal;
            ASSERT_TRUE(Select(signal));
            AnswerBox("В режиме теста подайте сигнал " + signal);
            page->SendCommand(CPageProv::IDC_START_STOP);
            ASSERT_TRUE(page->IsRunning());
            ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }, 240000));
            EXPECT_EQ(page->m_strCell[7 + 2 * 48], "114000.00000") << signal;
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "tornwiske_sheet_143_run_" + std::to_string(index) + ".png"));
        }
    });
    for (const auto& s : emitted) {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(std::string(s.signal) + " result " + std::to_string(k));
            if (s.at[k] == 0) {
                EXPECT_EQ(Cell(s.type, 3 + k), " < -40");
            } else {
                EXPECT_NEAR(Number(s.type, 3 + k), dbm(s.at[k]), 0.2);
            }
        }
    }
}

}  // namespace signals_on_host_test
