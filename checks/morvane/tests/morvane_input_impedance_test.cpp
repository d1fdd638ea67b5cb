// Morvane's input impedance checks against the real host on the emulator with the ПВЗ-90
// profile, whose HF input draws U / Z(f) from the HF generator: check 142 (not in the tree, run
// by its id) writes each row's R = U / I, check 164 (from the tree) its Zвх at the 13 points
// around the receiving frequency; both are the profile's Z(f), and each run leaves the
// generators off.
#include "MorvaneOnHostSetup.h"

#include "PageProv122.h"
#include "PageProv511.h"
#include "TestPicture.h"
#include "TestTimeScale.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace morvane_input_impedance_test {

// The profile's impedance of the HF input, linear on log f between its points.
double ProfileImpedance(double hertz)
{
    const std::pair<double, double> points[] = {{440000, 62}, {455000, 75}, {470000, 98}};
    if (hertz <= points[0].first)
        return points[0].second;
    for (size_t i = 1; i < std::size(points); ++i) {
        const auto [f1, z1] = points[i];
        if (hertz <= f1) {
            const auto [f0, z0] = points[i - 1];
            return z0 + (z1 - z0) * std::log(hertz / f0) / std::log(f1 / f0);
        }
    }
    return points[std::size(points) - 1].second;
}

double Number(const std::string& text) { return std::atof(text.c_str()); }

class MorvaneInputImpedanceOnHost : public testing::Test {
protected:
    void SetUp() override { m_timeScale.emplace("0.2", true); }
    void TearDown() override { m_timeScale.reset(); }

    // The page of the sheet started and served until it stops by itself, then pictured.
    template <class Page>
    void Play(plat::CPropertySheet& sheet, const std::string& picture)
    {
        auto* page = MorvaneOnHost::ShowPage<Page>(sheet);
        if (!page) {
            m_strError = "the sheet has no such page";
            return;
        }
        if (!MorvaneOnHost::PlayToEnd(*page))
            m_strError = "the run did not end";
        zemiltest::SavePicture(sheet, picture);
    }

    void ExpectSourcesOff()
    {
        EXPECT_EQ(m_morvane.SourceLevel(CWiring::hfGen), 0.0);
        EXPECT_EQ(m_morvane.SourceLevel(CWiring::lfGen), 0.0);
    }

    MorvaneOnHost m_morvane;
    std::string m_strError;
    std::optional<TestTimeScale> m_timeScale;
};

TEST_F(MorvaneInputImpedanceOnHost, Check142WritesTheProfilesImpedanceIntoEachRow)
{
    // Ten rows from 446 to 464 kHz, the first five at 1 V (range 3), the others at 3 V (range 4).
    ASSERT_EQ(m_morvane.Start("COM68", [](ProtocolData& table) {
        for (int row = 0; row < 10; ++row) {
            SetProtocolValue(table, 12, row, plat::Format("%d", 446 + 2 * row));
            SetProtocolValue(table, 12, 20 + row, row < 5 ? "1.0" : "3.0");
        }
    }), "");
    m_morvane.RunCheck(142, [this](plat::CPropertySheet& sheet) {
        Play<morvane::CPageProv122>(sheet, "morvane_check142_done.png");
    });
    ASSERT_EQ(m_strError, "");
    for (int row = 0; row < 10; ++row) {
        const std::string r = m_morvane.Cell(12, 10 + row);
        const double z = ProfileImpedance(1000.0 * (446 + 2 * row));
        EXPECT_NEAR(Number(r), z, 0.01 * z) << row << ": " << r;
    }
    ExpectSourcesOff();
}

TEST_F(MorvaneInputImpedanceOnHost, Check164WritesTheProfilesImpedanceAtTheThirteenPoints)
{
    // Receiving at 455 kHz, transmitting at 458.3 kHz: 458.3 takes the place of 458.
    ASSERT_EQ(m_morvane.Start("COM69", [](ProtocolData& table) {
        SetProtocolValue(table, 2, 8, "458.3");
        SetProtocolValue(table, 2, 9, "455");
    }), "");
    m_morvane.RunFromTree(164, [this](plat::CPropertySheet& sheet) {
        Play<morvane::CPageProv511>(sheet, "morvane_check164_done.png");
    });
    ASSERT_EQ(m_strError, "");
    EXPECT_EQ(m_morvane.Cell(34, 9), "458.3");
    for (int i = 0; i < 13; ++i) {
        const double hertz = 1000.0 * Number(m_morvane.Cell(34, i));
        const double z = ProfileImpedance(hertz);
        EXPECT_NEAR(Number(m_morvane.Cell(34, 13 + i)), z, 0.01 * z) << hertz << ": " << m_morvane.Cell(34, 13 + i);
    }
    ExpectSourcesOff();
}

}  // namespace morvane_input_impedance_test
