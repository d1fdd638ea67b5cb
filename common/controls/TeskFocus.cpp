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
    while (next && next != control && !(next->isEnabled() && next->isVisible()
                                        && (next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    if (next)
        next->setFocus(Qt::TabFocusReason);
}

}  // namespace controls
