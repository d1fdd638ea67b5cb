// The check program's file commands and its window title.
#include "CheckDoc.h"

#include "CheckAppBase.h"
#include "PathHelpers.h"
#include "StringHelpers.h"
#include "platform/text.h"
#include "tagVirtualPribor.h"

#include <filesystem>

namespace {

// Turns file command ids into calls on the application and builds the window title. SetTitle takes
// one snapshot of link, file and modified state, formats it with ComposeTitle, and then sets the
// tree background and the frame's caption from the same snapshot, so the two agree.
constexpr unsigned IDS_FRAME_TITLE = 127;
constexpr unsigned IDS_TITLE_CONNECTED = 32786;
constexpr unsigned IDS_TITLE_DEMO = 32787;
constexpr unsigned IDB_DEMO_BACKGROUND = 500;
constexpr char kUntitled[] = "Без названия";

}  // namespace

CCheckDoc::CCheckDoc(CCheckAppBase& app) : m_app(app) {}

std::string CCheckDoc::ProtocolName(const std::string& recentFile)
{
    if (recentFile.empty())
        return kUntitled;
    std::error_code error;
    // An error while looking counts as a missing file, so the full path is shown and nothing is
    // thrown.
    return std::filesystem::exists(recentFile, error) ? tessaprim::StFileName(recentFile) : recentFile;
}

bool CCheckDoc::OnCommand(unsigned id)
{
    std::string path;
    switch (id) {
    case ID_FILE_NEW:
        // New and Open replace the table, so unsaved changes are settled first; a false answer
        // leaves the protocol as it is.
        if (m_app.SaveModified())
            m_app.NewProtocol();
        return true;
    case ID_FILE_OPEN:
        if (m_app.SaveModified())
            m_app.LoadProtocol(path, plat::TRUE);
        return true;
    case ID_FILE_SAVE:
        m_app.SaveProtocol(path, plat::FALSE);
        // True means the command was recognised, not that the save succeeded.
        return true;
    case ID_FILE_SAVE_AS:
        m_app.SaveProtocol(path, plat::TRUE);
        return true;
    default:
        return false;
    }
}

std::string CCheckDoc::ComposeTitle(const CTitleState& state, int stateBit, bool modifiedMark, bool namesFrame)
{
    std::string name = ProtocolName(state.strRecentFile);
    if (modifiedMark && state.bModified)
        name += "*";
    const bool connected = state.IsConnected(stateBit);
    const std::string format = tessaprim::LS(connected ? IDS_TITLE_CONNECTED : IDS_TITLE_DEMO);
    if (namesFrame) {
        std::string frame = tessaprim::LS(IDS_FRAME_TITLE);
        // Without a line break, find gives npos and substr keeps the whole string.
        frame = frame.substr(0, frame.find('\n'));
        // Arguments are matched to the resource strings by position, so a string's placeholders
        // and this list must change together.
        return connected ? plat::Format(format.c_str(), frame.c_str(), state.nDeviceNumber, name.c_str(), "")
                         : plat::Format(format.c_str(), frame.c_str(), name.c_str());
    }
    if (connected)
        return plat::Format(format.c_str(), state.nDeviceNumber, name.c_str());
    return plat::Format(format.c_str(), name.c_str());
}

CTitleState CCheckDoc::CurrentState() const
{
    CTitleState state;
    // With the link off or no instrument block, the number and bits keep the values CTitleState
    // starts with.
    if (const halvorsk::tagVirtualPribor* pribor = m_app.m_pVirtualPribor; pribor && !m_app.m_bLinkOff) {
        state.nDeviceNumber = pribor->m_nDeviceNumber.Get();
        state.nStateBits = unsigned(pribor->m_nStateBits.Get());
    }
    state.strRecentFile = m_app.RecentFile();
    state.bModified = m_app.IsModified();
    std::string existing;
    // Where the profile asks for it, a recent file that is gone is titled as untitled; the path
    // returned here is not used.
    if (m_app.Profile().m_bMissingFileUntitled && !m_app.GetRecentProtocolPath(existing))
        state.strRecentFile.clear();
    return state;
}

void CCheckDoc::SetTitle(const std::string&)
{
    const CCheckProfile& profile = m_app.Profile();
    const CTitleState state = CurrentState();
    m_strTitle = ComposeTitle(state, profile.m_nStateBit, profile.m_bModifiedMark, profile.m_bTitleNamesFrame);
    if (state.IsConnected(profile.m_nStateBit))
        m_app.RemoveTreeBackground();
    else
        m_app.SetTreeBackground(IDB_DEMO_BACKGROUND);
    m_app.SetFrameTitle(m_strTitle);
}
