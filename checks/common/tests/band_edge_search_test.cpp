// The band edges over point sets worked by hand, falling to 0.7 of the centre's value and
// rising to the centre's attenuation + 3 dB; and the swept characteristic's frequencies, kept
// pairs and redraw.
#include "BandEdgeSearch.h"
#include "GraphWnd.h"
#include "SweptCharacteristic.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Points = std::vector<std::pair<double, double>>;
using Direction = CBandEdgeRule::Direction;

TEST(BandEdgeSearch, PointSetsWorkedByHand)
{
    struct Case {
        const char* name;
        Points points;
        double limit;
        Direction direction;
        double lower, upper;  // -1: none
    };
    const Case cases[] = {
        {"falling, edges between points",
         {{100, 1.0}, {110, 0.9}, {120, 0.6}, {90, 0.8}, {80, 0.4}},
         0.7, Direction::falling, 80 + 10 * (0.7 - 0.4) / (0.8 - 0.4), 110 + 10 * (0.7 - 0.9) / (0.6 - 0.9)},
        {"falling, points out of order as a sweep adds them",
         {{100, 1.0}, {105, 0.95}, {110, 0.5}, {95, 0.75}, {90, 0.65}, {85, 0.2}},
         0.7, Direction::falling, 90 + 5 * (0.7 - 0.65) / (0.75 - 0.65), 105 + 5 * (0.7 - 0.95) / (0.5 - 0.95)},
        {"falling, a point exactly on the limit is the edge",
         {{100, 1.0}, {110, 0.7}, {90, 0.7}, {80, 0.1}},
         0.7, Direction::falling, 90, 110},
        {"falling, no edge above the centre",
         {{100, 1.0}, {110, 0.9}, {90, 0.8}, {80, 0.5}}, 0.7, Direction::falling, 80 + 10 * (0.2 / 0.3), -1},
        {"falling, the lowest point still inside: no lower edge",
         {{100, 1.0}, {110, 0.5}, {90, 0.9}}, 0.7, Direction::falling, -1, 106},
        {"no centre among the points: no upper edge", {{101, 1.0}, {110, 0.5}}, 0.7, Direction::falling, -1, -1},
        {"rising attenuation, A0 + 3 dB",
         {{100, 10.0}, {120, 11.0}, {140, 16.0}, {80, 12.0}, {60, 20.0}},
         13.0, Direction::rising, 60 + 20 * (13.0 - 20.0) / (12.0 - 20.0), 120 + 20 * (13.0 - 11.0) / (16.0 - 11.0)},
    };
    for (const Case& c : cases) {
        const CBandEdges edges = FindBandEdges(c.points, 100, {c.limit, c.direction});
        EXPECT_NEAR(edges.dLower, c.lower, 1e-9) << c.name;
        EXPECT_NEAR(edges.dUpper, c.upper, 1e-9) << c.name;
        EXPECT_EQ(edges.Found(), c.lower > 0 && c.upper > 0) << c.name;
    }
}

// From the ends at A0 + 3 dB: a bump inside the band between the edges does not move them, an
// end already inside the band has no edge, and the centre's attenuation lies on the line
// between the points around it.
TEST(BandEdgeSearch, AttenuationEdgesWalkedFromBothEnds)
{
    struct Case {
        const char* name;
        Points points;
        double minAtt;
        double lower, upper;  // -1: none
    };
    const Case cases[] = {
        {"a bump above the limit inside the band",
         {{100, 1.0}, {97, 2.0}, {94, 30.0}, {103, 9.0}, {106, 1.5}, {109, 40.0}},
         1.0, 94 + 3 * (4.0 - 30.0) / (2.0 - 30.0), 109 - 3 * (4.0 - 40.0) / (1.5 - 40.0)},
        {"a point exactly on the limit", {{90, 20.0}, {100, 4.0}, {110, 1.0}, {120, 4.0}, {130, 20.0}}, 1.0, 100, 120},
        {"the first point already inside", {{90, 2.0}, {100, 1.0}, {110, 30.0}}, 1.0, -1, 110 - 10 * (26.0 / 29.0)},
        {"no point inside", {{90, 20.0}, {100, 25.0}}, 1.0, -1, -1},
    };
    for (const Case& c : cases) {
        const CBandEdges edges = FindAttenuationEdges(c.points, c.minAtt);
        EXPECT_NEAR(edges.dLower, c.lower, 1e-9) << c.name;
        EXPECT_NEAR(edges.dUpper, c.upper, 1e-9) << c.name;
    }
    const Points sweep = {{100, 1.0}, {97, 2.0}, {94, 30.0}, {103, 9.0}};
    EXPECT_DOUBLE_EQ(ValueBetweenPoints(sweep, 98.5), 1.5);
    EXPECT_DOUBLE_EQ(ValueBetweenPoints(sweep, 103), 9.0);
    EXPECT_TRUE(std::isnan(ValueBetweenPoints(sweep, 104)));
}

// Outwards at an absolute limit: each edge lies before the first point past the limit met walking
// through the centre from the far end, so a bump past the limit beyond it does not count; an end
// point past the limit has nothing before it.
TEST(BandEdgeSearch, EdgesWalkedOutwardsFromTheCentre)
{
    struct Case {
        const char* name;
        Points points;
        double lower, upper;  // -1: none
    };
    const Case cases[] = {
        {"crossings between the points", {{80, 20.0}, {90, 4.0}, {100, 1.0}, {110, 2.0}, {120, 5.0}},
         90 + 10 * (4.0 - 3.0) / (4.0 - 1.0), 110 + 10 * (3.0 - 2.0) / (5.0 - 2.0)},
        {"a point on the limit", {{90, 3.0}, {100, 1.0}, {110, 3.0}}, 90, 110},
        {"a dip below the limit beyond the lower edge", {{70, 5.0}, {80, 2.0}, {90, 4.0}, {100, 0.0}, {110, 6.0}},
         90 + 10 * (1.0 / 4.0), 100 + 10 * (3.0 / 6.0)},
        {"past the limit at the curve's end only", {{90, 1.0}, {100, 0.0}, {110, 9.0}}, -1, 100 + 10 * (3.0 / 9.0)},
        {"the curve's first point past the limit, above the centre", {{105, 9.0}, {110, 1.0}}, -1, -1},
    };
    CBandEdgeRule rule;
    rule.dLimit = 3.0;
    rule.direction = Direction::rising;
    rule.walk = CBandEdgeRule::Walk::outwards;
    for (const Case& c : cases) {
        const CBandEdges edges = FindBandEdges(c.points, 100, rule);
        EXPECT_NEAR(edges.dLower, c.lower, 1e-9) << c.name;
        EXPECT_NEAR(edges.dUpper, c.upper, 1e-9) << c.name;
    }
}

// A lone edge is written in its cell, the band's width and centre only with both edges.
TEST(BandEdgeSearch, FoundEdgesAreWrittenAloneAndTheBandOnlyWithBoth)
{
    const struct {
        CBandEdges edges;
        std::vector<std::string> cells;  // 2 .. 6
        bool both;
    } cases[] = {
        {{98500.0, -1.0}, {"98.500", "-", "-", "-", "-"}, false},
        {{-1.0, 101500.0}, {"-", "101.500", "-", "-", "-"}, false},
        {{98000.0, 102000.0}, {"98.000", "102.000", "4.000", "-", "99.980"}, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> cells(7, "-");
        EXPECT_EQ(WriteFoundEdges(cells, c.edges), c.both);
        EXPECT_EQ(std::vector<std::string>(cells.begin() + 2, cells.end()), c.cells);
    }
}

// Up from the centre to the first point past the reach, then down from the centre likewise; a
// new sweep walks up again.
TEST(SweptCharacteristic, UpThenDownTurnsAtTheCentreOnceEachWayIsPastTheReach)
{
    CSweptCharacteristic sweep({7, 0});
    for (int run = 0; run < 2; ++run) {
        sweep.Start(100.0, 10.0);
        std::vector<double> walked{sweep.Frequency()};
        while (sweep.AdvanceUpThenDown(2))
            walked.push_back(sweep.Frequency());
        EXPECT_EQ(walked, (std::vector<double>{100, 110, 120, 130, 90, 80, 70})) << run;
        EXPECT_EQ(sweep.Frequency(), 70.0) << "the end moves nothing";
    }
}

TEST(SweptCharacteristic, FrequenciesAreWholeStepsFromTheCentreAndTheCurveIsKeptWhileSlotsRemain)
{
    CSweptCharacteristic sweep({7, 46, "-9999"});
    sweep.Start(100000.0, 550.0);
    std::vector<double> up;
    while (sweep.Frequency() <= 100000.0 + 0.7 * 5500.0) {
        up.push_back(sweep.Frequency());
        sweep.Advance();
    }
    EXPECT_EQ(up.size(), 8u);
    EXPECT_EQ(sweep.Frequency(), 104400.0);
    sweep.Reverse();
    sweep.Advance();
    EXPECT_EQ(sweep.Frequency(), 99450.0);

    std::vector<std::string> cells(100, "x");
    sweep.ResetCells(cells);
    EXPECT_EQ(cells[6], "x");
    EXPECT_EQ(cells[7], "-9999");
    EXPECT_EQ(cells[99], "-9999");
    graph::CGraphWnd graph;
    for (int i = 0; i < 50; ++i)
        sweep.AddPoint(cells, graph, 1000.0 + i, 0.5 * i);
    // Drawn all, kept the first 46 pairs (cells 7..98); cell 99 keeps the sentinel.
    EXPECT_EQ(graph.GetCountPoints(), 50);
    EXPECT_EQ(sweep.KeptPairs(), 46);
    EXPECT_EQ(cells[7], "1000.000");
    EXPECT_EQ(cells[97], "1045.000");
    EXPECT_EQ(cells[98], "22.500");
    EXPECT_EQ(cells[99], "-9999");

    graph::CGraphWnd redrawn;
    sweep.Redraw(cells, redrawn);
    EXPECT_EQ(redrawn.GetCountPoints(), 46);
    cells[9] = "-9999";
    graph::CGraphWnd cut;
    sweep.Redraw(cells, cut);
    EXPECT_EQ(cut.GetCountPoints(), 1);
}

}  // namespace

namespace {

TEST(StoredCurve, TheRulesResetOnlyTheirCellsAndPassOverOrStopAtEmptyPairs)
{
    struct Case {
        const char* name;
        CStoredCurveRule rule;
        const char* lastCell;    // cell 99 after a reset
        int redrawnAfterAGap;    // points drawn with the second pair empty
    };
    const Case cases[] = {
        {"to the end, stopping", {7, 46, "-9999", "%0.3f", true, true}, "-9999", 1},
        {"the pairs only", {7, 46, "-9999", "%0.3f", false, true}, "R2", 1},
        {"passing over", {14, 36, "-999999", "%0.2f", true, false}, "-999999", 2},
        {"passing over pairs below 20", {7, 46, "не изм.", "%0.3f", false, false, 20.0}, "R2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> cells(100, "x");
        cells[99] = "R2";
        CStoredCurve curve(c.rule);
        curve.ResetCells(cells);
        EXPECT_EQ(cells[size_t(c.rule.nBaseCell) - 1], "x");
        EXPECT_EQ(cells[99], c.lastCell);
        graph::CGraphWnd graph;
        for (int i = 0; i < 3; ++i)
            curve.AddPoint(cells, graph, 10.0 * i, 1.5);
        EXPECT_EQ(cells[size_t(c.rule.nBaseCell) + 2], plat::Format(c.rule.format, 10.0));
        cells[size_t(c.rule.nBaseCell) + 2] = c.rule.sentinel;
        graph::CGraphWnd redrawn;
        curve.Redraw(cells, redrawn);
        EXPECT_EQ(redrawn.GetCountPoints(), c.redrawnAfterAGap);
    }
}

}  // namespace
