// Dastrel's amplitude characteristic of the receiving path end to end against the real host on
// the emulator's ПВЗУ-Е: the sensitivity check's Uч осн offered and taken as the setting, the
// line socket at the five multiples of it, the selective voltmeter on ВХ1-ВХ2 behind the line
// filter and the comparator D1 of the sensitivity section, each row against the profile.
#include "DastrelOnHostSetup.h"

#include "PageProv1112.h"
#include "TestPicture.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace dastrel_amplitude_on_host_test {

using dastrel::CPageProv1112;

// The profile: the filter passes 0.45 of the line socket's level at 100 kHz, D1 closes from
// 0.137 V there.
constexpr double kFilterGain = 0.45;
constexpr double kComparatorTrip = 0.137;
constexpr int kType = 16;

double Number(const std::string& text) { return std::atof(text.c_str()); }

class DastrelAmplitudeOnHost : public DastrelOnHost {};

// Uч осн 0.137 V: the targets 0.0685 ... 1.37 V. The input stops at the first reading of 97.5 %
// of a target or more, a fiftieth of the target a step (the host's reading in three decimals);
// behind the filter the selective voltmeter reads 0.45 of the same level (both meters' errors
// allowed); D1 stays open at the first two points, whose levels stay below its 0.137 V, and is
// closed at the others.
TEST_F(DastrelAmplitudeOnHost, TheRowsAreTheProfilesFilterAndComparatorAtTheFivePoints)
{
    RunFaster(20);
    StartOn("COM714", [](ProtocolData& table) {
        SetProtocolValue(table, 2, 8, "100000");
        SetProtocolValue(table, 2, 9, "100000");
        SetProtocolValue(table, 13, 1, "0.137");
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Select("Чувствительность"));
    ASSERT_TRUE(Select("ВХ1-ВХ2"));
    m_answerer.Answer(plat::IDYES, "Uч осн = 137.0 мВ");
    RunCheck<CPageProv1112>(146, [&](CPageProv1112& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.m_strCell[0], "100.000");
        EXPECT_EQ(page.m_strCell[CPageProv1112::kSettingCell], "0.137");
        page.SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
        EXPECT_TRUE(RunUntil([&] { return page.m_nLevelIndex == 3 && page.m_nPoint == 1 && page.m_dLevel > 0.0; }));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check146_running.png"));
        EXPECT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 240000));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "dastrel_check146_done.png"));
    });
    EXPECT_EQ(SourceLevel(CWiring::hfGen), 0.0);
    const double factors[] = {0.5, 1.0, 3.0, 6.0, 10.0};
    for (int i = 0; i < CPageProv1112::kPoints; ++i) {
        SCOPED_TRACE(i);
        const double target = 0.137 * factors[i];
        const double input = Number(Cell(kType, 11 + i));
        EXPECT_GE(input, 0.975 * target - 0.0005) << Cell(kType, 11 + i);
        EXPECT_LE(input, 0.975 * target + target / 50.0 + 0.003) << Cell(kType, 11 + i);
        EXPECT_NEAR(Number(Cell(kType, 1 + i)), kFilterGain * input, 0.01 * kFilterGain * input + 0.001)
            << Cell(kType, 1 + i);
        EXPECT_EQ(Cell(kType, 6 + i), i < 2 ? "не замкнут" : "замкнут");
        EXPECT_EQ(input < kComparatorTrip, i < 2);
        EXPECT_EQ(Cell(kType, 18 + 4 * i), plat::Format("%0.3f", target));
        EXPECT_EQ(Cell(kType, 19 + 4 * i), Cell(kType, 1 + i));
        EXPECT_EQ(Cell(kType, 21 + 4 * i), Cell(kType, 6 + i));
    }
    EXPECT_EQ(Cell(kType, 16), "0.137");
    EXPECT_EQ(Cell(13, 1), "0.137") << "the sensitivity check's cells stay as they were";
}

}  // namespace dastrel_amplitude_on_host_test
