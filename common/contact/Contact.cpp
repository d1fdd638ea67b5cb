// CContact: the states, the switch symbol and the clicks reported to the parent window.
#include "Contact.h"

#include "ZemilMessages.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace contact {

namespace {

// Keeps one contact's state and kind, draws them as a switch symbol and turns clicks into messages
// to the parent. The setters store a value and ask for a repaint only if it differs; paintEvent
// then works out the picture afresh from the fields. Whether a state means closed depends on the
// kind, and IsClosed alone decides that. A click on a switch goes through the same setter before
// Notify reports it, so the parent hears of a change already made.
struct Look {
    QColor ink;   // blade and terminals
    QColor back;  // the lamp behind the symbol
};

// Closed contacts are red, open ones green, unknown ones grey.
Look LookOf(bool known, bool closed, bool stopped, bool enabled)
{
    // Grey stands unless a case below replaces it. Stopped is tested first, so it wins over the
    // other two.
    Look look{QColor(128, 128, 128), QColor(224, 224, 224)};
    if (stopped)
        look = {QColor(60, 60, 140), QColor(214, 214, 236)};
    else if (known && closed)
        look = {QColor(200, 0, 0), QColor(255, 200, 200)};
    else if (known)
        look = {QColor(0, 140, 0), QColor(200, 255, 200)};
    if (!enabled) {
        // One third ink and two thirds grey 160: the closed red (200, 0, 0) becomes (173, 106,
        // 106), so the state can still be told.
        look.ink = QColor((look.ink.red() + 2 * 160) / 3, (look.ink.green() + 2 * 160) / 3,
                          (look.ink.blue() + 2 * 160) / 3);
        look.back = QColor(232, 232, 232);
    }
    return look;
}

}  // namespace

CContact::CContact() : QWidget(nullptr)
{
    // Qt no longer clears the background before painting, so paintEvent must fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int CContact::Create(QWidget* parent, plat::UINT id)
{
    if (!parent)
        return 0;
    // setParent hides a widget, so it is left out when the parent is the same.
    if (parentWidget() != parent)
        setParent(parent);
    m_nID = id;
    resize(sizeHint());
    return 1;
}

// Pages set the state on every tick of their scan: only a change is painted.
void CContact::SetOnOffContact(short state)
{
    if (std::exchange(m_nState, state) != state)
        update();
}

void CContact::SetBoType(int type)
{
    if (std::exchange(m_nBoType, type) != type)
        update();
}

bool CContact::IsClosed() const
{
    // States other than 0 and 1 give false for both kinds, so false alone does not mean open.
    return m_nBoType == 1 ? m_nState == 0 : m_nState == 1;
}

void CContact::Notify(int code)
{
    // A parent that is not a plat::Window, or has no handle yet, gets no message; the new state
    // stays.
    auto* parent = dynamic_cast<plat::Window*>(parentWidget());
    if (parent && parent->GetSafeHwnd())
        parent->SendMessage(UM_CONTACT_ONOFF, static_cast<plat::WPARAM>(code), m_nNumber);
}

void CContact::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !isEnabled() || m_nBoType != 1)
        return;
    // Each state but 0 goes to 0, the unknown ones too: 1 becomes 0 and sends CMD_OUTPUT_ON, the
    // next click makes it 1 and sends CMD_OUTPUT_OFF.
    SetOnOffContact(m_nState == 0 ? 1 : 0);
    Notify(m_nState == 0 ? CMD_OUTPUT_ON : CMD_OUTPUT_OFF);
}

void CContact::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !isEnabled())
        return;
    if (m_nBoType == 1)
        mousePressEvent(e);  // a switch takes the second click as one more toggle
    else
        Notify(CMD_RELAY_NOTIFY);
}

void CContact::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool known = m_nState == 0 || m_nState == 1;
    const bool closed = known && IsClosed();
    const Look look = LookOf(known, closed, m_nState == kStopped, isEnabled());

    // The half-pixel inset keeps the one-pixel outline whole inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(rect(), palette().window());
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(look.back);
    p.drawRoundedRect(frame, 3, 3);

    const double w = width();
    const double h = height();
    const double y = h * 0.62;
    const QPointF left(w * 0.24, y);
    const QPointF right(w * 0.76, y);
    const double r = std::max(1.5, h * 0.08);
    const double pen = std::max(1.5, h * 0.09);

    p.setPen(QPen(look.ink, pen, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.06, y), left - QPointF(r, 0));
    p.drawLine(right + QPointF(r, 0), QPointF(w * 0.94, y));
    if (known || m_nState == kStopped) {
        // A closed blade ends at the edge of the right terminal; an open or stopped one points up,
        // short of it.
        const QPointF tip = closed ? right - QPointF(r, 0) : QPointF(w * 0.70, h * 0.22);
        p.drawLine(left, tip);
    } else {
        p.setPen(QPen(look.ink, pen * 0.7, Qt::DotLine, Qt::RoundCap));
        p.drawLine(left, QPointF(w * 0.72, h * 0.40));
    }
    // The terminals come after the lines, so their filled circles cover the blade's end at the
    // left one.
    p.setPen(QPen(look.ink, pen * 0.8));
    p.setBrush(look.back);
    p.drawEllipse(left, r, r);
    p.drawEllipse(right, r, r);
    if (m_nState == kStopped) {
        p.setPen(QPen(look.ink, pen * 0.8));
        p.drawLine(QPointF(w * 0.42, h * 0.20), QPointF(w * 0.58, h * 0.20));
    }
}

}  // namespace contact
