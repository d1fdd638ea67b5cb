// What a graph window shows, without any widget: the points in ascending x, the ranges and
// scales, the unit inscriptions, the limit and marker lines, the two mouse markers, the zoom
// stack and the 3 dB line, and the readouts made of them.
#pragma once

#include "GraphPoint.h"
#include "Inscription.h"
#include "Line3dB.h"

#include <QString>

#include <optional>
#include <vector>

namespace graph {

// A rectangle of graph coordinates: what the axes show.
struct CGraphView {
    double minX;
    double maxX;
    double minY;
    double maxY;
    bool operator==(const CGraphView&) const = default;
};

// The marker readouts the parent reads after a notification; a text " " is empty.
struct CReadouts {
    QString level, m1, m2, dF, fMid;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0, value = 0;
    bool operator==(const CReadouts&) const = default;
};

// The limit lines of a measuring range: the range itself, the overload above it and the
// indicator level below it, the last two as factors of the range.
struct CLimits {
    double predel = kNone;
    double peregruz = 1.1;
    double indikator = 0.03;
    plat::COLORREF color = plat::RGB(0, 128, 0);
    plat::COLORREF colorPeregruz = plat::RGB(255, 0, 0);
    plat::COLORREF colorIndikator = plat::RGB(255, 128, 0);

    static constexpr double kNone = -9999;
    bool IsSet() const { return predel > kNone + 9; }
};

class CGraphModel {
public:
    static constexpr double kNoMarker = -99999;

    // Points: in ascending x, equal x in the order of addition; with replaceEqualX a point
    // takes the place of the first one with the same x. Non-finite x go last.
    void AddPoint(double x, double y, plat::COLORREF colour, bool replaceEqualX);
    void ClearPoints();
    int Count() const { return static_cast<int>(m_points.size()); }
    bool At(int i, double& x, double& y) const;
    const std::vector<GraphPoint>& Points() const { return m_points; }

    // Ranges as set; min above max is swapped.
    void SetRangeX(double min, double max);
    void SetRangeY(double min, double max);
    // One bound as given, the other kept: a minimum above the maximum stays so (drawn over
    // the span between them) until the other bound is set.
    void SetMinX(double v) { m_minX = v, m_zoom.clear(); }
    void SetMaxX(double v) { m_maxX = v, m_zoom.clear(); }
    void SetMinY(double v) { m_minY = v, m_zoom.clear(); }
    void SetMaxY(double v) { m_maxY = v, m_zoom.clear(); }
    double MinX() const { return m_minX; }
    double MaxX() const { return m_maxX; }
    double MinY() const { return m_minY; }
    double MaxY() const { return m_maxY; }
    short m_nScaleX = 0;
    short m_nScaleY = 0;

    // Axis 1 is X, 2 is Y; any other axis clears both.
    void AddInscription(const CInscription& inscription, short axis);
    void ClearInscriptions(short axis);
    const CInscriptionColl& InscriptionsX() const { return m_inscriptionsX; }
    const CInscriptionColl& InscriptionsY() const { return m_inscriptionsY; }

    // What the axes show: the top of the zoom stack, else the ranges as set, X fitted to the
    // points when its range is empty, Y widened to take in every finite point (fitted to them
    // when its range is (0, 0)). style: the value-axis style (4 leaves headroom above).
    CGraphView View(bool logX, short style) const;

    void PushZoom(const CGraphView& view) { m_zoom.push_back(view); }
    bool CanUndo() const { return !m_zoom.empty(); }
    void UndoZoom();
    void ClearZoom() { m_zoom.clear(); }

    // The two mouse markers (0 and 1), at an x or not placed.
    void SetMarker(int n, std::optional<double> x) { m_markers[n] = x; }
    std::optional<double> Marker(int n) const { return m_markers[n]; }
    void ResetMarkers() { m_markers[0] = m_markers[1] = std::nullopt; }

    void SetLine3dB(bool fromMax, double frequency, bool db);
    void ClearLine3dB() { m_line = {}; }
    const CLine3dB& Line3dB() const { return m_line; }

    CLimits m_limits;
    double m_dMarkerLevel = kNoMarker;  // a horizontal line at a level
    double m_dStateLevel = -1;          // a line at this part of the maximum (0.7), or none

    CReadouts Readouts() const;

private:
    std::vector<GraphPoint> m_points;
    double m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
    CInscriptionColl m_inscriptionsX, m_inscriptionsY;
    std::vector<CGraphView> m_zoom;
    std::optional<double> m_markers[2];
    CLine3dB m_line;
};

}  // namespace graph
