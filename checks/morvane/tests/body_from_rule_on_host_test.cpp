// The first line's impedance rows built from a rule on the Dastrel family's dialogs, run by
// Morvane's program against the real host on the emulator with the ПВЗ-90 profile, whose HF
// input draws U / Z(f) from the HF generator: the row's R = U / I is the profile's Z at 455 kHz,
// and the run leaves the generator off.
#include "MorvaneOnHostSetup.h"

#include "DastrelImpedanceRows.h"
#include "TestPicture.h"
#include "TestTimeScale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace body_from_rule_on_host_test {

// Morvane's program with the host connection its pages use in reach.
class MorvaneWithHost : public MorvaneOnHost {
public:
    CHostConnection& Host() { return m_app; }
};

class BodyFromRuleOnHost : public testing::Test {
protected:
    void SetUp() override { m_timeScale.emplace("0.2", true); }
    void TearDown() override { m_timeScale.reset(); }
    std::optional<TestTimeScale> m_timeScale;
};

TEST_F(BodyFromRuleOnHost, ImpedanceRowsOnDastrelsIdsMeasureTheProfilesImpedance)
{
    constexpr CCheckPageIds ids = CCheckPageIds::Dastrel();
    MorvaneWithHost morvane;
    ASSERT_EQ(morvane.Start("COM176"), "");
    std::string error;
    std::string ohms;
    // While check 142's sheet shows, a sheet of the Dastrel-like page beside it on the frame.
    morvane.RunCheck(142, [&](plat::CPropertySheet& sheet) {
        plat::CPropertySheet rows(QStringLiteral("Входное сопротивление"), sheet.parentWidget());
        CImpedanceRowsPage page(dastrel_rows::DastrelImpedanceRows(1), &morvane.Host());
        page.m_strCell[0] = "455";
        page.m_strCell[2] = "1.0";
        rows.AddPage(&page);
        if (!rows.CreateModeless("#32770")) {
            error = "no sheet";
            return;
        }
        if (!MorvaneOnHost::PlayToEnd(page, ids.nStartStop))
            error = "the run did not end";
        zemiltest::SavePicture(rows, "impedance_rows_dastrel_on_host.png");
        ohms = page.m_strCell[1];
        rows.DestroyWindow();
    });
    ASSERT_EQ(error, "");
    EXPECT_NEAR(std::atof(ohms.c_str()), 75.0, 0.75) << ohms;
    EXPECT_EQ(morvane.SourceLevel(CWiring::hfGen), 0.0);
}

}  // namespace body_from_rule_on_host_test
