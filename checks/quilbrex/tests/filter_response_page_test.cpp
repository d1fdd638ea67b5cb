// The Ф 3,12 filter's page of check 152 on a recording frame: the attenuation of a reading, the
// per-point norms, a run of nine ticks retuning the LF generator and filling the cells and the
// graph, and a stored characteristic drawn again with its verdicts.
#include "RecordedPage.h"

#include "PageProv222.h"

namespace filter_response_page_test {

using pagetest::Sent;
using Page = CFilterResponsePage;

const double kFrequencies[] = {2900, 2940, 2980, 3060, 3120, 3180, 3260, 3300, 3340};

using Page222 = RecordedPage<second_line::CPageProv222>;

TEST(FilterResponse, AttenuationOfAReadingAtTheLevel)
{
    const struct {
        double reading;
        const char* shown;
    } cases[] = {{1.0, "0.0"}, {0.02, "34.0"}, {0.0, "100.0"}, {-0.5, "100.0"}, {1.5, "0.0"}, {1e-7, "100.0"}};
    for (const auto& c : cases) {
        char text[16];
        std::snprintf(text, sizeof text, "%0.1f", CFilterResponsePage::Attenuation(2.0, c.reading));
        EXPECT_STREQ(text, c.shown) << c.reading;
    }
}

// > 25 dB at the outer points, at least 25 and 20 further in, at most 3 in the pass band.
TEST_F(Page222, EachPointHasItsNorm)
{
    const struct {
        int point;
        double attenuation;
        bool passes;
    } cases[] = {{0, 25.0, false}, {0, 25.1, true}, {1, 25.0, true}, {1, 24.9, false}, {2, 20.0, true},
                 {2, 19.9, false}, {3, 3.0, true}, {4, 3.1, false}, {5, 0.0, true}, {6, 20.0, true},
                 {7, 25.0, true}, {8, 25.0, false}, {8, 40.0, true}};
    for (const auto& c : cases) {
        m_page.CheckNorm(c.point, 0, c.attenuation);
        EXPECT_EQ(m_page.Norms()[size_t(c.point)], c.passes) << c.point << " " << c.attenuation;
    }
    const std::vector<int> before = m_page.Norms();
    m_page.CheckNorm(9, 0, 0.0);
    m_page.CheckNorm(8, 1, 0.0);
    EXPECT_EQ(m_page.Norms(), before) << "a point the page lacks";
}

// Start sets both instruments up; each tick reads, asks again once the meter has settled, stores
// and retunes; the ninth stops the run and switches both off.
TEST_F(Page222, NineTicksFillTheCellsAndTheGraph)
{
    Click(Page::IDC_START_STOP);
    ASSERT_TRUE(m_page.IsRunning());
    EXPECT_EQ(m_frame.Take(),
              (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344}, {UM_LFMULT, CMD_SET_RANGE_U, 2},
                                 {UM_LFMULT, CMD_RESTART_FREQ, 0}, {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                 {UM_LFGEN, CMD_ON, 2344}, {UM_LFGEN, CMD_SET_LEVEL_LF, 2000},
                                 {UM_LFGEN, CMD_SET_FREQ_LF, 290000}}));
    EXPECT_EQ(Text(Page::IDC_LEVEL), "2.00");
    EXPECT_EQ(Text(Page::IDC_FREQUENCY), "2900");
    const double readings[] = {0.02, 0.05623, 0.1, 0.94, 1.0, 0.9, 0.09, 0.04, -0.1};
    const char* const cells[] = {"34.0", "25.0", "20.0", "0.5", "0.0", "0.9", "20.9", "28.0", "100.0"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(m_page.m_nPoint, i + 1);
        EXPECT_EQ(m_page.Frequency(), kFrequencies[i]);
        TickReading(readings[i]);
        std::vector<Sent> sent = m_frame.Take();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), (Sent{UM_LFMULT, CMD_READ_U, 0}));
        if (i < 8) {
            EXPECT_EQ(sent, (std::vector<Sent>{{UM_LFMULT, CMD_READ_U, 0},
                                               {UM_LFGEN, CMD_SET_FREQ_LF, intptr_t(kFrequencies[i + 1] * 100)}}));
            EXPECT_EQ(Text(Page::IDC_FREQUENCY).toDouble(), kFrequencies[i + 1]);
        } else {
            EXPECT_EQ(std::vector<Sent>(sent.begin() + 1, sent.end()),
                      (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF}, {UM_LFGEN, CMD_OFF, CMD_OFF}}));
        }
        EXPECT_EQ(m_page.m_strCell[size_t(i)], cells[i]) << i;
        EXPECT_EQ(Text(Page::IDC_FIRST_CELL + i).toStdString(), cells[i]);
    }
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_page.m_graph.GetCountPoints(), 9);
    EXPECT_EQ(Text(Page::IDC_READING), "");
    // 2940 Hz at exactly 25.0 dB passes; 3260 Hz at 20.9 passes; 100 dB at 3340 passes.
    EXPECT_EQ(m_page.Norms(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

// A negative reading stands for 0.00001 V: shown as such, stored as 100 dB.
TEST_F(Page222, ANegativeReadingCountsAsTheSmallestOne)
{
    Click(Page::IDC_START_STOP);
    TickReading(-0.3);
    EXPECT_EQ(m_page.m_strCell[0], "100.0");
    EXPECT_EQ(Text(Page::IDC_READING), "0.000");
    EXPECT_TRUE(m_page.IsRunning());
}

// Reopened after a full run: the nine stored points drawn again and judged, nothing measured.
class StoredResponsePage : public RecordedPage<second_line::CPageProv222> {
protected:
    void SetUp() override
    {
        m_page.m_strCell = {"30.0", "25.0", "18.0", "0.5", "0.0", "3.5", "21.0", "26.0", "25.0"};
        RecordedPage::SetUp();
    }
};

TEST_F(StoredResponsePage, AStoredCharacteristicIsDrawnWithItsVerdicts)
{
    EXPECT_EQ(m_page.m_graph.GetCountPoints(), 9);
    double x = 0, y = 0;
    ASSERT_TRUE(m_page.m_graph.GetAtPoint(2, x, y));
    EXPECT_EQ(x, 2980);
    EXPECT_EQ(y, 18.0);
    EXPECT_EQ(m_page.Norms(), (std::vector<int>{1, 1, 0, 1, 1, 0, 1, 1, 0}));
    for (int i : {2, 5, 8})
        EXPECT_EQ(Background(Page::IDC_FIRST_CELL + i), Red()) << i;
    EXPECT_NE(Background(Page::IDC_FIRST_CELL), Red());
    EXPECT_TRUE(m_frame.Take().empty());
}

// Reopened after a run stopped at its first point: that point alone is drawn and judged.
class OnePointResponsePage : public RecordedPage<second_line::CPageProv222> {
protected:
    void SetUp() override
    {
        m_page.m_strCell = {"24.0", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"};
        RecordedPage::SetUp();
    }
};

TEST_F(OnePointResponsePage, OnlyTheMeasuredPointIsDrawnAndJudged)
{
    EXPECT_EQ(m_page.m_graph.GetCountPoints(), 1);
    EXPECT_EQ(m_page.Norms(), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Background(Page::IDC_FIRST_CELL), Red());
    EXPECT_NE(Background(Page::IDC_FIRST_CELL + 1), Red());
}

}  // namespace filter_response_page_test
