// Decoding a scheme picture into 24-bit RGB.
#include "PngBitmap.h"

#include "platform/resources.h"

CpngBitmap::CpngBitmap(unsigned pictureId)
{
    std::optional<std::vector<uint8_t>> bytes = plat::LoadResource("PNG", pictureId);
    if (!bytes)
        bytes = plat::LoadResource("BITMAP", pictureId);
    if (!bytes)
        return;
    QImage decoded;
    if (!decoded.loadFromData(bytes->data(), int(bytes->size()))) {
        m_bDamaged = true;
        return;
    }
    // Alpha is dropped, not blended: the colours stay as the picture gives them.
    if (decoded.hasAlphaChannel())
        decoded = decoded.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
    m_image = decoded.convertToFormat(QImage::Format_RGB888);
    m_nWidth = m_image.width();
    m_nHeight = m_image.height();
}
