// Dastrel against the real host: a damaged recent protocol refused at start is never written
// over; in this process, with the emulated instrument, it shows the instrument in its title, runs
// a check from its tree into the protocol, and without one it is in demo mode; pictures of its
// main window and About box. Its start from the host's tree is its row of the shared table.
#include "DastrelOnHostSetup.h"

#include "CheckAppTestKit.h"
#include "CheckDoc.h"
#include "CheckFrame.h"
#include "DastrelProfile.h"
#include "LeftView.h"
#include "ProgramFixture.h"
#include "ProtocolFileBytes.h"
#include "RecentProtocol.h"
#include "TestPicture.h"
#include "WindowSearch.h"
#include "platform/ipc.h"
#include "platform/ui.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace on_host_test {

constexpr int kFirstEdit = 1000;

void Pump()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// A damaged most recent protocol is refused at start: the program goes on untitled with a fresh
// table, so that OK on check 147, which saves, asks for a file and the damaged one stays as it was.
TEST(DastrelStart, ARefusedRecentProtocolIsNeverWrittenOver)
{
    ProgramFixture world;
    const std::string path = WriteProtocolFile(world, "damaged.dastrel", dastrel::DastrelProfile());
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    MakeRecentProtocol(path, dastrel::DastrelProfile());
    const protocolbytes::Bytes before = protocolbytes::ReadFile(path);
    plat::Process host = world.StartHost();
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK, "damaged.dastrel");
    dastrel::CDastrelApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.RecentFile(), "");
    EXPECT_NE(app.Document()->GetTitle().find("Без названия"), std::string::npos) << app.Document()->GetTitle();
    answerer.Dialog("CCheckSheet").End(plat::IDOK);
    answerer.AnswerFile("");
    plat::SendMessage(app.MainFrame()->View()->GetSafeHwnd(), CLeftView::UM_OPENCHECK, 147, 0);
    ASSERT_EQ(answerer.Shown().size(), 3u);
    EXPECT_EQ(answerer.Shown()[2].kind, plat::ShownBox::fileDialog);
    EXPECT_FALSE(answerer.Shown()[2].file.open) << "the save dialog";
    EXPECT_EQ(protocolbytes::ReadFile(path), before);
    app.ExitInstance();
}

class DastrelWithInstrument : public DastrelOnHost {
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartEmulator("COM201", Device::none), "");
        WriteRecentProtocol();
        StartHost();
    }
};

// The host reports the instrument: its number in the title, no demo picture, ":)" once the host
// has told the set-up; the header sheet opened from the tree stores its cells.
TEST_F(DastrelWithInstrument, ConnectsAndRunsACheckFromItsTree)
{
    ASSERT_EQ(StartProgram(), "");
    CCheckFrame& frame = *m_app.MainFrame();
    frame.resize(1000, 640);
    const int device = Pribor().m_nDeviceNumber.Get();
    m_app.Document()->SetTitle(" ");
    EXPECT_EQ(m_app.Document()->GetTitle(), "Земил ВЧ проверка и настройка (прибор-" + std::to_string(device) +
                                                 ", протокол -onhost.dastrel)");
    EXPECT_FALSE(frame.TreeView()->HasBackground());

    RunFromTree(132, [](plat::CPropertySheet& sheet) {
        plat::CPropertyPage* first = sheet.GetActivePage();
        ASSERT_NE(first, nullptr);
        first->SetDlgItemText(kFirstEdit, QStringLiteral("ПС Северная"));
    });
    EXPECT_EQ(Cell(2, 0), "ПС Северная");
    Pump();
    EXPECT_TRUE(zemiltest::SavePicture(frame, "dastrel_main_connected.png"));
}

using DastrelWithoutInstrument = DastrelOnHost;

TEST_F(DastrelWithoutInstrument, DemoModeBesideTheRootPageAndTheAboutBox)
{
    WriteRecentProtocol();
    StartHost();
    ASSERT_TRUE(m_app.InitInstance());
    CCheckFrame& frame = *m_app.MainFrame();
    frame.resize(1000, 640);
    EXPECT_EQ(m_app.Document()->GetTitle(), "Земил ВЧ проверка и настройка - Демо режим (протокол -onhost.dastrel)");
    EXPECT_TRUE(frame.TreeView()->HasBackground());
    Pump();
    EXPECT_TRUE(zemiltest::SavePicture(frame, "dastrel_main_demo.png"));

    const CAboutTexts about = ShowAboutBox(frame, m_answerer, "dastrel_about.png");
    EXPECT_EQ(about.name, "Специальная программа ПВЗУ-Е ");
}

}  // namespace on_host_test
