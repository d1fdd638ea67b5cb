// The link switch bar: one large picture button that shows whether the host works with the
// instrument and, pressed, sends the frame the link switch command.
#pragma once

#include <QToolBar>

class CMainFrameBase;
namespace plat { class Window; }
class QToolButton;

class CDlgOnOff : public QToolBar {
public:
    // Shows the link state of `link` and sends `frame` the link switch command; a bar of `parent`.
    CDlgOnOff(const CMainFrameBase& link, plat::Window& frame, QWidget* parent);

    // Shows the link state.
    int UpdateFromFrame();
    // Loads the picture of the state when it is not the one shown.
    int SetSwitchState(int state);

    int m_nState;            // the link state whose picture is shown
    int m_nPictureLoads = 0; // pictures loaded so far

private:
    const CMainFrameBase& m_link;
    plat::Window& m_frame;
    QToolButton* m_pButton;
};
