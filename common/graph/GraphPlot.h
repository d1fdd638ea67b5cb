// Draws a graph model on a QCustomPlot: the axes with their unit inscriptions (as many ticks as
// their labels fit, none on the value axis of an empty graph), one curve per colour with room
// above it, the limit, marker and 3 dB lines, and the graph's name above the plotting area.
// The room above grows in steps, so that a rising curve rescales the value axis now and then.
// The curves and lines have a layer of their own: while the look, the axes' ranges and the
// plot's size stay and the curves' colours and the lines are as many as drawn, a new point only
// gives them their new values and repaints that layer over the axes and grid as they were drawn;
// of the window only the pixels that points added at a curve's end can change are painted
// again.
#pragma once

#include "GraphLook.h"
#include "GraphModel.h"
#include "InscriptionTicker.h"

#include <QPen>
#include <QPointF>
#include <QRect>
#include <QVector>
#include <QSharedPointer>
#include <QSize>

#include <optional>
#include <vector>

class QCPAbstractPlottable;
class QCPGraph;
class QCPItemStraightLine;
class QCPTextElement;
class QCustomPlot;

namespace graph {

class CGraphPlot {
public:
    CGraphPlot(QCustomPlot* plot, const CGraphModel& model);

    // Rebuilds the plot from the model; the plot repaints when the event loop next runs, or
    // at once with `now`.
    void Draw(const CGraphLook& look, bool now);
    // The graph coordinates of a pixel of the plot, and whether it lies in the plotting area.
    QPointF CoordsAt(const QPoint& pixel) const;
    bool InPlotArea(const QPoint& pixel) const;

private:
    // What the drawing beneath the curves depends on.
    struct Frame {
        CGraphLook look;
        CGraphView axes;  // the ranges of the axes, headroom included
        bool labelled;    // the value axis has tick labels
        QSize size;
        bool operator==(const Frame&) const = default;
    };
    // A curve of one colour: a graph (with the graph that bounds its fill) or bars, and the
    // points it was given.
    struct Curve {
        plat::COLORREF colour;
        QCPAbstractPlottable* plottable;
        QCPGraph* floor;
        QVector<double> x, y;
    };
    struct Line {
        QPen pen;
        QPointF from, to;
        bool operator==(const Line&) const = default;
    };

    // The view widened by the headroom above the curve.
    CGraphView Axes(const CGraphLook& look, const CGraphView& view) const;
    void DrawAxes(const CGraphLook& look, const CGraphView& axes);
    // The tick counts for the axes' lengths as last laid out; again after a layout.
    void FitTicks(bool logX);
    void RefitTicks(bool logX);
    void DrawCurves(const CGraphLook& look, const CGraphView& view);
    void DrawLines(const CGraphLook& look, const CGraphView& view);
    // The curves and lines given their new values, and the pixels of the plot that may show
    // something else now (empty when nothing changed); nothing when the count of the curves or
    // the lines or the curves' colours changed.
    std::optional<QRect> Refill(const CGraphLook& look, const CGraphView& view);
    // Of the pixels of a curve given other points, those that may have changed: from its old
    // last point on where points were only added, else the whole plotting area.
    QRect Changed(const CGraphLook& look, const Curve& curve, const QVector<double>& x,
                  const QVector<double>& y) const;
    // The curves' layer drawn again; of the window the changed pixels painted again.
    void RepaintCurves(const QRect& changed);
    std::vector<Line> Lines(const CGraphLook& look, const CGraphView& view) const;
    void DrawName(const QString& name);

    QCustomPlot* m_plot;
    const CGraphModel& m_model;
    QSharedPointer<CInscriptionTicker<QCPAxisTicker>> m_tickerX;
    QSharedPointer<CInscriptionTicker<QCPAxisTickerLog>> m_tickerLogX;
    QSharedPointer<CInscriptionTicker<QCPAxisTicker>> m_tickerY;
    QCPTextElement* m_title = nullptr;  // owned by the plot's layout
    std::optional<Frame> m_drawn;       // what the last whole drawing drew
    std::vector<Curve> m_curves;        // owned by the plot
    std::vector<QCPItemStraightLine*> m_lines;
    std::vector<Line> m_drawnLines;
};

}  // namespace graph
