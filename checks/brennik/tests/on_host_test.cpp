// Brennik against the real host in this process: with the emulated instrument it shows the
// instrument in its title and runs a check from its tree into the protocol, and without one it is
// in demo mode; pictures of its main window and About box. Its start from the host's tree is its
// row of the shared table.
#include "BrennikOnHostSetup.h"

#include "BrennikProfile.h"
#include "CheckAppTestKit.h"
#include "CheckDoc.h"
#include "CheckFrame.h"
#include "LeftView.h"
#include "ProgramFixture.h"
#include "TestPicture.h"
#include "WindowSearch.h"
#include "platform/ipc.h"
#include "platform/ui.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>

namespace on_host_test {

constexpr int kFirstEdit = 1000;

void Pump()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

class BrennikWithInstrument : public BrennikOnHost {
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartEmulator("COM201", Device::none), "");
        WriteRecentProtocol();
        StartHost();
    }
};

// The host reports the instrument: its number in the title, no demo picture; the header sheet
// opened from the tree stores its cells.
TEST_F(BrennikWithInstrument, ConnectsAndRunsACheckFromItsTree)
{
    ASSERT_EQ(StartProgram(), "");
    CCheckFrame& frame = *m_app.MainFrame();
    frame.resize(1000, 640);
    const int device = Pribor().m_nDeviceNumber.Get();
    m_app.Document()->SetTitle(" ");
    EXPECT_EQ(m_app.Document()->GetTitle(), "Земил ВЧ проверка и настройка (прибор-" + std::to_string(device) +
                                                 ", протокол -onhost.Brennik)");
    EXPECT_FALSE(frame.TreeView()->HasBackground());

    RunFromTree(132, [](plat::CPropertySheet& sheet) {
        plat::CPropertyPage* first = sheet.GetActivePage();
        ASSERT_NE(first, nullptr);
        first->SetDlgItemText(kFirstEdit, QStringLiteral("ПС Северная"));
    });
    EXPECT_EQ(Cell(2, 0), "ПС Северная");
    Pump();
    EXPECT_TRUE(zemiltest::SavePicture(frame, "brennik_main_connected.png"));
}

using BrennikWithoutInstrument = BrennikOnHost;

TEST_F(BrennikWithoutInstrument, DemoModeBesideTheRootPageAndTheAboutBox)
{
    WriteRecentProtocol();
    StartHost();
    ASSERT_TRUE(m_app.InitInstance());
    CCheckFrame& frame = *m_app.MainFrame();
    frame.resize(1000, 640);
    EXPECT_EQ(m_app.Document()->GetTitle(), "Земил ВЧ проверка и настройка - Демо режим (протокол -onhost.Brennik)");
    EXPECT_TRUE(frame.TreeView()->HasBackground());
    Pump();
    EXPECT_TRUE(zemiltest::SavePicture(frame, "brennik_main_demo.png"));

    const CAboutTexts about = ShowAboutBox(frame, m_answerer, "brennik_about.png");
    EXPECT_EQ(about.name, "Специальная программа ПВЗУ-M ");
}

}  // namespace on_host_test
