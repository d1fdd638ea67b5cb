// The lock key panes of the status bar.
#include "LockIndicators.h"

#include "platform/window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace {

// Shows the three lock keys in the status bar by enabling or greying a label for each. The
// constructor builds the labels, then Watch puts the event filter on the focused window and moves
// it at each focus change. A lock key's release seen by that filter calls Refresh, which reads all
// three keys again. Table and labels share one index.
struct LockPane {
    int virtualKey;
    Qt::Key key;
    const char* text;
};

constexpr LockPane kLocks[3] = {{plat::VK_CAPITAL, Qt::Key_CapsLock, "CAP"},
                                {plat::VK_NUMLOCK, Qt::Key_NumLock, "NUM"},
                                {plat::VK_SCROLL, Qt::Key_ScrollLock, "SCRL"}};

}  // namespace

CLockIndicators::CLockIndicators(QStatusBar* bar, int separators) : QObject(bar)
{
    for (int separator = 0; separator < separators; ++separator)
        bar->addPermanentWidget(new QLabel(bar));
    for (int i = 0; i < 3; ++i) {
        m_panes[i] = new QLabel(kLocks[i].text, bar);
        m_panes[i]->setFrameShape(QFrame::Panel);
        m_panes[i]->setFrameShadow(QFrame::Sunken);
        bar->addPermanentWidget(m_panes[i]);
    }
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &CLockIndicators::Watch);
    // The signal tells only of later changes, so the window focused now is taken here; it may be
    // null.
    Watch(QGuiApplication::focusWindow());
    Refresh();
}

void CLockIndicators::Watch(QWindow* focused)
{
    // The QPointer turns null when its window is destroyed, so no dead window is touched.
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = focused;
    if (focused)
        focused->installEventFilter(this);
}

void CLockIndicators::Refresh()
{
    // The low bit is the lock's on state; the rest of the key state is masked off.
    for (int i = 0; i < 3; ++i)
        m_panes[i]->setEnabled(plat::GetKeyState(kLocks[i].virtualKey) & 1);
}

bool CLockIndicators::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (const LockPane& lock : kLocks)
            if (key == lock.key) {
                Refresh();
                break;
            }
    }
    return QObject::eventFilter(watched, event);
}
