// Pelmirast's check dispatcher as the tree opens the checks: the header's pages of a 16-command
// protocol (the version list, the rows a 16-command device has not, the band's edges, the
// fourth page passed through), the header's OK writing those rows by the number of channels and
// saving; the insulation's four fields judged at every keystroke; checks without a sheet only
// close the instruments; Cancel changes nothing; the input resistance's OK saves too; the alarm
// form keeps what is typed.
#include "PelmirastTestKit.h"

#include "AkaPageProv21.h"
#include "AkaPageProv22.h"
#include "AkaPageProv24.h"
#include "AkaPageProv41.h"
#include "CheckSheet.h"
#include "HelpSection.h"
#include "PageProv152.h"
#include "ProtocolFileBytes.h"
#include "TestPicture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace checks_test {

using protocolbytes::ReadFile;

class PelmirastChecks : public PelmirastFrameTest {
protected:
    void SetUp() override
    {
        PelmirastFrameTest::SetUp();
        ASSERT_TRUE(App().SaveProtocolFile(m_strPath, plat::FALSE, 0));
    }
    std::string Reloaded(int type, int cell)
    {
        App().NewProtocol();
        std::string path = m_strPath;
        EXPECT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
        return Cell(type, cell);
    }

    template <class Page>
    static Page& PageOf(CCheckSheet& sheet, int index)
    {
        auto* page = dynamic_cast<Page*>(sheet.Pages().at(size_t(index)).get());
        EXPECT_NE(page, nullptr);
        return *page;
    }

    std::string m_strPath = File("протокол.aka_PRM");
};

// A fresh protocol is one of 16 commands: "Лист 1" shows "16", and "Зав. № и версии блоков"
// hides exactly the edits and labels of the boards КП5-3 and КП5-4 (the sheets' test pictures
// them).
TEST_F(PelmirastChecks, AFreshProtocolShowsSixteenCommandsWithoutTheLastBoards)
{
    const int hidden[] = {1005, 1006, 1011, 1012, 1136, 1137, 1138, 1139};
    WithSheet(132, [&](CCheckSheet& sheet) {
        auto* list = PageOf<aka::CPageProv21>(sheet, 0).Item<QComboBox>(1000);
        EXPECT_EQ(list->currentText().toStdString(), "16");
        EXPECT_FALSE(list->isEnabled());
        ASSERT_TRUE(sheet.SetActivePage(1));
        auto& blocks = PageOf<aka::CPageProv22>(sheet, 1);
        for (int id = 1000; id < 1032; ++id)
            EXPECT_EQ(blocks.GetDlgItem(id)->isVisible(), std::find(std::begin(hidden), std::end(hidden), id) == std::end(hidden)) << id;
        for (int id = 1136; id <= 1139; ++id)
            EXPECT_FALSE(blocks.GetDlgItem(id)->isVisible()) << id;
    }, plat::IDCANCEL);
}

// The version list selects by the cell's start: the placeholder "T1" and "3" show "32", which OK
// stores; "48" starts no item, and OK stores an empty cell.
TEST_F(PelmirastChecks, TheVersionListSelectsByTheCellsStart)
{
    const struct {
        const char* cell;
        const char* stored;
    } cases[] = {{"T1", "32"}, {"3", "32"}, {"48", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        SetCell(2, 0, c.cell);
        WithSheet(132, [&](CCheckSheet& sheet) {
            EXPECT_EQ(PageOf<aka::CPageProv21>(sheet, 0).Item<QComboBox>(1000)->currentText().toStdString(), c.stored);
        });
        EXPECT_EQ(Cell(2, 0), c.stored);
    }
}

// The band's edges take digits, four at most: a letter and a fifth digit typed are refused.
TEST_F(PelmirastChecks, TheBandEdgesTakeFourDigits)
{
    WithSheet(132, [](CCheckSheet& sheet) {
        for (int id : {1001, 1002}) {
            auto* edge = PageOf<aka::CPageProv21>(sheet, 0).Item<QLineEdit>(id);
            edge->setFocus();
            edge->clear();
            for (const char* key : {"1", "0", "к", "4", "0", "5"}) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(key));
                QApplication::sendEvent(edge, &press);
            }
            EXPECT_EQ(edge->text(), "1040") << id;
        }
    });
    EXPECT_EQ(Cell(2, 1), "1040");
    EXPECT_EQ(Cell(2, 2), "1040");
}

// The fourth page is never shown: its 42 cells come back from OK as they went in.
TEST_F(PelmirastChecks, TheFourthPagesCellsComeBackUnchanged)
{
    std::vector<std::string> task;
    for (int cell = 47; cell < 89; ++cell) {
        task.push_back("задание " + std::to_string(cell));
        SetCell(2, cell, task.back());
    }
    WithSheet(132, [&](CCheckSheet& sheet) {
        auto& page = PageOf<aka::CPageProv24>(sheet, 3);
        EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 42), task);
    });
    for (int cell = 50; cell < 89; ++cell)
        EXPECT_EQ(Cell(2, cell), task[size_t(cell - 47)]) << cell;
}

// The version list shows only its items: a text that starts none of them ("32.5", "32.0") is
// stored empty, and so counts as fewer than 32 channels.
TEST_F(PelmirastChecks, HeaderOkWritesTheRowsByTheNumberOfChannelsAndSaves)
{
    const struct {
        const char* channels;
        const char* stored;
        bool full;
    } cases[] = {{"16", "16", false}, {"", "", false}, {"32.5", "", false}, {"32", "32", true}, {"32.0", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channels);
        SetCell(2, 0, c.channels);
        SetCell(2, 16, "поле 16");
        SetCell(2, 88, "задержка 14");
        WithSheet(132, [](CCheckSheet&) {});
        EXPECT_EQ(Cell(2, 0), c.stored);
        EXPECT_EQ(Cell(2, 16), c.full ? "поле 16" : "</u>&nbsp;<u>");
        EXPECT_EQ(Cell(2, 47), c.full ? "<b></u>КП5-3<u></b>" : "</u>&nbsp;<u>");
        EXPECT_EQ(Cell(2, 49), c.full ? "<b></u>Вых<u></b>" : "</u>&nbsp;<u>");
        EXPECT_EQ(Cell(9, 96), c.full ? "_inline_" : "none");
        EXPECT_EQ(Cell(11, 136), c.full ? "_inline_" : "none");
        EXPECT_EQ(Cell(2, 88), "задержка 14");
        EXPECT_EQ(Reloaded(11, 136), c.full ? "_inline_" : "none") << "saved";
    }
}

// Every one of the four insulation fields, the signalling one too, is red below 20 MΩ by the text
// as the C library reads it (a comma ends the number, an empty field is 0); a placeholder keeps
// the normal colours. The colour follows each keystroke.
TEST_F(PelmirastChecks, TheInsulationJudgesAllFourFields)
{
    auto red = [](QWidget* edit) { return edit->palette().color(QPalette::Base) == QColor(255, 0, 0); };
    SetCell(4, 3, "15");
    WithSheet(134, [&](CCheckSheet& sheet) {
        auto& page = PageOf<aka::CPageProv41>(sheet, 0);
        EXPECT_TRUE(red(page.GetDlgItem(1003))) << "the signalling field at 15";
        const struct {
            const char* text;
            bool red;
        } cases[] = {{"19.9", true}, {"20", false}, {"1000", false}, {"", true},
                     {"5,5", true},  {"25,5", false}, {"T3", false}};
        for (int field = 0; field < 4; ++field) {
            auto* edit = page.Item<QLineEdit>(1000 + field);
            for (const auto& c : cases) {
                edit->setText(QString::fromUtf8(c.text));
                EXPECT_EQ(red(edit), c.red) << field << ": " << c.text;
            }
        }
        auto* edit = page.Item<QLineEdit>(1003);
        edit->setFocus();
        edit->clear();
        for (const char* key : {"2", "5"}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(key));
            QApplication::sendEvent(edit, &press);
            EXPECT_EQ(red(edit), key[0] == '2') << "typed up to " << key;
        }
        page.Item<QLineEdit>(1000)->setText("19.9");
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "pelmirast_sheet_134_after_entry.png"));
    });
    EXPECT_EQ(Cell(4, 0), "19.9");
    EXPECT_EQ(Cell(4, 3), "25");
}

TEST_F(PelmirastChecks, ChecksWithoutASheetOnlyCloseTheInstruments)
{
    const protocolbytes::Bytes saved = ReadFile(m_strPath);
    for (unsigned checkId : {131u, 133u, 136u, 143u, 155u}) {
        SCOPED_TRACE(checkId);
        Frame().Instruments().Toggle(InstrumentKind::LfMultimeter);
        ASSERT_TRUE(Frame().Instruments().IsLfMultimeterOpen());
        Open(checkId);
        EXPECT_FALSE(Frame().Instruments().IsLfMultimeterOpen());
    }
    EXPECT_TRUE(Answerer().Shown().empty()) << "no sheet, no dialog";
    EXPECT_EQ(ReadFile(m_strPath), saved);
}

TEST_F(PelmirastChecks, CancelLeavesTheProtocolAndTheFile)
{
    const protocolbytes::Bytes saved = ReadFile(m_strPath);
    SetCell(2, 0, "32");
    WithSheet(132, [](CCheckSheet& sheet) { sheet.GetPage(0)->SetDlgItemText(1001, QStringLiteral("24")); },
              plat::IDCANCEL);
    EXPECT_EQ(Cell(2, 1), "T2");
    EXPECT_EQ(Cell(2, 47), "</u>&nbsp;<u>");
    EXPECT_EQ(ReadFile(m_strPath), saved);
}

TEST_F(PelmirastChecks, TheInputResistancesOkSavesToo)
{
    SetCell(24, 14, "измерено");
    WithSheet(154, [](CCheckSheet&) {});
    EXPECT_EQ(Reloaded(24, 14), "измерено");
}

// The alarm form: one tab, the help of dialog 189, the fresh protocol's "T1" and "T2", what is
// typed kept as typed in type 15 after OK and saved; Cancel changes nothing.
TEST_F(PelmirastChecks, TheAlarmFormKeepsWhatIsTypedOnOkOnly)
{
    const struct {
        int button;
        const char *command, *control;
    } runs[] = {{plat::IDCANCEL, "1,5", "2"}, {plat::IDOK, "0,75 В", ""}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.button);
        const protocolbytes::Bytes saved = ReadFile(m_strPath);
        WithSheet(145, [&](CCheckSheet& sheet) {
            EXPECT_EQ(sheet.SchemePage(), nullptr);
            ASSERT_EQ(sheet.GetPageCount(), 1);
            EXPECT_EQ(sheet.HelpContext(), 131261u);
            auto& page = PageOf<second_line::CPageProv152>(sheet, 0);
            auto* command = page.Item<QLineEdit>(1000);
            auto* control = page.Item<QLineEdit>(1001);
            EXPECT_EQ(command->text(), "T1");
            EXPECT_EQ(control->text(), "T2");
            command->setText(QString::fromUtf8(run.command));
            control->setText(QString::fromUtf8(run.control));
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "pelmirast_sheet_145.png"));
        }, run.button);
        const bool ok = run.button == plat::IDOK;
        EXPECT_EQ(Cell(15, 0), ok ? run.command : "T1");
        EXPECT_EQ(Cell(15, 1), ok ? run.control : "T2");
        if (!ok) {
            EXPECT_EQ(ReadFile(m_strPath), saved);
        }
    }
    EXPECT_EQ(Reloaded(15, 0), "0,75 В");
    helpsection::ExpectSectionsExplain({{131261, {"Проверка сигнализации"}}});
}

}  // namespace checks_test
