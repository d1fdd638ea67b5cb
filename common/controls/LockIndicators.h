// The status bar's caps, num and scroll lock panes: each shows its text while its lock is on
// (greyed while off), looked at again when one of the lock keys is let go.
#pragma once

#include <QObject>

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
    QLabel* m_panes[3] = {};
};
