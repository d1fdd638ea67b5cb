// A scheme picture from a "PNG" resource (or a "BITMAP" one), decoded once into 24-bit RGB: 16-bit samples reduced
// to 8, alpha dropped, palette and grey expanded, each row 3 × width bytes rounded up to a
// multiple of 4, the picture upright. It is painted unscaled and clipped by its control.
#pragma once

#include <QImage>

class CpngBitmap {
public:
    // The picture of that resource: none when there is no such resource, damaged when its
    // bytes are no picture.
    explicit CpngBitmap(unsigned pictureId);

    bool HasPicture() const { return !m_image.isNull(); }
    bool IsDamaged() const { return m_bDamaged; }
    const QImage& Image() const { return m_image; }
    int m_nWidth = 0;
    int m_nHeight = 0;

private:
    QImage m_image;  // QImage::Format_RGB888
    bool m_bDamaged = false;
};
