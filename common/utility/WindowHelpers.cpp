// The main window's object; point and size conversions between windows and drawing contexts.
#include "WindowHelpers.h"

#include "platform/mainwnd.h"

#include <QPainter>
#include <QTransform>
#include <QWidget>

namespace tessaprim {

namespace {

const QWidget* WindowOf(const QPainter* painter)
{
    return dynamic_cast<const QWidget*>(painter->device());
}

// A context's scaling without its origin, for extents.
QTransform Scaling(const QPainter* painter)
{
    QTransform t = painter->combinedTransform();
    return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
}

}  // namespace

plat::CObject* GetPointerOnTheObject(unsigned message)
{
    plat::HWND mainWnd = plat::AfxGetMainWnd();
    if (!mainWnd)
        return nullptr;
    return reinterpret_cast<plat::CObject*>(plat::SendMessage(mainWnd, message, 0, 0));
}

QPoint& ConvertPointWnd1ToWnd2(QPoint& point, const QWidget* from, const QWidget* to)
{
    if (from && to && from != to)
        point = to->mapFromGlobal(from->mapToGlobal(point));
    return point;
}

QPoint& LPtoLP(QPoint& point, const QPainter* from, const QPainter* to)
{
    if (!from || !to || from == to)
        return point;
    point = from->combinedTransform().map(point);
    ConvertPointWnd1ToWnd2(point, WindowOf(from), WindowOf(to));
    point = to->combinedTransform().inverted().map(point);
    return point;
}

QSize& LPtoLP(QSize& size, const QPainter* from, const QPainter* to)
{
    if (!from || !to || from == to)
        return size;
    QPoint extent = Scaling(from).map(QPoint(size.width(), size.height()));
    extent = Scaling(to).inverted().map(extent);
    size = QSize(extent.x(), extent.y());
    return size;
}

QRect PackPointsToRect(QPoint leftTop, QPoint rightBottom)
{
    return QRect(leftTop, rightBottom);
}

}  // namespace tessaprim
