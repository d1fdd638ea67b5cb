// The recent protocol the tests against the real host start Quilbrex with, so that the start
// opens no dialog.
#pragma once

#include "ProgramFixture.h"

#include "CellTableCodec.h"
#include "ProtocolData.h"
#include "QuilbrexProfile.h"
#include "platform/archive.h"
#include "platform/profile.h"
#include "platform/recentfilelist.h"

#include <functional>

#include <functional>

inline constexpr char kAppName[] = "ROR-O - приемник";

// The recent protocol, so that the start opens no dialog: a header and check 158's first
// command, its second command group hidden; `fill` adds a test's cells.
inline void WriteRecentProtocol(const ProgramFixture& world, const std::function<void(ProtocolData&)>& fill = {})
{
    const std::string path = world.Path("frame.Quilbrex");
    ProtocolData table(quilbrex::QuilbrexProfile());
    if (fill)
        fill(table);
    SetProtocolValue(table, 2, 0, "ПС Озерная");
    SetProtocolValue(table, 5, 33, "500\\1450");
    SetProtocolValue(table, 5, 34, "Прошла");
    for (int flag = 167; flag <= 171; ++flag)
        SetProtocolValue(table, 5, flag, flag == 167 ? "_inline_" : "none");
    plat::Archive ar;
    CCellTableCodec::Instance().Write(ar, 101, table);
    plat::SaveArchiveFile(ar, path);
    plat::SetRegistryKey("Talvirex\\Zemil KLD\\ZIDU");
    plat::SetProfileName(kAppName);
    plat::CRecentFileList(4).Add(path);
}

