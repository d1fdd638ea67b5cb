// The status bar's caps, num and scroll lock panes: each shows its text while its lock is on
// (greyed while off), looked at again when one of the lock keys is let go. Key events come only
// to the window that has the keyboard focus, so only that window is watched, not every event of
// the application.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class QLabel;
class QStatusBar;

class CLockIndicators : public QObject {
public:
    // Adds the separator panes and the three lock panes after the bar's first one.
    explicit CLockIndicators(QStatusBar* bar, int separators = 2);
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWindow* focused);

    QLabel* m_panes[3] = {};
    QPointer<QWindow> m_watched;
};
