// CGraphWnd: the calls of the callers on the model, the queued redraw, the mouse markers and
// zoom, and the readout notification.
#include "GraphWnd.h"

#include "GraphPlot.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QRubberBand>
#include <QResizeEvent>
#include <qcustomplot.h>

namespace graph {

namespace {

// A press and release closer than this is a click, farther a drag.
constexpr int kClickDistance = 3;

}  // namespace

// The initialisers rely on the order in which the header declares the members: the model comes
// before the plot, the plot before the drawing and the band, and the last readouts at the end. The
// drawing keeps a reference to the model, so moving m_model below m_drawing would hand it an
// object not yet built.
CGraphWnd::CGraphWnd(QWidget* parent)
    : QWidget(parent),
      m_plot(new QCustomPlot(this)),
      m_drawing(std::make_unique<CGraphPlot>(m_plot, m_model)),
      m_band(new QRubberBand(QRubberBand::Rectangle, m_plot)),
      m_lastReadouts(m_model.Readouts())
{
    m_plot->setGeometry(rect());
    // Mouse events go to the plot, which covers the whole window, so the window sees them only
    // through this filter.
    m_plot->installEventFilter(this);
    Changed();
}

// Defined here because the header only forward-declares CGraphPlot, and unique_ptr needs the
// complete type to delete it.
CGraphWnd::~CGraphWnd() = default;

int CGraphWnd::Create(QWidget* parent, plat::UINT id)
{
    if (!parent)
        return 0;
    // Qt hides a widget whenever setParent is called, even with the parent it already has, so an
    // unchanged parent is left alone.
    if (parentWidget() != parent)
        setParent(parent);
    m_nID = id;
    return 1;
}

// The plot fills the window; its ticks are fitted to the new size.
void CGraphWnd::resizeEvent(QResizeEvent* event)
{
    m_plot->setGeometry(QRect(QPoint(0, 0), event->size()));
    Changed();
    QWidget::resizeEvent(event);
}

void CGraphWnd::ShowGraph(plat::CDC*)
{
    Changed();
}

// Joins any number of changes into one redraw: the first sets the flag and posts the call, later
// ones return at once, so 100 points added in one go cost one drawing. The posted call tests the
// flag again because Redraw(true) may have drawn in the meantime. With this window as its context,
// the call is dropped if the window is destroyed first.
void CGraphWnd::Changed()
{
    if (m_bRedrawQueued)
        return;
    m_bRedrawQueued = true;
    QMetaObject::invokeMethod(
        this, [this] { if (m_bRedrawQueued) Redraw(false); }, Qt::QueuedConnection);
}

void CGraphWnd::Redraw(bool now)
{
    // Cleared before drawing and notifying, so that a change made by the parent while it handles
    // the notification queues a new redraw.
    m_bRedrawQueued = false;
    m_drawing->Draw(Look(), now);
    NotifyIfReadoutsChanged();
}

void CGraphWnd::RedrawNow()
{
    Redraw(true);
}

// Joins the stored look with the public members, which are read only when a drawing is made.
// Writing such a member asks for no redraw by itself; it shows with the next one.
CGraphLook CGraphWnd::Look() const
{
    CGraphLook look = m_look;
    look.yStyle = m_nYStyle;
    look.db = m_bDbFlag || m_nV_dBn != 0;
    look.lineMode = m_nLineMode;
    look.axisMode = m_bAxisMode;
    return look;
}

int CGraphWnd::SetTypeProw(int type)
{
    m_look.typeProw = type;
    Changed();
    return 1;
}

void CGraphWnd::SetTypeGraph(short type)
{
    m_look.typeGraph = type;
    Changed();
}

void CGraphWnd::SetNameGraph(const QString& name)
{
    m_look.name = name;
    Changed();
}

void CGraphWnd::SetNameAxisX(const QString& name)
{
    m_look.nameX = name;
    Changed();
}

void CGraphWnd::SetNameAxisY(const QString& name)
{
    m_look.nameY = name;
    Changed();
}

void CGraphWnd::SetV_dBn(int kind)
{
    m_nV_dBn = kind;
    Changed();
}

void CGraphWnd::CheckLogAxis(int log)
{
    m_look.logX = log != 0;
    // Zoom steps are dropped on every call, even when the kind of axis stays the same; ZoomChanged
    // then brings the undo button into line.
    m_model.ClearZoom();
    ZoomChanged();
}

void CGraphWnd::AddInscriptionToColl(const char* text, short, short decimals, double limit,
                                     short axis)
{
    m_model.AddInscription({QString::fromUtf8(text ? text : ""), decimals, limit}, axis);
    NotifyIfReadoutsChanged();
    Changed();
}

void CGraphWnd::ClearCollInscription(short axis)
{
    m_model.ClearInscriptions(axis);
    NotifyIfReadoutsChanged();
    Changed();
}

void CGraphWnd::SetMinMaxX(double min, double max)
{
    m_model.SetRangeX(min, max);
    ZoomChanged();
}

void CGraphWnd::SetMinMaxY(double min, double max)
{
    m_model.SetRangeY(min, max);
    ZoomChanged();
}

void CGraphWnd::SetMinX(double v)
{
    m_model.SetMinX(v);
    ZoomChanged();
}

void CGraphWnd::SetMaxX(double v)
{
    m_model.SetMaxX(v);
    ZoomChanged();
}

void CGraphWnd::SetMinY(double v)
{
    m_model.SetMinY(v);
    ZoomChanged();
}

void CGraphWnd::SetMaxY(double v)
{
    m_model.SetMaxY(v);
    ZoomChanged();
}

double CGraphWnd::GetMinX() { return m_model.MinX(); }
double CGraphWnd::GetMaxX() { return m_model.MaxX(); }
double CGraphWnd::GetMinY() { return m_model.MinY(); }
double CGraphWnd::GetMaxY() { return m_model.MaxY(); }
void CGraphWnd::SetScaleX(short scale) { m_model.m_nScaleX = scale; }
void CGraphWnd::SetScaleY(short scale) { m_model.m_nScaleY = scale; }
short CGraphWnd::GetScaleX() { return m_model.m_nScaleX; }
short CGraphWnd::GetScaleY() { return m_model.m_nScaleY; }

// The colour and the insert mode are taken as they stand at this call, so both must be set before
// the point is added. Readouts are not compared here but in the queued redraw, once for a whole
// burst of points.
void CGraphWnd::AddPointToColl(double& x, double& y, int, int, int, int)
{
    m_model.AddPoint(x, y, static_cast<plat::COLORREF>(m_nPointColor), m_nInsertMode != 0);
    Changed();
}

void CGraphWnd::ClearColl()
{
    m_model.ClearPoints();
    Changed();
}

int CGraphWnd::GetCountPoints()
{
    return m_model.Count();
}

int CGraphWnd::GetAtPoint(int i, double& x, double& y)
{
    return m_model.At(i, x, y) ? 1 : 0;
}

void CGraphWnd::SetMinMaxPredel(double predel, double peregruz, double indikator)
{
    m_model.m_limits.predel = predel;
    m_model.m_limits.peregruz = peregruz;
    m_model.m_limits.indikator = indikator;
    Changed();
}

void CGraphWnd::GetMinMaxPredel(double& predel, double& peregruz, double& indikator) const
{
    predel = m_model.m_limits.predel;
    peregruz = m_model.m_limits.peregruz;
    indikator = m_model.m_limits.indikator;
}

void CGraphWnd::SetColorGraph(plat::COLORREF color, plat::COLORREF colorPeregruz,
                              plat::COLORREF colorIndikator)
{
    m_model.m_limits.color = color;
    m_model.m_limits.colorPeregruz = colorPeregruz;
    m_model.m_limits.colorIndikator = colorIndikator;
    Changed();
}

void CGraphWnd::GetColorGraph(plat::COLORREF& color, plat::COLORREF& colorPeregruz,
                              plat::COLORREF& colorIndikator) const
{
    color = m_model.m_limits.color;
    colorPeregruz = m_model.m_limits.colorPeregruz;
    colorIndikator = m_model.m_limits.colorIndikator;
}

void CGraphWnd::SetMarker(double level, double, double)
{
    m_model.m_dMarkerLevel = level;
    Changed();
}

void CGraphWnd::SetStateMarker(double level, double, double)
{
    m_model.m_dStateLevel = level;
    m_model.ResetMarkers();
    NotifyIfReadoutsChanged();
    Changed();
}

// The answer is formed after the undoing: with two steps stored, Undo(0) gives 1 and a second
// Undo(0) gives 0. Any non-zero query only asks.
int CGraphWnd::Undo(int query)
{
    if (query == 0) {
        m_model.UndoZoom();
        ZoomChanged();
    }
    return m_model.CanUndo() ? 1 : 0;
}

void CGraphWnd::SetUndoRedoButton(QAbstractButton* undo, QAbstractButton*)
{
    // A plain pointer that the window does not own: the button must outlive its use here, or be
    // detached by passing null.
    m_undoButton = undo;
    if (m_undoButton)
        m_undoButton->setEnabled(m_model.CanUndo());
}

void CGraphWnd::ZoomChanged()
{
    if (m_undoButton)
        m_undoButton->setEnabled(m_model.CanUndo());
    Changed();
}

void CGraphWnd::SetLine3dB(bool fromMax, double frequency)
{
    // The model is given the dB state of this moment, so m_bDbFlag and SetV_dBn must be set before
    // the line is asked for.
    m_model.SetLine3dB(fromMax, frequency, m_bDbFlag || m_nV_dBn != 0);
    NotifyIfReadoutsChanged();
    Changed();
}

void CGraphWnd::GetParam(QString& level, QString& m1, QString& m2, QString& dF, double& x1,
                         double& x2) const
{
    // Taken fresh from the model, not from m_lastReadouts, so the values are current even while a
    // redraw is still queued.
    const CReadouts r = m_model.Readouts();
    level = r.level, m1 = r.m1, m2 = r.m2, dF = r.dF;
    x1 = r.x1, x2 = r.x2;
}

void CGraphWnd::GetParam(QString& level, QString& m1, QString& m2, QString& dF, QString& fMid,
                         double& x1, double& x2) const
{
    GetParam(level, m1, m2, dF, x1, x2);
    fMid = m_model.Readouts().fMid;
}

void CGraphWnd::GetParam(QString& level, QString& m1, QString& m2, QString& dF, double& x1,
                         double& y1, double& x2, double& y2, double& width,
                         double& value) const
{
    const CReadouts r = m_model.Readouts();
    level = r.level, m1 = r.m1, m2 = r.m2, dF = r.dF;
    x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2, width = r.width, value = r.value;
}

void CGraphWnd::GetParam(double& p1, double& p2, double& p3, double& p4) const
{
    const CLine3dB& line = m_model.Line3dB();
    p1 = line.p1, p2 = line.p2, p3 = line.p3, p4 = line.p4;
}

void CGraphWnd::NotifyIfReadoutsChanged()
{
    const CReadouts now = m_model.Readouts();
    if (now == m_lastReadouts)
        return;
    // Stored before the message goes out, so that a handler calling back into this window does not
    // set off the same notification again. It is stored even if the parent is no plat::Window and
    // nothing is sent.
    m_lastReadouts = now;
    auto* parent = dynamic_cast<plat::Window*>(parentWidget());
    if (parent && parent->GetSafeHwnd())
        parent->SendMessage(UM_GRAPH_NOTIFY, GRAPH_NOTIFY_READOUTS, 0);
}

// Returning true keeps an event from the plot. Events other than mouse events pass through, moves
// are held back only during a drag, releases always. The second press of a double click arrives as
// another event type and goes to the plot, so for the left button its release finds no drag and
// sets no marker.
bool CGraphWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_plot)
        return QWidget::eventFilter(watched, event);
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    const QPoint at = mouse->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return OnMousePress(at, mouse->button());
    case QEvent::MouseMove:
        OnMouseMove(at);
        return m_bDragging;
    case QEvent::MouseButtonRelease:
        OnMouseRelease(at, mouse->button());
        return true;
    default:
        return false;
    }
}

bool CGraphWnd::OnMousePress(const QPoint& at, Qt::MouseButton button)
{
    if (m_bProhibited || !m_drawing->InPlotArea(at))
        return false;
    if (m_bRedrawQueued)
        Redraw(true);  // the pixels must map to what is drawn
    m_pressAt = at;
    // Pressing any other button during a left drag ends the drag.
    m_bDragging = button == Qt::LeftButton;
    return true;
}

void CGraphWnd::OnMouseMove(const QPoint& at)
{
    // The distance is the sum of both offsets: 2 across and 1 down is still a click, 2 and 2 is a
    // drag.
    if (!m_bDragging || (at - m_pressAt).manhattanLength() <= kClickDistance)
        return;
    m_band->setGeometry(QRect(m_pressAt, at).normalized());
    m_band->show();
}

void CGraphWnd::OnMouseRelease(const QPoint& at, Qt::MouseButton button)
{
    if (m_bProhibited)
        return;
    const bool wasDragging = m_bDragging;
    m_bDragging = false;
    m_band->hide();
    if (button == Qt::RightButton) {
        PlaceMarker(1, at);
    } else if (button == Qt::LeftButton && wasDragging) {
        // QRect counts both corner pixels, so a drag 10 right and 2 down is 11 by 3. It is too
        // long for a click and too flat for a zoom, and does nothing.
        const QRect pixels = QRect(m_pressAt, at).normalized();
        if ((at - m_pressAt).manhattanLength() <= kClickDistance)
            PlaceMarker(0, at);
        else if (pixels.width() > kClickDistance && pixels.height() > kClickDistance)
            ZoomTo(pixels);
    }
}

// Index 0 is marker 1 and index 1 is marker 2. Only the x of the pixel counts; the 3 dB line is
// given up first.
void CGraphWnd::PlaceMarker(int n, const QPoint& at)
{
    m_model.ClearLine3dB();
    m_model.SetMarker(n, m_drawing->CoordsAt(at).x());
    NotifyIfReadoutsChanged();
    Changed();
}

void CGraphWnd::ZoomTo(const QRect& pixels)
{
    const QPointF a = m_drawing->CoordsAt(pixels.topLeft());
    const QPointF b = m_drawing->CoordsAt(pixels.bottomRight());
    // Pixel rows grow downwards while values normally grow upwards, so the top left corner usually
    // has the larger y; min and max put each pair in order whichever way an axis runs.
    m_model.PushZoom({std::min(a.x(), b.x()), std::max(a.x(), b.x()), std::min(a.y(), b.y()),
                      std::max(a.y(), b.y())});
    ZoomChanged();
}

}  // namespace graph
