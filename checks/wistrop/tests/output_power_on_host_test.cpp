// Check 138 end to end: the output power page against the real host on the emulator's ПВЗЛ,
// its transmitter into the 75 Ом load started by each control circuit as the first prompt of
// the step asks and stopped at the second.
#include "WistropOnHostSetup.h"

#include "PageProv82.h"
#include "TestPicture.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace output_power_on_host_test {

using wistrop::CPageProv82;

class OutputPowerOnHost : public PvzlOnHost {
protected:
    // Twice as fast at most: the page lets the transmitter settle for one 0.5 s tick, and the
    // host's scan of the multimeter's parts, which writes the same readings, must come round in
    // it; five times as fast the scan could still bring the previous circuit's current.
    void SetUp() override { RunFaster(2); }
    // One run from Start to its own end; the user starts the transmitter on the circuits of
    // `started` when asked. The page's cells after it.
    std::vector<std::string> Run(const std::set<int>& started)
    {
        std::map<std::string, std::string> sections;
        for (int step = 1; step <= CPageProv82::kSteps; ++step) {
            if (!started.count(step))
                continue;
            const unsigned first = CPageProv82::kFirstPrompt + 2 * unsigned(step - 1);
            sections[plat::LoadString(first)] = "УПР" + std::to_string(step);
            sections[plat::LoadString(first + 1)] = "-УПР" + std::to_string(step);
        }
        WhileBoxShows([this, sections](const std::string& text) {
            if (auto it = sections.find(text); it != sections.end()) {
                EXPECT_TRUE(Select(it->second)) << it->second;
            }
        });
        AnswerBoxes(2 * CPageProv82::kSteps);
        std::vector<std::string> cells;
        RunCheck<CPageProv82>(138, [&](CPageProv82& page, plat::CPropertySheet& sheet) {
            ASSERT_TRUE(PlayToEnd(page));
            cells = page.m_strCell;
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "wistrop_sheet_138_run.png"));
        });
        return cells;
    }
    static void ExpectStep(const std::vector<std::string>& cells, int step, double current, double voltage,
                           const std::string& verdict)
    {
        SCOPED_TRACE("step " + std::to_string(step));
        const size_t first = size_t(4 * (step - 1));
        ASSERT_GE(cells.size(), first + 4);
        EXPECT_NEAR(std::atof(cells[first].c_str()), current, current * 0.01);
        EXPECT_NEAR(std::atof(cells[first + 1].c_str()), voltage, voltage * 0.01);
        EXPECT_NEAR(std::atof(cells[first + 2].c_str()), current * voltage / 1000.0, current * voltage / 1e5);
        EXPECT_EQ(cells[first + 3], verdict);
    }
};

// 3.0 W on УПР1, 3.85 W on УПР2 and 0.3 W on УПР3, each in its range; OK stores the cells at
// type 8.
TEST_F(OutputPowerOnHost, PowerOfEachControlCircuit)
{
    StartOn("COM3138");
    const std::vector<std::string> cells = Run({1, 2, 3});
    ExpectStep(cells, 1, 200.0, 15.0, "в допуске");
    ExpectStep(cells, 2, 226.7, 17.0, "в допуске");
    ExpectStep(cells, 3, 63.33, 4.75, "в допуске");
    const std::vector<std::string> stored = Cells(8);
    ASSERT_GE(stored.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(stored.begin(), stored.begin() + 12),
              std::vector<std::string>(cells.begin(), cells.begin() + 12))
        << "OK stored the cells at type 8";
    EXPECT_EQ(Boxes().size(), 7u) << "the six prompts and the sheet";
}

// The transmitter not started on УПР2: no current flows into the load, ten readings give none
// and the step ends with the voltage at rest only; the other steps are measured as before.
TEST_F(OutputPowerOnHost, CircuitThatDoesNotStartTheTransmitterFails)
{
    StartOn("COM3138");
    const std::vector<std::string> cells = Run({1, 3});
    ExpectStep(cells, 1, 200.0, 15.0, "в допуске");
    EXPECT_EQ(std::vector<std::string>(cells.begin() + 4, cells.begin() + 8),
              (std::vector<std::string>{"не изм.", "2.500", "не изм.", "не изм."}));
    ExpectStep(cells, 3, 63.33, 4.75, "в допуске");
}

}  // namespace output_power_on_host_test
