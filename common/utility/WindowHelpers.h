// Asking the main window for an object; converting points and sizes between windows and
// between device contexts; a rectangle from two corner points.
#pragma once

#include "platform/gdi.h"

class QWidget;

namespace plat {
class CObject;
}

namespace tessaprim {

// Sends the message with both parameters 0 to the application's main window and takes the
// answer as the object it points to; null without a main window.
plat::CObject* GetPointerOnTheObject(unsigned message);

// From the source window's client coordinates through the screen to the target's; unchanged
// when a window is missing or both are the same.
plat::CPoint& ConvertPointWnd1ToWnd2(plat::CPoint& point, const QWidget* from, const QWidget* to);
// From the source context's logical units to its device units, from its window to the
// target's (when both draw on windows), then to the target's logical units; unchanged when a
// context is missing or both are the same.
plat::CPoint& LPtoLP(plat::CPoint& point, const plat::CDC* from, const plat::CDC* to);
// The same for an extent: only the scaling of the two contexts applies, no offset.
plat::CSize& LPtoLP(plat::CSize& size, const plat::CDC* from, const plat::CDC* to);
// First point left-top, second right-bottom, not normalised.
plat::CRect PackPointsToRect(plat::CPoint leftTop, plat::CPoint rightBottom);

}  // namespace tessaprim
