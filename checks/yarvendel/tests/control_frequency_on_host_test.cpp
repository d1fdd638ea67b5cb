// Check 140 end to end: Yarvendel against the real host on the emulator's ROR-O transmitter,
// fifty times as fast as real time. The control signal's nominal comes from the header; the
// transmitter on the internal load (the profile's sections) is judged against it with ±10 Hz;
// the load's prompt cancelled leaves nothing measured.
#include "YarvendelOnHostSetup.h"

#include "PageProv102.h"
#include "TestPicture.h"
#include "platform/resources.h"

#include <cstdlib>

namespace control_frequency_on_host_test {

using yarvendel::CPageProv102;

class ControlFrequencyOnHost : public YarvendelOnHost {
protected:
    void SetUp() override { RunFaster(50); }
    // One start with the transmitter of `section`, the prompt answered with `answer`.
    void Measure(const std::string& section, int answer, const std::string& picture = "")
    {
        Select(section);
        m_answerer.Answer(answer, plat::LoadString(CPageProv102::kLoadPrompt));
        RunCheck<CPageProv102>(140, [&](CPageProv102& page, plat::CPropertySheet& sheet) {
            EXPECT_EQ(page.GetDlgItemText(CPageProv::IDC_FIRST_CELL), "27.650");
            page.SendCommand(CPageProv::IDC_START_STOP);
            ASSERT_TRUE(RunUntil([&] {
                return !page.GetDlgItemText(CPageProv102::IDC_FREQUENCY).isEmpty() || !page.IsRunning();
            }));
            m_bShownWhileSettling = page.IsRunning() && page.m_nTicks <= 6;
            m_verdictWhileSettling = page.m_strCell[3];
            ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 60000));
            if (!picture.empty()) {
                EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
            }
        });
    }

    bool m_bShownWhileSettling = false;
    std::string m_verdictWhileSettling;
};

// With the host's own settings, each start right after the device changed.
TEST_F(ControlFrequencyOnHost, TheControlSignalIsJudgedAgainstTheHeadersNominal)
{
    StartOn("COM140");
    const struct {
        const char* section;
        const char* measured;
        double deviation;
        const char* verdict;
    } cases[] = {
        {"КС на нагрузке 75 Ом", "27.650", 0.0, "В допуске"},
        {"КС на нагрузке 75 Ом, +5 Гц", "27.655", -5.0, "В допуске"},
        {"КС на нагрузке 75 Ом, +10 Гц", "27.660", -10.0, "В допуске"},
        {"КС на нагрузке 75 Ом, +11 Гц", "27.661", -11.0, "Не в допуске"},
    };
    // The counter is right to a tick of its 6 MHz clock: within 0.025 Hz here even at its shortest
    // measuring time.
    constexpr double kCounterTickHz = 0.025;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        Measure(c.section, plat::IDOK, std::string(c.section).ends_with("+5 Гц") ? "yarvendel_check140_on_host.png" : "");
        EXPECT_EQ(Cell(10, 0), "27.650");
        EXPECT_EQ(Cell(10, 1), c.measured);
        EXPECT_NEAR(std::atof(Cell(10, 2).c_str()), c.deviation, kCounterTickHz);
        EXPECT_EQ(Cell(10, 3), c.verdict);
        EXPECT_TRUE(m_bShownWhileSettling) << "the first reading shows while the meter settles";
        EXPECT_EQ(m_verdictWhileSettling, "не изм.") << "settling readings are not judged";
    }
}

TEST_F(ControlFrequencyOnHost, CancelAtTheLoadsPromptMeasuresNothing)
{
    StartOn("COM141");
    Measure("КС на нагрузке 75 Ом", plat::IDCANCEL);
    for (int cell = 1; cell <= 3; ++cell)
        EXPECT_EQ(Cell(10, cell), "не изм.") << cell;
    EXPECT_EQ(Boxes().back(), plat::LoadString(CPageProv102::kLoadPrompt));
}

}  // namespace control_frequency_on_host_test
