// Brennik's line filter page on the recording frame: the variant, its norm and R1 by the typed
// frequency; the sweep at 10 V from F up past F + 1.2·B and from F down past F − 1.2·B by B / 10,
// a reading every second tick; the attenuation with R2 and a reading of 0 V; the band where the
// attenuation rose 3 dB above its value at F, a lone edge, and a sweep that leaves the
// generator's band.
#include "PageProv132.h"

#include "CommandValue.h"
#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace line_filter_page_test {

using brennik::CPageProv132;
using pagetest::Sent;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
using Page = TickedPage<CPageProv132>;

class BrennikLineFilterPage : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[2] = 4688;
        m_frame.m_setup.m_nTizm[3] = 2344;
        m_frame.m_setup.m_dHFreqMin = 20000.0;
        m_frame.m_setup.m_dHFreqMax = 1000000.0;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    Page& OpenAt(const char* kHz)
    {
        auto& page = Open(std::make_unique<Page>(&m_frame.m_host));
        page.SetDlgItemText(kIds.Cell(0), kHz);
        page.OnKillFocusFrequency();
        return page;
    }
    // The filter: its attenuation in dB at the generator's frequency, read behind it as the
    // voltage on R2 = R1 of a matched filter.
    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_dLevel = LevelOfParam(s.value);
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_sentHz.push_back(FrequencyOfParam(s.value));
        if (s.message == UM_HFMULT && s.code == CMD_READ_U) {
            ++m_nReadings;
            m_frame.m_pribor.m_HMult.m_dU = m_dLevel / 2.0 * std::pow(10.0, -attenuation(m_sentHz.back()) / 20.0);
        }
    }
    // Ticks until the page stops by itself; their count.
    int PlayToEnd(Page& page, const std::string& picture = "")
    {
        int ticks = 0;
        for (; ticks < 400 && page.IsRunning(); ++ticks) {
            page.Tick();
            if (ticks == 30 && !picture.empty()) {
                EXPECT_TRUE(zemiltest::SavePicture(m_sheet, picture));
            }
        }
        return ticks;
    }
    std::vector<std::string> Results(const Page& page) const
    {
        return std::vector<std::string>(page.m_strCell.begin() + 1, page.m_strCell.begin() + CPageProv132::kCells);
    }

    // 1 dB at 50 kHz, 2 dB more a kilohertz away on either side: the 3 dB points at 48.5 and
    // 51.5 kHz.
    std::function<double(double)> attenuation = [](double hertz) { return 1.0 + 2.0 * std::fabs(hertz - 50000.0) / 1000.0; };
    double m_dLevel = 0.0;
    std::vector<double> m_sentHz;
    int m_nReadings = 0;
};

// The first variant whose band's top is not below F, also for F below that band; F above the
// generator's band is brought to its bound.
TEST_F(BrennikLineFilterPage, TheVariantFollowsTheFrequency)
{
    struct Case {
        const char* typed;
        const char* kHz;
        const char* band;
        const char* norm;
        double width;
    };
    auto& page = OpenAt("50");
    for (const Case& c : {Case{"50", "50", "36.0...60.0", "3.0...5.0", 5000.0},
                          Case{"60", "60", "36.0...60.0", "3.0...5.0", 5000.0},
                          Case{"60.2", "60.2", "60.5...120.0", "4.0...6.0", 6000.0},
                          Case{"120.3", "120.3", "120.5...300.0", "11.5...14.5", 14500.0},
                          Case{"300.2", "300.2", "300.5...400.0", "17.5...22.5", 22500.0},
                          Case{"400.5", "400.5", "401.0...2500.0", "22.0...28.0", 28000.0},
                          Case{"1500", "1000.000", "401.0...2500.0", "22.0...28.0", 28000.0}}) {
        page.SetDlgItemText(kIds.Cell(0), c.typed);
        page.OnKillFocusFrequency();
        EXPECT_EQ(page.m_strCell[0], c.kHz) << c.typed;
        EXPECT_EQ(page.m_strCell[1], c.band) << c.typed;
        EXPECT_EQ(page.m_strCell[5], c.norm) << c.typed;
        EXPECT_DOUBLE_EQ(page.Width(), c.width) << c.typed;
        EXPECT_EQ(Text(CPageProv132::IDC_R1), "75") << c.typed;
        EXPECT_EQ(page.m_strCell[2], "не изм.") << c.typed;
    }
}

// At 50 kHz (variant 0, B 5 kHz): F, then 500 Hz steps up to 56.5 kHz, the first past 56 kHz,
// then from 49.5 kHz down to 43.5 kHz, the first below 44 kHz; the HF multimeter read on range
// 4 every second tick; the graph from F − B to F + B.
TEST_F(BrennikLineFilterPage, FFirstThenUpThenDownAndTheBandAtThreeDecibels)
{
    auto& page = OpenAt("50");
    Click(kIds.nStartStop);
    const int code = 4688;
    const std::vector<Sent> start = m_frame.Take();
    ASSERT_GE(start.size(), 6u);
    EXPECT_EQ(std::vector<Sent>(start.begin(), start.begin() + 6),
              (std::vector<Sent>{{UM_HFMULT, CMD_ON, code}, {UM_HFMULT, CMD_SET_RANGE_U, 4},
                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER}, {UM_HFGEN, CMD_ON, code},
                                 {UM_HFGEN, CMD_SET_FREQ_HF, 5000000}, {UM_HFGEN, CMD_SET_LEVEL_HF, 10000}}));
    EXPECT_EQ(page.TimerMs(), 200u) << "the slower of the HF multimeter and the selective voltmeter";
    EXPECT_DOUBLE_EQ(page.m_graph.GetMinX(), 45000.0);
    EXPECT_DOUBLE_EQ(page.m_graph.GetMaxX(), 55000.0);

    const int ticks = PlayToEnd(page, "brennik_page132_running.png");
    EXPECT_FALSE(page.IsRunning());
    std::vector<double> expected{50000.0};
    for (int k = 1; k <= 13; ++k)
        expected.push_back(50000.0 + 500.0 * k);
    for (int k = 1; k <= 13; ++k)
        expected.push_back(50000.0 - 500.0 * k);
    EXPECT_EQ(m_sentHz, expected);
    EXPECT_EQ(m_nReadings, 27);
    EXPECT_EQ(ticks, 2 * 27) << "a reading every second tick";
    EXPECT_DOUBLE_EQ(m_dLevel, 10.0);
    EXPECT_EQ(page.m_graph.GetCountPoints(), 27);
    EXPECT_EQ(Results(page), (std::vector<std::string>{"36.0...60.0", "48.500", "51.500", "3.000", "3.0...5.0",
                                                         "49.977", "1.000"}));
    const std::vector<Sent> stop = m_frame.Take();
    for (const Sent& s : stop)
        EXPECT_NE(s.message, plat::UINT(UM_SELV));
    ASSERT_GE(stop.size(), 2u);
    EXPECT_EQ(std::vector<Sent>(stop.end() - 2, stop.end()),
              (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF}, {UM_HFGEN, CMD_OFF, CMD_OFF}}));
    EXPECT_TRUE(Enabled(kIds.Cell(0)));
    EXPECT_TRUE(Enabled(CPageProv132::IDC_R2));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page132_done.png"));
}

// The attenuation at F, its first point: 20·lg(10 / 2U) + 10·lg(R2 / 75), a reading of 0 V
// taken as 1 mV.
TEST_F(BrennikLineFilterPage, TheAttenuationTakesR2AndAFloorOfAMillivolt)
{
    struct Case {
        double reading;
        const char* r2;
        const char* attenuation;
    } cases[] = {{5.0, "75", "0.000"}, {5.0, "150", "3.010"}, {2.5, "37.5", "3.010"}, {0.0, "75", "73.979"}};
    auto& page = OpenAt("100");
    for (const Case& c : cases) {
        attenuation = [&c](double) { return c.reading > 0.0 ? -20.0 * std::log10(c.reading / 5.0) : 400.0; };
        page.SetDlgItemText(CPageProv132::IDC_R2, c.r2);
        Click(kIds.nStartStop);
        page.Tick();
        page.Tick();
        EXPECT_EQ(page.m_strCell[CPageProv132::kCentreCell], c.attenuation) << c.reading << " V, R2 " << c.r2;
        EXPECT_EQ(Text(CPageProv132::IDC_ATTEN), c.attenuation);
        Click(kIds.nStartStop);
    }
}

// A side that never rises 3 dB above A0 (its first point walked already inside the band)
// leaves its edge unmeasured and the band unwritten; the other edge is written.
TEST_F(BrennikLineFilterPage, AnEdgeNotCrossedStaysUnmeasuredAndTheOtherIsWritten)
{
    attenuation = [](double hertz) { return hertz <= 50000.0 ? 1.0 : 1.0 + 2.0 * (hertz - 50000.0) / 1000.0; };
    auto& page = OpenAt("50");
    Click(kIds.nStartStop);
    PlayToEnd(page);
    EXPECT_EQ(Results(page), (std::vector<std::string>{"36.0...60.0", "не изм.", "51.500", "не изм.", "3.0...5.0",
                                                         "не изм.", "1.000"}));
}

// F at 21 kHz with the generator's band from 20 kHz: the sweep down reaches 19.5 kHz, which the
// page refuses with the message, sending nothing more; the lower side, inside the band at its
// first point, has no edge, the upper one stands.
TEST_F(BrennikLineFilterPage, ASweepLeavingTheGeneratorsBandStopsWithTheMessage)
{
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK, "Частота на выходе вышла за границы рабочего диапазона (20000.0...1000000.0 Гц), "
                                "\nпроверьте правильность подключения");
    attenuation = [](double hertz) { return 1.0 + 2.0 * std::fabs(hertz - 21000.0) / 1000.0; };
    auto& page = OpenAt("21");
    Click(kIds.nStartStop);
    PlayToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(answerer.Texts().size(), 1u);
    ASSERT_FALSE(m_sentHz.empty());
    EXPECT_DOUBLE_EQ(m_sentHz.back(), 20000.0) << "nothing is sent past the band";
    EXPECT_EQ(page.m_strCell[3], "22.500");
    EXPECT_EQ(page.m_strCell[2], "не изм.");
    EXPECT_EQ(page.m_strCell[4], "не изм.");
}

}  // namespace line_filter_page_test
