// The docking state of the frame's bars in the profile under a name: saved at the close,
// restored at the start when every bar it names still exists. The bars are found by their ids
// (0xE800 the standard bar, 246 the instrument bar, 205 the link switch).
#pragma once

#include "platform/wintypes.h"

#include <functional>
#include <string>

class QAction;
class QMainWindow;
class QToolBar;

class CBarState {
public:
    // The bars of `window` by `controlBar`; the menu's check marks of the bars by `menuAction`.
    CBarState(QMainWindow& window, std::function<QToolBar*(unsigned)> controlBar,
              std::function<QAction*(unsigned)> menuAction);

    void SaveBarState(const std::string& name);
    plat::BOOL IsBarStateValid(const std::string& name);
    void LoadBarState(const std::string& name);

private:
    QMainWindow& m_window;
    std::function<QToolBar*(unsigned)> m_controlBar;
    std::function<QAction*(unsigned)> m_menuAction;
};
