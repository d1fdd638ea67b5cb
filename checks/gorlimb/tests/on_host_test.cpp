// Gorlimb against the real host on the emulated instrument: the title with the host's instrument
// once the host's set-up has come, "*" after a check's OK, kept when the host reports an
// overload; the tree of three groups; the HTML report of its 22 pages in the tree's order.
#include "GorlimbOnHostSetup.h"

#include "CheckDoc.h"
#include "TestPicture.h"
#include "host/include/HostInterface.h"
#include "platform/files.h"
#include "platform/ipc.h"

#include <gtest/gtest.h>

#include <regex>

namespace on_host_test {

// Drives the program against a live host and emulator, then checks what a user would see: the
// window title, the tree and the exported report. SetUp starts the emulator, the host and the
// program in that order and returns once the title has lost "Демо", so a test body begins with the
// instrument connected. Connected builds the title to compare with from the current device number
// and a protocol name.
class GorlimbConnected : public GorlimbOnHost {
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartEmulator("COM281", Device::none), "");
        StartHost();
        ASSERT_EQ(StartProgram(), "");
        ASSERT_TRUE(RunUntil([&] { return m_app.Document()->GetTitle().find("Демо") == std::string::npos; }))
            << m_app.Document()->GetTitle();
    }
    std::string Connected(const std::string& protocol)
    {
        // The number is read at the time of the call, so the expected title follows the connected
        // device; a caller passes the "*" as part of the protocol name.
        return "И6-DODO-DUVU - приёмник (прибор-" + std::to_string(Pribor().m_nDeviceNumber.Get()) +
               ", протокол - " + protocol + ")";
    }
};

TEST_F(GorlimbConnected, TitleShowsTheInstrumentAndTheModifiedProtocolAfterAnOk)
{
    CCheckFrame& frame = *m_app.MainFrame();
    EXPECT_EQ(m_app.Document()->GetTitle(), Connected("Без названия"));
    EXPECT_FALSE(frame.TreeView()->HasBackground());
    std::string path = m_world.Path("a.Gorlimb");
    // Saving first gives the document a file name, so the later titles carry "a.Gorlimb" instead
    // of "Без названия".
    ASSERT_TRUE(m_app.SaveProtocolFile(path, plat::FALSE, 0));
    RunFromTree(134, [](plat::CPropertySheet& sheet) {
        sheet.GetActivePage()->SetDlgItemText(CPageProv::IDC_FIRST_CELL, "250");
    });
    EXPECT_EQ(Cell(4, 0), "250");
    EXPECT_EQ(m_app.Document()->GetTitle(), Connected("a.Gorlimb*"));
    EXPECT_EQ(plat::GetWindowText(frame.GetSafeHwnd()), Connected("a.Gorlimb*"));

    plat::SendMessage(frame.GetSafeHwnd(), m_app.FindChildMessage(), CMD_OVERLOAD, 0);
    EXPECT_EQ(plat::GetWindowText(frame.GetSafeHwnd()), Connected("a.Gorlimb*"));

    std::vector<unsigned> order;
    CLeftView& tree = *frame.TreeView();
    // The iterator visits a parent before its children, so a group's own id comes ahead of the ids
    // below it.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        order.push_back(unsigned(tree.GetItemData(*it)));
    EXPECT_EQ(order, (std::vector<unsigned>{130, 132, 133, 134, 135, 136, 137, 150, 138, 139, 140, 141,
                                            152, 153, 142, 143, 144, 151, 145, 146, 147, 148, 149}));
    frame.resize(1000, 640);
    zemiltest::SavePicture(frame, "gorlimb_main_window.png");
}

TEST_F(GorlimbConnected, HtmlReportHoldsTheTwentyTwoPagesInTheTreesOrder)
{
    const std::string report = m_world.Path("протокол.html");
    // Both answers are set up before the menu command, since trigger() runs the whole export
    // before it returns.
    m_answerer.AnswerFile(report);
    AnswerBox("Протокол сохранен");
    m_app.MainFrame()->MenuAction(32882)->trigger();
    const std::string html = plat::ReadRegularFile(report, 1 << 22);
    std::vector<std::string> titles;
    const std::regex title("<title>([^<]*)</title>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), title); it != std::sregex_iterator(); ++it)
        titles.push_back((*it)[1]);
    std::vector<std::string> expected;
    // Expected titles follow the profile's list, so a check added there must also appear in the
    // report, at the same place.
    for (unsigned checkId : m_app.Profile().m_reportChecks)
        expected.push_back(plat::LoadString(checkId));
    EXPECT_EQ(titles, expected);
}

}  // namespace on_host_test
