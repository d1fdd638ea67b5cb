// CChangeColorEdit: fixed colours and the double click handed to the parent.
#include "ChangeColorEdit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>

namespace instr {

namespace {

// The text of a switched-off value: the grey the system draws disabled text in.
const QColor kDisabledText(128, 128, 128);

}  // namespace

CChangeColorEdit::CChangeColorEdit(QWidget* parent) : QLineEdit(parent)
{
    QPalette palette = this->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::black);
        palette.setColor(group, QPalette::Text, group == QPalette::Disabled ? kDisabledText : QColor(0, 255, 0));
        palette.setColor(group, QPalette::Window, Qt::black);
    }
    setPalette(palette);
    setAutoFillBackground(true);
}

QWidget* CChangeColorEdit::Make(QWidget* parent)
{
    auto* edit = new CChangeColorEdit(parent);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

void CChangeColorEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    QWidget* parent = window();
    const QPoint centre = mapTo(parent, rect().center());
    QMouseEvent click(QEvent::MouseButtonDblClick, centre, parent->mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(parent, &click);
    e->accept();
}

}  // namespace instr
