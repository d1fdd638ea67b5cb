// CTeskComboBox: Enter is processed by the box first, its text kept, then the focus moves on.
#include "TeskComboBox.h"

#include "TeskFocus.h"

#include <QKeyEvent>

namespace controls {

void CTeskComboBox::keyPressEvent(QKeyEvent* e)
{
    if (!IsEnterOrEscape(e)) {
        QComboBox::keyPressEvent(e);
        return;
    }
    if (e->key() != Qt::Key_Escape) {
        QComboBox::keyPressEvent(e);
        m_strText = currentText();
    }
    e->accept();
    MoveToNextControl(this);
}

}  // namespace controls
