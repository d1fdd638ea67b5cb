// Fentrasp's help: F1 on a tab opens the section of that tab's page, on the scheme tab its check
// page's; every page's context has its section, which names its check and says what it measures,
// how the instrument is connected, the steps and the norm.
#include "CheckSheet.h"
#include "CheckViewTestKit.h"
#include "FentraspApp.h"
#include "FentraspChecks.h"
#include "HelpSection.h"
#include "PageProvShema.h"
#include "platform/help.h"
#include "platform/htmlview.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace help_test {

class FentraspHelp : public CheckViewFixture<fentrasp::CFentraspApp> {
protected:
    void SetUp() override
    {
        CheckViewFixture::SetUp();
        ShowMainFrame();
    }
};

TEST_F(FentraspHelp, F1OnATabOpensTheSectionOfItsPageOrOfTheSchemesCheckPage)
{
    struct Case {
        unsigned checkId;
        int tab;
        plat::DWORD context;
    };
    const Case cases[] = {{140, 0, 0x20000 + 175}, {140, 1, 0x20000 + 175}, {146, 0, 0x20000 + 191},
                          {148, 1, 0x20000 + 195}, {132, 2, 0x20000 + 165}, {134, 0, 0x20000 + 168}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.checkId) + " tab " + std::to_string(c.tab));
        WithSheet(
            c.checkId,
            [&c](CCheckSheet& sheet) {
                ASSERT_TRUE(sheet.SetActivePage(c.tab));
                if (plat::HtmlView* help = plat::HelpView())
                    help->LoadHtml("<p></p>", "nothing");
                plat::CPropertyPage* page = sheet.GetActivePage();
                QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
                QApplication::sendEvent(page->focusWidget() ? page->focusWidget() : page, &f1);
                EXPECT_EQ(sheet.HelpContext(), c.context);
                EXPECT_EQ(plat::HelpTarget(c.context), "zidu/Fentrasp/help.html#" + std::to_string(c.context));
                ASSERT_NE(plat::HelpView(), nullptr);
                EXPECT_TRUE(plat::HelpView()->LocationPath().endsWith("/doc/zidu/Fentrasp/help.html"));
            },
            plat::IDCANCEL);
    }
    plat::WinHelp(0, plat::HELP_QUIT);
}

TEST_F(FentraspHelp, EveryPagesHelpExplainsItsCheck)
{
    std::map<plat::DWORD, std::set<std::string>> checksOf;
    for (const CSheetRow& row : fentrasp::FentraspCheckTable().sheets) {
        CCheckSheet sheet(row, {}, nullptr, false, App().PageContext(row.nCheckId));
        for (const std::unique_ptr<plat::CPropertyPage>& page : sheet.Pages())
            if (page.get() != sheet.SchemePage())
                checksOf[0x20000 + page->m_nIDHelp].insert(helpsection::CheckName(row));
    }
    EXPECT_EQ(checksOf.size(), 19u);
    helpsection::ExpectSectionsExplain(checksOf);
}

// The help window as F1 shows it on three checks, scrolled to their sections.
TEST_F(FentraspHelp, PicturesOfTheHelp)
{
    helpsection::SaveHelpPictures({0x20000 + 175, 0x20000 + 191, 0x20000 + 195}, "fentrasp_help_");
}

// The HTML and the word-processor report of a run with every cell filled, for a person to look at.
TEST_F(FentraspHelp, ReportsOfAFilledRun)
{
    SaveReportsOfAFilledRun("fentrasp_report");
}

}  // namespace help_test
