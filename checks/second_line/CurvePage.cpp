// The curve page's graph and kept points.
#include "CurvePage.h"

#include "platform/text.h"

#include <QString>

#include <algorithm>

// Keeps a curve in two places at once, as texts in m_strCell through m_curve and as points in
// m_graph. PlaceCurveGraph creates the graph and so comes before the rest; RedrawKept then
// rebuilds it from the cells and shows it. ClearCurve empties both sides for a new run, and
// AddPoint extends both.
CCurvePage::CCurvePage(plat::UINT templateId, int nCells, const CPageProvRule& rule, CStoredCurveRule curve,
                       int capacity, CHostConnection* host)
    : CPageProv(templateId, nCells, rule, capacity, host), m_curve(std::move(curve))
{
}

void CCurvePage::PlaceCurveGraph()
{
    CreateHiddenGraphOverControl(&m_graph, kGraphPlaceholder);
    m_graph.SetStateMarker(-1, -1, -1);
    m_graph.ClearColl();
    m_graph.ClearCollInscription(-1);
    m_graph.SetV_dBn(0);
}

void CCurvePage::RedrawKept()
{
    m_curve.Redraw(m_strCell, m_graph);
    if (const int count = m_graph.GetCountPoints(); count > 0) {
        double first = 0, last = 0, y = 0;
        m_graph.GetAtPoint(0, first, y);
        m_graph.GetAtPoint(count - 1, last, y);
        // The last point stands for the upper end, so kept points are expected in rising x: 300 to
        // 3400 gives that range, while a last x below the first would give first to first, not a
        // reversed range.
        m_graph.SetMinMaxX(first, std::max(first, last));
    }
    m_graph.show();
    m_graph.ShowGraph();
}

void CCurvePage::AddPoint(double x, double y)
{
    m_curve.AddPoint(m_strCell, m_graph, x, y);
    m_graph.ShowGraph();
}

void CCurvePage::ClearCurve()
{
    m_curve.Start();
    m_curve.ResetCells(m_strCell);
    m_graph.ClearColl();
    m_graph.ShowGraph();
}

void CCurvePage::ShowNumber(int id, const char* format, double value)
{
    SetDlgItemText(id, QString::fromStdString(plat::Format(format, value)));
}

void CCurvePage::ClearEdits(std::initializer_list<int> ids)
{
    for (int id : ids)
        SetDlgItemText(id, QString());
}

void CCurvePage::EnableEdits(std::initializer_list<int> ids, bool enable)
{
    for (int id : ids)
        EnableDlgItem(id, enable);
}
