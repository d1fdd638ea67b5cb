// The amplitude characteristic's page over a recording frame: the eleven levels at F0 + 3060 Hz,
// each meter moved to range 3 once a run (a reading of exactly its threshold moves nothing, later
// readings above it are taken), a reading without a value after the move asked for again, the
// stored points drawn at activation, and the header's band checked at Start.
#include "MeasurePageTestKit.h"
#include "PageProv142.h"

#include <algorithm>

namespace amplitude_page_test {

using quilbrex::CPageProv142;

class Page : public CPageProv142 {
public:
    using CPageProv142::CPageProv142;
    using CPageProv142::m_nTimerId;
};

class AmplitudePageTest : public MeasurePageTest {
protected:
    int RangeChanges(const std::vector<pagetest::Sent>& sent, plat::UINT meter) const
    {
        return int(std::count(sent.begin(), sent.end(), pagetest::Sent{meter, CMD_SET_RANGE_U, 3}));
    }
};

TEST_F(AmplitudePageTest, ElevenPointsWithOneRangeChangePerMeter)
{
    Header(10, "100");
    // Uвх as sent, but exactly 0.11 V at 0.2 V; Uвч six times it, exactly 3.3 V at 0.5 V, limited
    // at 4.8 V; Uлф 0.4 times it, limited at 0.3 V.
    hfMult = [](double level, double) { return level == 0.2 ? 0.11 : level; };
    lfMult = [](double level, double) { return level == 0.5 ? 3.3 : std::min(6.0 * level, 4.8); };
    selv = [](double level, double) { return std::min(0.4 * level, 0.3); };
    int lfReadsAfterRange = -1;
    const MeterResponse lf = lfMult;
    lfMult = [&](double level, double f) {
        // The first reading after the range change has no value yet.
        return lfReadsAfterRange >= 0 && lfReadsAfterRange++ == 0 ? -9999.0 : lf(level, f);
    };
    m_frame.onMessage = [&](const pagetest::Sent& s) {
        if (s.message == UM_LFMULT && s.code == CMD_SET_RANGE_U && s.value == 3)
            lfReadsAfterRange = 0;
        Answer(s);
    };
    Page page(&m_frame.m_host);
    Show(page);
    page.SendCommand(CPageProv142::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(m_dFreq, 103060.0);
    RunToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    const std::vector<pagetest::Sent> sent = m_frame.Take();
    for (plat::UINT meter : {UM_LFMULT, UM_HFMULT, UM_SELV})
        EXPECT_EQ(RangeChanges(sent, meter), 1) << meter;
    const double levels[] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
    for (int p = 0; p < CPageProv142::kPoints; ++p) {
        const double level = levels[p];
        const double hf = level == 0.2 ? 0.11 : level;
        const double lfOut = level == 0.5 ? 3.3 : std::min(6.0 * level, 4.8);
        EXPECT_EQ(page.m_strCell[size_t(p)], plat::Format("%0.3f", hf * 1000.0)) << p;
        EXPECT_EQ(page.m_strCell[size_t(11 + p)], plat::Format("%0.3f", std::min(0.4 * level, 0.3) * 1000.0)) << p;
        EXPECT_EQ(page.m_strCell[size_t(22 + p)], plat::Format("%0.3f", lfOut)) << p;
    }
    EXPECT_GE(page.m_graphLf.GetCountPoints(), 11);
    EXPECT_TRUE(Picture("quilbrex_page142_after_run.png"));
}

TEST_F(AmplitudePageTest, StoredPointsAreDrawnAndAnUnfilledHeaderStopsTheStart)
{
    Page stored(&m_frame.m_host);
    for (int p = 0; p < CPageProv142::kPoints; ++p) {
        stored.m_strCell[size_t(p)] = std::to_string(100 * (p + 1));
        stored.m_strCell[size_t(11 + p)] = std::to_string(40 * (p + 1));
        stored.m_strCell[size_t(22 + p)] = std::to_string(0.6 * (p + 1));
    }
    Show(stored);
    EXPECT_EQ(stored.m_graphLf.GetCountPoints(), 11);
    EXPECT_EQ(stored.m_graphHf.GetCountPoints(), 11);
    m_answerer.Answer(plat::IDOK);
    stored.SendCommand(CPageProv142::IDC_START_STOP);
    EXPECT_FALSE(stored.IsRunning());
    ASSERT_EQ(m_answerer.Texts().size(), 1u);
    EXPECT_NE(m_answerer.Texts()[0].find("Полоса частот"), std::string::npos);
    EXPECT_TRUE(m_frame.Take().empty());
}

}  // namespace amplitude_page_test
