// The focus move of the Enter-and-Esc controls.
#include "TeskFocus.h"

#include <QKeyEvent>
#include <QWidget>

namespace controls {

bool IsEnterOrEscape(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape;
}

void MoveToNextControl(QWidget* control)
{
    QWidget* next = control->nextInFocusChain();
    // The control's own parts (a combo box's edit) are not the next control.
    while (next && next != control && (control->isAncestorOf(next) || !next->isEnabled()
                                        || !next->isVisible() || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    if (next)
        next->setFocus(Qt::TabFocusReason);
}

}  // namespace controls
