// Brennik's selectivity page on the recording frame: the generator at the working frequency,
// 3 kHz above and 3 kHz below it, the three outputs and the two attenuations in the cells, the
// run ending by itself; the generator's setting kept in its bounds; a point without readings
// skipped; the caption of each point.
#include "PageProv112.h"

#include "CommandValue.h"
#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace selectivity_page_test {

using pagetest::Sent;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
constexpr int kCaption = 1217;

class SelectivityPage : public PageOnSheetTest {
protected:
    TickedPage<brennik::CPageProv112>& Page(const char* kHz, const char* volts)
    {
        auto& page = Open(std::make_unique<TickedPage<brennik::CPageProv112>>(&m_frame.m_host));
        page.SetDlgItemText(kIds.Cell(0), kHz);
        page.SetDlgItemText(kIds.Cell(6), volts);
        return page;
    }
    // The receiver's output by the generator's frequency (kHz): none elsewhere.
    void Answer(std::map<double, double> outputByKHz)
    {
        m_frame.onMessage = [this, outputByKHz](const Sent& s) {
            if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
                m_dKHz = FrequencyOfParam(s.value) / 1000.0;
            if (s.message == UM_LFMULT && s.code == CMD_READ_U) {
                const auto it = outputByKHz.find(m_dKHz);
                m_frame.m_pribor.m_LMult.m_dU = it == outputByKHz.end() ? 0.0 : it->second;
            }
        };
    }
    std::vector<double> GeneratorKHz(const std::vector<Sent>& sent)
    {
        std::vector<double> kHz;
        for (const Sent& s : sent)
            if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF && (kHz.empty() || kHz.back() != FrequencyOfParam(s.value) / 1000.0))
                kHz.push_back(FrequencyOfParam(s.value) / 1000.0);  // each change once
        return kHz;
    }
    double m_dKHz = 0.0;
};

// 100 kHz at 1 V: 2 V at the working frequency, 0.02 V 3 kHz above, 0.2 V 3 kHz below.
TEST_F(SelectivityPage, ThreeFrequenciesThreeOutputsAndTwoAttenuations)
{
    auto& page = Page("100", "1");
    Answer({{100.0, 2.0}, {103.0, 0.02}, {97.0, 0.2}});
    Click(kIds.nStartStop);
    const std::vector<Sent> start = m_frame.Take();
    const int code = int(m_frame.m_setup.m_nTizm[1].Get());
    ASSERT_GE(start.size(), 6u);
    EXPECT_EQ(std::vector<Sent>(start.begin(), start.begin() + 6),
              (std::vector<Sent>{{UM_LFMULT, CMD_ON, code}, {UM_LFMULT, CMD_SET_RANGE_U, 2},
                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER}, {UM_HFGEN, CMD_ON, code},
                                 {UM_HFGEN, CMD_SET_FREQ_HF, 10000000}, {UM_HFGEN, CMD_SET_LEVEL_HF, 1000}}));
    EXPECT_EQ(Text(kIds.nStartStop), "Стоп");
    EXPECT_EQ(Text(kIds.Cell(1)), "не изм.");
    EXPECT_EQ(page.m_strCell[6], "1");
    EXPECT_FALSE(Enabled(kIds.Cell(0)));
    EXPECT_FALSE(Enabled(kIds.Cell(6)));

    std::vector<Sent> run;
    for (int tick = 0; tick < 3 && page.IsRunning(); ++tick) {
        page.Tick();
        const std::vector<Sent> sent = m_frame.Take();
        run.insert(run.end(), sent.begin(), sent.end());
        if (tick == 0) {
            EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_selectivity_running.png"));
        }
    }
    EXPECT_FALSE(page.IsRunning()) << "the run ends by itself after the third point";
    EXPECT_EQ(GeneratorKHz(run), (std::vector<double>{103.0, 97.0}));
    EXPECT_NE(std::find(run.begin(), run.end(), Sent{UM_LFMULT, CMD_SET_RANGE_U, 1}), run.end());
    const std::vector<std::string> cells(page.m_strCell.begin() + 1, page.m_strCell.begin() + 6);
    EXPECT_EQ(cells, (std::vector<std::string>{"2.000", "0.020", "40.000", "0.200", "20.000"}));
    const std::vector<Sent> stop(run.end() - 3, run.end());
    EXPECT_EQ(stop, (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF}, {UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_RELAYS, CMD_OFF, 0}}));
    EXPECT_EQ(Text(kIds.nStartStop), "Старт");
    EXPECT_TRUE(Enabled(kIds.Cell(0)));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_selectivity_after_run.png"));
}

// The typed level and frequency go to the generator within its bounds.
TEST_F(SelectivityPage, TheGeneratorsSettingIsKeptInItsBounds)
{
    const struct {
        const char* kHz;
        const char* volts;
        int frequency, level;  // as sent
    } cases[] = {{"100", "12", 10000000, 10000}, {"10", "-1", 2400000, 0}, {"700", "0,5", 63000000, 0}};
    auto& page = Page("100", "1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volts);
        page.SetDlgItemText(kIds.Cell(0), c.kHz);
        page.SetDlgItemText(kIds.Cell(6), c.volts);
        Click(kIds.nStartStop);
        const std::vector<Sent> start = m_frame.Take();
        ASSERT_GE(start.size(), 6u);
        EXPECT_EQ(start[4], (Sent{UM_HFGEN, CMD_SET_FREQ_HF, c.frequency}));
        EXPECT_EQ(start[5], (Sent{UM_HFGEN, CMD_SET_LEVEL_HF, c.level}));
        Click(kIds.nStartStop);
        m_frame.Take();
    }
}

// No reading at the working frequency for more than ten ticks: the point is skipped, the
// generator stays there, and neither attenuation has a reference.
TEST_F(SelectivityPage, APointWithoutReadingsIsSkippedAndLeavesNoReference)
{
    auto& page = Page("100", "1");
    Answer({{103.0, 0.02}, {97.0, 0.2}});
    Click(kIds.nStartStop);
    for (int tick = 0; tick < 10; ++tick)
        page.Tick();
    EXPECT_EQ(page.m_nPoint, 1);
    page.Tick();
    EXPECT_EQ(page.m_nPoint, 2);
    EXPECT_EQ(Text(kCaption), "Измеряем при отстройке на +3 кГц");
    m_frame.Take();
    page.Tick();
    EXPECT_EQ(GeneratorKHz(m_frame.Take()), std::vector<double>{100.0}) << "still at the working frequency";
    EXPECT_EQ(page.m_strCell[1], "не изм.");
    EXPECT_EQ(page.m_strCell[2], "не изм.");
}

// The caption names the point measured; a stop clears it.
TEST_F(SelectivityPage, TheCaptionNamesEachPoint)
{
    auto& page = Page("100", "1");
    Answer({{100.0, 2.0}, {103.0, 0.02}});
    Click(kIds.nStartStop);
    EXPECT_EQ(Text(kCaption), "Измеряем на рабочей частоте");
    page.Tick();
    EXPECT_EQ(Text(kCaption), "Измеряем при отстройке на +3 кГц");
    page.Tick();
    EXPECT_EQ(Text(kCaption), "Измеряем при отстройке на  -3 кГц");
    Click(kIds.nStartStop);
    EXPECT_EQ(Text(kCaption), "");
    EXPECT_EQ(page.m_strCell[4], "не изм.");
}

}  // namespace selectivity_page_test
