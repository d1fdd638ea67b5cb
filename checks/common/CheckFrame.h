// The main window of a check program: the check tree beside the HTML pane, the program's menu
// (resource 127), its answer to its own search message, and the host's notifications.
#pragma once

#include "platform/window.h"

#include <QMainWindow>

#include <map>
#include <string>

class CCheckApp;
class QAction;
class QSplitter;

class CCheckFrame : public QMainWindow, public plat::Window {
public:
    enum : unsigned { IDR_MAINFRAME = 127, ID_APP_EXIT = 57665, ID_APP_ABOUT = 57664 };

    explicit CCheckFrame(CCheckApp& app);
    ~CCheckFrame() override;

    // Makes the window (published for the host), its panes and menu, and reports it to the
    // host, which answers with the instrument state at once.
    bool Create();
    void SetFrameTitle(const std::string& title);
    void OnCommand(unsigned id);

    // The demo background of the tree pane: its bitmap id, 0 for none.
    void SetTreeBackground(unsigned bitmapId) { m_nTreeBackground = bitmapId; }
    void RemoveTreeBackground() { m_nTreeBackground = 0; }
    unsigned TreeBackground() const { return m_nTreeBackground; }

    QAction* MenuAction(unsigned id) const;

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    plat::LRESULT OnHostNotification(plat::WPARAM code, plat::LPARAM lParam);
    void OnCreateClient();
    void CreateMenu();
    void CreateToolBar();

    CCheckApp& m_app;
    QSplitter* m_wndSplitter = nullptr;
    std::map<unsigned, QAction*> m_actions;
    unsigned m_nTreeBackground = 0;
};
