// A second-line page that plots a characteristic point by point on a graph laid over the
// placeholder 1223 and keeps the points in its cells (a stored curve), drawn again when the
// page is first shown, from the first point's x to the largest. A page passes its timer,
// instruments, cells and curve as data, sets its axes' units and fills in its sweep.
#pragma once

#include "GraphWnd.h"
#include "PageProv.h"
#include "StoredCurve.h"

#include <initializer_list>

class CCurvePage : public CPageProv {
public:
    static constexpr int kGraphPlaceholder = 1223;

    CCurvePage(plat::UINT templateId, int nCells, const CPageProvRule& rule, CStoredCurveRule curve, int capacity,
               CHostConnection* host);

    graph::CGraphWnd m_graph;

protected:
    // The graph made hidden over its placeholder without markers, points or units.
    void PlaceCurveGraph();
    // The kept points drawn and the X range fitted to them (kept as it is without points);
    // the graph shown.
    void RedrawKept();
    // The point drawn and, while a slot remains, kept.
    void AddPoint(double x, double y);
    // The run's curve: the pairs' cells reset, nothing drawn.
    void ClearCurve();
    void ShowNumber(int id, const char* format, double value);
    void ClearEdits(std::initializer_list<int> ids);
    void EnableEdits(std::initializer_list<int> ids, bool enable);
    // A verdict cell's text.
    static const char* Verdict(bool passed) { return passed ? "в допуске" : "не в допуске"; }

    CStoredCurve m_curve;
};
