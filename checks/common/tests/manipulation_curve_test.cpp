// The manipulation characteristic's results over points worked by hand: the verdicts at the
// tolerances' ends, the level step table, the point nearest to 100 V, the full-manipulation
// voltage, the kept points and what a quiescent current of 0 leaves.
#include "GraphWnd.h"
#include "ManipulationCurve.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

class ManipulationCurveTest : public testing::Test {
protected:
    void SetUp() override { m_curve.Start(m_cells); }

    std::vector<std::string> m_cells = std::vector<std::string>(100, "T");
    CManipulationCurve m_curve{CManipulationRule{}};
    graph::CGraphWnd m_graph;
};

TEST_F(ManipulationCurveTest, AStartClearsTheResultsAndThePoints)
{
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(m_cells[size_t(i)], "не опр.") << i;
    EXPECT_EQ(m_cells[13], "T");
    for (int i = 14; i < 100; ++i)
        EXPECT_EQ(m_cells[size_t(i)], "-999999") << i;
}

TEST_F(ManipulationCurveTest, TheQuiescentCurrentIsWithinTolerancesFrom18To22Milliamperes)
{
    const std::pair<double, const char*> cases[] = {
        {0.018, "в допуске"}, {0.022, "в допуске"}, {0.01799, "не в допуске"}, {0.02201, "не в допуске"}};
    for (const auto& [current, verdict] : cases) {
        m_curve.SetQuiescent(m_cells, current);
        EXPECT_EQ(m_cells[5], verdict) << current;
    }
    EXPECT_EQ(m_cells[0], "22.01");
}

TEST_F(ManipulationCurveTest, TheStepFollowsTheCurrentAndThenTheVoltage)
{
    m_curve.SetQuiescent(m_cells, 0.02);
    struct Case {
        double voltage, current, step;
    };
    const Case cases[] = {
        {50.0, 0.0009, 0.01}, {14.99, 0.001, 0.05}, {15.0, 0.005, 0.5},  {92.99, 0.008, 0.5},
        {93.0, 0.008, 0.025}, {101.0, 0.009, 0.025}, {101.01, 0.009, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_curve.AddPoint(m_cells, m_graph, c.voltage, c.current), c.step) << c.voltage;
    // The start of manipulation is the first point with 1 mA or more.
    EXPECT_EQ(m_cells[2], "14.99");
}

TEST_F(ManipulationCurveTest, ARowMayLookAheadByThePreviousPointsRise)
{
    // The rule of the panel program: 0.25 V below 93 V when U + (U − the previous U) passes 95 V.
    CManipulationRule rule;
    rule.voltageSteps[1] = {93.0, false, 0.5, 95.0, 0.25};
    struct Case {
        double previous, voltage, step;
    };
    const Case cases[] = {{88.0, 92.0, 0.25}, {91.0, 92.0, 0.5}, {15.0, 50.0, 0.5}};
    for (const Case& c : cases) {
        CManipulationCurve curve{rule};
        curve.Start(m_cells);
        curve.SetQuiescent(m_cells, 0.02);
        curve.AddPoint(m_cells, m_graph, c.previous, 0.008);
        EXPECT_EQ(curve.AddPoint(m_cells, m_graph, c.voltage, 0.008), c.step) << c.previous << " " << c.voltage;
    }
}

TEST_F(ManipulationCurveTest, ThePointNearest100VoltsGivesYAndItsVerdict)
{
    struct Case {
        double voltage;   // the points' voltages in order, the current giving y = 160 .. 175
        double y;
        const char* verdict;
    };
    const Case cases[] = {{99.5, 160.0, "в допуске"}, {100.2, 175.0, "в допуске"}, {99.9, 175.01, "не в допуске"},
                          {100.05, 159.99, "не в допуске"}};
    for (const Case& c : cases) {
        CManipulationCurve curve{CManipulationRule{}};
        curve.Start(m_cells);
        curve.SetQuiescent(m_cells, 0.02);
        curve.AddPoint(m_cells, m_graph, 98.9, 0.0084);  // more than 1 V off: not followed
        EXPECT_EQ(m_cells[8], "не опр.");
        curve.AddPoint(m_cells, m_graph, c.voltage, c.y * 0.02 / 360.0);
        curve.AddPoint(m_cells, m_graph, 101.5, 0.0099);  // farther from 100 V than the point before
        EXPECT_EQ(m_cells[8], plat::Format("%0.2f", c.y)) << c.voltage;
        EXPECT_EQ(m_cells[10], c.verdict) << c.voltage;
    }
}

TEST_F(ManipulationCurveTest, TheFullManipulationVoltageLiesWhereYReaches15BelowYAt100Volts)
{
    m_curve.SetQuiescent(m_cells, 0.02);
    // y: 0, 90, 162, 165 at 100 V; the target 150 lies between 5 V (90) and 12 V (162).
    const std::pair<double, double> points[] = {{0.0, 0.0}, {5.0, 90.0}, {12.0, 162.0}, {100.0, 165.0}};
    for (const auto& [voltage, y] : points)
        m_curve.AddPoint(m_cells, m_graph, voltage, y * 0.02 / 360.0);
    m_curve.FindFullManipulation(m_cells, m_graph);
    EXPECT_EQ(m_cells[4], "10.83");  // 5 + 7·60/72
    EXPECT_EQ(m_cells[9], "в допуске");
    EXPECT_EQ(m_cells[14], "0.00");
    EXPECT_EQ(m_cells[21], "165.00");
}

TEST_F(ManipulationCurveTest, ThirtySixPointsAreKeptAndAllAreDrawn)
{
    m_curve.SetQuiescent(m_cells, 0.02);
    for (int i = 0; i < 40; ++i)
        m_curve.AddPoint(m_cells, m_graph, i, 0.0);
    EXPECT_EQ(m_graph.GetCountPoints(), 40);
    EXPECT_EQ(m_cells[14 + 2 * 35], "35.00");
    EXPECT_EQ(m_cells[86], "-999999");
    // Pairs still holding their initial texts read as the origin; emptied ones are passed over.
    std::vector<std::string> stored(100, "-999999");
    stored[14] = "T15";
    stored[15] = "T16";
    stored[18] = "2.50";
    stored[19] = "90.00";
    graph::CGraphWnd redrawn;
    m_curve.Redraw(stored, redrawn);
    ASSERT_EQ(redrawn.GetCountPoints(), 2);
    double x = -1, y = -1;
    redrawn.GetAtPoint(0, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0.0, 0.0));
}

TEST_F(ManipulationCurveTest, AQuiescentCurrentOf0LeavesYUndefined)
{
    m_curve.SetQuiescent(m_cells, 0.0);
    EXPECT_EQ(m_cells[5], "не в допуске");
    m_curve.AddPoint(m_cells, m_graph, 100.0, 0.009);
    m_curve.FindFullManipulation(m_cells, m_graph);
    EXPECT_EQ(m_graph.GetCountPoints(), 0);
    for (int cell : {1, 4, 8, 9, 10})
        EXPECT_EQ(m_cells[size_t(cell)], "не опр.") << cell;
    EXPECT_EQ(m_cells[14], "-999999");
}

// A program may take the point nearest to y(100) − 15° within a degree, point 0 aside.
TEST_F(ManipulationCurveTest, TheFullManipulationVoltageMayBeTheNearestPointWithinADegree)
{
    CManipulationRule rule;
    rule.dFullNearest = 1.0;
    CManipulationCurve curve(rule);
    curve.Start(m_cells);
    curve.SetQuiescent(m_cells, 0.01);
    // y = 36000·I: 144.0° (point 0), 145.8°, 144.6°, 145.44°, and 160° at 100 V: the target is 145°.
    const std::pair<double, double> points[] = {{0.0, 0.004}, {9.0, 0.00405}, {10.0, 0.004017}, {11.0, 0.00404}, {100.0, 0.0044444}};
    for (const auto& [voltage, current] : points)
        curve.AddPoint(m_cells, m_graph, voltage, current);
    curve.FindFullManipulation(m_cells, m_graph);
    EXPECT_EQ(m_cells[4], "10.00");
    EXPECT_EQ(m_cells[9], "в допуске");
}

}  // namespace
