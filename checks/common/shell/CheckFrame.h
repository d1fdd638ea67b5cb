// The main window of a check program: the check tree beside the HTML pane, the program's menu
// (resource 127), the standard and the instrument tool bars, the status bar with the host-link
// indicator, its answer to its own search message, the host's notifications, the eight
// instrument windows and the relay of the check pages' instrument commands to the host.
#pragma once

#include "CheckFrameBase.h"
#include "CheckReport.h"
#include "HostRelay.h"
#include "InstrumentWindows.h"

#include <QMainWindow>

#include <map>
#include <string>
#include <vector>

namespace plat {
class CPropertySheet;
}

class CCheckAppBase;
class CCheckView;
class CLeftView;
class CLockIndicators;
class QAction;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QSplitter;
class QTimer;
class QToolBar;

class CCheckFrame : public QMainWindow, public CCheckFrameBase {
public:
    enum : unsigned {
        IDR_MAINFRAME = 127,
        ID_APP_EXIT = 57665,
        ID_APP_ABOUT = 57664,
        ID_FILE_SEND_MAIL = 57612,
        ID_HELP_FINDER = 57667,
        ID_HELP = 57670,
        ID_DEFAULT_HELP = 57671,
        ID_DC_SOURCE = 32780,
        ID_LF_GENERATOR = 32788,
        ID_INDICATOR_LINK = 32793,
    };

    explicit CCheckFrame(CCheckAppBase& app);
    ~CCheckFrame() override;

    // Makes the window (published for the host), its panes, menu and bars, and reports it to
    // the host, which answers with the instrument state at once.
    bool Create();
    // From now on the program looks, once a second, whether its host still runs.
    void WatchHost();
    void SetFrameTitle(const std::string& title);
    void OnCommand(unsigned id);

    // The demo background of the tree pane.
    void SetTreeBackground(unsigned bitmapId);
    void RemoveTreeBackground();
    CLeftView* TreeView() const override { return m_pLeftView; }
    CCheckView* View() const { return m_pView; }
    // ID_SHOW_CHECK_PAGE with lParam 1000 to the HTML pane, after a new or loaded protocol.
    void ShowCheckPageAgain();

    // "Послать...": the protocol file, saved first when it has changes, attached to a new
    // message of the desktop's mail client; a message box when no client is set up.
    void OnFileSendMail();
    // The help commands and F1: the program's help start page in the help window.
    void OnHelpFinder();

    QAction* MenuAction(unsigned id) const;
    // A button of the two tool bars.
    QAction* BarButton(unsigned id) const;
    QToolBar* ToolBar() const { return m_wndToolBar; }
    QToolBar* InstrumentBar() const { return m_wndInstrumentBar; }
    QLabel* LinkIndicator() const { return m_pLinkIndicator; }

    CInstrumentWindows& Instruments() { return m_instruments; }
    bool CloseAllInstruments() override { return m_instruments.CloseAllInstruments(); }
    bool IsLfMultimeterOpen() const override { return m_instruments.IsLfMultimeterOpen(); }
    // ForwardToHost to the host's main window.
    plat::LRESULT ForwardToHost(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
    int LinkState() const { return m_relay.LinkState(); }
    // The update handlers: the DC source and the LF generator exclude each other.
    bool IsCommandEnabled(unsigned id) const;
    // The status-bar prompt and the tool tip of a command.
    std::string GetMessageString(unsigned id) const;
    std::string OnToolTipText(unsigned id) const;

    // The docking state of the bars under the profile's section `name`; it is loaded only when
    // it names no bar the frame lacks.
    void SaveBarState(const std::string& name);
    plat::BOOL IsBarStateValid(const std::string& name) const;
    void LoadBarState(const std::string& name);

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A protocol file dropped on the window is loaded, where the profile accepts drops.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    plat::LRESULT OnHostNotify(plat::WPARAM code, plat::LPARAM lParam);
    void OnSetupChanged();
    // OnForward<Kind>: CMD_OPEN_WINDOW toggles the window, the kind's codes go to the host.
    plat::LRESULT OnForward(const CInstrumentInfo& info, plat::WPARAM code, plat::LPARAM value);
    // The program may close only while no instrument works. The host's close ends an open
    // check sheet first, its running page stopped as a Cancel stops it, and is not held up by
    // the stop-watch. Unsaved results are asked about first; once the host has ended, whatever
    // the answer, the program closes (it cannot stay tied to no host) and keeps its window's
    // state to itself.
    bool OnClose();
    bool IsStopwatchBlockingClose() const;
    void OnHostEnded();
    // The modal check sheets open (a sheet whose loop has not returned yet counts).
    static std::vector<plat::CPropertySheet*> OpenSheets();
    // Each running page of the open sheets stops as its Stop stops it; whether one ran.
    static bool StopRunningPages();
    void AbandonRunningCheck(const char* reason);
    // Cancels the open sheets; whether there was one.
    static bool CancelOpenSheet();
    // "Window POS": the show command start-up shows the window with.
    void SaveShowState();
    void OnCreateClient();
    void CreateMenu();
    // F1 sends the help command, as the program's accelerators give it.
    void InstallHelpKey();
    void CreateBars();
    QToolBar* CreateToolBar(unsigned id, unsigned titleId, const std::vector<unsigned>& buttons);
    void CreateStatusBar();
    // Enabled states, tips and prompts and the link indicator, as the frame's idle update.
    void UpdateBars();

    CCheckAppBase& m_app;
    CHostRelay m_relay;
    CCheckReport m_report;
    bool m_bHostCloses = false;  // the close under way is the host's
    bool m_bHostEnded = false;   // the host has gone: the program closes
    QTimer* m_pHostWatch = nullptr;
    CInstrumentWindows m_instruments;
    QSplitter* m_wndSplitter = nullptr;
    CLeftView* m_pLeftView = nullptr;
    CCheckView* m_pView = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    QToolBar* m_wndInstrumentBar = nullptr;
    QLabel* m_pLinkIndicator = nullptr;
    CLockIndicators* m_pLockIndicators = nullptr;
    std::map<unsigned, QAction*> m_actions;
    std::map<unsigned, QAction*> m_barButtons;
};
