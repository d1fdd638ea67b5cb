// Dastrel's main frame with a stand-in host: the gate of the pages' instrument messages on bit 2
// of the state word, the title and the tree's demo picture on the same bit, the link indicator of
// the last relayed command, the program's search message and tool bar, the tree's items.
#include "DastrelApp.h"
#include "FrameOnStandInHost.h"
#include "LeftView.h"
#include "ZemilMessages.h"
#include "host/include/HostInterface.h"

#include <QToolBar>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace frame_test {

using instrtest::Posted;

using DastrelFrame = FrameOnStandInHost<dastrel::CDastrelApp>;

// Bit 2 (0x0002) with a device number above 0 is a connected instrument, for the gate and the
// title alike; bit 1 alone is none.
TEST_F(DastrelFrame, BitTwoOfTheStateWordGatesTheMessagesAndTitlesTheWindow)
{
    std::string path = File("a.dastrel");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    const struct {
        unsigned bits;
        bool forwarded;
        const char* title;
        bool background;
    } cases[] = {
        {0x0002, true, "Земил ВЧ проверка и настройка (прибор-5, протокол -a.dastrel)", false},
        {0x0001, false, "Земил ВЧ проверка и настройка - Демо режим (протокол -a.dastrel)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        Pribor().m_nStateBits = int(c.bits);
        SendToFrame(UM_HFMULT, CMD_READ_U, 7);
        const std::vector<Posted> received = m_host.Take();
        if (c.forwarded) {
            EXPECT_EQ(received, (std::vector<Posted>{{UM_HFMULT, CMD_READ_U, 7}}));
        } else {
            EXPECT_TRUE(received.empty());
        }
        App().Document()->SetTitle(" ");
        EXPECT_EQ(App().Document()->GetTitle(), c.title);
        EXPECT_EQ(Frame().TreeView()->HasBackground(), c.background);
    }
}

// ":)" only while the host answered the last relayed command with its set-up notification.
TEST_F(DastrelFrame, TheIndicatorFrownsAfterEachRelayedCommandUntilTheNextNotification)
{
    Pribor().m_nStateBits = 0x0002;
    Notify(CMD_SETUP_CHANGED);
    EXPECT_EQ(Indicator(), ":)");
    SendToFrame(UM_HFGEN, CMD_SET_FREQ_HF, 10000000);
    EXPECT_EQ(Indicator(), ":(");
    Notify(CMD_SETUP_CHANGED);
    EXPECT_EQ(Indicator(), ":)");
    m_host.onMessage = [&](plat::UINT message, plat::WPARAM) {
        if (message == UM_HFMULT)
            Notify(CMD_SETUP_CHANGED);
    };
    SendToFrame(UM_HFMULT, CMD_READ_U, 0);
    EXPECT_EQ(Indicator(), ":)") << "answered inside the send";
    m_host.onMessage = nullptr;
}

TEST_F(DastrelFrame, TheProgramsSearchMessageAndToolBar)
{
    EXPECT_EQ(App().ProfileName(), "Dastrel") << "no string 57344: its settings go under its name";
    const plat::UINT find = plat::RegisterWindowMessage("Dastrel_FIND2");
    EXPECT_EQ(SendToFrame(find, 0, 0), plat::LRESULT(find));
    ASSERT_NE(Frame().InstrumentBar(), nullptr);
    EXPECT_EQ(Frame().InstrumentBar()->objectName(), "ToolBar251");
}

// The root "ПВЗУ-Е" over the fifteen checks, 149 in the place of 141; only ids above 130 up to
// 156 open a check.
TEST_F(DastrelFrame, TheTreeListsItsChecksAndOpensOnlyItsRange)
{
    CLeftView& tree = *Frame().TreeView();
    std::vector<unsigned> ids;
    std::vector<std::string> texts;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        ids.push_back(unsigned(tree.GetItemData(*it)));
        texts.push_back((*it)->text(0).toStdString());
    }
    EXPECT_EQ(ids, (std::vector<unsigned>{130, 132, 133, 134, 135, 136, 137, 138, 139, 140, 149, 142, 143, 144, 145, 147}));
    ASSERT_EQ(texts.size(), 16u);
    EXPECT_EQ(texts[0], "ПВЗУ-Е");
    EXPECT_EQ(texts[10], "Характеристика входного сопротивления поста");
    EXPECT_EQ(texts[15], "Проверка характеристики манипуляции");

    std::vector<unsigned> opened;
    Answerer().Dialog("CCheckSheet").Call([&](plat::CDialog&) { opened.push_back(149); }).End(plat::IDCANCEL);
    for (unsigned id : {130u, 157u})
        tree.OpenSelectedCheck(id);
    EXPECT_TRUE(opened.empty()) << "outside the range nothing opens";
    tree.OpenSelectedCheck(149);
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace frame_test
