// The graph window as its callers drive it: overrides reached through the base, the queued
// redraw, the mouse markers and zoom with their notifications and undo, the 3 dB results in
// dB and in volts, and pictures of the three kinds of graph the system draws.
#include "GraphWnd.h"
#include "InscriptionTicker.h"

#include "MeasurementHelpers.h"
#include "graph_test_app.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <qcustomplot.h>

#include <cmath>

namespace graph {
namespace {

// A subclass as the plug-ins make them: its own point reading, range and clearing.
class CHalvedGraph : public CGraphWnd {
public:
    int GetAtPoint(int i, double& x, double& y) override
    {
        const int found = CGraphWnd::GetAtPoint(i, x, y);
        y /= 2;
        return found;
    }
    void SetMinMaxY(double min, double max) override { CGraphWnd::SetMinMaxY(min, max * 2); }
    void ClearColl() override
    {
        ++m_nCleared;
        CGraphWnd::ClearColl();
    }
    int m_nCleared = 0;
};

TEST(GraphWnd, OverridesReachACallerHoldingTheBase)
{
    CHalvedGraph halved;
    CGraphWnd* g = &halved;
    double x = 1000, y = 8;
    g->AddPointToColl(x, y, 1, 0, 0, 0);
    double gotX = 0, gotY = 0;
    EXPECT_EQ(g->GetAtPoint(0, gotX, gotY), 1);
    EXPECT_EQ(gotY, 4);
    EXPECT_EQ(g->GetAtPoint(1, gotX, gotY), 0);
    g->SetMinMaxY(0, 5);
    EXPECT_EQ(g->GetMaxY(), 10);
    g->ClearColl();
    EXPECT_EQ(halved.m_nCleared, 1);
    EXPECT_EQ(g->GetCountPoints(), 0);
}

QCustomPlot* PlotOf(CGraphWnd& g)
{
    return g.findChild<QCustomPlot*>();
}

// The window as the screen shows it: painted again only where it was updated.
QImage OnScreen(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Rendered(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(GraphWnd, CarriedValuesComeBackExactly)
{
    CGraphWnd g;
    g.SetScaleX(-32768);
    g.SetScaleY(32767);
    EXPECT_EQ(g.GetScaleX(), -32768);
    EXPECT_EQ(g.GetScaleY(), 32767);
    g.SetMinMaxPredel(0.1, 1.1, 0.03);
    g.SetColorGraph(plat::RGB(1, 2, 3), plat::RGB(4, 5, 6), plat::RGB(7, 8, 9));
    double predel = 0, peregruz = 0, indikator = 0;
    g.GetMinMaxPredel(predel, peregruz, indikator);
    EXPECT_EQ(predel, 0.1);
    EXPECT_EQ(peregruz, 1.1);
    EXPECT_EQ(indikator, 0.03);
    plat::COLORREF color = 0, colorPeregruz = 0, colorIndikator = 0;
    g.GetColorGraph(color, colorPeregruz, colorIndikator);
    EXPECT_EQ(color, plat::RGB(1, 2, 3));
    EXPECT_EQ(colorPeregruz, plat::RGB(4, 5, 6));
    EXPECT_EQ(colorIndikator, plat::RGB(7, 8, 9));
}

TEST(GraphWnd, LastLogAxisCallHoldsAndNonFinitePointsAreNotDrawn)
{
    CGraphWnd g;
    g.resize(400, 300);
    const double points[][2] = {{1000, 1}, {2000, NAN}, {INFINITY, 100}, {4000, 4}, {-5, 5}};
    for (const auto& p : points) {
        double x = p[0], y = p[1];
        g.AddPointToColl(x, y, 1, 1, 0, 0);
    }
    EXPECT_EQ(g.GetCountPoints(), 5);  // kept and given back
    struct Case {
        int first, second;
        QCPAxis::ScaleType scale;
        int drawn;  // a log axis cannot show x at or below 0
    } cases[] = {{0, 1, QCPAxis::stLogarithmic, 2}, {1, 0, QCPAxis::stLinear, 3}};
    for (const Case& c : cases) {
        g.CheckLogAxis(c.first);
        g.CheckLogAxis(c.second);
        QApplication::processEvents();
        EXPECT_EQ(PlotOf(g)->xAxis->scaleType(), c.scale);
        ASSERT_EQ(PlotOf(g)->graphCount(), 1);
        EXPECT_EQ(PlotOf(g)->graph(0)->dataCount(), c.drawn);
        EXPECT_LE(PlotOf(g)->yAxis->range().upper, 6.0);  // 5 and its room above, not 100
    }
}

TEST(GraphWnd, RedrawAskedAfterEveryPointIsDoneOncePerTurn)
{
    CGraphWnd g;
    g.resize(400, 300);
    QApplication::processEvents();
    int replots = 0;
    QObject::connect(PlotOf(g), &QCustomPlot::afterReplot, [&] { ++replots; });
    for (int i = 0; i < 1000; ++i) {
        double x = i, y = std::sin(i / 50.0);
        g.AddPointToColl(x, y, 1, 1, 0, 0);
        g.ShowGraph();
    }
    EXPECT_EQ(replots, 0);
    QApplication::processEvents();
    EXPECT_EQ(replots, 1);
    QApplication::processEvents();
    EXPECT_EQ(replots, 1);  // nothing changed: an idle graph does not draw
}

class GraphMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_graph.Create(&m_dialog, 0), 1);
        m_dialog.resize(640, 440);
        m_graph.resize(600, 400);
        m_dialog.show();
        m_graph.AddInscriptionToColl(" Гц", 7, 3, 1000, 1);
        m_graph.AddInscriptionToColl(" кГц", 7, 3, 1e6, 1);
        m_graph.SetMinMaxX(0, 1000);
        m_graph.SetMinMaxY(0, 10);
        for (int i = 0; i <= 10; ++i) {
            double x = i * 100.0, y = i;
            m_graph.AddPointToColl(x, y, 1, 0, 0, 0);
        }
        m_graph.SetUndoRedoButton(&m_undo, nullptr);
        QApplication::processEvents();
        m_nStart = m_dialog.m_nNotified;
    }

    QPoint At(double x, double y)
    {
        QApplication::processEvents();  // the pixels of what is drawn
        QCustomPlot* plot = PlotOf(m_graph);
        return QPoint(qRound(plot->xAxis->coordToPixel(x)), qRound(plot->yAxis->coordToPixel(y)));
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent e(type, at, PlotOf(m_graph)->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(PlotOf(m_graph), &e);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, at, button);
        Send(QEvent::MouseButtonRelease, at, button);
    }
    void Drag(QPoint from, QPoint to)
    {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        Send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton);
    }
    int Notified() const { return m_dialog.m_nNotified - m_nStart; }

    NotifiedDialog m_dialog;
    CGraphWnd m_graph;
    QPushButton m_undo;
    int m_nStart = 0;
};

TEST_F(GraphMouse, MarkersNotifyOncePerChange)
{
    EXPECT_EQ(m_nStart, 0);  // points, ranges and inscriptions are no readouts
    Click(At(250, 5));
    EXPECT_EQ(Notified(), 1);
    Click(At(250, 5));  // the same place: the readouts stay, no notification
    QApplication::processEvents();
    EXPECT_EQ(Notified(), 1);
    Click(At(750, 5), Qt::RightButton);
    EXPECT_EQ(Notified(), 2);

    QString level, m1, m2, dF;
    double x1 = 0, x2 = 0;
    m_graph.GetParam(level, m1, m2, dF, x1, x2);
    EXPECT_NEAR(x1, 250, 2);
    EXPECT_NEAR(x2, 750, 2);
    EXPECT_TRUE(m1.endsWith(QString::fromUtf8(" Гц"))) << m1.toStdString();
    EXPECT_NE(dF, " ");
    m_graph.SetStateMarker(0.7, -1, -1);  // markers reset: readouts empty again
    EXPECT_EQ(Notified(), 3);
    m_graph.GetParam(level, m1, m2, dF, x1, x2);
    EXPECT_EQ(m1, " ");
}

TEST_F(GraphMouse, DragZoomsAndUndoReturns)
{
    EXPECT_EQ(m_graph.Undo(1), 0);
    EXPECT_FALSE(m_undo.isEnabled());
    Drag(At(200, 8), At(600, 2));
    EXPECT_EQ(Notified(), 0);  // a zoom is no marker
    EXPECT_NE(m_graph.Undo(1), 0);
    EXPECT_TRUE(m_undo.isEnabled());
    QApplication::processEvents();
    const QCPRange zoomed = PlotOf(m_graph)->xAxis->range();
    EXPECT_NEAR(zoomed.lower, 200, 3);
    EXPECT_NEAR(zoomed.upper, 600, 3);
    EXPECT_NEAR(PlotOf(m_graph)->yAxis->range().upper, 8, 0.1);
    EXPECT_EQ(m_graph.GetMinX(), 0);  // the ranges as set stay what the files keep

    EXPECT_EQ(m_graph.Undo(0), 0);
    EXPECT_FALSE(m_undo.isEnabled());
    QApplication::processEvents();
    EXPECT_EQ(PlotOf(m_graph)->xAxis->range(), QCPRange(0, 1000));
}

TEST_F(GraphMouse, ProhibitedIgnoresMarkersAndZoom)
{
    m_graph.SetProhibited(1);
    Click(At(250, 5));
    Click(At(750, 5), Qt::RightButton);
    Drag(At(200, 8), At(600, 2));
    EXPECT_EQ(Notified(), 0);
    EXPECT_EQ(m_graph.Undo(1), 0);
    m_graph.SetProhibited(0);
    Click(At(250, 5));
    EXPECT_EQ(Notified(), 1);
}

TEST(GraphWnd, Line3dBInDecibelsAndInVolts)
{
    NotifiedDialog dialog;
    CGraphWnd g;
    g.Create(&dialog, 0);
    const double attenuation[][2] = {{1000, 10}, {2000, 5}, {3000, 2}, {4000, 4}, {5000, 8}};
    for (const auto& p : attenuation) {
        double x = p[0], y = p[1];
        g.AddPointToColl(x, y, 1, 1, 0, 0);
    }
    double p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    g.m_bDbFlag = true;
    g.SetLine3dB(false, -123);
    g.GetParam(p1, p2, p3, p4);
    EXPECT_EQ(dialog.m_nNotified, 1);
    EXPECT_DOUBLE_EQ(p1, 2);
    EXPECT_DOUBLE_EQ(p4, 2250);
    g.m_bDbFlag = false;
    g.SetV_dBn(1);  // levels in dBn are dB values too
    g.SetLine3dB(false, -123);
    g.GetParam(p1, p2, p3, p4);
    EXPECT_DOUBLE_EQ(p4, 2250);
    g.SetV_dBn(0);  // linear: ×1.4125 above the minimum
    g.SetLine3dB(false, -123);
    g.GetParam(p1, p2, p3, p4);
    EXPECT_NEAR(p2, 2000 + (2 * 1.4125 - 5) / (2 - 5) * 1000, 1e-9);
    g.SetLine3dB(true, 3500);
    g.GetParam(p1, p2, p3, p4);
    EXPECT_DOUBLE_EQ(p1, 3);
    g.ClearColl();  // new data: the old results go
    g.GetParam(p1, p2, p3, p4);
    EXPECT_EQ(p1, 0);
}

void Save(CGraphWnd& g, const char* name)
{
    g.resize(640, 400);
    g.show();
    g.ShowGraph();
    QApplication::processEvents();
    ASSERT_TRUE(zemiltest::SavePicture(g, name));
}

void Frequencies(CGraphWnd& g)
{
    g.AddInscriptionToColl(" Гц", 7, 3, 1000, 1);
    g.AddInscriptionToColl(" кГц", 7, 3, 1e6, 1);
    g.AddInscriptionToColl(" МГц", 7, 3, 1e9, 1);
}

// A sweep adds point after point: within a set view each point repaints the curves' layer
// alone; a curve that rises above the view rescales the value axis only when it outgrows the
// step of headroom it has, and keeps room below the top edge. What it shows, on the screen
// where only the changed pixels were painted again, is what a whole drawing of the same points
// shows, for a line with limit and state lines (the state line follows the highest value), a
// filled curve, bars, a rising line and a thick line with circles.
TEST(GraphWnd, PointByPointDrawsWhatAWholeDrawingDraws)
{
    struct Case {
        short typeGraph;
        bool lines;
        double first, step;  // the values
        double viewTop;      // of the set view
        int mostReplots;
        int typeProw = 0;
    } const cases[] = {{0, true, 0.1, 0.08, 1, 1},
                       {2, false, 0.1, 0.08, 1, 1},
                       {4, false, 0.1, 0.08, 1, 1},
                       {0, false, 0.21, 0.025, 0.001, 4},
                       {0, false, 0.1, 0.08, 1, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeGraph);
        SCOPED_TRACE(c.viewTop);
        SCOPED_TRACE(c.typeProw);
        auto prepare = [&c](CGraphWnd& g) {
            Frequencies(g);
            g.SetTypeGraph(c.typeGraph);
            g.SetTypeProw(c.typeProw);
            g.SetMinMaxX(24000, 124000);
            g.SetMinMaxY(0, c.viewTop);
            if (c.lines) {
                g.SetMinMaxPredel(0.9, 1.05, 0.03);
                g.SetStateMarker(0.7, 1, 1);
            }
            g.resize(640, 400);
            g.show();
        };
        auto value = [&c](int i) { return c.first + c.step * i; };
        CGraphWnd stepped;
        prepare(stepped);
        QApplication::processEvents();
        int replots = 0;
        QObject::connect(PlotOf(stepped), &QCustomPlot::afterReplot, [&] { ++replots; });
        for (int i = 0; i < 10; ++i) {
            double x = 24000 + 10000 * i, y = value(i);
            stepped.AddPointToColl(x, y, 1, 1, 0, 0);
            stepped.ShowGraph();
            QApplication::processEvents();
            EXPECT_GE(PlotOf(stepped)->yAxis->range().upper, y * 1.08 - 1e-9) << "room above point " << i;
        }
        EXPECT_LE(replots, c.mostReplots) << "the axes and grid drawn anew only with a new scale";
        CGraphWnd whole;
        prepare(whole);
        for (int i = 0; i < 10; ++i) {
            double x = 24000 + 10000 * i, y = value(i);
            whole.AddPointToColl(x, y, 1, 1, 0, 0);
        }
        whole.ShowGraph();
        QApplication::processEvents();
        EXPECT_TRUE(Rendered(stepped) == Rendered(whole));
        EXPECT_TRUE(OnScreen(stepped) == Rendered(whole));
    }
}

// A log frequency axis over a band within one decade, where none of 1, 2 and 5 of the decade
// falls, is labelled at linear steps; one over decades keeps them.
TEST(GraphWnd, ALogAxisWithinADecadeIsLabelled)
{
    CInscriptionColl units;
    units.Add({" Гц", 3, 1000});
    units.Add({" кГц", 3, 1e6});
    CInscriptionTicker<QCPAxisTickerLog> ticker(units);
    ticker.setTickCount(5);
    const struct {
        QCPRange range;
        std::vector<double> within;
    } cases[] = {{{2900, 3340}, {2900, 3000, 3100, 3200, 3300}}, {{24000, 1000000}, {50000, 100000, 200000, 500000, 1000000}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range.lower);
        QVector<double> ticks, subTicks;
        QVector<QString> labels;
        ticker.generate(c.range, QLocale::c(), 'g', 6, ticks, &subTicks, &labels);
        std::vector<double> within;
        for (qsizetype i = 0; i < ticks.size(); ++i)
            if (c.range.contains(ticks[i])) {
                within.push_back(ticks[i]);
                EXPECT_FALSE(labels[i].isEmpty()) << ticks[i];
            }
        EXPECT_EQ(within, c.within);
    }
}

TEST(GraphPicture, LevelInDBnOnALogAxisWithLimitAndMarkerLines)
{
    CGraphWnd g;
    Frequencies(g);
    g.AddInscriptionToColl(" дБн", 7, 2, 1000, 2);
    g.SetNameGraph("АЧХ");
    g.SetNameAxisX("f");
    g.SetNameAxisY("U");
    g.SetTypeProw(3);
    g.SetV_dBn(1);
    g.CheckLogAxis(1);
    g.SetMinMaxX(24000, 1000000);
    g.SetMinMaxY(-40, 5);
    g.SetMinMaxPredel(halvorsk::ConvertVTodB(1, 3, 75, 1, 400), 1.1, 0.03);
    g.SetMarker(-20, 0, 0);
    for (double f = 24000; f <= 1000000; f *= 1.08) {
        const double r = std::log10(f / 150000) / 0.25;  // a band pass around 150 kHz
        double x = f, y = -1 - 10 * r * r;
        g.AddPointToColl(x, y, 1, 1, 0, 0);
    }
    g.OnMenu3dbmax();
    g.m_bAxisMode = 0;  // units once, beside the axis names
    Save(g, "graph_dbn_log.png");
}

TEST(GraphPicture, PanoramaInBars)
{
    CGraphWnd g;
    Frequencies(g);
    const char* volts[] = {"мкВ", " мВ", " В"};
    const double limits[] = {0.001, 1, 1000};
    for (int i = 0; i < 3; ++i)
        g.AddInscriptionToColl(volts[i], 7, 3, limits[i], 2);
    g.SetTypeProw(1);
    g.SetTypeGraph(4);
    g.SetStateMarker(0.7, 1, 1);
    g.SetMinMaxPredel(1, 1.1, 0.03);
    g.SetMinMaxY(0, 1);
    g.SetMinMaxX(24000, 400000);
    g.ChangeColor(plat::RGB(0, 0, 255));
    for (double f = 24000; f <= 400000; f += 4000) {
        const double carrier = std::exp(-std::pow((f - 124000) / 6000, 2)) * 0.8 +
                               std::exp(-std::pow((f - 280000) / 9000, 2)) * 0.45;
        double x = f, y = 0.01 + carrier;
        g.AddPointToColl(x, y, 1, 1, 0, 0);
    }
    Save(g, "graph_panorama_bars.png");
}

TEST(GraphPicture, VoltsWithMixedUnits)
{
    CGraphWnd g;
    Frequencies(g);
    const char* volts[] = {" мВ", " В", " кВ"};
    const double limits[] = {1, 1000, 1e6};
    for (int i = 0; i < 3; ++i)
        g.AddInscriptionToColl(volts[i], 7, 3, limits[i], 2);
    g.SetNameGraph("Амплитудная характеристика");
    g.SetTypeProw(4);
    g.SetMinMaxX(500, 20000);
    g.SetMinMaxY(0, 0);
    const plat::COLORREF colours[] = {plat::RGB(255, 0, 0), plat::RGB(0, 0, 255)};
    for (int curve = 0; curve < 2; ++curve) {
        g.ChangeColor(colours[curve]);
        for (double f = 500; f <= 20000; f += 500) {
            double x = f, y = (curve == 0 ? 0.0004 : 0.00001) * f;  // from mV to V
            g.AddPointToColl(x, y, 0, 1, 0, 0);
        }
    }
    Save(g, "graph_volts_mixed.png");
}

}  // namespace
}  // namespace graph
