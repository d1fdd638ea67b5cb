// A damaged recent protocol at start-up: its message names the path, the program starts
// untitled with a fresh protocol, and OK on check 134 asks for a name instead of writing over
// the damaged file.
#include "CaldrovinOnHostSetup.h"

#include "CaldrovinProfile.h"
#include "ProtocolFileBytes.h"
#include "RecentProtocol.h"

#include <gtest/gtest.h>

#include <fstream>

namespace damaged_recent_on_host_test {

TEST_F(CaldrovinOnHost, DamagedRecentFileAtStartStaysAsItWasAfterOk)
{
    ASSERT_EQ(StartEmulator("COM89"), "");
    const std::string path = m_world.Path("damaged.aka_PRM");
    std::ofstream(path, std::ios::binary) << std::string("\x65\0\0\0\x02T1\x7F", 8);
    MakeRecentProtocol(path, caldrovin::CaldrovinProfile());
    const protocolbytes::Bytes damaged = protocolbytes::ReadFile(path);
    AnswerBox("Файл " + path + " не архив АКА-32 \"Ridu\" - приемник или поврежден");
    StartHost();
    ASSERT_EQ(StartProgram(), "");
    EXPECT_EQ(Cell(2, 0), "32") << "a fresh protocol";
    m_answerer.AnswerFile("");
    RunCheck(134, [](plat::CPropertySheet&) {});
    EXPECT_EQ(protocolbytes::ReadFile(path), damaged);
    ASSERT_FALSE(m_answerer.Shown().empty());
    EXPECT_FALSE(m_answerer.Shown().back().file.open) << "the save asked for a name";
}

}  // namespace damaged_recent_on_host_test
