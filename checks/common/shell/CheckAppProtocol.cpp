// The check program's protocol operations: New, Load, Save and the most recent file.
#include "CheckApp.h"

#include "CellTableCodec.h"
#include "CheckDoc.h"
#include "CheckFrame.h"
#include "FileErrors.h"
#include "HeaderRescale.h"
#include "StringHelpers.h"
#include "platform/archive.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QString>

#include <filesystem>

namespace {

// Moves the protocol between memory and disk and keeps the file name, untitled state and modified
// flag in step with it. Load and Save settle a path, from the recent list or a dialog, and hand it
// to the file versions, which run the codec on an archive. Memory and those states change only
// after the whole operation has succeeded. The path argument also carries the result back to the
// caller, and the title is composed from these states, so it is refreshed after they change.
constexpr unsigned IDS_NOT_A_PROTOCOL = 61446;
constexpr char kSaveChangesQuestion[] = "Сохранить изменения в %1?";

// In the folder of the recent protocol, when there is one.
plat::FileDialogRequest ProtocolDialog(const CCheckProfile& profile, bool open, const std::string& recent)
{
    plat::FileDialogRequest request;
    request.open = open;
    request.defaultExt = profile.m_strExtension;
    request.fileName = "*." + profile.m_strExtension;
    request.filter = open && !profile.m_strOpenFilter.empty() ? profile.m_strOpenFilter : profile.m_strFilter;
    // With no recent file the parent path is empty, so the request names no folder.
    request.folder = std::filesystem::path(recent).parent_path().string();
    request.overwritePrompt = !open;
    return request;
}

}  // namespace

const CProtocolCodec& CCheckApp::Codec() const
{
    // Reading and writing both fetch the codec here, so a program's files are saved in the format
    // it loads.
    return m_profile.m_pCodec ? *m_profile.m_pCodec : CCellTableCodec::Instance();
}

void CCheckApp::NewProtocol()
{
    m_protocol = ProtocolData(m_profile);
    // Set before the title is refreshed: RecentFile gives an empty name while this is true, and
    // the title takes its name from there.
    m_bUntitled = true;
    ShowCheckPageAgain();
    SetModifiedFlag(false);
    RefreshTitle();
}

plat::BOOL CCheckApp::LoadProtocol(std::string& path, plat::BOOL ask)
{
    // A recent file that no longer exists also leads to the dialog, not to an error.
    if (!ask)
        ask = !GetRecentProtocolPath(path);
    return LoadProtocolFile(path, ask, 0);
}

plat::BOOL CCheckApp::SaveProtocol(std::string& path, plat::BOOL ask)
{
    if (!ask)
        ask = !GetRecentProtocolPath(path);
    return SaveProtocolFile(path, ask, 0);
}

// The table is replaced only by a whole file of the program's version; anything else keeps
// the protocol there was.
plat::BOOL CCheckApp::LoadProtocolFile(std::string& path, plat::BOOL ask, int expectedVersion)
{
    if (ask) {
        std::optional<std::string> chosen = plat::FileDialog(ProtocolDialog(m_profile, true, RecentFile()));
        if (chosen)
            path = *chosen;
        else
            path.clear();
    }
    // A cancelled dialog has left the path empty, which skips the reading and counts as not
    // loaded.
    const bool loaded = !path.empty() && ReadProtocolFile(path, expectedVersion ? expectedVersion : m_profile.m_nVersion);
    if (loaded || m_profile.m_bRefusedFileRefreshesTitle)
        RefreshTitle();
    return loaded ? plat::TRUE : plat::FALSE;
}

bool CCheckApp::ReadProtocolFile(std::string& path, int expectedVersion)
{
    plat::Archive ar;
    try {
        ar = plat::LoadArchiveFile(path);
    } catch (const plat::FileError&) {
        // A file that cannot be read is refused without a box here, and the path keeps its name.
        return false;
    }
    // The codec fills this copy, so a file that fails halfway leaves no trace in m_protocol.
    ProtocolData scratch(m_profile);
    int foundVersion = 0;
    CProtocolCodec::Result result = Codec().Read(ar, expectedVersion, scratch, foundVersion);
    if (result != CProtocolCodec::Result::ok) {
        // A damaged file goes straight to the message; any other refusal is first offered to
        // ConvertProtocol. If that accepts, no box appears and the path stays, but the result is
        // still false.
        if (result == CProtocolCodec::Result::damaged || !ConvertProtocol(ar, foundVersion, expectedVersion)) {
            plat::AfxMessageBox(QString::fromStdString(tessaprim::LS(IDS_NOT_A_PROTOCOL)).arg(QString::fromStdString(path)),
                                plat::MB_OK);
            // The protocol in memory stays under its own name, its file's even when that file
            // was refused: it is still the protocol that file was (the start goes on untitled).
            path.clear();
        }
        return false;
    }
    m_protocol = std::move(scratch);
    // SetModifiedFlag may compose the title before the list has the new path; the RefreshTitle in
    // LoadProtocolFile then shows the right name.
    m_bUntitled = false;
    SetModifiedFlag(false);
    m_pRecentFileList->Add(path);
    ShowCheckPageAgain();
    if (m_profile.m_bRescaleHeader && m_pSetup)
        RescaleHeaderFrequencies(m_protocol, m_pSetup->m_dHFreqMax.Get());
    return true;
}

// Declines every file, so with this version any result but ok ends in the message box.
plat::BOOL CCheckApp::ConvertProtocol(plat::Archive&, int, int) { return plat::FALSE; }

// Written whole beside the target and renamed over it, so a failed save keeps the old file.
plat::BOOL CCheckApp::SaveProtocolFile(std::string& path, plat::BOOL ask, int version)
{
    if (ask) {
        std::optional<std::string> chosen = plat::FileDialog(ProtocolDialog(m_profile, false, RecentFile()));
        if (!chosen) {
            RefreshTitle();
            return plat::FALSE;
        }
        path = *chosen;
    }
    if (path.empty()) {
        RefreshTitle();
        return plat::FALSE;
    }
    plat::Archive ar;
    // The codec writes into the archive in memory; the disk is touched only by SaveArchiveFile
    // below.
    Codec().Write(ar, version ? version : m_profile.m_nVersion, m_protocol);
    try {
        plat::SaveArchiveFile(ar, path);
    } catch (const plat::FileError& error) {
        // The modified flag stays set after a failure, and the false result lets SaveModified stop
        // the command that asked for the save.
        halvorsk::WorkWithFileError(error.cause(), 0);
        RefreshTitle();
        return plat::FALSE;
    }
    m_bUntitled = false;
    m_pRecentFileList->Add(path);
    SetModifiedFlag(false);
    RefreshTitle();
    return plat::TRUE;
}

bool CCheckApp::SaveModified()
{
    // A profile without the modified mark is never asked: New, Open and exit go on at once.
    if (!m_profile.m_bModifiedMark || !IsModified())
        return true;
    const QString question = QString::fromUtf8(kSaveChangesQuestion).arg(QString::fromStdString(CCheckDoc::ProtocolName(RecentFile())));
    switch (plat::AfxMessageBox(question, plat::MB_YESNOCANCEL)) {
    case plat::IDYES: {
        std::string path;
        // An untitled protocol has no recent path, so this save opens the dialog, and cancelling
        // it stops the command too.
        return SaveProtocol(path, plat::FALSE) != plat::FALSE;
    }
    case plat::IDNO:
        return true;
    default:
        return false;
    }
}

plat::BOOL CCheckApp::GetRecentProtocolPath(std::string& path) const
{
    std::string recent = RecentFile();
    if (recent.empty())
        return plat::FALSE;
    // The path is filled even when the file is gone; when there is no recent entry it is left
    // untouched.
    path = recent;
    std::error_code error;
    // The error_code form does not throw on a path that cannot be examined; such a path counts as
    // missing.
    return std::filesystem::is_regular_file(path, error) ? plat::TRUE : plat::FALSE;
}

std::string CCheckApp::RecentFile() const
{
    // New only hides the list's first entry through the flag; the entry itself stays in the list.
    return m_bUntitled || !m_pRecentFileList ? std::string() : (*m_pRecentFileList)[0];
}

void CCheckApp::ShowCheckPageAgain()
{
    if (m_pMainWnd)
        m_pMainWnd->ShowCheckPageAgain();
}

void CCheckApp::RefreshTitle()
{
    if (m_pDocument)
        m_pDocument->SetTitle(" ");
}
