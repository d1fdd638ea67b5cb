// Wistrop's checks as the tree opens them: the header's eight pages laid one after another in
// type 2 (two of them tabs), check 137's hidden page before the frequency page, Cancel that
// writes nothing, the scheme's picture by the instrument model, one help per sheet, and
// pictures of every sheet for a person to look at.
#include "WistropTestKit.h"

#include "CheckSheet.h"
#include "HelpSection.h"
#include "InstrumentKind.h"
#include "InstrumentWindows.h"
#include "PageProvShema.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "WistropChecks.h"
#include "tagSetup.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/picturestatic.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace check_sheet_test {

class WistropSheets : public WistropFrameTest {
protected:
    void SaveHere() { ASSERT_TRUE(App().SaveProtocolFile(m_strPath, plat::FALSE, 0)); }
    std::string Cell(int type, int index)
    {
        std::string text;
        EXPECT_TRUE(GetProtocolValue(App().m_protocol, type, index, text)) << type << "/" << index;
        return text;
    }
    // Runs the check's sheet with one step and ends it with `end`.
    void WithSheet(unsigned checkId, std::function<void(CCheckSheet&)> step, int end = plat::IDCANCEL)
    {
        Answerer()
            .Dialog("CCheckSheet")
            .Call([step](plat::CDialog& dialog) { step(dynamic_cast<CCheckSheet&>(dialog)); })
            .End(end);
        Open(checkId);
    }
    static CCheckCells& PageOf(CCheckSheet& sheet, size_t member)
    {
        return dynamic_cast<CCheckCells&>(*sheet.Pages().at(member));
    }

    std::string m_strPath = File("протокол.Wistrop");
};

// 132's pages take 0-6, 7-14, 15-24, 25-40, 41-56, 57-72, 73-88 and 89-92; 93-149 belong to no
// page and every cell comes back as it went.
TEST_F(WistropSheets, TheHeaderLaysItsEightPagesOneAfterAnother)
{
    SaveHere();
    for (int i = 0; i < 150; ++i)
        SetProtocolValue(App().m_protocol, 2, i, "m" + std::to_string(i));
    const std::vector<std::string> before = App().m_protocol.m_arrays[0].cells;
    std::vector<std::pair<int, std::string>> pages;
    int tabs = 0;
    WithSheet(132, [&](CCheckSheet& sheet) {
        tabs = sheet.GetPageCount();
        for (size_t member = 0; member < sheet.Pages().size(); ++member) {
            const CCheckCells& cells = PageOf(sheet, member);
            pages.emplace_back(cells.m_nCells, cells.m_strCell[0]);
        }
    }, plat::IDOK);
    EXPECT_EQ(tabs, 2);
    const std::vector<std::pair<int, std::string>> expected = {
        {7, "m0"}, {8, "m7"}, {10, "m15"}, {16, "m25"}, {16, "m41"}, {16, "m57"}, {16, "m73"}, {4, "m89"}};
    EXPECT_EQ(pages, expected);
    EXPECT_EQ(App().m_protocol.m_arrays[0].cells, before);
}

// Check 137 takes cells 8-11 into its frequency page; Cancel writes nothing and the instrument
// windows are closed before the sheet opens.
TEST_F(WistropSheets, Check137CancelWritesNothingAndClosesTheInstruments)
{
    SaveHere();
    const auto saved = std::filesystem::last_write_time(m_strPath);
    SetProtocolValue(App().m_protocol, 7, 8, "до");
    m_pFrame->Instruments().Toggle(InstrumentKind::LfMultimeter);
    ASSERT_TRUE(m_pFrame->IsLfMultimeterOpen());
    std::string received;
    bool instrumentOpen = true;
    WithSheet(137, [&](CCheckSheet& sheet) {
        instrumentOpen = m_pFrame->IsLfMultimeterOpen();
        ASSERT_EQ(sheet.GetPageCount(), 2);
        EXPECT_EQ(PageOf(sheet, 1).m_nCells, 8);
        CCheckCells& page = PageOf(sheet, 2);
        received = page.m_strCell[0];
        page.m_strCell[0] = "отменено";
    });
    EXPECT_FALSE(instrumentOpen);
    EXPECT_EQ(received, "до");
    EXPECT_EQ(Cell(7, 8), "до");
    EXPECT_EQ(std::filesystem::last_write_time(m_strPath), saved);
}

// The scheme's picture follows the instrument model when the sheet is made; sheets 2-4 have no
// scheme; the help is the sheet's on every tab.
TEST_F(WistropSheets, PicturesByTheModelAndOneHelpPerSheet)
{
    const struct {
        unsigned checkId;
        unsigned newer, older;
        plat::DWORD help;
    } cases[] = {{140, 250, 283, 131357}, {137, 258, 285, 131313}, {135, 255, 284, 131241}, {144, 262, 280, 131297}};
    for (const auto& c : cases) {
        for (int model : {1, 0}) {
            SCOPED_TRACE(std::to_string(c.checkId) + " model " + std::to_string(model));
            HostSetup().m_bNewHF25 = model;
            WithSheet(c.checkId, [&](CCheckSheet& sheet) {
                ASSERT_NE(sheet.SchemePage(), nullptr);
                const unsigned picture = model ? c.newer : c.older;
                EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, picture);
                EXPECT_EQ(sheet.SchemePage()->Picture()->pixmap().toImage(), plat::LoadPicture(picture).toImage());
                EXPECT_EQ(sheet.HelpContext(), c.help);
            });
        }
    }
    for (unsigned checkId : {132u, 133u, 134u})
        WithSheet(checkId, [](CCheckSheet& sheet) { EXPECT_EQ(sheet.SchemePage(), nullptr); });
}

// Every help a sheet opens is a section of its own that names its check and says what it
// measures, how the instrument is connected, the steps and the norm.
TEST_F(WistropSheets, EveryHelpASheetOpensExplainsItsCheck)
{
    std::map<plat::DWORD, std::set<std::string>> checksOf;
    for (const CSheetRow& row : wistrop::WistropCheckTable().sheets) {
        EXPECT_EQ(plat::HelpTarget(row.nHelpContext), "zidu/Wistrop/help.html#" + std::to_string(row.nHelpContext));
        WithSheet(row.nCheckId, [&](CCheckSheet& sheet) {
            checksOf[sheet.HelpContext()].insert(helpsection::CheckName(row));
        });
    }
    EXPECT_EQ(checksOf.size(), 13u);
    helpsection::ExpectSectionsExplain(checksOf);
}

// Every sheet with the pictures of both instrument models.
TEST_F(WistropSheets, PicturesOfEverySheet)
{
    for (const CSheetRow& row : wistrop::WistropCheckTable().sheets) {
        for (int model : {1, 0}) {
            HostSetup().m_bNewHF25 = model;
            const std::string name = "wistrop_sheet_" + std::to_string(row.nCheckId) + (model ? "" : "_older");
            WithSheet(row.nCheckId, [&name](CCheckSheet& sheet) { EXPECT_TRUE(zemiltest::SavePicture(sheet, name + ".png")); });
            if (!row.bScheme)
                break;
        }
    }
    EXPECT_TRUE(zemiltest::SavePicture(*m_pFrame, "wistrop_main_window.png"));
}

}  // namespace check_sheet_test
