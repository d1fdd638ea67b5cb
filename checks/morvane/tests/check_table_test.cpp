// The dispatcher and its sheet driven by rows of another shape than Morvane's, as the second
// line's programs give them: the pages of one check starting further down its type, a page of
// no cells between two that shifts nothing, a page that is no check page, a post-OK step of the
// program, no recomposed page, a fixed help context, a sheet that cannot be resized and a scheme
// with its picture elsewhere.
#include "MorvaneViewTestKit.h"

#include "CheckDispatcher.h"
#include "CheckSheet.h"
#include "PageProvShema.h"
#include "StandInPage.h"
#include "platform/picturestatic.h"

#include <QLayout>

#include <gtest/gtest.h>

namespace {

// Runs CCheckDispatcher over a hand-built CCheckTable and looks at what it leaves behind. SetUp
// fills one sheet row and one dispatch row that share the check id 150, Run builds a dispatcher on
// that table, and scripted answers play the dialog, typing into cells and closing it with OK or
// Cancel. The results are then read from the protocol through Cell, from the afterOk counter and
// from the page shown in the view. The answers have to be queued before Run, which returns once
// the sheet is closed.
constexpr unsigned kCheck = 150;
constexpr int kType = 12;

CSheetPageRow StandIn(unsigned dialogId, int nCells)
{
    return {[dialogId, nCells](const CPageContext& context) {
        return CStandInPage::Make(dialogId, "Страница", nCells, context.nPageIndex);
    }};
}

class CheckTableTest : public CheckViewTest {
protected:
    void SetUp() override
    {
        CheckViewTest::SetUp();
        CSheetRow sheet;
        sheet.nCheckId = kCheck;
        sheet.nPicture[0] = 250;
        // Cells are handed out in page order from entry 33: page 300 takes 33-35, page 301 takes
        // none, page 302 takes 36-37. The plain property page 303 has no cells and takes no part
        // in the count.
        sheet.pages = {StandIn(300, 3), StandIn(301, 0), StandIn(302, 2),
                       {[](const CPageContext&) { return std::make_unique<plat::CPropertyPage>(303); }}};
        sheet.help = CSheetRow::Help::fixed;
        // 0x20000 + 31 + 150 = 131253, the value that HelpContext is compared with on each tab.
        sheet.nHelpContext = 0x20000 + 31 + kCheck;
        sheet.bResizable = false;
        m_table.sheets = {sheet};
        CDispatchRow run;
        run.nCheckId = kCheck;
        run.types = {kType};
        run.nFirstEntry = 33;
        run.bRecompose = false;
        // Runs after OK while the sheet still exists, so the typed text can be read from its page.
        // The address comparisons prove that the row receives the application's own protocol and
        // the view's own lists, not copies.
        run.afterOk = [this](ProtocolData& table, std::vector<CCellList>& lists, CCheckSheet& sheet) {
            ++m_nAfterOk;
            EXPECT_EQ(&table, &App().m_protocol);
            EXPECT_EQ(&lists, &View().m_arrCells);
            SetProtocolValue(table, kType, 90, "после OK: " + dynamic_cast<CStandInPage&>(*sheet.Pages()[1]).m_strCell[0]);
        };
        m_table.dispatch = {run};
        m_table.scheme.nPictureId = 1224;
        m_table.scheme.picture = {7, 15, 359, 234};
    }
    // The dispatcher keeps no state between runs: each call builds a new one on the fixture's
    // table, so a test can run the check twice.
    int Run() { return CCheckDispatcher(&m_table, App(), Frame(), View(), View().m_arrCells).Run(kCheck); }
    std::string Cell(int index)
    {
        std::string text;
        GetProtocolValue(App().m_protocol, kType, index, text);
        return text;
    }

    CCheckTable m_table;
    int m_nAfterOk = 0;
};

TEST_F(CheckTableTest, PagesStartAtTheRowsFirstEntryAndAPageOfNoCellsShiftsNothing)
{
    std::vector<std::string> firsts;
    Answerer()
        .Dialog("CCheckSheet")
        .Call([&](plat::CDialog& dialog) {
            CCheckSheet& sheet = dynamic_cast<CCheckSheet&>(dialog);
            // Pages 1 and 3 are the ones with cells; their first cells hold the default texts of
            // entries 33 and 36, T34 and T37, because a default text counts from one.
            for (size_t page : {1u, 3u})
                firsts.push_back(dynamic_cast<CStandInPage&>(*sheet.Pages()[page]).m_strCell[0]);
            EXPECT_TRUE(sheet.SetActivePage(3));
        })
        .Text(CStandInPage::IDC_FIRST_CELL + 1, "тридцать семь")
        .Call([](plat::CDialog& dialog) { EXPECT_TRUE(dynamic_cast<CCheckSheet&>(dialog).SetActivePage(1)); })
        .Text(CStandInPage::IDC_FIRST_CELL, "тридцать три")
        .End(plat::IDOK);
    // Puts a check page on show first, so that the comparison after the run would notice a
    // recomposed one.
    Select(140);
    const std::string shown = ShownPage();
    EXPECT_EQ(Run(), plat::IDOK);
    EXPECT_EQ(firsts, (std::vector<std::string>{"T34", "T37"}));
    EXPECT_EQ(Cell(33), "тридцать три");
    // Untouched entries keep their defaults, both inside the pages' range and just outside it at
    // 32 and 38.
    EXPECT_EQ(Cell(34), "T35");
    EXPECT_EQ(Cell(36), "T37");
    EXPECT_EQ(Cell(37), "тридцать семь");
    EXPECT_EQ(Cell(38), "T39");
    EXPECT_EQ(Cell(32), "T33");
    EXPECT_EQ(m_nAfterOk, 1);
    EXPECT_EQ(Cell(90), "после OK: тридцать три");
    EXPECT_EQ(ShownPage(), shown) << "the row asks for no new page";

    // Cancel returns its own code and skips afterOk, so the counter stays at 1.
    Answerer().Dialog("CCheckSheet").End(plat::IDCANCEL);
    EXPECT_EQ(Run(), plat::IDCANCEL);
    EXPECT_EQ(m_nAfterOk, 1);
}

TEST_F(CheckTableTest, AFixedSheetWithItsOwnHelpAndTheSchemesPictureElsewhere)
{
    Answerer()
        .Dialog("CCheckSheet")
        .Call([](plat::CDialog& dialog) {
            CCheckSheet& sheet = dynamic_cast<CCheckSheet&>(dialog);
            // Equal minimum and maximum sizes are how Qt fixes a window's size.
            EXPECT_EQ(sheet.minimumSize(), sheet.maximumSize());
            for (int tab = 0; tab < sheet.GetPageCount(); ++tab) {
                ASSERT_TRUE(sheet.SetActivePage(tab));
                EXPECT_EQ(sheet.HelpContext(), 131253u) << tab;
            }
            CPageProvShema& scheme = *sheet.SchemePage();
            auto* picture = scheme.Item<plat::CPictureStatic>(1224);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture, scheme.Picture());
            // The row gives the position in dialog units, which depend on the dialog's font, so 7
            // and 15 are converted for this very page before they are compared with pixels.
            const plat::DialogUnits units(scheme);
            EXPECT_EQ(picture->pos(), QPoint(units.X(7), units.Y(15)));
            EXPECT_FALSE(picture->pixmap().isNull());
        })
        .End(plat::IDCANCEL);
    EXPECT_EQ(Run(), plat::IDCANCEL);
}

TEST_F(CheckTableTest, ACheckWithoutARowOpensNothing)
{
    // An id without a row and a null table both end in 0 before any dialog is put up.
    EXPECT_EQ(CCheckDispatcher(&m_table, App(), Frame(), View(), View().m_arrCells).Run(kCheck + 1), 0);
    EXPECT_EQ(CCheckDispatcher(nullptr, App(), Frame(), View(), View().m_arrCells).Run(kCheck), 0);
    EXPECT_TRUE(Answerer().Shown().empty());
}

}  // namespace
