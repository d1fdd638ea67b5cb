// Caldrovin's checks run from the HTML pane as the tree opens them: the header's three pages
// shown and the fourth passed through, the version list and the rows a 16-command device has
// not, the channel markers after the header's OK, the insulation's judged fields, the input
// resistance's norm note, and each OK saving the protocol. The sheets are played by the
// answerer as a user does.
#include "CaldrovinTestKit.h"

#include "AkaPageProv21.h"
#include "AkaPageProv22.h"
#include "AkaPageProv24.h"
#include "AkaPageProv41.h"
#include "CheckPage.h"
#include "PageProv.h"
#include "CheckSheet.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "platform/resources.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace checks_test {

class CaldrovinChecks : public CaldrovinFrameTest {
protected:
    void SetUp() override
    {
        CaldrovinFrameTest::SetUp();
        ASSERT_TRUE(App().SaveProtocolFile(m_strPath, plat::FALSE, 0));
    }
    std::string m_strPath = File("протокол.aka_PRM");
};

// The version list shows "32" for a fresh cell's placeholder and selects by the text's start;
// a text of no item leaves it empty, and OK then stores an empty cell 0.
TEST_F(CaldrovinChecks, TheVersionListSelectsByTheCellsStart)
{
    const struct {
        const char* cell;
        const char* shown;
        int index;
    } cases[] = {{"T1", "32", 1}, {"3", "32", 1}, {"16", "16", 0}, {"48", "", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        SetCell(2, 0, c.cell);
        WithSheet(132, [&](CCheckSheet& sheet) {
            auto& page = PageOf<aka::CPageProv21>(sheet, 0);
            auto* list = page.Item<QComboBox>(1000);
            EXPECT_FALSE(list->isEnabled());
            EXPECT_EQ(list->currentIndex(), c.index);
            EXPECT_EQ(list->currentText().toStdString(), c.shown);
        });
        EXPECT_EQ(Cell(2, 0), c.shown);
    }
}

// The band's edges take four digits typed; a longer stored value is shown whole.
TEST_F(CaldrovinChecks, BandEdgesTakeFourDigits)
{
    SetCell(2, 2, "123456");
    WithSheet(132, [](CCheckSheet& sheet) {
        auto& page = PageOf<aka::CPageProv21>(sheet, 0);
        auto* lower = page.Item<QLineEdit>(1001);
        lower->setFocus();
        lower->clear();
        for (const char* key : {"2", "x", "4", "0", "0", "0"}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(key));
            QApplication::sendEvent(lower, &press);
        }
        EXPECT_EQ(lower->text(), "2400");
        EXPECT_EQ(page.Item<QLineEdit>(1002)->text(), "123456");
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_132.png"));
    });
    EXPECT_EQ(Cell(2, 1), "2400");
    EXPECT_EQ(Cell(2, 2), "123456");
}

// "16" on "Лист 1" hides exactly the last boards' edits and labels, at every activation; the
// cells keep their texts.
TEST_F(CaldrovinChecks, SixteenCommandsHideTheLastBoardsRows)
{
    const int hidden[] = {1005, 1006, 1011, 1012, 1136, 1137, 1138, 1139};
    for (const char* version : {"16", "32"}) {
        SCOPED_TRACE(version);
        SetCell(2, 0, version);
        SetCell(2, 16, "КП5-3 №");
        WithSheet(
            132,
            [&](CCheckSheet& sheet) {
                ASSERT_TRUE(sheet.SetActivePage(1));
                auto& page = PageOf<aka::CPageProv22>(sheet, 1);
                for (int id = 1000; id < 1032; ++id) {
                    const bool isHidden = std::find(std::begin(hidden), std::end(hidden), id) != std::end(hidden);
                    EXPECT_EQ(page.GetDlgItem(id)->isVisible(), !isHidden || version[0] == '3') << id;
                }
                for (int id : {1136, 1137, 1138, 1139})
                    EXPECT_EQ(page.GetDlgItem(id)->isVisible(), version[0] == '3') << id;
                EXPECT_EQ(page.m_strCell[5], "КП5-3 №");
                if (version[0] == '1') {
                    EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_132_blocks16.png"));
                }
                ASSERT_TRUE(sheet.SetActivePage(2));
                ASSERT_TRUE(sheet.SetActivePage(1));
                EXPECT_EQ(page.GetDlgItem(1005)->isVisible(), version[0] == '3') << "again at the next activation";
            },
            plat::IDCANCEL);
    }
}

// After the header's OK: 32 commands write the block labels and show the rows other checks'
// pages have for them; any other number blanks the labels and the fields and hides the rows.
// The fourth page, never shown, hands its cells back as they were; OK saves.
TEST_F(CaldrovinChecks, HeaderOkWritesTheChannelMarkersAndSaves)
{
    for (const char* version : {"32", "16"}) {
        SCOPED_TRACE(version);
        SetCell(2, 0, version);
        for (int cell : {16, 17, 22, 23})
            SetCell(2, cell, "поле " + std::to_string(cell));
        SetCell(2, 88, "задержка 14");
        size_t tabs = 0;
        WithSheet(132, [&](CCheckSheet& sheet) {
            tabs = size_t(sheet.GetPageCount());
            auto* task = dynamic_cast<aka::CPageProv24*>(sheet.Pages().at(3).get());
            ASSERT_NE(task, nullptr);
            EXPECT_EQ(task->m_strCell[41], "задержка 14");
        });
        EXPECT_EQ(tabs, 3u) << "the fourth page is held without a tab";
        const bool full = version[0] == '3';
        EXPECT_EQ(Cell(2, 47), full ? "<b></u>КП5-3<u></b>" : "</u>&nbsp;<u>");
        EXPECT_EQ(Cell(2, 49), full ? "<b></u>Вых<u></b>" : "</u>&nbsp;<u>");
        for (int cell : {16, 17, 22, 23})
            EXPECT_EQ(Cell(2, cell), full ? "поле " + std::to_string(cell) : "</u>&nbsp;<u>") << cell;
        EXPECT_EQ(Cell(11, 136), full ? "_inline_" : "none");
        EXPECT_EQ(Cell(9, 96), full ? "_inline_" : "none");
        EXPECT_EQ(Cell(2, 88), "задержка 14");
        std::string path = m_strPath;
        App().NewProtocol();
        ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
        EXPECT_EQ(Cell(11, 136), full ? "_inline_" : "none") << "saved";
    }
}

// 15 MΩ is red in the first three fields at once and at each keystroke, never in the signalling
// field; placeholders are not judged, empty fields are.
TEST_F(CaldrovinChecks, InsulationJudgesTheFirstThreeFields)
{
    SetCell(4, 0, "15");
    SetCell(4, 1, "T2");
    SetCell(4, 2, "");
    SetCell(4, 3, "15");
    WithSheet(134, [](CCheckSheet& sheet) {
        auto& page = PageOf<aka::CPageProv41>(sheet, 0);
        const bool expected[] = {true, false, true, false};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Red(page.GetDlgItem(1000 + i)), expected[i]) << i;
        auto* edit = page.Item<QLineEdit>(1001);
        edit->setText("15");
        EXPECT_TRUE(Red(edit));
        edit->setText("20");
        EXPECT_FALSE(Red(edit)) << "20 is the norm";
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_134.png"));
    });
    EXPECT_EQ(Cell(4, 1), "20");
}

// Check 135's sheet: the scheme first, drawn for the receiver's supplies, then the page.
TEST_F(CaldrovinChecks, SourceVoltagesSheetShowsItsSchemeFirst)
{
    EXPECT_EQ(plat::LoadPicture(255).size(), QSize(500, 275));
    WithSheet(
        135,
        [](CCheckSheet& sheet) {
            ASSERT_EQ(sheet.GetPageCount(), 2);
            ASSERT_TRUE(sheet.SetActivePage(0));
            EXPECT_EQ(sheet.GetActivePage()->windowTitle(), "Схема соединения");
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_135_scheme.png"));
        },
        plat::IDCANCEL);
}

// The input resistance's note under the points gives the norm as the protocol page does.
TEST_F(CaldrovinChecks, InputResistanceNoteGivesTheNormAsPlusOrMinus)
{
    WithSheet(
        154,
        [](CCheckSheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(1));
            const QList<QLabel*> labels = sheet.GetPage(1)->findChildren<QLabel*>();
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
                return label->text().startsWith(QStringLiteral(
                    "Номинальное значение входного сопротивления должно составлять (75±15) Ом в полосе"));
            }));
        },
        plat::IDCANCEL);
}

// The measuring checks: each sheet shows its scheme, then its page, whose cells the dispatcher
// hands over from the check's type and stores back on OK; every OK saves the protocol.
TEST_F(CaldrovinChecks, MeasuringChecksRunTheirPagesAndStoreTheirCells)
{
    const struct {
        unsigned checkId;
        const char* page;
        int cell;  // one the page writes
        bool saves;
    } cases[] = {
        {154, "Измерение входного сопротивления", 14, true},
        {138, "Измерение ЛФ", 7, true},
        {139, "Параметры команд", 1, true},
        {140, "Проверка напряжений чувствительности и предупреждения", 1, true},
        {141, "Граничные частоты команд", 1, true},
        {142, "Проверка избирательности приемника", 1, true},
        {144, "Амплитудная характеристика", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkId);
        const int type = int(c.checkId) - 130;
        SetCell(type, 0, "96");  // a protocol measured before
        SetCell(type, c.cell, "сохранено");
        ASSERT_TRUE(App().SaveProtocolFile(m_strPath, plat::FALSE, 0));
        SetCell(type, c.cell, "введено");
        std::vector<std::string> titles;
        std::string handed;
        WithSheet(c.checkId, [&](CCheckSheet& sheet) {
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                titles.push_back(sheet.GetPage(i)->windowTitle().toStdString());
            auto* page = dynamic_cast<CCheckPage*>(sheet.GetPage(1));
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(sheet.SetActivePage(1));
            handed = page->m_strCell[size_t(c.cell)];
            // What a run leaves: in the cell's edit where the page has one.
            page->m_strCell[size_t(c.cell)] = "измерено";
            if (page->GetDlgItem(CPageProv::IDC_FIRST_CELL + c.cell))
                page->SetDlgItemText(CPageProv::IDC_FIRST_CELL + c.cell, QStringLiteral("измерено"));
            QApplication::processEvents();
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_" + std::to_string(c.checkId) + ".png"));
        });
        EXPECT_EQ(titles, (std::vector<std::string>{"Схема соединения", c.page}));
        EXPECT_EQ(handed, "введено");
        EXPECT_EQ(Cell(type, c.cell), "измерено");
        App().NewProtocol();
        ASSERT_TRUE(App().LoadProtocolFile(m_strPath, plat::FALSE, 0));
        EXPECT_EQ(Cell(type, c.cell), c.saves ? "измерено" : "сохранено");
    }
}

}  // namespace checks_test
