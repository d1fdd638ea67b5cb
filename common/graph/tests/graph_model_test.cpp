// The graph model without a window: unit inscriptions, ranges and the view, the order of the
// points, the zoom stack and the 3 dB results on curves worked out by hand.
#include "GraphModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace graph {
namespace {

CInscriptionColl Frequencies()
{
    CInscriptionColl c;
    c.Add({" МГц", 3, 1e9});  // out of order on purpose: kept in ascending limit
    c.Add({" Гц", 3, 1000});
    c.Add({" кГц", 3, 1e6});
    return c;
}

TEST(GraphInscriptions, ValueWrittenInTheFirstUnitWhoseLimitExceedsIt)
{
    CInscriptionColl volts;
    volts.Add({"мкВ", 3, 0.001});
    volts.Add({" мВ", 3, 1});
    volts.Add({" В", 3, 1000});
    CInscriptionColl db;
    db.Add({"дБ", 2, 1000});
    const CInscriptionColl hz = Frequencies();
    struct Case {
        const CInscriptionColl& units;
        double v;
        double magnitude;
        const char* text;
    } cases[] = {
        {hz, 24000, 24000, "24.000 кГц"},
        {hz, 999, 999, "999.000 Гц"},
        {hz, 1000, 1000, "1.000 кГц"},  // a limit serves values below it only
        {hz, 2.63e6, 2.63e6, "2.630 МГц"},
        {hz, 5e9, 5e9, "5000.000 МГц"},  // past every limit: the largest unit
        {hz, 24000, 2.63e6, "0.024 МГц"},  // a tick written in the unit of the axis's end
        {volts, 0.0005, 0.0005, "500.000мкВ"},
        {volts, 0.25, 0.25, "250.000 мВ"},
        {volts, -1.5, -1.5, "-1.500 В"},  // by magnitude
        {db, -12.345, -12.345, "-12.35дБ"},
        {db, -0.001, -0.001, "0.00дБ"},  // no negative zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.units.Format(c.v, c.magnitude), QString::fromUtf8(c.text)) << c.v;
    EXPECT_EQ(CInscriptionColl().Format(0.125), "0.125");
    EXPECT_EQ(hz.Number(24000, 24000), "24.000");
    EXPECT_EQ(hz.Unit(24000), QString::fromUtf8(" кГц"));
}

TEST(GraphInscriptions, ClearedByAxis)
{
    CGraphModel m;
    for (short clear : {1, 2, 0, -1, 3}) {
        m.AddInscription({"a", 3, 1}, 1);
        m.AddInscription({"b", 3, 1}, 2);
        m.ClearInscriptions(clear);
        EXPECT_EQ(m.InscriptionsX().IsEmpty(), clear != 2) << clear;
        EXPECT_EQ(m.InscriptionsY().IsEmpty(), clear != 1) << clear;
        m.ClearInscriptions(-1);
    }
}

TEST(GraphRanges, SetGottenSwappedAndViewed)
{
    CGraphModel m;
    m.SetRangeX(2630000, 24000);  // min above max: swapped
    m.SetRangeY(5, -5);
    EXPECT_EQ(m.MinX(), 24000);
    EXPECT_EQ(m.MaxX(), 2630000);
    EXPECT_EQ(m.MinY(), -5);
    EXPECT_EQ(m.MaxY(), 5);
    m.SetMaxY(2);
    m.SetMinX(30000);
    EXPECT_EQ(m.MinY(), -5);
    EXPECT_EQ(m.MaxY(), 2);
    EXPECT_EQ(m.MinX(), 30000);
    EXPECT_EQ(m.View(false, 0), (CGraphView{30000, 2630000, -5, 2}));

    m.AddPoint(50000, 7, 0, false);  // the value axis takes in every finite point
    m.AddPoint(60000, NAN, 0, false);
    m.AddPoint(INFINITY, 100, 0, false);
    EXPECT_EQ(m.View(false, 0), (CGraphView{30000, 2630000, -5, 7}));

    m.SetRangeY(0, 0);  // scales itself to the points
    m.AddPoint(40000, 3, 0, false);
    EXPECT_EQ(m.View(false, 0), (CGraphView{30000, 2630000, 3, 7}));
    const CGraphView headroom = m.View(false, 4);
    EXPECT_GT(headroom.maxY, 7);

    m.SetRangeX(0, 0);  // an empty frequency range fits the points
    EXPECT_EQ(m.View(false, 0).minX, 40000);
    EXPECT_EQ(m.View(false, 0).maxX, 50000);
    m.SetRangeX(0, 100000);  // a log axis cannot start at 0
    EXPECT_EQ(m.View(true, 0).minX, 40000);
}

TEST(GraphPoints, AscendingXEqualXInOrderOfAdditionNonFiniteKeptLast)
{
    CGraphModel m;
    const double xs[] = {3000, 1000, NAN, 2000, 1000, -INFINITY};
    const double ys[] = {3, 1, 9, 2, 11, 0};
    for (int i = 0; i < 6; ++i)
        m.AddPoint(xs[i], ys[i], 0, false);
    ASSERT_EQ(m.Count(), 6);
    const double wantY[] = {1, 11, 2, 3, 9, 0};
    for (int i = 0; i < 6; ++i) {
        double x = 0, y = 0;
        ASSERT_TRUE(m.At(i, x, y));
        EXPECT_EQ(y, wantY[i]) << i;
    }
    double x = -1, y = -1;
    EXPECT_FALSE(m.At(6, x, y));
    EXPECT_FALSE(m.At(-1, x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);

    CGraphModel replacing;  // one point per x, the last one added
    const double added[][2] = {{2000, 1}, {1000, 2}, {1500, 3}, {1000, 4}};
    for (const auto& p : added)
        replacing.AddPoint(p[0], p[1], 0, true);
    ASSERT_EQ(replacing.Count(), 3);
    const double wantX[] = {1000, 1500, 2000};
    const double wantValue[] = {4, 3, 1};
    for (int i = 0; i < 3; ++i) {
        replacing.At(i, x, y);
        EXPECT_EQ(x, wantX[i]);
        EXPECT_EQ(y, wantValue[i]);
    }
}

TEST(GraphZoom, StackOverTheRanges)
{
    CGraphModel m;
    m.SetRangeX(0, 100);
    m.SetRangeY(0, 10);
    EXPECT_FALSE(m.CanUndo());
    m.PushZoom({10, 50, 1, 5});
    m.PushZoom({20, 30, 2, 3});
    EXPECT_EQ(m.View(false, 0), (CGraphView{20, 30, 2, 3}));
    m.UndoZoom();
    EXPECT_EQ(m.View(false, 0), (CGraphView{10, 50, 1, 5}));
    EXPECT_TRUE(m.CanUndo());
    m.UndoZoom();
    EXPECT_FALSE(m.CanUndo());
    EXPECT_EQ(m.View(false, 0), (CGraphView{0, 100, 0, 10}));
    m.PushZoom({10, 50, 1, 5});
    m.SetRangeX(0, 200);  // the program's new range drops the user's zoom
    EXPECT_FALSE(m.CanUndo());
}

struct Curve3dB {
    const char* name;
    std::vector<GraphPoint> points;
    bool fromMax;
    double frequency;
    bool db;
    double p1, p2, p3, p4;
};

TEST(GraphLine3dB, ResultsOnCurvesWorkedOutByHand)
{
    const std::vector<GraphPoint> attenuation = {
        {1000, 10, 0}, {2000, 5, 0}, {3000, 2, 0}, {4000, 4, 0}, {5000, 8, 0}};
    const std::vector<GraphPoint> volts = {
        {10, 0.1, 0}, {20, 0.5, 0}, {30, 1.0, 0}, {40, 0.6, 0}, {50, 0.2, 0}};
    const std::vector<GraphPoint> level = {
        {10, -20, 0}, {20, -6, 0}, {30, -1, 0}, {40, NAN, 0}, {50, -2, 0}, {60, -3, 0}};
    const double left = 20 + 0.2071 / 0.5 * 10;   // 0.5 -> 1.0 meets 0.7071
    const double right = 30 + 0.2929 / 0.4 * 10;  // 1.0 -> 0.6 meets 0.7071
    const Curve3dB cases[] = {
        // dB from the minimum 2: the line at 5 meets the curve at 2000 and 4000 + 1/4 step.
        {"dB from the minimum", attenuation, false, CLine3dB::kBand, true, 2, 2000, 4250, 2250},
        // volts from the maximum 1.0: the line at 0.7071.
        {"volts from the maximum", volts, true, CLine3dB::kBand, false, 1, left, right,
         right - left},
        // a side that never falls 3 dB gives no crossing and no band (the NaN is skipped).
        {"one side open", level, true, CLine3dB::kBand, true, -1, 20 + 2.0 / 5 * 10, 0, 0},
        {"value at a frequency", volts, true, 25, false, 0.75, 25, 25, 0},
        {"held beyond the last point", volts, false, 70, false, 0.2, 70, 70, 0},
    };
    for (const Curve3dB& c : cases) {
        const CLine3dB line = CLine3dB::Find(c.points, c.fromMax, c.frequency, c.db);
        EXPECT_TRUE(line.on) << c.name;
        EXPECT_NEAR(line.p1, c.p1, 1e-9) << c.name;
        EXPECT_NEAR(line.p2, c.p2, 1e-9) << c.name;
        EXPECT_NEAR(line.p3, c.p3, 1e-9) << c.name;
        EXPECT_NEAR(line.p4, c.p4, 1e-9) << c.name;
    }
    EXPECT_NEAR(CLine3dB::Find(volts, false, CLine3dB::kBand, false).level, 0.1 * 1.4125, 1e-12);
    EXPECT_FALSE(CLine3dB::Find({}, true, CLine3dB::kBand, true).on);
}

TEST(GraphReadouts, MarkersAndLineInTheAxisUnits)
{
    CGraphModel m;
    m.AddInscription({" Гц", 3, 1000}, 1);
    m.AddInscription({" кГц", 3, 1e6}, 1);
    m.AddInscription({" В", 3, 1000}, 2);
    for (double x : {10000.0, 20000.0, 30000.0})
        m.AddPoint(x, x / 10000, 0, false);
    CReadouts r = m.Readouts();
    EXPECT_EQ(r.level, " ");
    EXPECT_EQ(r.m1, " ");
    EXPECT_EQ(r.dF, " ");
    m.SetMarker(0, 15000);
    m.SetMarker(1, 25000);
    r = m.Readouts();
    EXPECT_EQ(r.m1, QString::fromUtf8("15.000 кГц"));
    EXPECT_EQ(r.m2, QString::fromUtf8("25.000 кГц"));
    EXPECT_EQ(r.dF, QString::fromUtf8("10.000 кГц"));
    EXPECT_EQ(r.fMid, QString::fromUtf8("20.000 кГц"));
    EXPECT_EQ(r.level, QString::fromUtf8("1.500 В"));
    EXPECT_EQ(r.y2, 2.5);
    m.SetLine3dB(true, CLine3dB::kBand, false);  // the markers go to the crossings
    r = m.Readouts();
    EXPECT_EQ(r.level, QString::fromUtf8("2.121 В"));
    EXPECT_EQ(r.m1, QString::fromUtf8("21.213 кГц"));
    EXPECT_EQ(r.m2, " ");  // the curve does not fall again on the right
}

}  // namespace
}  // namespace graph
