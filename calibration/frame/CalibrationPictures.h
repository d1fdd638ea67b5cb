// The pictures of the frame's dialogs, drawn rather than loaded.
#pragma once

#include <QPixmap>

namespace calibframe {

// Bitmap 102 of the attention dialog: a measuring instrument with a warning sign.
QPixmap AttentionPicture();

}  // namespace calibframe
