// CTeskEdit: Enter is processed by the edit first, then the focus moves on; Esc only moves it.
#include "TeskEdit.h"

#include "TeskFocus.h"

#include <QKeyEvent>

namespace controls {

void CTeskEdit::keyPressEvent(QKeyEvent* e)
{
    if (!IsEnterOrEscape(e)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->key() != Qt::Key_Escape)
        QLineEdit::keyPressEvent(e);
    e->accept();
    MoveToNextControl(this);
}

}  // namespace controls
