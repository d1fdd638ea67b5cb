// CImageList: cutting bitmaps into masked images.
#include "platform/imagelist.h"

#include <QBitmap>

namespace plat {

// Slices pixmaps into equally sized, colour-masked images. Create must set a size before Add
// accepts anything, and calling it again empties the list.
BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    if (cx <= 0 || cy <= 0)
        return FALSE;
    m_size = QSize(cx, cy);
    m_images.clear();
    return TRUE;
}

int CImageList::Add(const QPixmap& bitmap, COLORREF mask)
{
    if (m_size.isEmpty() || bitmap.isNull() || bitmap.width() < m_size.width())
        return -1;
    const int first = GetImageCount();
    // A remainder narrower than one image is dropped: a 70-wide bitmap with 16-wide images gives
    // four, at x 0, 16, 32 and 48.
    for (int x = 0; x + m_size.width() <= bitmap.width(); x += m_size.width()) {
        QPixmap image = bitmap.copy(x, 0, m_size.width(), m_size.height());
        image.setMask(image.createMaskFromColor(ToQColor(mask), Qt::MaskInColor));
        m_images.push_back(image);
    }
    return first;
}

QIcon CImageList::GetIcon(int index) const
{
    return index >= 0 && index < GetImageCount() ? QIcon(m_images[size_t(index)]) : QIcon();
}

}  // namespace plat
