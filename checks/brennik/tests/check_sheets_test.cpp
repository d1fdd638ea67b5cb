// Brennik's checks run from the HTML pane as the tree opens them: each sheet's tabs, scheme
// picture by the instrument model and help of the page shown, the cells handed to the pages and,
// on OK only, stored back; the receiving frequency of the header in the receiver checks' first
// cell, the pages built but never shown, and the ids that have no sheet.
#include "BrennikAppTestKit.h"

#include "BrennikChecks.h"
#include "BuildTree.h"
#include "CheckSheet.h"
#include "CheckViewTestKit.h"
#include "HelpSection.h"
#include "InstrumentKind.h"
#include "MeasuringPages.h"
#include "PageProv142.h"
#include "PageProvShema.h"
#include "TestPicture.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/htmlview.h"
#include "platform/picturestatic.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <filesystem>

namespace check_sheets_test {

class BrennikSheets : public CheckViewFixture<brennik::CBrennikApp> {
protected:
    void SetUp() override
    {
        CheckViewFixture::SetUp();
        ShowMainFrame();
        Frame().Instruments().SetFolder(zemiltest::BinFolder());
    }
    void TearDown() override
    {
        Frame().CloseAllInstruments();
        CheckViewFixture::TearDown();
    }
    // Runs the check's sheet with one step and ends it.
    plat::LRESULT WithSheet(unsigned checkId, std::function<void(CCheckSheet&)> step, int end = plat::IDCANCEL)
    {
        Sheet().Call([step](plat::CDialog& dialog) { step(dynamic_cast<CCheckSheet&>(dialog)); }).End(end);
        return Open(checkId);
    }
    static CCheckCells& CellsOf(CCheckSheet& sheet, size_t member)
    {
        return dynamic_cast<CCheckCells&>(*sheet.Pages().at(member));
    }
    static std::vector<std::string> Tabs(CCheckSheet& sheet)
    {
        std::vector<std::string> tabs;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            tabs.push_back(sheet.GetPage(i)->windowTitle().toStdString());
        return tabs;
    }
    static QImage Shown(const CPageProvShema& page) { return page.Picture()->pixmap().toImage(); }
};

// Every row: its caption, its tabs (the scheme first where it has one) and, F1 on each tab, the
// help of the page shown; the new input impedance characteristic gives its own on both.
TEST_F(BrennikSheets, EverySheetShowsItsTabsAndGivesTheHelpOfThePageShown)
{
    const struct {
        unsigned checkId;
        std::vector<std::string> tabs;
        std::vector<plat::DWORD> help;  // by tab
    } cases[] = {
        {132, {"Лист 1", "Лист 2", "Лист 3"}, {131235, 131236, 131237}},
        {133, {"ПРЦ, УУ, ..."}, {131238}},
        {134, {"Проверка изоляции поста"}, {131240}},
        {135, {"Схема соединения", "Измерение БП"}, {131287, 131241}},
        {136, {"Схема соединения", "Измерение ЛФ"}, {131287, 131257}},
        {137, {"Схема соединения", "Проверка ГСЧ"}, {131287, 131243}},
        {138, {"Схема соединения", "Выходная мощность и частота передатчика на 75 Ом"}, {131287, 131244}},
        {139, {"Схема соединения", "Остаточное напряжение передатчика"}, {131287, 131245}},
        {140, {"Проверка БИ ПУСКА", "Проверка задержки БИ ПУСКА на возврат"}, {131247, 131288}},
        {141, {"Схема соединения", "Проверка"}, {131287, 131255}},
        {142, {"Схема соединения", "Проверка тока приемника"}, {131287, 131261}},
        {143, {"Схема соединения", "Проверка и настройка"}, {131287, 131251}},
        {144, {"Схема соединения", "Проверка"}, {131287, 131253}},
        {145, {"Схема соединения", "Проверка ППП"}, {131287, 131289}},
        {146, {"Схема соединения", "Снятие амплитудной хар-ки тракта приема"}, {131287, 131290}},
        {148, {"Схема соединения", "Измерение входного сопротивления"}, {131342, 131342}},
    };
    ASSERT_EQ(brennik::BrennikCheckTable().sheets.size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkId);
        WithSheet(c.checkId, [&](CCheckSheet& sheet) {
            EXPECT_EQ(sheet.windowTitle().toStdString(), plat::LoadString(c.checkId));
            EXPECT_EQ(Tabs(sheet), c.tabs);
            EXPECT_EQ(sheet.m_pParentFrame == nullptr, c.checkId <= 134);
            ASSERT_EQ(sheet.GetPageCount(), int(c.help.size()));
            for (int tab = 0; tab < sheet.GetPageCount(); ++tab) {
                ASSERT_TRUE(sheet.SetActivePage(tab));
                if (plat::HtmlView* help = plat::HelpView())
                    help->LoadHtml("<p></p>", "nothing");
                plat::CPropertyPage* page = sheet.GetActivePage();
                QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
                QApplication::sendEvent(page->focusWidget() ? page->focusWidget() : page, &f1);
                EXPECT_EQ(sheet.HelpContext(), c.help[size_t(tab)]) << "tab " << tab;
                ASSERT_NE(plat::HelpView(), nullptr);
                EXPECT_TRUE(plat::HelpView()->LocationPath().endsWith("/doc/zidu/Brennik/proverki.html"))
                    << plat::HelpView()->LocationPath().toStdString();
            }
        });
    }
}

// The help page has a section for every context a page gives.
TEST_F(BrennikSheets, TheHelpPageHasASectionForEveryContext)
{
    const std::string text = plat::ReadRegularFile(
        QCoreApplication::applicationDirPath().toStdString() + "/doc/zidu/Brennik/proverki.html", 1 << 20);
    for (plat::DWORD context : {131235u, 131236u, 131237u, 131238u, 131240u, 131241u, 131243u, 131244u, 131245u,
                                131247u, 131251u, 131253u, 131255u, 131257u, 131261u, 131287u, 131288u, 131289u,
                                131290u, 131342u}) {
        EXPECT_EQ(plat::HelpTarget(context), "zidu/Brennik/proverki.html#" + std::to_string(context));
        EXPECT_NE(text.find("id=\"" + std::to_string(context) + "\""), std::string::npos) << context;
    }
}

// Every help a measuring or entry tab opens is a section of its own that names the check and says
// what it measures, how the instrument is connected, the steps and the norm. The scheme tab of
// every sheet opens one section on the schemes, which needs only to say something.
TEST_F(BrennikSheets, EveryHelpATabOpensExplainsItsCheck)
{
    std::map<plat::DWORD, std::set<std::string>> checksOf;
    for (const CSheetRow& row : brennik::BrennikCheckTable().sheets)
        WithSheet(row.nCheckId, [&](CCheckSheet& sheet) {
            for (int tab = 0; tab < sheet.GetPageCount(); ++tab) {
                ASSERT_TRUE(sheet.SetActivePage(tab));
                if (sheet.GetActivePage() != sheet.SchemePage())
                    checksOf[sheet.HelpContext()].insert(helpsection::CheckName(row));
            }
        });
    EXPECT_EQ(checksOf.size(), 19u);
    EXPECT_EQ(checksOf.count(131287), 0u);
    helpsection::ExpectSectionsExplain(checksOf);
    EXPECT_NE(helpsection::Section(plat::HelpTarget(131287)).find("<p>"), std::string::npos);
}

TEST_F(BrennikSheets, TheSchemeShowsThePictureOfTheInstrumentModel)
{
    const struct {
        unsigned checkId;
        unsigned older, newer;
    } cases[] = {{135, 255, 278}, {136, 257, 280}, {137, 256, 275}, {138, 258, 274}, {139, 259, 276},
                 {141, 252, 284}, {142, 254, 283}, {143, 250, 282}, {144, 262, 279}, {145, 266, 281},
                 {146, 267, 273}, {148, 271, 272}};
    for (const auto& c : cases) {
        for (int model : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.checkId) + " model " + std::to_string(model));
            HostSetup().m_bNewHF25 = model;
            const unsigned expected = model ? c.newer : c.older;
            WithSheet(c.checkId, [&](CCheckSheet& sheet) {
                ASSERT_NE(sheet.SchemePage(), nullptr);
                EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, expected);
                const QImage picture = plat::LoadPicture(expected).toImage();
                ASSERT_FALSE(picture.isNull());
                EXPECT_EQ(Shown(*sheet.SchemePage()), picture);
            });
        }
    }
    for (unsigned checkId : {132u, 133u, 134u, 140u})
        WithSheet(checkId, [](CCheckSheet& sheet) { EXPECT_EQ(sheet.SchemePage(), nullptr); });

    // A scheme page given no picture keeps its template's, bitmap 256.
    CSheetRow row = *brennik::BrennikCheckTable().FindSheet(138);
    row.nPicture[0] = 0;
    CCheckSheet sheet(row, brennik::BrennikCheckTable().scheme, nullptr, false, App().PageContext());
    ASSERT_TRUE(sheet.CreateModeless("#32770"));
    EXPECT_EQ(Shown(*sheet.SchemePage()), plat::LoadPicture(256).toImage());
    sheet.DestroyWindow();
}

// The start block's pages show their own circuit in static 1214, by the instrument model.
TEST_F(BrennikSheets, TheStartBlockPagesShowTheCircuitOfTheInstrumentModel)
{
    const struct {
        int tab;
        unsigned older, newer;
    } cases[] = {{0, 264, 277}, {1, 265, 285}};
    for (const auto& c : cases) {
        for (int model : {0, 1}) {
            SCOPED_TRACE("tab " + std::to_string(c.tab) + " model " + std::to_string(model));
            HostSetup().m_bNewHF25 = model;
            WithSheet(140, [&](CCheckSheet& sheet) {
                ASSERT_TRUE(sheet.SetActivePage(c.tab));
                auto* picture = dynamic_cast<plat::CPictureStatic*>(sheet.GetActivePage()->GetDlgItem(1214));
                ASSERT_NE(picture, nullptr);
                const QPixmap expected = plat::LoadPicture(model ? c.newer : c.older);
                ASSERT_FALSE(expected.isNull());
                const QImage shown = picture->pixmap().toImage();
                EXPECT_EQ(shown, expected.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage());
            });
        }
    }
}

// The cell counts of the pages that take cells, sheet by sheet in the tree's order.
TEST_F(BrennikSheets, ThePagesTakeTheirCellCounts)
{
    std::vector<int> counts;
    for (const CSheetRow& row : brennik::BrennikCheckTable().sheets)
        WithSheet(row.nCheckId, [&counts](CCheckSheet& sheet) {
            for (const std::unique_ptr<plat::CPropertyPage>& page : sheet.Pages())
                if (sheet.TakesCells(page.get()))
                    counts.push_back(dynamic_cast<CCheckCells&>(*page).m_nCells);
        });
    EXPECT_EQ(counts, (std::vector<int>{7, 7, 7, 10, 1, 72, 8, 3, 18, 1, 2, 1, 30, 1, 6, 7, 7, 17, 26}));
}

// OK stores each page's cells in its run of the check's type: the header's 21 fields, the start
// block's two pages; the cells past the runs keep theirs. Cancel stores nothing.
TEST_F(BrennikSheets, OkStoresThePagesCellsInTheirRunsAndCancelNothing)
{
    WithSheet(
        132,
        [](CCheckSheet& sheet) {
            for (int page = 0; page < 3; ++page) {
                ASSERT_TRUE(sheet.SetActivePage(page));
                for (int i = 0; i < 7; ++i)
                    sheet.GetActivePage()->SetDlgItemText(
                        1000 + i, QString::fromStdString("лист " + std::to_string(page + 1) + "." + std::to_string(i)));
            }
        },
        plat::IDOK);
    EXPECT_EQ(Cell(2, 0), "лист 1.0");
    EXPECT_EQ(Cell(2, 9), "лист 2.2");
    EXPECT_EQ(Cell(2, 20), "лист 3.6");
    EXPECT_EQ(Cell(2, 21), "T22");

    SetCell(10, 2, "задержка");
    std::string second;
    WithSheet(
        140,
        [&](CCheckSheet& sheet) {
            second = CellsOf(sheet, 1).m_strCell[0];
            // The page shown takes its cells back from its edits; the other was never shown.
            sheet.GetActivePage()->SetDlgItemText(1001, QStringLiteral("останов"));
            CellsOf(sheet, 1).m_strCell[0] = "возврат";
        },
        plat::IDOK);
    EXPECT_EQ(second, "задержка");
    EXPECT_EQ(Cell(10, 0), "T1");
    EXPECT_EQ(Cell(10, 1), "останов");
    EXPECT_EQ(Cell(10, 2), "возврат");
    EXPECT_EQ(Cell(10, 3), "T4");

    WithSheet(138, [](CCheckSheet& sheet) { CellsOf(sheet, 1).m_strCell[0] = "изменено"; });
    EXPECT_EQ(Cell(8, 0), "T1");
}

// The receiver checks open with the header's receiving frequency in kHz in their first cell; the
// header stays as it was.
TEST_F(BrennikSheets, TheReceiverChecksStartFromTheHeadersReceivingFrequency)
{
    const struct {
        const char* header;
        const char* kHz;
    } cases[] = {{"12345,6", "12.346"}, {"", "0.000"}, {"приема нет", "0.000"}, {"80000 Гц", "80.000"}};
    for (unsigned checkId : {143u, 144u, 145u, 146u}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(checkId) + " " + c.header);
            SetCell(2, 9, c.header);
            std::string shown;
            WithSheet(checkId, [&](CCheckSheet& sheet) { shown = CellsOf(sheet, 1).m_strCell[0]; }, plat::IDOK);
            EXPECT_EQ(shown, c.kHz);
            EXPECT_EQ(Cell(int(checkId) - 130, 0), c.kHz);
            EXPECT_EQ(Cell(2, 9), c.header);
        }
    }
}

// The pass band sheet builds three pages of its class and shows the first; the power supply's,
// the oscillators' and the input impedance's further pages are built, never shown, and take no
// cells.
TEST_F(BrennikSheets, PagesBuiltButNeverShownTakeNoCells)
{
    SetCell(15, 7, "восьмая");
    WithSheet(145, [](CCheckSheet& sheet) {
        EXPECT_EQ(sheet.GetPageCount(), 2);
        ASSERT_EQ(sheet.Pages().size(), 4u);
        for (size_t member = 1; member < 4; ++member)
            EXPECT_NE(dynamic_cast<brennik::CPageProv142*>(sheet.Pages()[member].get()), nullptr) << member;
        EXPECT_EQ(CellsOf(sheet, 2).m_strCell[0], "");
        EXPECT_EQ(CellsOf(sheet, 3).m_strCell[0], "");
    });
    for (const auto& [checkId, members] : {std::pair{135u, 4u}, std::pair{137u, 3u}, std::pair{141u, 3u}}) {
        WithSheet(checkId, [members = members](CCheckSheet& sheet) {
            EXPECT_EQ(sheet.GetPageCount(), 2);
            EXPECT_EQ(sheet.Pages().size(), members);
            for (size_t member = 2; member < members; ++member)
                EXPECT_EQ(CellsOf(sheet, member).m_strCell[0], "") << member;
        });
    }
}

// Ids without a sheet only close the instrument windows.
TEST_F(BrennikSheets, TheIdsWithoutASheetCloseTheInstrumentWindows)
{
    for (unsigned checkId : {147u, 131u, 155u}) {
        SCOPED_TRACE(checkId);
        Frame().Instruments().Toggle(InstrumentKind::HfMultimeter);
        ASSERT_TRUE(Frame().Instruments().IsOpen(InstrumentKind::HfMultimeter));
        EXPECT_EQ(Open(checkId), 0);
        EXPECT_FALSE(Frame().Instruments().IsOpen(InstrumentKind::HfMultimeter));
    }
    for (const plat::ShownBox& shown : Answerer().Shown())
        EXPECT_NE(shown.text, "CCheckSheet");
}

// Every sheet as it opens, the scheme tab for both models, and each of its other tabs.
TEST_F(BrennikSheets, PicturesOfEverySheet)
{
    for (const CSheetRow& row : brennik::BrennikCheckTable().sheets) {
        for (int model : {0, 1}) {
            HostSetup().m_bNewHF25 = model;
            const std::string name = "brennik_sheet_" + std::to_string(row.nCheckId) + "_" + std::to_string(model);
            WithSheet(row.nCheckId, [&name, model](CCheckSheet& sheet) {
                EXPECT_TRUE(zemiltest::SavePicture(sheet, name + ".png"));
                for (int tab = 1; model == 0 && tab < sheet.GetPageCount(); ++tab) {
                    ASSERT_TRUE(sheet.SetActivePage(tab));
                    EXPECT_TRUE(zemiltest::SavePicture(sheet, name + "_tab" + std::to_string(tab) + ".png"));
                }
            });
        }
    }
}

}  // namespace check_sheets_test
