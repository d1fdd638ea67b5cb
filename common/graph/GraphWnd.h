// The graph window of the measurement dialogs, the instrument windows and the check pages: a
// child window that plots points against frequency (or level) with unit inscriptions on both
// axes, limit and marker lines, two mouse markers, rubber-band zoom with undo and a 3 dB line,
// and tells its parent when the marker readouts change. With the mouse: a left click puts
// marker 1, a right click marker 2, a left drag zooms to the dragged rectangle.
//
// The looks that the callers' values give:
//
// | call or member     | value    | look                                                       |
// |--------------------|----------|------------------------------------------------------------|
// | SetTypeProw        | 0        | thin curve                                                 |
// |                    | 1        | thin curve on a fine grid                                  |
// |                    | 3        | thick curve with a circle at each point                    |
// |                    | 4        | thin curve with a cross at each point                      |
// |                    | other    | as 0                                                       |
// | SetTypeGraph       | 0        | points joined by lines                                     |
// |                    | 1        | points alone                                               |
// |                    | 2        | points joined by lines, the area below lightly filled      |
// |                    | 4        | one bar from the bottom of the view to each point          |
// |                    | other    | as 0                                                       |
// | m_nYStyle          | 0        | value axis as set, widened to every point                  |
// |                    | 4        | as 0 with headroom above the highest point                 |
// |                    | 5, 6     | as 0 with ticks at whole dB only                           |
// |                    | other    | as 0                                                       |
// | SetStateMarker     | a > 0    | a dotted line at a of the highest value (20·lg a dB below  |
// | (a, b, c)          |          | it for dB values); markers removed whatever b and c are    |
// |                    | a <= 0   | no such line; markers removed                              |
// | m_nLineMode        | 1        | the 3 dB line drawn (the default)                          |
// |                    | 0        | the 3 dB line kept for GetParam only, not drawn            |
// | m_bAxisMode        | 1        | every tick label carries its unit (the default)            |
// |                    | 0        | tick labels are numbers; the unit follows the axis name    |
#pragma once

#include "GraphLook.h"
#include "GraphModel.h"
#include "platform/gdi.h"
#include "platform/window.h"

#include <QWidget>

#include <memory>

class QAbstractButton;
class QCustomPlot;
class QRubberBand;

namespace graph {

class CGraphPlot;

// Sent to the parent window when the marker readouts change.
constexpr unsigned UM_GRAPH_NOTIFY = 0x4DC;
constexpr plat::WPARAM GRAPH_NOTIFY_READOUTS = 1246;

class CGraphWnd : public QWidget {
public:
    explicit CGraphWnd(QWidget* parent = nullptr);
    ~CGraphWnd() override;

    // Makes the window a child of the parent under the control id; 0 without a parent.
    int Create(QWidget* parent, plat::UINT id);
    plat::UINT GetDlgCtrlID() const { return m_nID; }
    // Asks for a redraw with the current points, ranges and lines; asked after every point,
    // it is still done once per turn of the event loop.
    void ShowGraph(plat::CDC* dc = nullptr);

    int SetTypeProw(int type);
    void SetTypeGraph(short type);
    void SetNameGraph(const QString& name);
    void SetNameAxisX(const QString& name);
    void SetNameAxisY(const QString& name);
    // The colour of the points added next.
    void ChangeColor(plat::COLORREF colour) { m_nPointColor = static_cast<int>(colour); }
    // 0 values as they are, 1 levels in dBn, 2 in dBm.
    void SetV_dBn(int kind);
    // 1 a logarithmic frequency axis, 0 a linear one; the last call holds.
    void CheckLogAxis(int log);
    // While prohibited (a run is on) the mouse neither zooms nor moves the markers.
    void SetProhibited(int prohibited) { m_bProhibited = prohibited != 0; }

    // Unit inscriptions: axis 1 X, 2 Y; values below the limit are written in that unit as
    // v·1000/limit with the decimals. The width is the callers' and not used here.
    void AddInscriptionToColl(const char* text, short width, short decimals, double limit,
                              short axis);
    // 1 or 2 one axis, any other value (0, -1) both.
    virtual void ClearCollInscription(short axis);

    virtual void SetMinMaxX(double min, double max);
    virtual void SetMinMaxY(double min, double max);
    virtual void SetMinX(double v);
    virtual void SetMaxX(double v);
    virtual void SetMinY(double v);
    virtual void SetMaxY(double v);
    virtual double GetMinX();
    virtual double GetMaxX();
    virtual double GetMinY();
    virtual double GetMaxY();
    virtual void SetScaleX(short scale);
    virtual void SetScaleY(short scale);
    virtual short GetScaleX();
    virtual short GetScaleY();

    // Adds a point in m_nPointColor; the four ints are the callers' and not used here.
    virtual void AddPointToColl(double& x, double& y, int a, int b, int c, int d);
    virtual void ClearColl();
    virtual int GetCountPoints();
    // Point i in ascending x; 0 past the end (x and y untouched).
    virtual int GetAtPoint(int i, double& x, double& y);

    void SetMinMaxPredel(double predel, double peregruz, double indikator);
    void GetMinMaxPredel(double& predel, double& peregruz, double& indikator) const;
    void SetColorGraph(plat::COLORREF color, plat::COLORREF colorPeregruz,
                       plat::COLORREF colorIndikator);
    void GetColorGraph(plat::COLORREF& color, plat::COLORREF& colorPeregruz,
                       plat::COLORREF& colorIndikator) const;
    // A horizontal line at the level; -99999 none.
    void SetMarker(double level, double, double);
    void SetStateMarker(double level, double marker1, double marker2);

    // 1: non-zero while a zoom step can be undone; 0: undoes one and answers the same.
    int Undo(int query);
    void SetUndoRedoButton(QAbstractButton* undo, QAbstractButton* redo);

    // The 3 dB line: frequency -123 puts it 3 dB (or ×0.7071, ×1.4125 for linear values)
    // off the highest (fromMax) or lowest value, any other frequency at the value there.
    void SetLine3dB(bool fromMax, double frequency);
    void OnMenu3dbmax() { SetLine3dB(true, CLine3dB::kBand); }

    // Readouts: level, marker 1, marker 2, their distance (and the middle); " " is empty.
    void GetParam(QString& level, QString& m1, QString& m2, QString& dF, double& x1,
                  double& x2) const;
    void GetParam(QString& level, QString& m1, QString& m2, QString& dF, QString& fMid,
                  double& x1, double& x2) const;
    void GetParam(QString& level, QString& m1, QString& m2, QString& dF, double& x1,
                  double& y1, double& x2, double& y2, double& width, double& value) const;
    // The 3 dB results: extreme (or the value at the frequency), the two crossings, the band.
    void GetParam(double& p1, double& p2, double& p3, double& p4) const;

    const CGraphModel& Model() const { return m_model; }

    int m_nPointColor = static_cast<int>(plat::RGB(0, 0, 255));
    int m_nInsertMode = 0;  // non-zero: a point replaces the one with the same x
    short m_nYStyle = 0;
    bool m_bDbFlag = false;  // the values are attenuations in dB
    int m_nLineMode = 1;
    unsigned char m_bAxisMode = 1;

protected:
    // Redraws at once (after a full rebuild of the points).
    void RedrawNow();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Changed();
    void Redraw(bool now);
    CGraphLook Look() const;
    void ZoomChanged();
    void NotifyIfReadoutsChanged();
    bool OnMousePress(const QPoint& at, Qt::MouseButton button);
    void OnMouseMove(const QPoint& at);
    void OnMouseRelease(const QPoint& at, Qt::MouseButton button);
    void PlaceMarker(int n, const QPoint& at);
    void ZoomTo(const QRect& pixels);

    CGraphModel m_model;
    CGraphLook m_look;
    int m_nV_dBn = 0;
    bool m_bProhibited = false;
    plat::UINT m_nID = 0;
    QCustomPlot* m_plot;
    std::unique_ptr<CGraphPlot> m_drawing;
    QRubberBand* m_band;
    QPoint m_pressAt;
    bool m_bDragging = false;
    bool m_bRedrawQueued = false;
    QAbstractButton* m_undoButton = nullptr;
    CReadouts m_lastReadouts;
};

}  // namespace graph
