// What a check program's windows and its check dispatcher know of the application: the host
// connection, the program's profile and protocol table, and, as functions the application gives,
// the protocol file commands, the help folder, the document, the HTML pane it makes for the main
// window, the main window's title and tree background, and the About box. The document, the main
// window, the HTML pane and the dispatcher take the application as this class, so that none of
// them needs the application's own header: the application makes and owns them.
#pragma once

#include "CheckProfile.h"
#include "HostConnection.h"
#include "ProtocolData.h"
#include "platform/window.h"

#include <string>

class CCheckDoc;
class CCheckFrame;
class CCheckView;
class QWidget;

class CCheckAppBase : public CHostConnection {
public:
    explicit CCheckAppBase(const CCheckProfile& profile);
    virtual ~CCheckAppBase() = default;

    // The link on and the host reporting the instrument, as the relay requires to pass commands.
    bool HasInstrument() const override;

    const CCheckProfile& Profile() const { return m_profile; }
    // The profile's name (string 57344, else the program's name), also the section of the
    // frame's bar state.
    static std::string ProfileName(const CCheckProfile& profile);
    std::string ProfileName() const { return ProfileName(m_profile); }

    // Protocol operations of the document's file commands and of the start-up.
    virtual void NewProtocol() = 0;
    virtual plat::BOOL LoadProtocol(std::string& path, plat::BOOL ask) = 0;
    virtual plat::BOOL SaveProtocol(std::string& path, plat::BOOL ask) = 0;
    // Version 0 stands for the profile's version.
    virtual plat::BOOL LoadProtocolFile(std::string& path, plat::BOOL ask, int expectedVersion) = 0;
    // The most recent protocol file: FALSE when there is none, else whether it exists.
    virtual plat::BOOL GetRecentProtocolPath(std::string& path) const = 0;
    // The current protocol file: the recent list's first entry, none after New.
    virtual std::string RecentFile() const = 0;

    // The main window's title and the tree pane's demo background, once there is a main window.
    virtual void SetFrameTitle(const std::string& title) = 0;
    virtual void SetTreeBackground(unsigned bitmapId) = 0;
    virtual void RemoveTreeBackground() = 0;

    // The folder of the program's help and protocol pages, with a trailing '/'.
    virtual std::string HelpFolder() const = 0;
    // The HTML pane of the main frame.
    virtual CCheckView* CreateView(CCheckFrame& frame, QWidget* parent) = 0;
    // "О программе...": the About box, modal.
    virtual void OnAppAbout() = 0;

    virtual CCheckDoc* Document() const = 0;

    // Whether the protocol changed since it was new, read or saved: set when a check's sheet
    // closes with OK, cleared by New and by a successful Open and Save. Where the profile marks
    // a modified protocol, the title shows it at once.
    void SetModifiedFlag(bool modified);
    bool IsModified() const { return m_bModified; }
    // Before New, Open, exit and the host's close: a modified protocol is saved on "Yes", left
    // on "No"; "Cancel", or a save that fails, stops the command (false).
    virtual bool SaveModified() = 0;
    // The numbers of "<Name>_FIND2" and "Hollcarn_FIND_CHILD2".
    virtual plat::UINT FindOwnMessage() const = 0;
    virtual plat::UINT FindChildMessage() const = 0;

    ProtocolData m_protocol;

protected:
    const CCheckProfile& m_profile;

private:
    bool m_bModified = false;
};
