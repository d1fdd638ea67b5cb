// A picture button whose pictures show a check state: loaded from picture resources named
// after the button's text, with suffixes for checked (D) and unchecked (U) pictures.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace tessaprim {

class CMyBitmapButtonCheck : public QAbstractButton {
public:
    explicit CMyBitmapButtonCheck(const QString& text, QWidget* parent = nullptr);
    ~CMyBitmapButtonCheck() override = default;

    // Loads the normal, pressed, focus and disabled pictures for the state (id and parent are
    // not used); the button takes the normal picture's size. 0 when that picture is missing.
    int AutoLoad1(unsigned id, QWidget* parent, int checked);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_normal;
    QPixmap m_pressed;
    QPixmap m_focus;
    QPixmap m_disabled;
};

}  // namespace tessaprim
