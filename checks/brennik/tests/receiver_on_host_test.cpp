// Checks 141, 142, 143 and 148 end to end against the real host on the emulator's ПВЗУ-М: the
// input impedance rows and the characteristic's grid around the header's 100 kHz are the
// profile's |Z(f)| at their frequencies, the generator off at the end; the receiver current is the profile's 20 mA; Uч осн is the 0.01 V step at or above the
// profile's 0.345 V trip, Uч груб two decibels above it at the user's second answer.
#include "BrennikOnHostSetup.h"

#include "PageProv102.h"
#include "PageProv122.h"
#include "PageProv152.h"
#include "PageProv511.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace receiver_on_host_test {

using brennik::CPageProv102;
using brennik::CPageProv122;
using brennik::CPageProv152;
using brennik::CPageProv511;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

class ReceiverOnHost : public BrennikOnHost {
protected:
    void SetUp() override { RunFaster(20); }
};

// The profile's |Z| by frequency, linear on log f between its points.
double ProfileImpedance(double hertz)
{
    const std::pair<double, double> points[] = {{90000, 62}, {100000, 75}, {110000, 94}};
    for (size_t i = 1; i < std::size(points); ++i) {
        const auto [f1, z1] = points[i];
        if (hertz <= f1) {
            const auto [f0, z0] = points[i - 1];
            return z0 + (z1 - z0) * std::log(hertz / f0) / std::log(f1 / f0);
        }
    }
    return points[std::size(points) - 1].second;
}

TEST_F(ReceiverOnHost, TheImpedanceRowsAreTheProfilesImpedance)
{
    StartOn("COM3141");
    RunCheck<CPageProv122>(141, [&](CPageProv122& page, plat::CPropertySheet& sheet) {
        for (int row = 0; row < CPageProv122::kRows; ++row) {
            page.SetDlgItemText(kIds.Cell(row), QString::number(91 + 2 * row));
            page.SetDlgItemText(kIds.Cell(20 + row), QStringLiteral("1.0"));
        }
        EXPECT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check141_done.png"));
    });
    EXPECT_EQ(SourceLevel(CWiring::hfGen), 0.0);
    for (int row = 0; row < CPageProv122::kRows; ++row) {
        const double z = ProfileImpedance((91 + 2 * row) * 1000.0);
        EXPECT_NEAR(std::atof(Cell(11, 10 + row).c_str()), z, 0.02 * z) << row;
    }
    EXPECT_EQ(Boxes(), std::vector<std::string>{"CCheckSheet"});
}

TEST_F(ReceiverOnHost, TheInputImpedanceCharacteristicIsTheProfilesImpedance)
{
    StartOn("COM3148");
    RunCheck<CPageProv511>(148, [&](CPageProv511& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.GetDlgItemText(kIds.Cell(0)).toStdString(), "94");
        EXPECT_EQ(page.GetDlgItemText(kIds.Cell(12)).toStdString(), "106");
        EXPECT_EQ(page.GetDlgItemText(kIds.Cell(13)).toStdString(), "---");
        EXPECT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check148_done.png"));
    });
    EXPECT_EQ(SourceLevel(CWiring::hfGen), 0.0);
    for (int point = 0; point < CPageProv511::kPoints; ++point) {
        const double z = ProfileImpedance((94 + point) * 1000.0);
        EXPECT_NEAR(std::atof(Cell(18, CPageProv511::kPoints + point).c_str()), z, 0.03 * z) << point;
    }
}

TEST_F(ReceiverOnHost, TheReceiverCurrentIsTheProfiles)
{
    StartOn("COM3142");
    ASSERT_TRUE(Select("Ток приемника"));
    RunCheck<CPageProv152>(142, [&](CPageProv152& page, plat::CPropertySheet& sheet) {
        page.SendCommand(plat::UINT(kIds.nStartStop));
        EXPECT_TRUE(RunUntil([&] { return page.GetDlgItemText(CPageProv152::IDC_MEASURED) == "20.000"; }))
            << page.GetDlgItemText(CPageProv152::IDC_MEASURED).toStdString();
        page.SendCommand(plat::UINT(kIds.nRecord));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check142_running.png"));
        page.SendCommand(plat::UINT(kIds.nStartStop));
    });
    EXPECT_EQ(Cell(12, 0), "20.000");
}

TEST_F(ReceiverOnHost, TheSensitivitiesAreTheProfilesTripAndTheAnsweredLevel)
{
    StartOn("COM3143");
    ASSERT_TRUE(Select("Чувствительность"));
    for (plat::UINT answer : {plat::IDNO, plat::IDYES})
        m_answerer.Answer(int(answer), "Светодиод Uгруб зажегся?");
    RunCheck<CPageProv102>(143, [&](CPageProv102& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.GetDlgItemText(kIds.Cell(0)).toStdString(), "100.000");
        page.SetDlgItemText(kIds.Cell(CPageProv102::kSettingCell), "0.5");
        EXPECT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check143_done.png"));
    });
    EXPECT_EQ(SourceLevel(CWiring::hfGen), 0.0);
    // D1 closes 30 ms after the level reaches the trip; a tick that reads the inputs sooner after
    // the level went out sees it open and steps once more, so Uч осн is the 0.35 V step or the
    // next one, and Uч груб two decibels above the step held.
    const double basic = std::atof(Cell(13, 1).c_str());
    EXPECT_GE(basic, 0.35 - 0.004) << Cell(13, 1);
    EXPECT_LE(basic, 0.36 + 0.004) << Cell(13, 1);
    const double held = basic < 0.355 ? 0.35 : 0.36;
    EXPECT_NEAR(std::atof(Cell(13, 2).c_str()), held * 1.1220184543019633 * 1.1220184543019633, 0.005) << Cell(13, 2);
    EXPECT_NEAR(std::atof(Cell(13, 4).c_str()), 2.0, 0.1) << Cell(13, 4);
    EXPECT_EQ(Cell(13, 5), "0.5");
}

}  // namespace receiver_on_host_test
