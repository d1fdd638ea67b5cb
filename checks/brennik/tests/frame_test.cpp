// Brennik's main frame with a stand-in host: the gate of the pages' instrument messages on bit 3
// of the state word, the title and the tree's demo picture on the same bit, the link indicator of
// the last relayed command, the program's search message, tool bar and menus, the tree's items
// and what Enter on them opens.
#include "BrennikApp.h"
#include "FrameOnStandInHost.h"
#include "LeftView.h"
#include "ZemilMessages.h"
#include "host/include/HostInterface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace frame_test {

using instrtest::Posted;

using BrennikFrame = FrameOnStandInHost<brennik::CBrennikApp>;

// Bit 3 (0b100) with a device number above 0 is a connected instrument, for the gate and the
// title alike; bit 1 alone is none.
TEST_F(BrennikFrame, BitThreeOfTheStateWordGatesTheMessagesAndTitlesTheWindow)
{
    std::string path = File("x.Brennik");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    Pribor().m_nDeviceNumber = 7;
    const struct {
        unsigned bits;
        bool forwarded;
        const char* title;
        bool background;
    } cases[] = {
        {0b100, true, "Земил ВЧ проверка и настройка (прибор-7, протокол -x.Brennik)", false},
        {0b001, false, "Земил ВЧ проверка и настройка - Демо режим (протокол -x.Brennik)", true},
        {0b010, false, "Земил ВЧ проверка и настройка - Демо режим (протокол -x.Brennik)", true},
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
TEST_F(BrennikFrame, TheIndicatorFrownsAfterEachRelayedCommandUntilTheNextNotification)
{
    Pribor().m_nStateBits = 0b100;
    Notify(CMD_SETUP_CHANGED);
    EXPECT_EQ(Indicator(), ":)");
    SendToFrame(UM_HFGEN, CMD_SET_FREQ_HF, 10000000);
    EXPECT_EQ(Indicator(), ":(");
    Notify(CMD_SETUP_CHANGED);
    EXPECT_EQ(Indicator(), ":)");
    SendToFrame(UM_SELV, CMD_READ_U, 0);
    EXPECT_EQ(Indicator(), ":(");
}

// The program's own search message and instrument bar; the menu has no "Протокол": the program
// makes no report; the DC source's prompt names the 0...15 V source while the host reports it.
TEST_F(BrennikFrame, TheProgramsSearchMessageToolBarAndMenus)
{
    EXPECT_EQ(App().ProfileName(), "Brennik");
    const plat::UINT find = plat::RegisterWindowMessage("Brennik_FIND2");
    EXPECT_EQ(SendToFrame(find, 0, 0), plat::LRESULT(find));
    ASSERT_NE(Frame().InstrumentBar(), nullptr);
    EXPECT_EQ(Frame().InstrumentBar()->objectName(), "ToolBar251");
    std::vector<std::string> menus;
    for (QAction* menu : Frame().menuBar()->actions())
        menus.push_back(menu->text().toStdString());
    EXPECT_EQ(menus, (std::vector<std::string>{"Файл", "&Справка"}));
    EXPECT_EQ(Frame().MenuAction(32882), nullptr);

    EXPECT_EQ(Frame().GetMessageString(32780), "Источник опертока");
    Pribor().m_OperTok.m_nAux5 = 1;
    EXPECT_EQ(Frame().GetMessageString(32780), "Источник постоянного напряжения 0...15 В") << "the DC-source option";
}

// The root "ПВЗУ-M" over the sixteen checks, 148 last and no 147; Enter opens a check, on the
// root nothing.
TEST_F(BrennikFrame, TheTreeListsItsChecksAndEnterOpensOnlyAChecksItem)
{
    CLeftView& tree = *Frame().TreeView();
    std::vector<unsigned> ids;
    std::vector<std::string> texts;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        ids.push_back(unsigned(tree.GetItemData(*it)));
        texts.push_back((*it)->text(0).toStdString());
    }
    EXPECT_EQ(ids, (std::vector<unsigned>{130, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145,
                                          146, 148}));
    ASSERT_EQ(texts.size(), 17u);
    EXPECT_EQ(texts[0], "ПВЗУ-M");
    EXPECT_EQ(texts[6], "Измерение частот гетеродинов и несущей (пост пущен на 75 Ом)");
    EXPECT_EQ(texts[16], "Характеристика входного сопротивления поста новая");

    CStandInHost pane;
    tree.SetHtmlPane(pane.GetSafeHwnd());
    const auto enterOn = [&](unsigned checkId) {
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (tree.GetItemData(*it) == checkId)
                tree.SelectItem(*it);
        pane.Take();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&tree, &enter);
        return pane.Take();
    };
    EXPECT_EQ(enterOn(148), (std::vector<Posted>{{CLeftView::UM_OPENCHECK, 148, 0}}));
    EXPECT_TRUE(enterOn(130).empty());
}

}  // namespace frame_test
