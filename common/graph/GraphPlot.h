// Draws a graph model on a QCustomPlot: the axes with their unit inscriptions (as many ticks as
// their labels fit, none on the value axis of an empty graph), one curve per colour with room
// above it, the limit, marker and 3 dB lines, and the graph's name above the plotting area.
#pragma once

#include "GraphLook.h"
#include "GraphModel.h"
#include "InscriptionTicker.h"

#include <QSharedPointer>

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
    void DrawAxes(const CGraphLook& look, const CGraphView& view);
    void DrawCurves(const CGraphLook& look, const CGraphView& view);
    void DrawLines(const CGraphLook& look, const CGraphView& view);
    void HorizontalLine(double y, const QPen& pen, const CGraphView& view);
    void VerticalLine(double x, const QPen& pen, const CGraphView& view);
    void DrawName(const QString& name);

    QCustomPlot* m_plot;
    const CGraphModel& m_model;
    QSharedPointer<CInscriptionTicker<QCPAxisTicker>> m_tickerX;
    QSharedPointer<CInscriptionTicker<QCPAxisTickerLog>> m_tickerLogX;
    QSharedPointer<CInscriptionTicker<QCPAxisTicker>> m_tickerY;
    QCPTextElement* m_title = nullptr;  // owned by the plot's layout
};

}  // namespace graph
