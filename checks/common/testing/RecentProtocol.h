// A check program's protocol file in a test's world, written as the program writes it (its
// profile's codec and version), and a file made the program's most recent protocol, so that
// its start opens that file without a dialog. The program's resources are those of the test
// process, which names the program's profile (string 57344).
#pragma once

#include "ProgramFixture.h"

#include "CellTableCodec.h"
#include "CheckAppBase.h"
#include "CheckProfile.h"
#include "ProtocolData.h"
#include "platform/archive.h"
#include "platform/profile.h"
#include "platform/recentfilelist.h"

#include <functional>
#include <string>

// The fresh table of `profile` with the cells `fill` sets, saved as `name` in the world; its path.
inline std::string WriteProtocolFile(const ProgramFixture& world, const std::string& name, const CCheckProfile& profile,
                                     const std::function<void(ProtocolData&)>& fill = {})
{
    const std::string path = world.Path(name);
    ProtocolData table(profile);
    if (fill)
        fill(table);
    const CProtocolCodec& codec = profile.m_pCodec ? *profile.m_pCodec : CCellTableCodec::Instance();
    plat::Archive ar;
    codec.Write(ar, profile.m_nVersion, table);
    plat::SaveArchiveFile(ar, path);
    return path;
}

// The file first in the list of recent protocols of the program of `profile`.
inline void MakeRecentProtocol(const std::string& path, const CCheckProfile& profile)
{
    plat::SetRegistryKey("Talvirex\\Zemil KLD\\ZIDU");
    plat::SetProfileName(CCheckAppBase::ProfileName(profile));
    plat::CRecentFileList(4).Add(path);
}
