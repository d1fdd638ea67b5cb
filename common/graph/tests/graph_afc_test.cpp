// The characteristic graph: kept points with their attenuation, insert mode, the unit-type
// switch with its full redraw (and none for the current type), and both unit tables.
#include "GraphAFC.h"

#include "graph_test_app.h"

#include <gtest/gtest.h>

#include <qcustomplot.h>

#include <cmath>

namespace graph {
namespace {

class GraphAFC : public ::testing::Test {
protected:

    // The defaults let a test name just the conversion parameters its expected numbers depend on.
    void Add(CGraphAFC& g, double x, double value, double p1 = 1, double p2 = 75, double p3 = 75)
    {
        g.AddPointToColl(x, value, p1, p2, p3);
    }
    // An ASSERT cannot stand in a function that returns a value, so a failed read is reported here
    // and the test goes on with the y it has.
    double Drawn(CGraphAFC& g, int i)
    {
        double x = 0, y = 0;
        EXPECT_EQ(g.GetAtPoint(i, x, y), 1);
        return y;
    }
    // The unit is picked by the size of v, so the argument decides which limit of the value axis
    // is tested.
    QString TickUnitOf(CGraphAFC& g, double v) { return g.Model().InscriptionsY().Unit(v); }
};

TEST_F(GraphAFC, ConstructedWithFrequencyUnitsAndNoType)
{
    CGraphAFC g;
    EXPECT_EQ(g.m_nType, -1);
    EXPECT_EQ(g.Model().InscriptionsX().Format(24000), QString::fromUtf8("24.000 кГц"));
    EXPECT_EQ(g.Model().m_dStateLevel, 0.7);
    EXPECT_EQ(g.SetTypeGraph(0), 1);
    // 0.5 and 5 lie on either side of the limit between the two units, so the pair checks the
    // limit as well as the texts.
    EXPECT_EQ(TickUnitOf(g, 0.5), QString::fromUtf8(" мВ"));
    EXPECT_EQ(TickUnitOf(g, 5), QString::fromUtf8(" В"));
    EXPECT_EQ(g.GetCountPoints(), 0);
}

TEST_F(GraphAFC, RepeatedTypeDoesNotRedraw)
{
    CGraphAFC g;
    g.resize(400, 300);
    Add(g, 1000, 0.5);
    // Drains the redraws already queued, so that the counter connected below starts with the
    // switch.
    QApplication::processEvents();
    int replots = 0;
    QObject::connect(g.findChild<QCustomPlot*>(), &QCustomPlot::afterReplot, [&] { ++replots; });
    g.SetTypeGraph(3);
    EXPECT_GE(replots, 1);  // at once, not queued
    // Anything the first switch queued must run before the count is taken, or it would be blamed
    // on the repeated call.
    QApplication::processEvents();
    const int switched = replots;
    // A value the type tables would not leave in place: a second run of the switch would overwrite
    // it and show up below.
    g.m_nYStyle = 99;
    EXPECT_EQ(g.SetTypeGraph(3), 1);
    QApplication::processEvents();
    EXPECT_EQ(replots, switched);
    EXPECT_EQ(g.m_nYStyle, 99);  // nothing of the switch ran again
}

TEST_F(GraphAFC, KeptPointCarriesItsAttenuationFlooredAtAMicrovolt)
{
    CGraphAFC g;
    Add(g, 24000, 0, 10, 75, 75);
    double x = 0, value = -1, dB = 0;
    ASSERT_EQ(g.GetPointFromColl(0, x, value, dB), 1);
    EXPECT_EQ(x, 24000);
    EXPECT_EQ(value, 0);
    // The floor enters the attenuation while the kept value stays 0. With equal second and third
    // parameters the result is 20·lg(10 / (2 · 1e-6)) = 133.98.
    EXPECT_NEAR(dB, 133.98, 0.005);
    // Marks the outputs, so the checks below show that a failed read leaves x and dB untouched.
    x = value = dB = -7;
    EXPECT_EQ(g.GetPointFromColl(1, x, value, dB), 0);  // i equal to the count
    EXPECT_EQ(x, -7);
    EXPECT_EQ(dB, -7);
}

TEST_F(GraphAFC, SwitchRedrawsEveryKeptPointInTheNewUnit)
{
    CGraphAFC g;
    g.SetTypeGraph(0);
    Add(g, 1000, 0.7746);
    Add(g, 2000, 0.5);
    EXPECT_NEAR(Drawn(g, 0), 0.7746, 1e-12);
    g.SetTypeGraph(3);
    EXPECT_EQ(g.GetCountPoints(), 2);
    // 0.7746 is a rounded reference, about 0.00004 dB off the exact one, hence the wider tolerance
    // here than on the next line.
    EXPECT_NEAR(Drawn(g, 0), 0, 0.001);  // 0.7746 V is 0 дБн
    EXPECT_NEAR(Drawn(g, 1), 20 * std::log10(0.5 / 0.7745966692414834), 1e-9);
    EXPECT_EQ(TickUnitOf(g, 10), QString::fromUtf8(" дБн"));
    // These give the range as set, not the spread of the points, which are now drawn at about 0
    // and -3.80.
    EXPECT_EQ(g.GetMinY(), 0);
    EXPECT_EQ(g.GetMaxY(), 0.001);
    // Must come before the switch, which draws with the graph's parameters: the points were added
    // with 1 as the first one, and that would give 1 / 0.5 = 2 instead of 20.
    g.SetConvertParams(10, 1, 1);
    g.SetTypeGraph(4);  // resistance from a ratio: 10 / 0.5 = 20 Ом
    EXPECT_NEAR(Drawn(g, 1), 20, 1e-12);
    EXPECT_EQ(g.m_nYStyle, 4);
    EXPECT_EQ(TickUnitOf(g, 20), QString::fromUtf8("Ом"));
    // Raises the flag first, so that the unknown type below has something to reset.
    g.SetTypeGraph(2);
    EXPECT_TRUE(g.m_bDbFlag);
    g.SetTypeGraph(42);  // an unknown type draws the value and has no inscriptions
    EXPECT_FALSE(g.m_bDbFlag);
    EXPECT_EQ(Drawn(g, 1), 0.5);
    EXPECT_TRUE(g.Model().InscriptionsY().IsEmpty());
}

TEST_F(GraphAFC, InsertModeKeepsOnePointPerFrequencyInOrder)
{
    CGraphAFC g;
    // Type 0 draws the value as measured, so the drawn points can be compared directly with the
    // kept ones.
    g.SetTypeGraph(0);
    g.m_nInsertMode = 1;
    const double added[][2] = {{2000, 1}, {1000, 2}, {1500, 3}, {1000, 4}};
    for (const auto& p : added)
        Add(g, p[0], p[1]);
    // The loop reads indexes 0 to 2, so a wrong count has to end the test here. The second point
    // at 1000 replaces the first, which leaves 4 and not 2.
    ASSERT_EQ(g.GetCountColl(), 3);
    const double wantX[] = {1000, 1500, 2000};
    const double wantValue[] = {4, 3, 1};
    for (int i = 0; i < 3; ++i) {
        double x = 0, value = 0, dB = 0;
        g.GetPointFromColl(i, x, value, dB);
        EXPECT_EQ(x, wantX[i]);
        EXPECT_EQ(value, wantValue[i]);
        EXPECT_EQ(Drawn(g, i), wantValue[i]);  // the drawn points agree
    }
    EXPECT_EQ(g.GetCountPoints(), 3);
}

TEST_F(GraphAFC, ClearThroughTheBaseEmptiesTheKeptPoints)
{
    CGraphAFC g;
    Add(g, 1000, 1);
    // The call goes through the base pointer, so it must be dispatched virtually to reach the kept
    // points as well as the drawn ones.
    CGraphWnd* base = &g;
    base->ClearColl();
    EXPECT_EQ(g.GetCountColl(), 0);
    EXPECT_EQ(g.GetCountPoints(), 0);
}

TEST_F(GraphAFC, FrequencyResponseTypesAndBaseType)
{
    CGraphAFC g(CGraphAFC::TypesOfFrequencyResponse());
    g.SetConvertParams(1, 75, 75);
    g.SetTypeGraph(0);
    Add(g, 1000, 1.0);
    Add(g, 2000, 0.25);
    Add(g, 3000, 0.002);
    // The base type is stored apart from the current one; the end of the test returns to it
    // through GetBaseType.
    g.SetBaseType(6);
    g.SetTypeGraph(6);
    EXPECT_NEAR(Drawn(g, 0), 11.25, 0.005);  // 1.0 V is 11.25 дБм across 75 Ом
    EXPECT_EQ(g.m_nYStyle, 6);
    EXPECT_EQ(TickUnitOf(g, 11), QString::fromUtf8(" дБм"));
    g.SetTypeGraph(5);
    // The same 1.0 V against the 0.7746 V reference: 20·lg(1 / 0.7746) = 2.22.
    EXPECT_NEAR(Drawn(g, 0), 2.22, 0.005);
    EXPECT_EQ(g.m_nYStyle, 5);
    g.SetTypeGraph(2);
    EXPECT_NEAR(Drawn(g, 1), 6.02, 0.005);  // 20·lg(1 / 0.5)
    g.SetTypeGraph(4);
    // The first parameter over the value: 1 / 0.002 = 500.
    EXPECT_NEAR(Drawn(g, 2), 500, 1e-9);
    EXPECT_EQ(TickUnitOf(g, 500), QString::fromUtf8("Ом"));
    EXPECT_EQ(TickUnitOf(g, 0.5), QString::fromUtf8("мОм"));

    // Leaves type 6 first, because a switch to the current type does nothing and would prove
    // nothing about the return.
    g.SetTypeGraph(2);
    EXPECT_EQ(g.SetTypeGraph(g.GetBaseType()), 1);  // back to дБм, every point redrawn
    EXPECT_EQ(g.GetTypeGraph(), 6);
    EXPECT_EQ(g.GetCountPoints(), 3);
    EXPECT_NEAR(Drawn(g, 0), 11.25, 0.005);
}

TEST_F(GraphAFC, RedrawKeepsEachPointsColour)
{
    CGraphAFC g;
    g.SetTypeGraph(0);
    g.ChangeColor(plat::RGB(0, 0, 255));
    Add(g, 1000, 1);
    g.ChangeColor(plat::RGB(0, 255, 255));  // a refinement run
    Add(g, 1500, 2);
    g.SetTypeGraph(3);
    // The current colour at the time of the switch is the second one, so a redraw that used it for
    // both points would fail here.
    EXPECT_EQ(g.Model().Points()[0].colour, plat::RGB(0, 0, 255));
    EXPECT_EQ(g.Model().Points()[1].colour, plat::RGB(0, 255, 255));
    // The redraw must also leave the current colour as last set, since points added later take it.
    EXPECT_EQ(g.m_nPointColor, static_cast<int>(plat::RGB(0, 255, 255)));
}

}  // namespace
}  // namespace graph
