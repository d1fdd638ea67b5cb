// Check 141 runs end to end: Gorlimb's output filter page against the real host on the
// emulator's DUVU receiver, the user wiring each channel's filter as its prompt asks, every
// attenuation matching what the profile's filter puts on the LF multimeter.
#include "GorlimbOnHostSetup.h"

#include "PageProv112.h"
#include "TestPicture.h"
#include "tagSetup.h"

#include <cstdlib>

namespace output_filters_on_host_test {

using gorlimb::CPageProv112;
constexpr int kStep = 10;

class GorlimbOutputFilters : public GorlimbOnHost {
protected:
    // Started on `com`, the meters measuring for 100 ms; at each channel's prompt the user wires
    // that channel's filter, and the prompt's caption and text are kept.
    void StartWiring(const std::string& com)
    {
        RunFaster(20);
        StartOn(com);
        m_app.m_pSetup->m_nTizm[1] = 2344;
        m_answerer.SetShownObserver([this](const plat::ShownBox& box) {
            if (box.kind != plat::ShownBox::messageBox)
                return;
            m_prompts.push_back({box.caption, box.text});
            const int channel = std::atoi(box.caption.c_str());
            Select("Ф.вых. " + std::to_string(channel));
        });
    }
    // The page run over the channels ticked (1-based), pictured.
    void Run(std::initializer_list<int> channels, const std::string& picture)
    {
        for (size_t i = 0; i < channels.size(); ++i)
            m_answerer.Answer(plat::IDOK);
        RunCheck<CPageProv112>(141, [&](CPageProv112& page, plat::CPropertySheet& sheet) {
            page.SendCommand(CPageProv112::IDC_NONE);
            EXPECT_FALSE(page.GetDlgItem(CPageProv::IDC_START_STOP)->isEnabled());
            for (int channel : channels)
                page.CheckDlgButton(CPageProv112::IDC_FIRST_CHANNEL + channel - 1, 1);
            page.SendCommand(CPageProv112::IDC_FIRST_CHANNEL + *channels.begin() - 1);
            EXPECT_TRUE(page.GetDlgItem(CPageProv::IDC_START_STOP)->isEnabled());
            page.SendCommand(CPageProv::IDC_START_STOP);
            ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 120000));
            m_norms = page.Norms();
            EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
        });
    }
    // Cell of channel k (0-based) and point p against the profile's filter at its frequency.
    void ExpectCell(int channel, int point)
    {
        const double f = CPageProv112::Carrier(channel) + CPageProv112::Offset(point);
        const double level = CPageProv112::Level(point);
        const double expected =
            CPageProv112::Attenuation(level, LfReading({"Ф.вых. " + std::to_string(channel + 1)}, level, f));
        const std::string cell = Cell(kStep, channel * CPageProv112::kPoints + point);
        EXPECT_NEAR(std::atof(cell.c_str()), expected, 0.1) << channel + 1 << "/" << point + 1 << ": " << cell;
    }

    std::vector<std::pair<std::string, std::string>> m_prompts;
    std::vector<int> m_norms;
};

// Channels 2 and 3 only: channel 2 is its board's second but channel 1 came not before it, so
// both prompts name their boards; the rows of the channels left out keep their "T" cells.
TEST_F(GorlimbOutputFilters, OnlyChannelsTwoAndThreeNameTheirBoards)
{
    StartWiring("COM293");
    Run({2, 3}, "gorlimb_check141_two.png");
    EXPECT_EQ(m_prompts, (std::vector<std::pair<std::string, std::string>>{
                             {"2-я команда", "Измерение Ф.вых. 1 и 2 команд,\nВытащите плату и соберите схему"},
                             {"3-я команда", "Измерение Ф.вых. 3 и 4 команд,\nВытащите плату и соберите схему"}}));
    for (int channel : {1, 2})
        for (int point = 0; point < CPageProv112::kPoints; ++point)
            ExpectCell(channel, point);
    EXPECT_EQ(Cell(kStep, 0), "T1");
    EXPECT_EQ(Cell(kStep, 27), "T28");
}

// Every channel: the second of each board is announced by its caption alone, and all 126 cells
// equal the profile's filters within 0.1 dB, each within its norm.
TEST_F(GorlimbOutputFilters, EveryChannelsNinePointsAreTheProfilesFilter)
{
    StartWiring("COM294");
    Run({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, "gorlimb_check141.png");
    ASSERT_EQ(m_prompts.size(), 14u);
    EXPECT_EQ(m_prompts[1].second, "2-я команда");
    EXPECT_EQ(m_prompts[13].second, "14-я команда");
    EXPECT_EQ(m_prompts[12].second, "Измерение Ф.вых. 13 и 14 команд,\nВытащите плату и соберите схему");
    for (int channel = 0; channel < CPageProv112::kChannels; ++channel)
        for (int point = 0; point < CPageProv112::kPoints; ++point)
            ExpectCell(channel, point);
    EXPECT_EQ(m_norms, std::vector<int>(126, 1));
}

}  // namespace output_filters_on_host_test
