// Pictures of what a test shows, saved into the build folder for a person to look at.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <string>

#include "BuildTree.h"

namespace zemiltest {

// Where the picture `name` (with its ".png") goes.
inline QString PicturePath(const std::string& name)
{
    return QString::fromStdString(BuildFolder() + "/" + name);
}

inline bool SavePicture(const QImage& picture, const std::string& name) { return picture.save(PicturePath(name)); }
inline bool SavePicture(const QPixmap& picture, const std::string& name) { return picture.save(PicturePath(name)); }

// The widget as it is on screen now.
inline bool SavePicture(QWidget& widget, const std::string& name) { return SavePicture(widget.grab(), name); }

}  // namespace zemiltest
