// What the Enter-and-Esc controls share: the keys they take and the move to the next control
// of their dialog.
#pragma once

class QKeyEvent;
class QWidget;

namespace controls {

bool IsEnterOrEscape(const QKeyEvent* e);
// The next control of the dialog that holds `control` gets the focus (WM_NEXTDLGCTL).
void MoveToNextControl(QWidget* control);

}  // namespace controls
