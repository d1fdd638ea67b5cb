// A picture static: shows a bitmap resource of the current resource module at its own size,
// as a static control with the bitmap style does (a connection scheme, a warning picture).
#pragma once

#include "platform/resources.h"
#include "platform/wintypes.h"

#include <QLabel>

namespace plat {

class CPictureStatic : public QLabel {
public:
    explicit CPictureStatic(QWidget* parent = nullptr);
    // FALSE, and the static stays empty, when no module has the picture.
    BOOL SetBitmap(const ResourceName& bitmap);
    // A bitmap its owner loaded (STM_SETIMAGE); FALSE for an empty one.
    BOOL SetBitmap(const QPixmap& bitmap);
};

}  // namespace plat
