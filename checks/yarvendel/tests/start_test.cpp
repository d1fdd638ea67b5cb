// Yarvendel's start in this process: the recent protocol opens without a dialog in a window with
// the program's icons. Its start from the host's tree is its row of the shared table.
#include "ProgramFixture.h"
#include "RecentProtocol.h"

#include "CheckDoc.h"
#include "CheckFrame.h"
#include "ProtocolData.h"
#include "WindowSearch.h"
#include "YarvendelApp.h"
#include "YarvendelProfile.h"
#include "platform/ipc.h"
#include "platform/ui.h"
#include "platform/windowlist.h"

#include <QIcon>

#include <gtest/gtest.h>

namespace start_test {

std::string DemoTitle(const std::string& file)
{
    return "Земил ВЧ проверка и настройка - Демо режим (протокол -" + file + ")";
}

std::string WriteRecentProtocol(const ProgramFixture& world, const std::string& name, const std::string& header)
{
    const std::string path = WriteProtocolFile(world, name, yarvendel::YarvendelProfile(),
                                               [&](ProtocolData& table) { SetProtocolValue(table, 2, 0, header); });
    MakeRecentProtocol(path, yarvendel::YarvendelProfile());
    return path;
}

TEST(YarvendelStart, OpensTheRecentProtocolInAWindowWithItsIcons)
{
    ProgramFixture world;
    WriteRecentProtocol(world, "recent.Yarvendel", "из последнего");
    plat::Process host = world.StartHost();
    plat::TestAnswerer answerer;
    yarvendel::CYarvendelApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(answerer.Shown().empty());
    std::string header;
    GetProtocolValue(app.m_protocol, 2, 0, header);
    EXPECT_EQ(header, "из последнего");
    EXPECT_EQ(app.Document()->GetTitle(), DemoTitle("recent.Yarvendel"));
    const QList<QSize> sizes = app.MainFrame()->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16))) << "icons 162 and 161";
    app.ExitInstance();
}

}  // namespace start_test
