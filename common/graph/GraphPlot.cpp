// CGraphPlot: the model drawn with QCustomPlot's axes, graphs, bars and line items.
#include "GraphPlot.h"

#include <qcustomplot.h>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <map>

namespace graph {

namespace {

const QColor kLine3dB(176, 0, 0);
const QColor kMarker1(0, 128, 0);
const QColor kMarker2(176, 0, 176);
const QColor kMarkerLevel(0, 0, 160);
const QColor kStateLevel(110, 110, 110);

struct Series {
    QVector<double> x;
    QVector<double> y;
};

// The finite points by colour, in ascending x; a log axis drops x at or below 0.
std::map<plat::COLORREF, Series> ByColour(const std::vector<GraphPoint>& points, bool logX)
{
    std::map<plat::COLORREF, Series> out;
    for (const GraphPoint& p : points) {
        if (!p.IsFinite() || (logX && p.x <= 0))
            continue;
        Series& s = out[p.colour];
        s.x.push_back(p.x);
        s.y.push_back(p.y);
    }
    return out;
}

double HighestY(const std::vector<GraphPoint>& points)
{
    double high = -INFINITY;
    for (const GraphPoint& p : points)
        if (p.IsFinite())
            high = std::max(high, p.y);
    return high;
}

// A level relative to another: a factor of it for linear values, in dB for dB values.
double Relative(double base, double factor, bool db)
{
    return db ? base + 20 * std::log10(factor) : base * factor;
}

// Above this share of the value range the curve gets room below the plot's top edge.
constexpr double kHeadroom = 0.08;
// The spans the value axis takes, per decade: the room above the curve grows in these steps, so
// that a curve that rises point by point rescales the axis only now and then.
constexpr double kSpanSteps[] = {1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10};
constexpr int kFewestTicks = 2;
// The layer of the curves and the lines; the plot puts its plottables and items there.
const QString kCurvesLayer = QStringLiteral("main");
constexpr int kMostTicks = 10;
// How far from a point its drawing reaches, in pixels: the pen, the point's mark, a bar's
// half width and the smoothing of the edges.
constexpr int kPointReach = 8;

// As many ticks as the axis's length holds labels of the width of its widest one with a gap of
// more than half that beside each (across the value axis: twice its height); the ticker's
// readable steps may add a third more.
template <class Ticker>
void FitTickCount(Ticker& ticker, const QCPAxis& axis, const QCPRange& range, int plotLength)
{
    const QFontMetrics metrics(axis.tickLabelFont());
    const bool horizontal = axis.orientation() == Qt::Horizontal;
    const QRect area = axis.axisRect()->rect();
    int length = horizontal ? area.width() : area.height();
    if (length <= 0)
        length = plotLength;  // not laid out yet
    int label = 2 * metrics.height();
    if (horizontal) {
        const int widest = std::max({metrics.horizontalAdvance(ticker.LabelAt(range.lower, range)),
                                     metrics.horizontalAdvance(ticker.LabelAt(range.upper, range)),
                                     metrics.horizontalAdvance(ticker.LabelAt(range.center(), range))});
        label = widest * 8 / 5;
    }
    ticker.setTickCount(std::clamp(length / std::max(label, 1), kFewestTicks, kMostTicks));
}

// The top of a value axis from `low` that leaves at least the headroom above `high`: its span is
// the next of the steps.
double TopWithHeadroom(double low, double high)
{
    const double wanted = (high - low) * (1 + kHeadroom);
    if (!(wanted > 0) || !std::isfinite(wanted))
        return high;
    const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    const double mantissa = wanted / decade;
    const double step = *std::find_if(std::begin(kSpanSteps), std::end(kSpanSteps),
                                      [mantissa](double s) { return s >= mantissa * (1 - 1e-9); });
    return low + step * decade;
}

QCPScatterStyle PointStyle(int typeProw, short typeGraph)
{
    if (typeProw == 3)
        return QCPScatterStyle(QCPScatterStyle::ssCircle, 5);
    if (typeProw == 4)
        return QCPScatterStyle(QCPScatterStyle::ssCross, 5);
    if (typeGraph == 1)
        return QCPScatterStyle(QCPScatterStyle::ssDisc, 4);
    return QCPScatterStyle(QCPScatterStyle::ssNone);
}

}  // namespace

CGraphPlot::CGraphPlot(QCustomPlot* plot, const CGraphModel& model)
    : m_plot(plot),
      m_model(model),
      m_tickerX(new CInscriptionTicker<QCPAxisTicker>(model.InscriptionsX())),
      m_tickerLogX(new CInscriptionTicker<QCPAxisTickerLog>(model.InscriptionsX())),
      m_tickerY(new CInscriptionTicker<QCPAxisTicker>(model.InscriptionsY()))
{
    m_tickerLogX->setSubTickCount(8);
    m_plot->yAxis->setTicker(m_tickerY);
    // Topmost and with a buffer of its own, so that it repaints alone over one buffer of the rest.
    QCPLayer* curves = m_plot->layer(kCurvesLayer);
    m_plot->moveLayer(curves, m_plot->layer(m_plot->layerCount() - 1), QCustomPlot::limAbove);
    curves->setMode(QCPLayer::lmBuffered);
}

void CGraphPlot::Draw(const CGraphLook& look, bool now)
{
    const CGraphView view = m_model.View(look.logX, look.yStyle);
    const bool labelled = std::any_of(m_model.Points().begin(), m_model.Points().end(),
                                      [](const GraphPoint& p) { return p.IsFinite(); });
    const Frame frame{look, Axes(look, view), labelled, m_plot->size()};
    if (!now && m_drawn == frame) {
        if (const std::optional<QRect> changed = Refill(look, view)) {
            RepaintCurves(*changed);
            return;
        }
    }
    m_plot->clearPlottables();
    m_plot->clearItems();
    m_curves.clear();
    m_lines.clear();
    m_drawnLines.clear();
    DrawAxes(look, frame.axes);
    DrawCurves(look, view);
    DrawLines(look, view);
    DrawName(look.name);
    RefitTicks(look.logX);
    m_drawn = frame;
    m_plot->replot(now ? QCustomPlot::rpImmediateRefresh : QCustomPlot::rpQueuedRefresh);
}

std::optional<QRect> CGraphPlot::Refill(const CGraphLook& look, const CGraphView& view)
{
    const auto series = ByColour(m_model.Points(), look.logX);
    std::vector<Line> lines = Lines(look, view);
    if (series.size() != m_curves.size() || lines.size() != m_lines.size())
        return std::nullopt;
    auto curve = m_curves.begin();
    for (const auto& [colour, s] : series)
        if ((curve++)->colour != colour)
            return std::nullopt;
    QRect changed;
    curve = m_curves.begin();
    for (const auto& [colour, s] : series) {
        if (curve->x != s.x || curve->y != s.y) {
            changed |= Changed(look, *curve, s.x, s.y);
            if (auto* bars = qobject_cast<QCPBars*>(curve->plottable))
                bars->setData(s.x, s.y, true);
            else
                static_cast<QCPGraph*>(curve->plottable)->setData(s.x, s.y, true);
            if (curve->floor) {
                const auto [first, last] = std::minmax_element(s.x.begin(), s.x.end());
                curve->floor->setData({*first, *last}, {view.minY, view.minY}, true);
            }
            curve->x = s.x;
            curve->y = s.y;
        }
        ++curve;
    }
    if (lines != m_drawnLines) {
        changed = m_plot->axisRect()->rect();  // a line crosses the whole plotting area
        for (size_t i = 0; i < lines.size(); ++i) {
            m_lines[i]->setPen(lines[i].pen);
            m_lines[i]->point1->setCoords(lines[i].from);
            m_lines[i]->point2->setCoords(lines[i].to);
        }
        m_drawnLines = std::move(lines);
    }
    return changed;
}

QRect CGraphPlot::Changed(const CGraphLook& look, const Curve& curve, const QVector<double>& x,
                          const QVector<double>& y) const
{
    const qsizetype drawn = curve.x.size();
    qsizetype same = 0;
    while (same < std::min(drawn, x.size()) && curve.x[same] == x[same] && curve.y[same] == y[same])
        ++same;
    const QRect area = m_plot->axisRect()->rect();
    // A point changed or went before the end, or more points than pixels, which the plot thins.
    if (same < drawn || x.size() > area.width())
        return area;
    // The old last point is drawn anew too: its line goes on to the new points.
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (qsizetype i = std::max<qsizetype>(same - 1, 0); i < x.size(); ++i) {
        const double px = std::clamp(m_plot->xAxis->coordToPixel(x[i]), area.left() - 1.0, area.right() + 1.0);
        const double py = std::clamp(m_plot->yAxis->coordToPixel(y[i]), area.top() - 1.0, area.bottom() + 1.0);
        left = std::min(left, px), right = std::max(right, px);
        top = std::min(top, py), bottom = std::max(bottom, py);
    }
    // Fills and bars reach down to the bottom of the view.
    if (look.typeGraph == 2 || look.typeGraph == 4)
        bottom = area.bottom();
    const QRect reach = QRectF(QPointF(left, top), QPointF(right, bottom)).toAlignedRect();
    return reach.adjusted(-kPointReach, -kPointReach, kPointReach, kPointReach) & area;
}

void CGraphPlot::RepaintCurves(const QRect& changed)
{
    if (changed.isEmpty())
        return;
    QCPLayer* curves = m_plot->layer(kCurvesLayer);
    if (m_plot->testAttribute(Qt::WA_UpdatesDisabled)) {
        curves->replot();
        return;
    }
    // The layer asks for a paint of the whole plot; with paint buffers that had to be made anew
    // it replots every layer, and then the whole plot is painted.
    bool whole = false;
    const auto replotted = QObject::connect(m_plot, &QCustomPlot::afterReplot, [&whole] { whole = true; });
    m_plot->setAttribute(Qt::WA_UpdatesDisabled, true);
    curves->replot();
    m_plot->setAttribute(Qt::WA_UpdatesDisabled, false);
    QObject::disconnect(replotted);
    if (whole)
        m_plot->update();
    else
        m_plot->update(changed);
}

// A zoom shows what was chosen; the value-axis style 4 has its headroom from the model.
CGraphView CGraphPlot::Axes(const CGraphLook& look, const CGraphView& view) const
{
    CGraphView axes = view;
    if (look.yStyle != 4 && !m_model.CanUndo())
        axes.maxY = TopWithHeadroom(view.minY, view.maxY);
    return axes;
}

void CGraphPlot::DrawAxes(const CGraphLook& look, const CGraphView& axes)
{
    QCPAxis* x = m_plot->xAxis;
    QCPAxis* y = m_plot->yAxis;
    const QCPRange rangeX(axes.minX, axes.maxX);
    const QCPRange rangeY(axes.minY, axes.maxY);
    x->setScaleType(look.logX ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    if (look.logX)
        x->setTicker(m_tickerLogX);
    else
        x->setTicker(m_tickerX);
    const bool unitOnTicks = look.axisMode != 0;
    m_tickerX->m_bUnitOnTicks = m_tickerLogX->m_bUnitOnTicks = unitOnTicks;
    m_tickerY->m_bUnitOnTicks = unitOnTicks;
    m_tickerY->m_bWholeSteps = look.yStyle == 5 || look.yStyle == 6;
    x->setRange(rangeX);
    y->setRange(rangeY);
    FitTicks(look.logX);
    // An empty graph has no values to label.
    y->setTickLabels(std::any_of(m_model.Points().begin(), m_model.Points().end(),
                                 [](const GraphPoint& p) { return p.IsFinite(); }));
    auto label = [unitOnTicks](const QString& name, const QString& unit) {
        if (unitOnTicks || unit.trimmed().isEmpty())
            return name;
        return name.isEmpty() ? unit.trimmed() : name + ", " + unit.trimmed();
    };
    x->setLabel(label(look.nameX, m_tickerX->UnitOf(rangeX)));
    y->setLabel(label(look.nameY, m_tickerY->UnitOf(rangeY)));
    const bool fine = look.typeProw == 1;
    x->grid()->setSubGridVisible(fine);
    y->grid()->setSubGridVisible(fine);
}

void CGraphPlot::FitTicks(bool logX)
{
    QCPAxis* x = m_plot->xAxis;
    QCPAxis* y = m_plot->yAxis;
    if (logX)
        FitTickCount(*m_tickerLogX, *x, x->range(), m_plot->width());
    else
        FitTickCount(*m_tickerX, *x, x->range(), m_plot->width());
    FitTickCount(*m_tickerY, *y, y->range(), m_plot->height());
}

// The labels and name of this drawing may have moved the edges of the plotting area: the ticks
// are fitted again to the lengths it is laid out with, so that they do not depend on what was
// drawn before.
void CGraphPlot::RefitTicks(bool logX)
{
    for (auto phase : {QCPLayoutElement::upPreparation, QCPLayoutElement::upMargins, QCPLayoutElement::upLayout})
        m_plot->plotLayout()->update(phase);
    FitTicks(logX);
}

void CGraphPlot::DrawCurves(const CGraphLook& look, const CGraphView& view)
{
    const QCPScatterStyle points = PointStyle(look.typeProw, look.typeGraph);
    const int width = look.typeProw == 3 ? 2 : 1;
    for (auto& [colour, series] : ByColour(m_model.Points(), look.logX)) {
        const QColor ink = plat::ToQColor(colour);
        if (look.typeGraph == 4) {
            auto* bars = new QCPBars(m_plot->xAxis, m_plot->yAxis);
            bars->setWidthType(QCPBars::wtAbsolute);
            bars->setWidth(3);
            bars->setBaseValue(view.minY);
            bars->setPen(QPen(ink));
            bars->setBrush(ink);
            bars->setData(series.x, series.y, true);
            m_curves.push_back({colour, bars, nullptr, series.x, series.y});
            continue;
        }
        QCPGraph* graph = m_plot->addGraph();
        graph->setPen(QPen(ink, width));
        graph->setLineStyle(look.typeGraph == 1 ? QCPGraph::lsNone : QCPGraph::lsLine);
        graph->setScatterStyle(points);
        QCPGraph* floor = nullptr;
        if (look.typeGraph == 2 && !series.x.isEmpty()) {
            QColor fill = ink;
            fill.setAlpha(48);
            graph->setBrush(fill);
            // Down to the view's bottom, where the bars stand too: dB values below 0 are filled
            // below the curve, not up to the zero line.
            floor = m_plot->addGraph();
            floor->setPen(Qt::NoPen);
            const auto [first, last] = std::minmax_element(series.x.begin(), series.x.end());
            floor->setData({*first, *last}, {view.minY, view.minY}, true);
            graph->setChannelFillGraph(floor);
        }
        graph->setData(series.x, series.y, true);
        m_curves.push_back({colour, graph, floor, series.x, series.y});
    }
}

void CGraphPlot::DrawLines(const CGraphLook& look, const CGraphView& view)
{
    m_drawnLines = Lines(look, view);
    for (const Line& line : m_drawnLines) {
        auto* item = new QCPItemStraightLine(m_plot);
        item->setPen(line.pen);
        item->point1->setCoords(line.from);
        item->point2->setCoords(line.to);
        m_lines.push_back(item);
    }
}

// The limit lines, the marker level, the state level below the highest value, the 3 dB line
// and the two markers, those that are set.
std::vector<CGraphPlot::Line> CGraphPlot::Lines(const CGraphLook& look, const CGraphView& view) const
{
    std::vector<Line> lines;
    auto horizontal = [&](double y, const QPen& pen) { lines.push_back({pen, {view.minX, y}, {view.maxX, y}}); };
    auto vertical = [&](double x, const QPen& pen) { lines.push_back({pen, {x, view.minY}, {x, view.maxY}}); };
    const CLimits& limits = m_model.m_limits;
    if (limits.IsSet()) {
        horizontal(limits.predel, QPen(plat::ToQColor(limits.color), 1));
        horizontal(Relative(limits.predel, limits.peregruz, look.db),
                   QPen(plat::ToQColor(limits.colorPeregruz), 1, Qt::DashLine));
        horizontal(Relative(limits.predel, limits.indikator, look.db),
                   QPen(plat::ToQColor(limits.colorIndikator), 1, Qt::DashLine));
    }
    if (m_model.m_dMarkerLevel != CGraphModel::kNoMarker)
        horizontal(m_model.m_dMarkerLevel, QPen(kMarkerLevel, 1, Qt::DashLine));
    const double high = HighestY(m_model.Points());
    if (m_model.m_dStateLevel > 0 && std::isfinite(high))
        horizontal(Relative(high, m_model.m_dStateLevel, look.db), QPen(kStateLevel, 1, Qt::DotLine));
    if (m_model.Line3dB().on && look.lineMode != 0)
        horizontal(m_model.Line3dB().level, QPen(kLine3dB, 1, Qt::DashLine));
    if (auto m1 = m_model.Marker(0))
        vertical(*m1, QPen(kMarker1, 1, Qt::DashDotLine));
    if (auto m2 = m_model.Marker(1))
        vertical(*m2, QPen(kMarker2, 1, Qt::DashDotLine));
    return lines;
}

// The name stands in a row of its own above the plotting area, so that no curve runs under it.
void CGraphPlot::DrawName(const QString& name)
{
    if (!m_title) {
        if (name.isEmpty())
            return;
        m_plot->plotLayout()->insertRow(0);
        m_title = new QCPTextElement(m_plot, name);
        m_title->setTextFlags(Qt::AlignLeft | Qt::AlignVCenter);
        m_title->setMargins(QMargins(6, 2, 6, 0));
        m_title->setLayer(QStringLiteral("axes"));  // drawn with the axes, not again with each point
        m_plot->plotLayout()->addElement(0, 0, m_title);
    }
    m_title->setText(name);
}

QPointF CGraphPlot::CoordsAt(const QPoint& pixel) const
{
    return {m_plot->xAxis->pixelToCoord(pixel.x()), m_plot->yAxis->pixelToCoord(pixel.y())};
}

bool CGraphPlot::InPlotArea(const QPoint& pixel) const
{
    return m_plot->axisRect()->rect().contains(pixel);
}

}  // namespace graph
