// The picture button with a check state.
#include "MyBitmapButtonCheck.h"

#include "platform/resources.h"

#include <QPainter>

namespace tessaprim {

CMyBitmapButtonCheck::CMyBitmapButtonCheck(const QString& text, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(text);
}

int CMyBitmapButtonCheck::AutoLoad1(unsigned, QWidget*, int checked)
{
    const std::string name = text().toStdString();
    const auto load = [&name](const char* suffix) { return plat::LoadPicture(name + suffix); };
    m_normal = m_pressed = load(checked ? "D" : "U");
    m_focus = load("F");
    m_disabled = load(checked ? "XD" : "X");
    if (m_normal.isNull())
        return 0;
    setFixedSize(m_normal.size());
    update();
    return 1;
}

QSize CMyBitmapButtonCheck::sizeHint() const
{
    return m_normal.isNull() ? QSize(16, 16) : m_normal.size();
}

// As the class library's picture button: disabled, pressed, focused, else normal; a missing
// picture falls back to the normal one.
void CMyBitmapButtonCheck::paintEvent(QPaintEvent*)
{
    const QPixmap* picture = &m_normal;
    if (!isEnabled())
        picture = &m_disabled;
    else if (isDown())
        picture = &m_pressed;
    else if (hasFocus())
        picture = &m_focus;
    if (picture->isNull())
        picture = &m_normal;
    QPainter(this).drawPixmap(0, 0, *picture);
}

}  // namespace tessaprim
