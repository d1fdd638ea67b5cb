// Yarvendel's tree and main window: the eight checks in the tree's own order (140 before 138
// and 139, no 136), the header's sheet of three tabs with its help, plain edits on the hand-filled
// pages, every measuring sheet with its scheme and help, and their pictures for a person to look at.
#include "YarvendelTestKit.h"

#include "CheckFrame.h"
#include "CheckSheet.h"
#include "LeftView.h"
#include "TestPicture.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace check_tree_test {

class YarvendelTree : public YarvendelFrameTest {};

TEST_F(YarvendelTree, TheTreeHoldsTheEightChecksInItsOwnOrder)
{
    CLeftView& tree = *m_pFrame->TreeView();
    const plat::HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree.GetItemText(root), "ROR-O - передатчик");
    EXPECT_EQ(tree.GetItemData(root), 130u);
    const std::vector<std::pair<unsigned, QString>> children = {
        {132, "Файл, предприятие, объект, присоединение"},
        {133, "Осмотр и проверка механической части"},
        {134, "Проверка изоляции"},
        {135, "Измерение АЧХ по входу \"Транзит\""},
        {137, "Определение мощности КС передатчика при работе на линию"},
        {140, "Проверка частоты контрольного сигнала передатчика"},
        {138, "Определение задержки передачи команды с момента поступления управляющего напряжения на ПРД до "
              "появления сигнала на выходе усилителя мощности"},
        {139, "Определение мощности на вых. прд. на внутренней нагрузке 75 Ом"},
    };
    plat::HTREEITEM item = tree.GetChildItem(root);
    for (const auto& [id, text] : children) {
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(tree.GetItemData(item), id);
        EXPECT_EQ(tree.GetItemText(item), text);
        item = tree.GetNextSiblingItem(item);
    }
    EXPECT_EQ(item, nullptr);
    EXPECT_TRUE(zemiltest::SavePicture(*m_pFrame, "yarvendel_frame.png"));
}

TEST_F(YarvendelTree, TheHeaderSheetShowsThreeTabsAndAsksForItsHelp)
{
    SetProtocolValue(App().m_protocol, 2, 10, "24");
    SetProtocolValue(App().m_protocol, 2, 11, "40");
    std::vector<std::string> captions;
    unsigned help = 0;
    Answerer()
        .Dialog("CCheckSheet")
        .Call([&](plat::CDialog& dialog) {
            auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
            sheet.resize(640, 480);
            help = unsigned(sheet.HelpContext());
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                ASSERT_TRUE(sheet.SetActivePage(i));
                captions.push_back(sheet.GetPage(i)->TabCaption().toStdString());
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "yarvendel_header_" + std::to_string(i + 1) + ".png"));
            }
        })
        .End(plat::IDCANCEL);
    Open(132);
    EXPECT_EQ(captions, (std::vector<std::string>{"Лист 1", "Лист 2", "Лист 3"}));
    EXPECT_EQ(help, 0x20000u + 163u);
}

// The header's and the inspection's edits are plain: Enter in one is the sheet's OK.
TEST_F(YarvendelTree, EnterInAHandFilledFieldClosesTheSheet)
{
    const struct {
        unsigned checkId;
        int page;
        int edit;
    } cases[] = {{132, 0, 1000}, {132, 0, 1005}, {132, 1, 1000}, {132, 1, 1001}, {132, 2, 1003}, {132, 2, 1005},
                 {133, 0, 1000}, {134, 0, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.checkId << " page " << c.page << " edit " << c.edit);
        bool ended = false;
        Answerer()
            .Dialog("CCheckSheet")
            .Call([&](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
                ASSERT_TRUE(sheet.SetActivePage(c.page));
                QWidget* edit = sheet.GetActivePage()->GetDlgItem(c.edit);
                ASSERT_NE(edit, nullptr);
                edit->setFocus();
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(edit, &press);
                ended = sheet.ModalEnded();
                if (!ended)
                    sheet.EndDialog(plat::IDOK);  // as the user would, so that the test goes on
            })
            .EndsItself();
        Answerer().AnswerFile("");  // the protocol has no name yet: its save is cancelled
        Open(c.checkId);
        EXPECT_TRUE(ended);
    }
}


// The measuring sheets: the scheme first, then the check's page, help as the sheet table gives it
// and not the page's dialog (check 140's page 179 asks for 183, 138's page 243 for 179).
TEST_F(YarvendelTree, EveryMeasuringSheetShowsItsSchemeFirstAndAsksForItsHelp)
{
    const struct {
        unsigned checkId;
        unsigned help;
        const char* page;
    } cases[] = {{135, 241, "Проверка"}, {137, 243, "Проверка"}, {138, 179, "Проверка"}, {139, 181, "Параметры команд"},
                 {140, 183, "Проверка"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkId);
        unsigned help = 0;
        std::vector<std::string> captions;
        Answerer()
            .Dialog("CCheckSheet")
            .Call([&](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
                sheet.resize(760, 560);
                for (int i = 0; i < sheet.GetPageCount(); ++i) {
                    ASSERT_TRUE(sheet.SetActivePage(i));
                    captions.push_back(sheet.GetPage(i)->TabCaption().toStdString());
                    EXPECT_TRUE(zemiltest::SavePicture(sheet, "yarvendel_sheet" + std::to_string(c.checkId) + "_" +
                                                                  std::to_string(i + 1) + ".png"));
                }
                help = unsigned(sheet.HelpContext());
            })
            .End(plat::IDCANCEL);
        Open(c.checkId);
        EXPECT_EQ(captions, (std::vector<std::string>{"Схема соединения", c.page}));
        EXPECT_EQ(help, 0x20000u + c.help);
    }
}

}  // namespace check_tree_test
