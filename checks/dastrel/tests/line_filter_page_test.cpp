// Dastrel's line filter page in a sheet over the recording frame, with a filter whose
// attenuation is 1 dB at F and rises by 1 dB a kilohertz on either side (its 3 dB points lie
// 3 kHz from F): the norm by F, the one sweep from F − 1.35·W with F itself, a reading every
// fourth tick, the kept curve and the band found.
#include "CommandValue.h"
#include "PageOnSheetTest.h"
#include "PageProv132.h"
#include "TestPicture.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace line_filter_page_test {

using namespace dastrel;
using pagetest::Sent;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
using Page = TickedPage<CPageProv132>;

class DastrelLineFilterPage : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[2] = 4688;
        m_frame.m_setup.m_nTizm[3] = 4688;
        m_frame.m_setup.m_dHFreqMin = 20000.0;
        m_frame.m_setup.m_dHFreqMax = 1000000.0;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    Page& OpenAt(const char* kHz)
    {
        auto made = std::make_unique<Page>(&m_frame.m_host);
        made->m_strCell[0] = kHz;
        return Open(std::move(made));
    }
    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_level = LevelOfParam(s.value);
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_sentHz.push_back(double(s.value) / 100.0);
        if (s.message == UM_HFMULT && s.code == CMD_READ_U) {
            const double dB = 1.0 + std::fabs(m_sentHz.back() - m_centre) / 1000.0;
            m_frame.m_pribor.m_HMult.m_dU = m_level / 2.0 * std::pow(10.0, -dB / 20.0);
        }
    }

    double m_level = 0.0;
    double m_centre = 100000.0;
    std::vector<double> m_sentHz;
};

// The norm's bounds are fractions of F with a floor of 3.5 kHz; the upper one is the sweep's W.
// R1 is 75 Ω whatever the frequency.
TEST_F(DastrelLineFilterPage, TheNormFollowsTheFrequency)
{
    struct Case {
        const char* kHz;
        const char* norm;
        double width;
    };
    auto& page = OpenAt("50.000");
    for (const Case& c : {Case{"50.000", "3.5...3.5", 3500.0}, Case{"200.000", "7.0...9.0", 9000.0}}) {
        page.SetDlgItemText(kIds.Cell(0), c.kHz);
        page.OnKillFocusFrequency();
        EXPECT_EQ(page.m_strCell[5], c.norm) << c.kHz;
        EXPECT_DOUBLE_EQ(page.Width(), c.width) << c.kHz;
        EXPECT_EQ(Text(CPageProv132::IDC_R1), "75") << c.kHz;
    }
    // A changed frequency resets the results with the range row's band.
    EXPECT_EQ(page.m_strCell[1], "36.0...60.0");
    EXPECT_EQ(page.m_strCell[2], "не изм.");
}

// 14 frequencies from F − 1.35·W by W / 10, then F, then 13 up to F + 1.3·W, each read on the
// fourth tick after it was set; the pairs from cell 10, the attenuation at F in cell 7 and the
// band where it rose 3 dB above it.
TEST_F(DastrelLineFilterPage, OneSweepFromBelowFThroughFItselfFindsTheBand)
{
    auto& page = OpenAt("100.000");
    page.OnKillFocusFrequency();
    ASSERT_DOUBLE_EQ(page.Width(), 4500.0);
    Click(kIds.nStartStop);
    ASSERT_TRUE(page.IsRunning());
    std::vector<int> ticksAtFrequency;
    for (int ticks = 0; page.IsRunning() && ticks < 400; ++ticks) {
        const size_t before = m_sentHz.size();
        page.Tick();
        if (ticks == 60) {
            EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page132_running.png"));
        }
        ticksAtFrequency.push_back(int(m_sentHz.size() - before));
    }
    EXPECT_FALSE(page.IsRunning());
    std::vector<double> expected;
    for (int k = 0; k < 14; ++k)
        expected.push_back(100000.0 - 6075.0 + 450.0 * k);
    expected.push_back(100000.0);
    for (int k = 1; k <= 13; ++k)
        expected.push_back(100000.0 + 450.0 * k);
    ASSERT_EQ(m_sentHz.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(m_sentHz[i], expected[i], 0.01) << i;
    std::vector<int> sendingTicks;
    for (int tick = 0; tick < int(ticksAtFrequency.size()); ++tick)
        if (ticksAtFrequency[size_t(tick)] > 0)
            sendingTicks.push_back(tick);
    for (size_t i = 1; i < sendingTicks.size(); ++i)
        EXPECT_EQ(sendingTicks[i] - sendingTicks[i - 1], 4) << i;
    EXPECT_DOUBLE_EQ(m_level, 10.0);
    for (const Sent& s : m_frame.Take())
        EXPECT_FALSE(s.code == CMD_SET_RANGE_U) << s.message;

    EXPECT_EQ(page.m_strCell[10], "93925.000");
    EXPECT_EQ(page.m_strCell[11], "7.07500");
    EXPECT_EQ(page.m_strCell[10 + 2 * 14], "100000.000");
    EXPECT_EQ(page.m_strCell[11 + 2 * 14], "1.00000");
    EXPECT_EQ(page.m_strCell[10 + 2 * 27], "105850.000");
    EXPECT_EQ(page.m_strCell[10 + 2 * 28], "-9999");
    EXPECT_EQ(page.m_strCell[7], "1.000");
    EXPECT_EQ(page.m_strCell[2], "97.000");
    EXPECT_EQ(page.m_strCell[3], "103.000");
    EXPECT_EQ(page.m_strCell[4], "6.000");
    EXPECT_EQ(page.m_strCell[6], "99.955");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page132_done.png"));
}

}  // namespace line_filter_page_test
