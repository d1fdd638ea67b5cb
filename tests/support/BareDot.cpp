/*
 * Writes a small rectangle straight into the image behind a Qt window and flushes only that
 * region, so no paint event is involved. Without a backing store held as an image, a call changes
 * nothing.
 */
#include "BareDot.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <cstring>

BareDot::BareDot(QWidget& window, const QRect& dot) : m_window(window), m_dot(dot) {}

void BareDot::Change()
{
    QBackingStore* store = m_window.backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    auto* image = static_cast<QImage*>(device);
    if (!image->rect().contains(m_dot) || image->depth() % 8 != 0)
        return;
    const QRegion region(m_dot);
    store->beginPaint(region);
    const int pixel = image->depth() / 8;
    // The calls alternate, the first filling with 0x00 and the second with 0xff, so each differs
    // from the one before.
    const int value = (++m_ticks % 2) ? 0x00 : 0xff;
    // At 32 bits a pixel, a dot 4 wide at left 20 is 16 bytes from byte 80 of each row.
    for (int row = 0; row < m_dot.height(); ++row)
        std::memset(image->scanLine(m_dot.top() + row) + m_dot.left() * pixel, value, size_t(m_dot.width() * pixel));
    store->endPaint();
    store->flush(region, m_window.windowHandle());
}
