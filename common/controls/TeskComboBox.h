// The combo box of plug-in dialogs (also over plain edit fields): Enter keeps the control's
// text and moves the focus to the next control, Esc only moves it; neither closes the dialog.
#pragma once

#include <QComboBox>
#include <QString>

namespace controls {

class CTeskComboBox : public QComboBox {
public:
    explicit CTeskComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}
    // One in parent: the factory of a dialog template's custom control.
    static QWidget* New(QWidget* parent) { return new CTeskComboBox(parent); }

    QString m_strText;  // the control's text when Enter was last pressed

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace controls
