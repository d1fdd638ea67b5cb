// The link switch bar and its two pictures, a switch in its on and off positions.
#include "DlgOnOff.h"

#include "include/FrameIds.h"
#include "include/MainFrameBase.h"
#include "platform/window.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// The size of the picture and of the button's icon, so the switch is shown unscaled; the button is
// a little larger, 160 by 61.
constexpr int kWidth = 150;
constexpr int kHeight = 55;

// The pictures of the switch (bitmaps 263 and 264 of the bar): a rocker: lever to the right and green when on.
QPixmap SwitchPicture(bool on)
{
    QPixmap picture(kWidth, kHeight);
    picture.fill(QColor(212, 208, 200));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRoundedRect(QRectF(4, 8, kWidth - 8, kHeight - 16), 18, 18);
    // The lever fills one half of the rocker: x from 75 to 138 when on, from 8 to 71 when off.
    QRectF lever(on ? kWidth / 2.0 : 8, 11, kWidth / 2.0 - 12, kHeight - 22);
    painter.setBrush(on ? QColor(40, 180, 60) : QColor(200, 40, 40));
    painter.drawRoundedRect(lever, 14, 14);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(lever, Qt::AlignCenter, on ? "ВКЛ" : "ВЫКЛ");
    return picture;
}

}  // namespace

CDlgOnOff::CDlgOnOff(const CMainFrameBase& link, plat::Window& frame, QWidget* parent)
    : QToolBar(parent), m_link(link), m_frame(frame)
{
    setObjectName("DlgOnOff205");
    setIconSize(QSize(kWidth, kHeight));
    m_pButton = new QToolButton(this);
    m_pButton->setText("Тумблер");
    m_pButton->setIconSize(QSize(kWidth, kHeight));
    m_pButton->setFixedSize(kWidth + 10, kHeight + 6);
    addWidget(m_pButton);
    // A click only sends the command to the frame and leaves the picture alone; that follows
    // m_bLinkOn when UpdateFromFrame is called.
    connect(m_pButton, &QToolButton::clicked, this,
            [this] { m_frame.SendMessage(plat::WM_COMMAND, ID_TOGGLE_LINK, 0); });
    // Starts from the opposite state, since SetSwitchState skips an unchanged one and the button
    // would otherwise get no first picture.
    m_nState = m_link.m_bLinkOn ? 0 : 1;
    SetSwitchState(m_link.m_bLinkOn);
}

int CDlgOnOff::UpdateFromFrame()
{
    SetSwitchState(m_link.m_bLinkOn);
    return 0;
}

int CDlgOnOff::SetSwitchState(int state)
{
    // An unchanged state costs no new picture and no repaint, so frequent updates are cheap.
    if (state == m_nState)
        return 0;
    m_pButton->setIcon(SwitchPicture(state != 0));
    ++m_nPictureLoads;
    // Paints at once instead of waiting for the event loop, so the new position shows even if the
    // caller goes on working.
    m_pButton->repaint();
    m_nState = state;
    return 0;
}
