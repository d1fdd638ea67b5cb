// The main window's object; point and size conversions between windows and device contexts.
#include "WindowHelpers.h"

#include "platform/mainwnd.h"

#include <QPainter>
#include <QTransform>
#include <QWidget>

namespace tessaprim {

namespace {

// Null when the context has no painter or paints on something other than a widget, such as an
// image; LPtoLP then skips the step between windows.
const QWidget* WindowOf(const plat::CDC* dc)
{
    return dc->Painter() ? dynamic_cast<const QWidget*>(dc->Painter()->device()) : nullptr;
}

// A context's scaling without its origin, for extents.
QTransform Scaling(const plat::CDC* dc)
{
    // Without a painter the identity is used, so the extent passes this side unchanged.
    if (!dc->Painter())
        return {};
    QTransform t = dc->Painter()->combinedTransform();
    return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
}

}  // namespace

plat::CObject* GetPointerOnTheObject(unsigned message)
{
    // The answer is cast without a check, so the message must be one whose handler returns a
    // CObject address or 0.
    plat::HWND mainWnd = plat::AfxGetMainWnd();
    if (!mainWnd)
        return nullptr;
    return reinterpret_cast<plat::CObject*>(plat::SendMessage(mainWnd, message, 0, 0));
}

plat::CPoint& ConvertPointWnd1ToWnd2(plat::CPoint& point, const QWidget* from, const QWidget* to)
{
    if (from && to && from != to)
        point = plat::CPoint(to->mapFromGlobal(from->mapToGlobal(point.ToQPoint())));
    return point;
}

plat::CPoint& LPtoLP(plat::CPoint& point, const plat::CDC* from, const plat::CDC* to)
{
    if (!from || !to || from == to)
        return point;
    // The order matters: the step between windows works on device units, so it comes after leaving
    // the source's logical units and before entering the target's.
    from->LPtoDP(&point);
    ConvertPointWnd1ToWnd2(point, WindowOf(from), WindowOf(to));
    to->DPtoLP(&point);
    return point;
}

plat::CSize& LPtoLP(plat::CSize& size, const plat::CDC* from, const plat::CDC* to)
{
    if (!from || !to || from == to)
        return size;
    QPoint extent = Scaling(from).map(QPoint(size.cx, size.cy));
    // With a source scale of 2 and a target scale of 4, an extent of 10 becomes 20, then 5. Each
    // map rounds to whole units, and Qt inverts a singular matrix to the identity.
    extent = Scaling(to).inverted().map(extent);
    size = plat::CSize(extent.x(), extent.y());
    return size;
}

plat::CRect PackPointsToRect(plat::CPoint leftTop, plat::CPoint rightBottom)
{
    return plat::CRect(leftTop, rightBottom);
}

}  // namespace tessaprim
