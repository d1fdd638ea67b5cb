// Pelmirast's ten check sheets as the tree opens them: the input resistance's scheme by the
// instrument's model, the command parameters and edges in a fixed frame, every help a sheet
// opens the section of the receivers' help page headed by its check; a picture of each.
#include "PelmirastTestKit.h"

#include "AkaReceiverChecks.h"
#include "CheckSheet.h"
#include "HelpSection.h"
#include "PageProvShema.h"
#include "TestPicture.h"
#include "platform/help.h"

#include <QApplication>
#include <QLayout>

#include <gtest/gtest.h>

#include <string>

namespace sheets_test {

class PelmirastSheets : public PelmirastFrameTest {};

TEST_F(PelmirastSheets, EachSheetOfTheTreeWithItsFrameAndHelp)
{
    // Each row pairs a check's id with its help context and with whether its frame is fixed; of
    // the ten, 139 and 141 are.
    const struct {
        unsigned checkId;
        plat::DWORD help;
        bool fixed;
    } cases[] = {{132, 131235, false}, {134, 131240, false}, {135, 131241, false}, {154, 131351, false},
                 {138, 131294, false}, {139, 131296, true},  {140, 131251, false}, {141, 131253, true},
                 {142, 131255, false}, {144, 131297, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkId);
        // Set inside the callback: if the sheet never opened, the expectations there would be
        // skipped and the test could still pass.
        bool shown = false;
        WithSheet(c.checkId, [&](CCheckSheet& sheet) {
            shown = true;
            EXPECT_EQ(sheet.HelpContext(), c.help);
            // Both sides are bools, so a resizable sheet marked fixed fails just as a fixed one
            // marked resizable does.
            EXPECT_EQ(sheet.layout()->sizeConstraint() == QLayout::SetFixedSize, c.fixed);
            for (int page = 0; page < sheet.GetPageCount(); ++page) {
                sheet.SetActivePage(page);
                // Lets pending layout and paint events run, so the picture shows the page just
                // activated.
                QApplication::processEvents();
                EXPECT_TRUE(zemiltest::SavePicture(
                    sheet, "pelmirast_sheet_" + std::to_string(c.checkId) + "_" + std::to_string(page) + ".png"));
            }
        }, plat::IDCANCEL);
        EXPECT_TRUE(shown);
        // The anchor is the help context in decimal: check 132 leads to help.html#131235.
        const std::string target = "zidu/AKA_PRM/help.html#" + std::to_string(c.help);
        EXPECT_EQ(plat::HelpTarget(c.help), target);
        const std::string section = helpsection::Section(target);
        const std::string name = helpsection::CheckName(*aka::AkaReceiverCheckTable().FindSheet(c.checkId));
        // The name must begin right after the section's first '>'. With neither found the test
        // still fails, as npos + 1 wraps to 0.
        EXPECT_EQ(section.find(name), section.find('>') + 1) << "the section's heading names its check";
    }
}

TEST_F(PelmirastSheets, TheInputResistanceShowsTheSchemeOfTheInstrumentsModel)
{
    for (int model : {0, 1}) {
        SCOPED_TRACE(model);
        // Set before the sheet is opened, as the expected scheme depends on it: 0 gives bitmap
        // 275, 1 gives 276.
        HostSetup().m_bNewHF25 = model;
        WithSheet(154, [&](CCheckSheet& sheet) {
            // A failed ASSERT leaves only this lambda, which is enough to keep the null pointer
            // from being dereferenced below.
            ASSERT_NE(sheet.SchemePage(), nullptr);
            EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, model ? 276u : 275u);
            sheet.SetActivePage(0);
            QApplication::processEvents();
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "pelmirast_sheet_154_scheme_" + std::to_string(model) + ".png"));
        }, plat::IDCANCEL);
    }
}

}  // namespace sheets_test
