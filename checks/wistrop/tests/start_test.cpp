// Wistrop's start against the real host: a damaged recent protocol is refused at start and is
// never written over. Its start from the host's tree is its row of the shared table.
#include "ProgramFixture.h"
#include "ProtocolFileBytes.h"
#include "RecentProtocol.h"

#include "CheckDoc.h"
#include "CheckFrame.h"
#include "CheckView.h"
#include "ProtocolData.h"
#include "WistropApp.h"
#include "WindowSearch.h"
#include "WistropProfile.h"
#include "platform/ipc.h"
#include "platform/ui.h"
#include "platform/windowlist.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace start_test {

// The refused recent file leaves the program untitled: OK on check 137 asks where to save, and
// a cancelled dialog leaves the damaged file as it was.
TEST(WistropStart, DamagedRecentFileStaysByteEqualAfterOk)
{
    ProgramFixture world;
    const std::string path = world.Path("damaged.Wistrop");
    std::ofstream(path, std::ios::binary) << std::string("\x65\0\0\0\x02T1\x02", 8);
    MakeRecentProtocol(path, wistrop::WistropProfile());
    const protocolbytes::Bytes damaged = protocolbytes::ReadFile(path);
    plat::Process host = world.StartHost();
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK);
    answerer.Dialog("CCheckSheet").End(plat::IDOK);
    answerer.AnswerFile("");
    wistrop::CWistropApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(answerer.Texts().size(), 1u);
    EXPECT_EQ(answerer.Texts()[0], "Файл " + path + " не архив ПВЗЛ или поврежден");
    plat::SendMessage(app.MainFrame()->View()->GetSafeHwnd(), 1267, 137, 0);
    EXPECT_EQ(protocolbytes::ReadFile(path), damaged);
    ASSERT_FALSE(answerer.Shown().empty());
    EXPECT_FALSE(answerer.Shown().back().file.open) << "the save asked for a name";
    app.ExitInstance();
}

}  // namespace start_test
