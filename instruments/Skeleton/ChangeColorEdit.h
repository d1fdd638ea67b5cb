// The set-value edit of the instrument windows: bright green text on black while enabled (its
// part on), the system's grey on black while disabled (off), so that a switched-off output never
// looks live; a double click on it acts as a double click on its parent window at the edit's
// centre.
#pragma once

#include <QLineEdit>

namespace instr {

class CChangeColorEdit : public QLineEdit {
public:
    explicit CChangeColorEdit(QWidget* parent = nullptr);
    // A right-aligned value edit, as the dialog templates make it.
    static QWidget* Make(QWidget* parent);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

}  // namespace instr
