// Enter and Esc in the edit and the combo box move to the next control and never close the
// dialog; Enter is processed by the control first.
#include "TeskComboBox.h"
#include "TeskEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstdlib>

namespace controls {
namespace {

// Sends key presses straight to an edit and a combo box in a shown dialog and follows where the
// focus goes and what the combo box has stored. The steps build on one another: the text stored by
// Enter is the one that Esc must leave alone later.
void Press(QWidget* w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(TeskControls, EnterAndEscMoveToTheNextControl)
{
    QDialog dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* edit = new CTeskEdit(&dlg);
    auto* combo = new CTeskComboBox(&dlg);
    combo->setEditable(true);
    auto* last = new QLineEdit(&dlg);
    // The focus chain follows the order of creation, the same as in this layout, so "next" is
    // edit, combo, last.
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(combo), static_cast<QWidget*>(last)})
        layout->addWidget(w);
    int finished = 0;
    // Checked once at the end, this count covers every press before it.
    QObject::connect(&dlg, &QDialog::finished, [&] { ++finished; });
    int returned = 0;
    QObject::connect(edit, &QLineEdit::returnPressed, [&] { ++returned; });
    dlg.show();
    // A widget has the focus only in the active window; without this the hasFocus checks would
    // fail.
    QApplication::setActiveWindow(&dlg);

    edit->setFocus();
    Press(edit, Qt::Key_Return);
    EXPECT_EQ(returned, 1);
    // The focus of an editable combo box may sit in its inner line edit, so either counts.
    EXPECT_TRUE(combo->hasFocus() || combo->lineEdit()->hasFocus());
    combo->setEditText("R2");
    Press(combo, Qt::Key_Enter);
    EXPECT_EQ(combo->m_strText, "R2");
    EXPECT_TRUE(last->hasFocus());

    edit->setFocus();
    Press(edit, Qt::Key_Escape);
    EXPECT_FALSE(edit->hasFocus());
    combo->setFocus();
    combo->setEditText("other");
    Press(combo, Qt::Key_Escape);
    // Still the text from the Enter above: Esc moves on without storing "other".
    EXPECT_EQ(combo->m_strText, "R2");
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(dlg.isVisible());
}

}  // namespace
}  // namespace controls
