// Dastrel's checks run from the HTML pane as the tree opens them: each sheet's tabs, scheme
// picture by the instrument model and help, the cells handed to the pages and, on OK only,
// stored back; the header's choice of two, the selectivity and pass band on one page class, the
// protocol saved after the manipulation check, and the check that has no sheet.
#include "BuildTree.h"
#include "DastrelAppTestKit.h"

#include "CheckSheet.h"
#include "CheckViewTestKit.h"
#include "DastrelChecks.h"
#include "DastrelProfile.h"
#include "InstrumentKind.h"
#include "PageProv112.h"
#include "PageProv23.h"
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

class DastrelSheets : public CheckViewFixture<dastrel::CDastrelApp> {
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
};

// Every row: its caption, its tabs (the scheme first where it has one) and its help, F1 on every
// tab.
TEST_F(DastrelSheets, EverySheetShowsItsTabsAndGivesItsHelp)
{
    const struct {
        unsigned checkId;
        std::vector<std::string> tabs;
        plat::DWORD help;
    } cases[] = {
        {132, {"Лист 1", "Лист 2", "Лист 3"}, 131235},
        {133, {"ПРЦ, ГЕН 1, ..."}, 131236},
        {134, {"Проверка изоляции"}, 131237},
        {135, {"Схема соединения", "Измерение БП"}, 131238},
        {136, {"Схема соединения", "Измерение ЛФ"}, 131239},
        {137, {"Схема соединения", "Проверка ГСЧ"}, 131240},
        {138, {"Схема соединения", "Выходная мощность и частота передатчика на 75 Ом"}, 131241},
        {139, {"Схема соединения", "Остаточное напряжение передатчика"}, 131242},
        {140, {"Проверка БИ ПУСКА", "Проверка задержки БИ ПУСКА на возврат"}, 131243},
        {141, {"Схема соединения", "Проверка"}, 131244},
        {142, {"Схема соединения", "Проверка тока приемника"}, 131245},
        {143, {"Схема соединения", "Проверка и настройка"}, 131246},
        {144, {"Схема соединения", "Проверка"}, 131247},
        {145, {"Схема соединения", "Проверка"}, 131248},
        {146, {"Схема соединения", "Снятие амплитудной хар-ки тракта приема"}, 131249},
        {147, {"Схема соединения", "Проверка"}, 131250},
        {149, {"Схема соединения", "Измерение входного сопротивления"}, 131342},
    };
    ASSERT_EQ(dastrel::DastrelCheckTable().sheets.size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkId);
        WithSheet(c.checkId, [&](CCheckSheet& sheet) {
            EXPECT_EQ(sheet.windowTitle().toStdString(), plat::LoadString(c.checkId));
            EXPECT_EQ(Tabs(sheet), c.tabs);
            EXPECT_EQ(sheet.m_pParentFrame == nullptr, c.checkId <= 134);
            for (int tab = 0; tab < sheet.GetPageCount(); ++tab) {
                ASSERT_TRUE(sheet.SetActivePage(tab));
                if (plat::HtmlView* help = plat::HelpView())
                    help->LoadHtml("<p></p>", "nothing");
                plat::CPropertyPage* page = sheet.GetActivePage();
                QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
                QApplication::sendEvent(page->focusWidget() ? page->focusWidget() : page, &f1);
                EXPECT_EQ(sheet.HelpContext(), c.help) << "tab " << tab;
                ASSERT_NE(plat::HelpView(), nullptr);
                EXPECT_TRUE(plat::HelpView()->LocationPath().endsWith("/doc/zidu/Dastrel/proverki.html"))
                    << plat::HelpView()->LocationPath().toStdString();
            }
            EXPECT_EQ(plat::HelpTarget(c.help), "zidu/Dastrel/proverki.html#" + std::to_string(c.help));
        });
    }
}

// The help page has a section for every context, and each section tells the wiring, the steps and the norm.
TEST_F(DastrelSheets, TheHelpPageHasASectionWithContentForEveryContext)
{
    const std::filesystem::path page =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "doc/zidu/Dastrel/proverki.html";
    const std::string text = plat::ReadRegularFile(page.string(), 1 << 20);
    for (const CSheetRow& row : dastrel::DastrelCheckTable().sheets) {
        const std::size_t heading = text.find("id=\"" + std::to_string(row.nHelpContext) + "\"");
        ASSERT_NE(heading, std::string::npos) << row.nCheckId;
        const std::string section = text.substr(heading, text.find("<h3", heading) - heading);
        for (const char* part : {"Что проверяется.", "Подключение.", "Порядок.", "<li>", "Норма."})
            EXPECT_NE(section.find(part), std::string::npos) << row.nCheckId << " " << part;
    }
}

TEST_F(DastrelSheets, TheSchemeShowsThePictureOfTheInstrumentModel)
{
    const struct {
        unsigned checkId;
        unsigned older, newer;
    } cases[] = {{135, 255, 281}, {136, 257, 280}, {137, 256, 279}, {138, 258, 278}, {139, 259, 277}, {141, 252, 275},
                 {142, 254, 274}, {143, 250, 272}, {144, 250, 272}, {146, 267, 273}, {147, 284, 285}, {149, 288, 289}};
    for (const auto& c : cases) {
        for (int model : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.checkId) + " model " + std::to_string(model));
            HostSetup().m_bNewHF25 = model;
            WithSheet(c.checkId, [&](CCheckSheet& sheet) {
                ASSERT_NE(sheet.SchemePage(), nullptr);
                EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, model ? c.newer : c.older);
                EXPECT_NE(sheet.SchemePage()->GetDlgItem(1214), nullptr);
                EXPECT_FALSE(plat::LoadPicture(model ? c.newer : c.older).isNull());
            });
        }
    }
    for (unsigned checkId : {132u, 133u, 134u, 140u})
        WithSheet(checkId, [](CCheckSheet& sheet) { EXPECT_EQ(sheet.SchemePage(), nullptr); });
}

// "1" sets the choice, any other text clears it; OK writes "1" or "0", also when the third
// sheet was never shown.
TEST_F(DastrelSheets, TheHeadersChoiceOfTwoComesFromAndGoesBackToItsCell)
{
    const struct {
        const char* cell;
        bool showThird;
        bool set;
    } cases[] = {{"1", true, true}, {"T22", true, false}, {"1", false, true}, {" 1", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        SetCell(2, 21, c.cell);
        bool set = !c.set;
        WithSheet(
            132,
            [&](CCheckSheet& sheet) {
                auto& third = dynamic_cast<dastrel::CPageProv23&>(*sheet.Pages().at(2));
                set = third.ChoiceSet(0);
                if (c.showThird) {
                    ASSERT_TRUE(sheet.SetActivePage(2));
                    EXPECT_EQ(third.IsDlgButtonChecked(124), c.set ? 1 : 0);
                    EXPECT_EQ(third.IsDlgButtonChecked(123), c.set ? 0 : 1);
                }
            },
            plat::IDOK);
        EXPECT_EQ(set, c.set);
        EXPECT_EQ(Cell(2, 21), c.set ? "1" : "0");
    }
}

// One page class in its mode for each check, each on its own type.
TEST_F(DastrelSheets, SelectivityAndPassBandShareTheirPageButNotTheirCells)
{
    for (const auto& [checkId, mode] : {std::pair{144u, 1}, std::pair{145u, 0}}) {
        WithSheet(
            checkId,
            [&, checkId = checkId, mode = mode](CCheckSheet& sheet) {
                auto& page = dynamic_cast<dastrel::CPageProv112&>(*sheet.Pages().at(1));
                EXPECT_EQ(page.m_nMode, mode);
                page.m_strCell[9] = "проверка " + std::to_string(checkId);
            },
            plat::IDOK);
    }
    EXPECT_EQ(Cell(14, 9), "проверка 144");
    EXPECT_EQ(Cell(15, 9), "проверка 145");
}

// The ripple page takes the run after the output voltages' sixteen and gives it back; the
// thresholds page takes none.
TEST_F(DastrelSheets, ThePowerSuppliesHiddenPagesTakeTheirRuns)
{
    SetCell(5, 16, "пульсации");
    std::string ripple, thresholds;
    WithSheet(
        135,
        [&](CCheckSheet& sheet) {
            thresholds = CellsOf(sheet, 2).m_strCell[0];
            ripple = CellsOf(sheet, 3).m_strCell[0];
            CellsOf(sheet, 1).m_strCell[15] = "выход 24 В";
        },
        plat::IDOK);
    EXPECT_EQ(ripple, "пульсации");
    EXPECT_EQ(thresholds, "");
    EXPECT_EQ(Cell(5, 15), "выход 24 В");
    EXPECT_EQ(Cell(5, 16), "пульсации");
    EXPECT_EQ(Cell(5, 27), "T28") << "past the two pages' runs";
}

TEST_F(DastrelSheets, CancelStoresNothing)
{
    WithSheet(138, [](CCheckSheet& sheet) { CellsOf(sheet, 1).m_strCell[0] = "изменено"; });
    EXPECT_EQ(Cell(8, 0), "T1");
}

// OK on the manipulation check writes the protocol's file without asking.
TEST_F(DastrelSheets, TheManipulationCheckSavesTheProtocolAfterOk)
{
    std::string path = File("manipulation.dastrel");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    WithSheet(147, [](CCheckSheet& sheet) { CellsOf(sheet, 1).m_strCell[99] = "последняя точка"; }, plat::IDOK);
    std::string loaded = path;
    App().NewProtocol();
    ASSERT_TRUE(App().LoadProtocolFile(loaded, plat::FALSE, 0));
    EXPECT_EQ(Cell(17, 99), "последняя точка");
    EXPECT_EQ(Answerer().Texts(), std::vector<std::string>{"CCheckSheet"}) << "no file dialog";
}

// Check 148 has no sheet: opening it only closes the instrument windows.
TEST_F(DastrelSheets, TheCheckWithoutASheetClosesTheInstrumentWindows)
{
    Frame().Instruments().Toggle(InstrumentKind::HfMultimeter);
    ASSERT_TRUE(Frame().Instruments().IsOpen(InstrumentKind::HfMultimeter));
    for (unsigned checkId : {148u, 131u, 155u})
        EXPECT_EQ(Open(checkId), 0) << checkId;
    EXPECT_FALSE(Frame().Instruments().IsOpen(InstrumentKind::HfMultimeter));
    for (const plat::ShownBox& shown : Answerer().Shown())
        EXPECT_NE(shown.text, "CCheckSheet");
}

// Every sheet as it opens, the scheme tab for both models, and each of its other tabs.
TEST_F(DastrelSheets, PicturesOfEverySheet)
{
    for (const CSheetRow& row : dastrel::DastrelCheckTable().sheets) {
        for (int model : {0, 1}) {
            if (model && !row.bScheme)
                continue;
            HostSetup().m_bNewHF25 = model;
            const std::string name = "dastrel_sheet_" + std::to_string(row.nCheckId) + "_" + std::to_string(model);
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

// The HTML and the word-processor report of a run with every cell filled, for a person to look at.
TEST_F(DastrelSheets, ReportsOfAFilledRun)
{
    SaveReportsOfAFilledRun("dastrel_report");
}

}  // namespace check_sheets_test
