// Brennik's supply check end to end against the real host on the emulator's ПВЗУ-М: at each of
// the 36 points the user sets the switch and the battery input, and the recorded LF multimeter
// reading is the profile's voltage of that output; the user types the panel's own display of
// each into its cell, and "Назад" and "Дальше" across the rows' boundary send each row's range.
#include "BrennikOnHostSetup.h"

#include "emulator/DeviceProfile.h"
#include "PageProv51.h"
#include "TestPicture.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <variant>

namespace supply_on_host_test {

using brennik::CPageProv51;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
constexpr const char* kPositions[CPageProv51::kPositions] = {"Бат",  "100", "24",   "Пит УМ", "24 К",
                                                              "5 АК", "5",   "+ 15", "- 15"};
constexpr const char* kSupplies[CPageProv51::kSupplies] = {"176 В", "220 В", "U бат", "242 В"};

std::string SectionOf(int point)
{
    return "БП " + std::string(kPositions[(point - 1) / 4]) + " при " + kSupplies[(point - 1) % 4];
}

// The voltage the profile gives the section's test point.
double VoltageOf(const std::string& section)
{
    CDeviceProfile profile;
    std::string error;
    if (!profile.ReadFile(CDeviceProfile::InstalledPath("pvzu-m"), error) || !profile.Section(section))
        return -1.0;
    for (const device::Line& line : profile.Section(section)->lines)
        if (const auto* point = std::get_if<device::Point>(&line.kind))
            return point->level;
    return -1.0;
}

double Number(const std::string& text) { return std::atof(text.c_str()); }

// What the panel's own display shows at the point, as the user types it.
std::string Typed(int point) { return plat::Format("%0.1f", VoltageOf(SectionOf(point))); }

class SupplyOnHost : public BrennikOnHost {};

TEST_F(SupplyOnHost, TheSupplyPageRecordsTheProfilesVoltageAtEveryPoint)
{
    RunFaster(20);
    StartOn("COM3135");
    ASSERT_FALSE(HasFatalFailure());
    // The meter's resolution on its range: 300 V for the first two rows, 30 V below.
    auto tolerance = [](int point) { return point <= 8 ? 0.015 : 0.0015; };
    RunCheck<CPageProv51>(135, [&](CPageProv51& page, plat::CPropertySheet& sheet) {
        page.SendCommand(plat::UINT(kIds.nStartStop));
        for (int point = 1; point <= CPageProv51::kPoints; ++point) {
            const std::string section = SectionOf(point);
            ASSERT_TRUE(Select(section)) << section;
            EXPECT_TRUE(RunUntil([&] {
                return std::fabs(Number(page.GetDlgItemText(CPageProv51::IDC_MEASURED).toStdString()) -
                                 VoltageOf(section)) <= tolerance(point);
            })) << section << " " << page.GetDlgItemText(CPageProv51::IDC_MEASURED).toStdString();
            page.SendCommand(plat::UINT(kIds.nRecord));
            // The panel's own display as the user reads it off and types it in.
            page.SetDlgItemText(kIds.Cell(point - 1), QString::fromStdString(Typed(point)));
            page.SendCommand(plat::UINT(kIds.Cell(point - 1)), plat::EN_KILLFOCUS);
            if (point == 9) {
                // Back to the last point of range 4 and on again: each move sends its range.
                page.SendCommand(plat::UINT(kIds.nBack));
                EXPECT_TRUE(RunUntil([&] { return m_app.m_pVirtualPribor->m_LMult.m_nRangeU.Get() == 4; }));
                page.SendCommand(plat::UINT(kIds.nNext));
                EXPECT_TRUE(RunUntil([&] { return m_app.m_pVirtualPribor->m_LMult.m_nRangeU.Get() == 3; }));
            }
            if (point < CPageProv51::kPoints)
                page.SendCommand(plat::UINT(kIds.nNext));
        }
        page.SendCommand(plat::UINT(kIds.nStartStop));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check135_done.png"));
    });
    for (int point = 1; point <= CPageProv51::kPoints; ++point) {
        EXPECT_NEAR(Number(Cell(5, CPageProv51::kPoints + point - 1)), VoltageOf(SectionOf(point)), tolerance(point))
            << SectionOf(point);
        EXPECT_EQ(Cell(5, point - 1), Typed(point)) << SectionOf(point);
    }
}

}  // namespace supply_on_host_test
