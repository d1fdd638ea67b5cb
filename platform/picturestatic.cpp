// CPictureStatic: the resource's picture at its size.
#include "platform/picturestatic.h"

namespace plat {

// Shows a bitmap in the top left corner of a label fixed to its size; the name overload loads it
// and hands over to the pixmap one.
CPictureStatic::CPictureStatic(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

BOOL CPictureStatic::SetBitmap(const ResourceName& bitmap)
{
    return SetBitmap(LoadPicture(bitmap));
}

BOOL CPictureStatic::SetBitmap(const QPixmap& picture)
{
    if (picture.isNull()) {
        // Only the content goes; a fixed size set by an earlier picture stays.
        clear();
        return FALSE;
    }
    setPixmap(picture);
    setFixedSize(picture.size());
    return TRUE;
}

}  // namespace plat
