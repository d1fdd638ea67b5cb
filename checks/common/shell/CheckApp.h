// The application object every device check program shares: one running copy, the host found
// or started with its instance number and four shared records (the host connection), the
// profile key, the protocol table with its file operations, and the About box. A program derives from it with its
// profile and builds its own main window.
#pragma once

#include "CheckAppBase.h"
#include "platform/recentfilelist.h"
#include "platform/shared.h"
#include "platform/window.h"

#include <memory>
#include <string>
#include <vector>

namespace plat {
class Archive;
}
class CCheckDoc;
class CCheckFrame;
class CCheckView;
class QWidget;
class CProtocolCodec;

class CCheckApp : public CCheckAppBase {
public:
    explicit CCheckApp(const CCheckProfile& profile);
    virtual ~CCheckApp();
    CCheckApp(const CCheckApp&) = delete;
    CCheckApp& operator=(const CCheckApp&) = delete;

    // The arguments after the program name.
    void SetCommandLine(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }

    // The start-up; FALSE ends the program.
    plat::BOOL InitInstance();
    // Runs the event loop while the main window lives.
    int Run();
    // Closes the mapping handles; the views stay mapped until the process ends.
    int ExitInstance();

    // Protocol operations of the document's file commands and of the start-up.
    void NewProtocol() override;
    plat::BOOL LoadProtocol(std::string& path, plat::BOOL ask) override;
    plat::BOOL SaveProtocol(std::string& path, plat::BOOL ask) override;
    // Version 0 stands for the profile's version.
    plat::BOOL LoadProtocolFile(std::string& path, plat::BOOL ask, int expectedVersion) override;
    plat::BOOL SaveProtocolFile(std::string& path, plat::BOOL ask, int version);
    // The most recent protocol file: FALSE when there is none, else whether it exists.
    plat::BOOL GetRecentProtocolPath(std::string& path) const override;
    // The conversion of a file of another version; none is converted.
    virtual plat::BOOL ConvertProtocol(plat::Archive& ar, int foundVersion, int expectedVersion);
    // The current protocol file: the recent list's first entry, none after New.
    std::string RecentFile() const override;
    bool SaveModified() override;

    // The main window's title and the tree pane's demo background, once there is a main window.
    void SetFrameTitle(const std::string& title) override;
    void SetTreeBackground(unsigned bitmapId) override;
    void RemoveTreeBackground() override;

    // The folder of the program's help and protocol pages, with a trailing '/'.
    std::string HelpFolder() const override;
    // The HTML pane of the main frame.
    CCheckView* CreateView(CCheckFrame& frame, QWidget* parent) override;

    // "О программе...": the About box, modal.
    void OnAppAbout() override;

    CCheckDoc* Document() const override { return m_pDocument.get(); }
    CCheckFrame* MainFrame() const { return m_pMainWnd.get(); }
    // The numbers of "<Name>_FIND2" and "Hollcarn_FIND_CHILD2".
    plat::UINT FindOwnMessage() const override { return m_uFindOwn; }
    plat::UINT FindChildMessage() const override { return m_uFindChild; }

protected:
    // The program's document.
    virtual std::unique_ptr<CCheckDoc> CreateDocument() = 0;
    // The profile under "Talvirex\Zemil KLD\ZIDU" named by string 57344, and its recent-file
    // list of four entries.
    void UseProfileKey();

    std::unique_ptr<CCheckDoc> m_pDocument;
    std::unique_ptr<CCheckFrame> m_pMainWnd;

private:
    bool IsAnotherCopyRunning();
    // Whether another device program runs: the user is told, and it comes to the front.
    bool RefusedBesideOtherProgram();
    bool FindOrStartHost();
    void ShowMainWindow();
    // The profile's big and small icons.
    void SetWindowIcons();
    void OpenStartProtocol();
    const CProtocolCodec& Codec() const;
    // Into a scratch table first; the path is cleared for a refused file.
    enum class ReadResult { loaded, unopened, refused };
    ReadResult ReadProtocolFile(std::string& path, int expectedVersion);
    void RefreshTitle();
    // The HTML pane shows the current check's page from the new table.
    void ShowCheckPageAgain();

    std::vector<std::string> m_arguments;
    plat::UINT m_uFindOwn;
    plat::UINT m_uFindChild;
    plat::NamedMutex m_singleCopy;  // held while the program runs
    std::unique_ptr<plat::CRecentFileList> m_pRecentFileList;
    bool m_bUntitled = false;  // after New: the protocol has no file yet
};
