// The link switch bar: one large picture button that shows whether the host works with the
// instrument and, pressed, sends the frame the link switch command.
#pragma once

#include <QToolBar>

class CMainFrame;
class QToolButton;

class CDlgOnOff : public QToolBar {
public:
    explicit CDlgOnOff(CMainFrame* frame);

    // Shows the frame's link state.
    int UpdateFromFrame();
    // Loads the picture of the state when it is not the one shown.
    int SetSwitchState(int state);

    int m_nState;            // the link state whose picture is shown
    int m_nPictureLoads = 0; // pictures loaded so far

private:
    CMainFrame* m_pFrame;
    QToolButton* m_pButton;
};
