// Morvane's line filter attenuation and manipulation characteristic checks from its tree to their
// ends against the real host on the emulator with the ПВЗ-90 profile, the answerer playing the
// user. Check 143: the band's edges are the profile filter's 3 dB points as the sweep's
// interpolation finds them, worked out by hand; check 158: the quiescent current is the profile's
// 20 mA and every kept point's y follows its current table. Each run ends with the sources off.
#include "MorvaneOnHostSetup.h"

#include "PageProv1121.h"
#include "PageProv132.h"
#include "TestPicture.h"
#include "TestTimeScale.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace morvane_filter_manipulation_test {

double Number(const std::string& text) { return std::atof(text.c_str()); }

class MorvaneFilterAndManipulation : public testing::Test {
protected:
    void SetUp() override
    {
        m_timeScale.emplace("0.05", true);
    }
    void TearDown() override { m_timeScale.reset(); }

    // The page started and served until it stops by itself; the picture of its sheet then.
    template <class Page>
    void PlayToEnd(plat::CPropertySheet& sheet, const char* picture, int button = 1059)
    {
        auto* page = MorvaneOnHost::ShowPage<Page>(sheet);
        ASSERT_TRUE(page);
        EXPECT_TRUE(MorvaneOnHost::PlayToEnd(*page, button)) << "the run did not end";
        EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
        m_hfAfter = m_morvane.SourceLevel(CWiring::hfGen);
        m_lfAfter = m_morvane.SourceLevel(CWiring::lfGen);
    }

    MorvaneOnHost m_morvane;
    double m_hfAfter = -1, m_lfAfter = -1;
    std::optional<TestTimeScale> m_timeScale;
};

// The profile's filter: U2 / U1 by frequency; the page's attenuation with R1 56 Ω and R2 75 Ω.
const std::vector<std::pair<double, double>> kFilter = {
    {90000, 17.282}, {98200, 3.4482}, {100000, 2.4411}, {102300, 3.4482}, {110000, 17.282}};

double Attenuation(double f) { return 20.0 * std::log10(ProfileResponseAt(kFilter, f) / 2.0) - 10.0 * std::log10(56.0 / 75.0); }

// Where the one-way sweep's points F + k·step cross A(F) + 3 dB, interpolated between the two
// points around the crossing as the page does.
double SweepEdge(double centre, double step, int direction)
{
    const double limit = Attenuation(centre) + 3.0;
    for (int k = 1;; ++k) {
        const double f = centre + direction * k * step, before = f - direction * step;
        if (Attenuation(f) >= limit)
            return before + (limit - Attenuation(before)) * (f - before) / (Attenuation(f) - Attenuation(before));
    }
}

TEST_F(MorvaneFilterAndManipulation, Check143FindsTheLineFiltersThreeDecibelPoints)
{
    ASSERT_EQ(m_morvane.Start("COM143", [](ProtocolData& t) { SetProtocolValue(t, 2, 8, "100"); }), "");
    ASSERT_TRUE(m_morvane.Select("ЛФ затухание"));
    m_morvane.RunFromTree(143, [&](plat::CPropertySheet& sheet) {
        PlayToEnd<morvane::CPageProv132>(sheet, "morvane_check143_done.png");
    });
    EXPECT_EQ(m_morvane.Cell(13, 0), "100.00");
    EXPECT_EQ(m_morvane.Cell(13, 1), "60.5...120.0");
    EXPECT_EQ(m_morvane.Cell(13, 5), "4.5...5.5");
    const double lower = Number(m_morvane.Cell(13, 2)) * 1000.0, upper = Number(m_morvane.Cell(13, 3)) * 1000.0;
    // Worked by hand; the emulated instrument's level and frequency steps move it by less than
    // 2 % of the 550 Hz step.
    EXPECT_NEAR(lower, SweepEdge(100000, 550, -1), 11.0) << m_morvane.Cell(13, 2);
    EXPECT_NEAR(upper, SweepEdge(100000, 550, +1), 11.0) << m_morvane.Cell(13, 3);
    // The profile's own 3 dB points lie on the corners of its response: the sweep's straight
    // line between the points around each misses it by less than a fifth of the step.
    EXPECT_NEAR(lower, 98200.0, 110.0);
    EXPECT_NEAR(upper, 102300.0, 110.0);
    EXPECT_NEAR(Number(m_morvane.Cell(13, 4)), (upper - lower) / 1000.0, 0.0015);
    EXPECT_NEAR(Number(m_morvane.Cell(13, 6)), std::sqrt(upper * lower) / 1000.0, 0.0015);
    // The curve: the attenuation at each of the fifteen points.
    for (int k = 0; k < 15; ++k) {
        const double f = Number(m_morvane.Cell(13, 7 + 2 * k));
        EXPECT_NEAR(f, 100000.0 + 550.0 * (k - 7), 1.0) << k;
        EXPECT_NEAR(Number(m_morvane.Cell(13, 8 + 2 * k)), Attenuation(f), 0.05) << k;
    }
    EXPECT_EQ(m_morvane.Cell(13, 37), "-9999");
    EXPECT_EQ(m_morvane.Cell(13, 99), "75.000");
    EXPECT_EQ(m_hfAfter, 0.0);
}

// The profile's receive current by Uм (V, A).
const std::vector<std::pair<double, double>> kCurrent = {{0, 0},       {2, 0},       {3, 0.002},     {6, 0.0075},
                                                        {10, 0.0085}, {50, 0.0089}, {100, 0.00925}, {130, 0.0094}};

double CurrentAt(double voltage)
{
    for (size_t i = 1; i < kCurrent.size(); ++i) {
        const auto [u1, i1] = kCurrent[i - 1];
        const auto [u2, i2] = kCurrent[i];
        if (voltage <= u2)
            return i1 + (i2 - i1) * (voltage - u1) / (u2 - u1);
    }
    return kCurrent.back().second;
}

TEST_F(MorvaneFilterAndManipulation, Check158FollowsTheProfilesCurrentTable)
{
    ASSERT_EQ(m_morvane.Start("COM158", [](ProtocolData& t) { SetProtocolValue(t, 2, 9, "455"); }), "");
    ASSERT_TRUE(m_morvane.Select("Манипуляция"));
    m_morvane.RunFromTree(158, [&](plat::CPropertySheet& sheet) {
        PlayToEnd<morvane::CPageProv1121>(sheet, "morvane_check158_done.png");
    });
    EXPECT_NEAR(Number(m_morvane.Cell(28, 0)), 20.0, 0.05) << m_morvane.Cell(28, 0);
    EXPECT_EQ(m_morvane.Cell(28, 5), "в допуске");
    EXPECT_EQ(m_morvane.Cell(28, 13), "455000");
    const double quiescent = Number(m_morvane.Cell(28, 0)) / 1000.0;
    const auto yAt = [&](double u) { return 360.0 * CurrentAt(u) / quiescent; };
    std::vector<std::pair<double, double>> points;
    for (int k = 0; k < 36 && Number(m_morvane.Cell(28, 14 + 2 * k)) >= 0.0; ++k)
        points.emplace_back(Number(m_morvane.Cell(28, 14 + 2 * k)), Number(m_morvane.Cell(28, 15 + 2 * k)));
    ASSERT_GT(points.size(), 20u);
    ASSERT_LT(points.size(), 36u);
    // A point's current and Uм are read at the same level: its y is on the table at its Uм.
    for (const auto& [u, y] : points)
        EXPECT_NEAR(y, yAt(u), 0.005 * yAt(u) + 0.05) << "Uм " << u;
    // The last point lies past 105 V, the one before below it: the sweep stopped there.
    EXPECT_GT(points.back().first, 105.0);
    EXPECT_LE(points[points.size() - 2].first, 105.0);
    // A point within 1 V of 100 V gives y there on the table, within tolerance.
    if (m_morvane.Cell(28, 8) != "не опр.") {
        EXPECT_NEAR(Number(m_morvane.Cell(28, 8)), yAt(100.0), 0.01 * yAt(100.0)) << m_morvane.Cell(28, 8);
        EXPECT_EQ(m_morvane.Cell(28, 10), "в допуске");
        EXPECT_EQ(m_morvane.Cell(28, 9), "в допуске");
    }
    EXPECT_EQ(m_lfAfter, 0.0);
}

}  // namespace morvane_filter_manipulation_test
