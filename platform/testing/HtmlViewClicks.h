// Clicks on the page of an HTML view as a user makes them: on the first place whose text is the
// given text (a link or a page input's label).
#pragma once

#include "platform/htmlview.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTextCursor>

namespace plattest {

// The middle of the first character of `text` in the page shown; (-1, -1) when it is not there.
inline QPoint PointOfText(plat::HtmlView& view, const QString& text)
{
    QTextCursor found = view.document()->find(text);
    if (found.isNull())
        return QPoint(-1, -1);
    found.setPosition(found.selectionStart() + 1);
    return view.cursorRect(found).center();
}

// False when the page does not show the text.
inline bool ClickText(plat::HtmlView& view, const QString& text)
{
    const QPoint at = PointOfText(view, text);
    if (at.x() < 0)
        return false;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    return true;
}

inline bool RightClickText(plat::HtmlView& view, const QString& text)
{
    const QPoint at = PointOfText(view, text);
    if (at.x() < 0)
        return false;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &menu);
    return true;
}

}  // namespace plattest
