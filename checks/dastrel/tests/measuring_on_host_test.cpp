// Dastrel's measuring checks from its tree against the real host on the emulator with the
// ПВЗУ-Е profile, the user's moves at the panel being the profile's sections: the supply block's
// voltages, the generator block's frequencies, the transmitter's output with its power and level
// worked out by hand, the residual voltage, the start unit's voltages and return delay, the
// input impedance and the receiver's current, each checked against the profile; the start unit's,
// the transmitter's and the residual voltage's runs leave the DC source and the relays off.
#include "DastrelOnHostSetup.h"

#include "PageProv1121.h"
#include "PageProv112.h"
#include "PageProv102.h"
#include "PageProv122.h"
#include "PageProv132.h"
#include "PageProv152.h"
#include "PageProv511.h"
#include "PageProv51.h"
#include "PageProv61.h"
#include "PageProv71.h"
#include "PageProv81.h"
#include "PageProv92.h"
#include "PageProv93.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace measuring_on_host_test {

using namespace dastrel;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

double Number(const std::string& text) { return std::atof(text.c_str()); }
double Number(const plat::CDialog& page, int id) { return Number(page.GetDlgItemText(id).toStdString()); }

// A section's level and frequency: its test point's, or its transmitter's.
std::pair<double, double> SignalOf(const std::string& section)
{
    CDeviceProfile profile;
    std::string error;
    std::pair<double, double> signal{-1.0, 0.0};
    if (!profile.ReadFile(CDeviceProfile::InstalledPath("pvzu-e"), error) || !profile.Section(section))
        return signal;
    for (const device::Line& line : profile.Section(section)->lines) {
        if (const auto* point = std::get_if<device::Point>(&line.kind))
            signal = {point->level, point->frequency};
        if (const auto* tx = std::get_if<device::Transmitter>(&line.kind); tx && signal.first < 0.0)
            signal = {tx->level, tx->frequency};
    }
    return signal;
}

class DastrelMeasuring : public DastrelOnHost {
protected:
    void StartOnProfile(const std::string& com)
    {
        RunFaster(50);
        // The header's transmitting and receiving frequencies, Hz.
        StartOn(com, [](ProtocolData& table) {
            SetProtocolValue(table, 2, 8, "100000");
            SetProtocolValue(table, 2, 9, "100000");
        });
        ASSERT_FALSE(HasFatalFailure());
    }
    // What a run leaves on once its sheet has closed: the DC source's level and relays 0 and 1.
    bool SourceAndRelaysOff()
    {
        return RunUntil([&] {
            const halvorsk::tagDIGINOUT_W& relays = m_app.m_pVirtualPribor->m_DigInOut;
            return SourceLevel(CWiring::lfGen) == 0.0 && relays.m_nAux3.Get() == 0 && relays.m_nAux4.Get() == 0;
        });
    }
    // The user sets the panel up, waits until the page shows the point's reading and records.
    bool RecordAt(plat::CDialog& page, const std::string& section, int readingId, double expected, double tolerance)
    {
        if (!Select(section))
            return false;
        const bool settled = RunUntil([&] { return std::fabs(Number(page, readingId) - expected) <= tolerance; });
        page.SendCommand(plat::UINT(kIds.nRecord));
        return settled;
    }
};

TEST_F(DastrelMeasuring, TheSupplyPageRecordsTheProfilesVoltagesAtEveryPosition)
{
    StartOnProfile("COM701");
    const char* const outputs[] = {"+ 5", "+ 12", "- 12", "+ 24"};
    const char* const positions[] = {"176 В", "220 В", "U бат", "242 В"};
    RunCheck<CPageProv51>(135, [&](CPageProv51& page, plat::CPropertySheet& sheet) {
        page.SendCommand(plat::UINT(kIds.nStartStop));
        for (int point = 1; point <= 16; ++point) {
            const std::string section = "БП " + std::string(outputs[(point - 1) / 4]) + " при " + positions[(point - 1) % 4];
            EXPECT_TRUE(RecordAt(page, section, CPageProv51::IDC_MEASURED, SignalOf(section).first, 0.0015)) << section;
            if (point < 16)
                page.SendCommand(plat::UINT(kIds.nNext));
        }
        page.SendCommand(plat::UINT(kIds.nStartStop));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check135_done.png"));
    });
    for (int point = 1; point <= 16; ++point) {
        const std::string section = "БП " + std::string(outputs[(point - 1) / 4]) + " при " + positions[(point - 1) % 4];
        EXPECT_NEAR(Number(Cell(5, point - 1)), SignalOf(section).first, 0.0015) << section;
    }
}

TEST_F(DastrelMeasuring, TheGeneratorPageRecordsTheProfilesFrequencies)
{
    StartOnProfile("COM702");
    const char* const places[] = {"НЕС", "Г1", "Г2"};
    RunCheck<CPageProv61>(137, [&](CPageProv61& page, plat::CPropertySheet& sheet) {
        page.SendCommand(plat::UINT(kIds.nStartStop));
        for (int place = 0; place < 3; ++place) {
            const double hertz = SignalOf(places[place]).second;
            EXPECT_TRUE(RecordAt(page, places[place], CPageProv61::IDC_FREQUENCY, hertz, std::max(1.0, hertz * 1e-4)));
            if (place < 2)
                page.SendCommand(plat::UINT(kIds.nNext));
        }
        page.SendCommand(plat::UINT(kIds.nStartStop));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check137_done.png"));
    });
    for (int place = 0; place < 3; ++place) {
        const double hertz = SignalOf(places[place]).second;
        EXPECT_NEAR(Number(Cell(7, place)), hertz, std::max(1.0, hertz * 1e-4)) << places[place];
        EXPECT_EQ(Cell(7, place).find('.'), Cell(7, place).size() - 4) << Cell(7, place);
    }
}

// Into 75 Ω: U and f from the profile, I = U / 75, P = U·I, 10·lg(P / 1 mW).
TEST_F(DastrelMeasuring, TheTransmitterPageRecordsItsOutputAtEachSupplyLevel)
{
    StartOnProfile("COM703");
    const char* const supplies[] = {"0,8", "1,0", "1,1"};
    RunCheck<CPageProv71>(138, [&](CPageProv71& page, plat::CPropertySheet& sheet) {
        page.SendCommand(plat::UINT(kIds.nStartStop));
        for (int point = 0; point < 3; ++point) {
            const std::string section = std::string("75 Ом при ") + supplies[point] + " Uном";
            const double volts = SignalOf(section).first;
            ASSERT_TRUE(Select(section));
            EXPECT_TRUE(RunUntil([&] {
                return std::fabs(Number(page, CPageProv71::IDC_MEASURED) - volts) <= 0.01 * volts
                    && std::fabs(Number(page, CPageProv71::IDC_CURRENT) - volts / 75.0) <= 0.01 * volts / 75.0
                    && std::fabs(Number(page, CPageProv71::IDC_FREQUENCY) - 100000.0) <= 10.0;
            }, 60000)) << section;
            page.SendCommand(plat::UINT(kIds.nRecord));
            if (point < 2)
                page.SendCommand(plat::UINT(kIds.nNext));
        }
        page.SendCommand(plat::UINT(kIds.nStartStop));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check138_done.png"));
    });
    EXPECT_TRUE(SourceAndRelaysOff());
    for (int point = 0; point < 3; ++point) {
        const double volts = SignalOf(std::string("75 Ом при ") + supplies[point] + " Uном").first;
        const int base = 6 * point;
        EXPECT_NEAR(Number(Cell(8, base)), 100000.0, 10.0);
        EXPECT_NEAR(Number(Cell(8, base + 1)), volts / 75.0, 0.01 * volts / 75.0);
        EXPECT_NEAR(Number(Cell(8, base + 3)), volts, 0.01 * volts);
        const double watts = Number(Cell(8, base + 3)) * Number(Cell(8, base + 1));
        EXPECT_NEAR(Number(Cell(8, base + 4)), watts, 0.0015) << point;
        EXPECT_NEAR(Number(Cell(8, base + 5)), 10.0 * std::log10(watts / 0.001), 0.002) << point;
    }
}

// K1 (relay 0) closed as the user closes it: 4 mV remain at the transmitting frequency.
TEST_F(DastrelMeasuring, TheResidualVoltageIsTheProfilesWhileTheRelayHoldsThePostStopped)
{
    StartOnProfile("COM704");
    ASSERT_TRUE(Select("Остаточное напряжение"));
    RunCheck<CPageProv81>(139, [&](CPageProv81& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.GetDlgItemText(CPageProv81::IDC_FREQUENCY).toStdString(), "100000");
        m_app.MainFrame()->SendMessage(UM_RELAYS, CMD_OUTPUT_ON, 0);
        page.SendCommand(plat::UINT(kIds.nStartStop));
        EXPECT_TRUE(RunUntil([&] {
            return page.GetDlgItem(kIds.nRecord)->isEnabled() && Number(page, kIds.nMeasured) == 4.0;
        }, 60000)) << page.GetDlgItemText(kIds.nMeasured).toStdString();
        page.SendCommand(plat::UINT(kIds.nRecord));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check139_running.png"));
        page.SendCommand(plat::UINT(kIds.nStartStop));
        m_app.MainFrame()->SendMessage(UM_RELAYS, CMD_OUTPUT_OFF, 0);
    });
    EXPECT_EQ(Cell(9, 0), "4");
    EXPECT_TRUE(SourceAndRelaysOff());
}

// Start at 7.35 V rising, stop below 6.0 V: the searches find them within their 0.1 V step
// and the meter's error; the return delay is the profile's 45 ms.
TEST_F(DastrelMeasuring, TheStartUnitsVoltagesAndReturnDelayAreTheProfiles)
{
    StartOnProfile("COM705");
    ASSERT_TRUE(Select("БИ пуска"));
    RunCheck<CPageProv92>(140, [&](CPageProv92& page, plat::CPropertySheet& sheet) {
        EXPECT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check140_voltages.png"));
        ASSERT_TRUE(Select("БИ пуска через реле 0"));
        auto* delay = ShowPage<CPageProv93>(sheet);
        ASSERT_NE(delay, nullptr);
        EXPECT_TRUE(PlayToEnd(*delay));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check140_delay.png"));
    });
    EXPECT_GE(Number(Cell(10, 0)), 7.35 - 0.01);
    EXPECT_LE(Number(Cell(10, 0)), 7.35 + 0.1 + 0.01);
    EXPECT_LE(Number(Cell(10, 1)), 6.0 + 0.01);
    EXPECT_GE(Number(Cell(10, 1)), 6.0 - 0.1 - 0.01);
    EXPECT_NEAR(Number(Cell(10, 2)), 45.0, 5.0) << Cell(10, 2);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"CCheckSheet"});
    EXPECT_TRUE(SourceAndRelaysOff());
}

// The profile's |Z| by frequency, linear on log f between its points.
double ProfileImpedance(double hertz)
{
    const std::pair<double, double> points[] = {{90000, 64}, {100000, 75}, {110000, 91}};
    for (size_t i = 1; i < std::size(points); ++i) {
        const auto [f1, z1] = points[i];
        if (hertz <= f1) {
            const auto [f0, z0] = points[i - 1];
            return z0 + (z1 - z0) * std::log(hertz / f0) / std::log(f1 / f0);
        }
    }
    return points[std::size(points) - 1].second;
}

TEST_F(DastrelMeasuring, TheImpedanceRowsAreTheProfilesImpedance)
{
    StartOnProfile("COM706");
    RunCheck<CPageProv122>(141, [&](CPageProv122& page, plat::CPropertySheet& sheet) {
        for (int row = 0; row < CPageProv122::kRows; ++row) {
            page.SetDlgItemText(kIds.Cell(row), QString::number(91 + 2 * row));
            page.SetDlgItemText(kIds.Cell(20 + row), QStringLiteral("1.0"));
        }
        EXPECT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check141_done.png"));
    });
    EXPECT_EQ(SourceLevel(CWiring::hfGen), 0.0);
    for (int row = 0; row < CPageProv122::kRows; ++row) {
        const double z = ProfileImpedance((91 + 2 * row) * 1000.0);
        EXPECT_NEAR(Number(Cell(11, 10 + row)), z, 0.02 * z) << row;
    }
}

// The line filter swept around the header's 100 kHz: its 3 dB points lie at 97 and 103 kHz, the
// attenuation at F is 20·lg(1 / 0.9); the points straddling each edge are 450 Hz apart.
TEST_F(DastrelMeasuring, TheLineFiltersBandIsTheProfilesThreeDecibelPoints)
{
    StartOnProfile("COM711");
    ASSERT_TRUE(Select("Линейный фильтр"));
    RunCheck<CPageProv132>(136, [&](CPageProv132& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.m_strCell[0], "100.000");
        EXPECT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check136_done.png"));
    });
    EXPECT_EQ(SourceLevel(CWiring::hfGen), 0.0);
    EXPECT_NEAR(Number(Cell(6, 7)), 20.0 * std::log10(1.0 / 0.9), 0.05) << Cell(6, 7);
    EXPECT_NEAR(Number(Cell(6, 2)), 97.0, 0.1) << Cell(6, 2);
    EXPECT_NEAR(Number(Cell(6, 3)), 103.0, 0.1) << Cell(6, 3);
    EXPECT_NEAR(Number(Cell(6, 6)), std::sqrt(Number(Cell(6, 2)) * Number(Cell(6, 3))), 0.001);
    EXPECT_EQ(Cell(6, 5), "3.5...4.5");
    EXPECT_EQ(Cell(6, 10), "93925.000");
    EXPECT_EQ(Cell(6, 10 + 2 * 28), "-9999");
}

// The grid around the header's 100 kHz: Rвх = U / I is the profile's |Z| at each frequency.
TEST_F(DastrelMeasuring, TheInputImpedanceCharacteristicIsTheProfilesImpedance)
{
    StartOnProfile("COM709");
    RunCheck<CPageProv511>(149, [&](CPageProv511& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.GetDlgItemText(kIds.Cell(0)).toStdString(), "94");
        EXPECT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check149_done.png"));
    });
    EXPECT_EQ(SourceLevel(CWiring::hfGen), 0.0);
    for (int point = 0; point < CPageProv511::kPoints; ++point) {
        const double z = ProfileImpedance((94 + point) * 1000.0);
        EXPECT_NEAR(Number(Cell(19, CPageProv511::kPoints + point)), z, 0.03 * z) << point;
    }
}

// D1 trips at the profile's 0.137 V: Uч осн within the search's 0.001 V step above it; the
// user sees the LED at the third question, two decibels higher.
TEST_F(DastrelMeasuring, TheSensitivitiesAreTheProfilesTripAndTheAnsweredLevel)
{
    StartOnProfile("COM710");
    ASSERT_TRUE(Select("Чувствительность"));
    for (plat::UINT answer : {plat::IDNO, plat::IDNO, plat::IDYES})
        m_answerer.Answer(int(answer), "Светодиод Uгруб зажегся?");
    RunCheck<CPageProv102>(143, [&](CPageProv102& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.GetDlgItemText(kIds.Cell(0)).toStdString(), "100.000");
        page.SetDlgItemText(kIds.Cell(CPageProv102::kSettingCell), "0.5");
        EXPECT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check143_done.png"));
    });
    EXPECT_EQ(SourceLevel(CWiring::hfGen), 0.0);
    const double u1 = Number(Cell(13, 1));
    EXPECT_GE(u1, 0.137 - 0.0015);
    EXPECT_LE(u1, 0.138 + 0.0015);
    const double u2 = Number(Cell(13, 2));
    EXPECT_NEAR(u2, u1 * std::pow(1.1220184543019633, 2), 0.003);
    EXPECT_NEAR(Number(Cell(13, 4)), 20.0 * std::log10(u2 / u1), 0.01);
    EXPECT_EQ(Cell(13, 5), "0.5");
}

TEST_F(DastrelMeasuring, TheReceiverCurrentIsTheProfiles)
{
    StartOnProfile("COM707");
    ASSERT_TRUE(Select("Ток приемника"));
    RunCheck<CPageProv152>(142, [&](CPageProv152& page, plat::CPropertySheet& sheet) {
        page.SendCommand(plat::UINT(kIds.nStartStop));
        EXPECT_TRUE(RunUntil([&] { return page.GetDlgItemText(CPageProv152::IDC_MEASURED) == "20.000"; }))
            << page.GetDlgItemText(CPageProv152::IDC_MEASURED).toStdString();
        page.SendCommand(plat::UINT(kIds.nRecord));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check142_running.png"));
        page.SendCommand(plat::UINT(kIds.nStartStop));
    });
    EXPECT_EQ(Cell(12, 0), "20.000");
}

// The receive current by Uм (V, A) of the profile, linear between the points.
double ProfileCurrent(double voltage)
{
    const std::pair<double, double> points[] = {{0, 0},       {2, 0},       {3, 0.002},     {6, 0.0075},
                                                {10, 0.0085}, {50, 0.0089}, {100, 0.009056}, {130, 0.0092}};
    for (size_t i = 1; i < std::size(points); ++i) {
        const auto [u1, i1] = points[i - 1];
        const auto [u2, i2] = points[i];
        if (voltage <= u2)
            return i1 + (i2 - i1) * (voltage - u1) / (u2 - u1);
    }
    return points[std::size(points) - 1].second;
}

// y = 360·I / Iпок by the profile's table: 163 at 100 V, within 160 .. 165; the full
// manipulation where y falls 15 below that, near 8.9 V, within 7 .. 10 V.
TEST_F(DastrelMeasuring, TheManipulationCharacteristicIsTheProfilesCurrentTable)
{
    StartOnProfile("COM708");
    ASSERT_TRUE(Select("Манипуляция"));
    RunCheck<CPageProv1121>(147, [&](CPageProv1121& page, plat::CPropertySheet& sheet) {
        EXPECT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check147_done.png"));
    });
    EXPECT_EQ(SourceLevel(CWiring::lfGen), 0.0);
    EXPECT_NEAR(Number(Cell(17, 0)), 20.0, 0.05) << Cell(17, 0);
    EXPECT_EQ(Cell(17, 5), "в допуске");
    EXPECT_EQ(Cell(17, CPageProv1121::kFrequencyCell), "100000");
    const double quiescent = Number(Cell(17, 0)) / 1000.0;
    const auto yAt = [&](double u) { return 360.0 * ProfileCurrent(u) / quiescent; };
    std::vector<std::pair<double, double>> points;
    for (int k = 0; k < 43 && Number(Cell(17, 14 + 2 * k)) >= 0.0 && Cell(17, 14 + 2 * k) != ""; ++k)
        points.emplace_back(Number(Cell(17, 14 + 2 * k)), Number(Cell(17, 15 + 2 * k)));
    ASSERT_GT(points.size(), 20u);
    for (const auto& [u, y] : points)
        EXPECT_NEAR(y, yAt(u), 0.005 * yAt(u) + 0.05) << "Uм " << u;
    if (Cell(17, 8) != "не опр.") {
        EXPECT_NEAR(Number(Cell(17, 8)), yAt(100.0), 0.01 * yAt(100.0)) << Cell(17, 8);
        EXPECT_EQ(Cell(17, 10), "в допуске");
    }
    EXPECT_NEAR(Number(Cell(17, 4)), 8.9, 0.3) << Cell(17, 4);
    EXPECT_EQ(Cell(17, 9), "в допуске");
}


// The receiver's band response of the profile's selectivity section and the frequency below or
// above 100 kHz at which it equals `gain` (log f between the points).
double ResponseEdge(double gain, bool above)
{
    const std::vector<std::pair<double, double>> response = {{94000, 0.05}, {95000, 0.1}, {97000, 0.7142857}, {98000, 1}, {102000, 1},
                                      {103000, 0.7142857}, {105000, 0.1}, {106000, 0.05}};
    double low = above ? 100000.0 : 94000.0;
    double high = above ? 106000.0 : 100000.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2.0;
        const bool passes = ProfileResponseAt(response, mid) >= gain;
        (passes == above ? low : high) = mid;
    }
    return (low + high) / 2.0;
}

struct EdgeCase {
    unsigned check;
    const char* com;
    const char* usens;  // the sensitivity check's Uч осн in the protocol
    double lowestUsens;  // Uч the page may record, at least
    double k;
};

// The case as the test's name shows it: the same from one build to the next, as the test times
// kept by name need (the bytes gtest prints otherwise hold the texts' addresses).
void PrintTo(const EdgeCase& c, std::ostream* out) { *out << "check " << c.check << " on " << c.com; }

class DastrelEdges : public DastrelMeasuring, public testing::WithParamInterface<EdgeCase> {};

// The level held at k·Uч within 5 %: D1 trips where the response lets 0.137 V through, so f1 and
// f2 lie between the response's points for 1.05·k and 0.95·k, to the search's 10 Hz. The
// selectivity takes the sensitivity check's Uч осн (the user answers Yes), the pass band finds
// its own at D1's trip (within the search's 0.01 V step and the meter's error above 0.137 V).
TEST_P(DastrelEdges, TheEdgesAreTheProfilesResponseAtTheHeldMultiple)
{
    const EdgeCase& c = GetParam();
    RunFaster(50);
    StartOn(c.com, [&](ProtocolData& table) {
        SetProtocolValue(table, 2, 8, "100000");
        SetProtocolValue(table, 2, 9, "100000");
        SetProtocolValue(table, 13, 1, c.usens);
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Select("Избирательность"));
    if (*c.usens)
        m_answerer.Answer(plat::IDYES, "В проверке 'Проверка чувствительности приемника' была измерена Uч осн = "
                                       "137.0 мВ. Использовать значение в текущей проверке?");
    RunCheck<CPageProv112>(c.check, [&](CPageProv112& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.m_strCell[0], "100.000");
        EXPECT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, plat::Format("dastrel_check%u_done.png", c.check)));
    });
    EXPECT_EQ(SourceLevel(CWiring::hfGen), 0.0);
    const int type = int(c.check) - 130;
    const double usens = Number(Cell(type, 1));
    EXPECT_GE(usens, c.lowestUsens);
    EXPECT_LE(usens, c.lowestUsens + 0.015) << "one step of the search and the meter's error above the trip";
    const double f1 = Number(Cell(type, 2)) * 1000.0;
    const double f2 = Number(Cell(type, 4)) * 1000.0;
    // At 1.05·T the response lets 0.137 V through farthest from 100 kHz, at 0.95·T nearest.
    const double ratio = 0.137 / (c.k * usens);
    EXPECT_GE(f1, ResponseEdge(ratio / 1.05, false) - 10.0) << f1;
    EXPECT_LE(f1, ResponseEdge(ratio / 0.95, false) + 10.0) << f1;
    EXPECT_GE(f2, ResponseEdge(ratio / 0.95, true) - 10.0) << f2;
    EXPECT_LE(f2, ResponseEdge(ratio / 1.05, true) + 10.0) << f2;
    EXPECT_EQ(Cell(type, 3), plat::Format("%0.1f", f2 - f1));
    EXPECT_EQ(Cell(13, 1), c.usens) << "the sensitivity check's cells stay as they were";
}

INSTANTIATE_TEST_SUITE_P(SelectivityAndPassBand, DastrelEdges,
                         testing::Values(EdgeCase{144, "COM712", "0.137", 0.137, 10.0},
                                         EdgeCase{145, "COM713", "", 0.137, 1.4}));

}  // namespace measuring_on_host_test
