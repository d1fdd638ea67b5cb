// An image list in the class library's terms: images of one size cut from bitmaps, a mask
// colour made transparent, reached by index.
#pragma once

#include "platform/gdi.h"

#include <QIcon>
#include <QPixmap>

#include <vector>

namespace plat {

enum : UINT { ILC_MASK = 0x0001, ILC_COLOR24 = 0x0018 };

class CImageList {
public:
    // The image size; the flags, initial count and growth are the class library's hints.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // Cuts the bitmap into images of the list's width, `mask` transparent; the first new
    // image's index, or -1.
    int Add(const QPixmap& bitmap, COLORREF mask);
    int GetImageCount() const { return int(m_images.size()); }
    QIcon GetIcon(int index) const;
    QSize ImageSize() const { return m_size; }

private:
    QSize m_size;
    std::vector<QPixmap> m_images;
};

}  // namespace plat
