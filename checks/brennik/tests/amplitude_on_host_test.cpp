// Brennik's amplitude characteristic of the receiving path end to end against the real host on
// the emulator's ПВЗУ-М: the user answers each prompt by moving the HF multimeter to the
// profile's probe section it names (the generator's output, "ЛФ", "ПРС 3 и 4"); the input at the
// five multiples of the typed setting, the filter's and the ПРС block's outputs against the
// profile.
#include "BrennikOnHostSetup.h"

#include "PageProv1112.h"
#include "TestPicture.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace brennik_amplitude_on_host_test {

using brennik::CPageProv1112;

// The profile: behind the filter 0.47 of the input at 100 kHz; on the ПРС block's jacks 4 times
// the filter's output up to 2.5 V.
constexpr double kFilterGain = 0.47;
constexpr double kPrsGain = 4.0;
constexpr double kPrsLimit = 2.5;
constexpr int kType = 16;

double Number(const std::string& text) { return std::atof(text.c_str()); }

class BrennikAmplitudeOnHost : public BrennikOnHost {};

// "0,35": the targets 0.175 ... 3.5 V. The input stops at the first reading 1 mV short of its
// target or more, a tenth of the target a step; the filter's and the ПРС block's outputs are read
// at the same level (the meter's error allowed, 0.5 % and 2 mV); the ПРС block limits from the
// fourth point on.
TEST_F(BrennikAmplitudeOnHost, TheRowsAreTheProfilesProbePointsAtTheFivePoints)
{
    RunFaster(20);
    StartOn("COM3146");
    const std::string toGenerator = plat::LoadString(CPageProv1112::IDS_TO_GENERATOR);
    const std::string toFilter = plat::LoadString(CPageProv1112::IDS_TO_FILTER);
    const std::string toPrs = plat::LoadString(CPageProv1112::IDS_TO_PRS);
    WhileBoxShows([&](const std::string& text) {
        if (text == toGenerator)
            Select("генератор");
        else if (text == toFilter)
            Select("ЛФ");
        else if (text == toPrs)
            Select("ПРС 3 и 4");
    });
    std::vector<std::string> prompts;
    for (int point = 0; point < CPageProv1112::kPoints; ++point)
        for (const std::string* prompt : {&toGenerator, &toFilter, &toPrs}) {
            AnswerBox(*prompt);
            prompts.push_back(*prompt);
        }
    RunCheck<CPageProv1112>(146, [&](CPageProv1112& page, plat::CPropertySheet& sheet) {
        EXPECT_EQ(page.m_strCell[0], "100.000");
        page.SetDlgItemText(CCheckPageIds::Dastrel().Cell(CPageProv1112::kSettingCell), "0,35");
        page.SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
        EXPECT_TRUE(RunUntil([&] { return page.m_nLevelIndex == 3 && page.m_nPoint == 2 && !page.m_bAsk; }));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check146_running.png"));
        EXPECT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 240000));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "brennik_check146_done.png"));
    });
    EXPECT_EQ(SourceLevel(CWiring::hfGen), 0.0);
    std::vector<std::string> shown = Boxes();
    shown.erase(std::remove(shown.begin(), shown.end(), "CCheckSheet"), shown.end());
    EXPECT_EQ(shown, prompts);
    const double factors[] = {0.5, 1.0, 3.0, 6.0, 10.0};
    for (int i = 0; i < CPageProv1112::kPoints; ++i) {
        SCOPED_TRACE(i);
        const double target = 0.35 * factors[i];
        const double input = Number(Cell(kType, 11 + i));
        EXPECT_GE(input, target - 0.0015) << Cell(kType, 11 + i);
        EXPECT_LE(input, target - 0.001 + target / 10.0 + 0.003) << Cell(kType, 11 + i);
        const double filter = kFilterGain * input;
        EXPECT_NEAR(Number(Cell(kType, 1 + i)), filter, 0.005 * filter + 0.002) << Cell(kType, 1 + i);
        const double prs = std::min(kPrsGain * filter, kPrsLimit);
        EXPECT_NEAR(Number(Cell(kType, 6 + i)), prs, 0.005 * prs + 0.002) << Cell(kType, 6 + i);
    }
    EXPECT_EQ(Cell(kType, 16), "0.35");
}

}  // namespace brennik_amplitude_on_host_test
