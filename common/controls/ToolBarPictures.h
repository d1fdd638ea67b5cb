// The pictures of the frame's tool-bar buttons: a small badge per command.
#pragma once

#include <QPixmap>

// The button picture of a command of the standard or the instrument tool bar; a plain badge
// for a command without one of its own.
QPixmap ToolBarPicture(unsigned command);
