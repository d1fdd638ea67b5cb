// The edit control of check pages and plug-in dialogs: Enter and Esc move the focus to the
// next control instead of closing the dialog or the sheet.
#pragma once

#include <QLineEdit>

namespace controls {

class CTeskEdit : public QLineEdit {
public:
    explicit CTeskEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace controls
