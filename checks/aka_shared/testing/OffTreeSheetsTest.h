// The checks no tree item offers open in each АКА program as the tree would open them: each
// sheet with its connection scheme first and the help context of its page's dialog, whose
// section of the program's help page explains the check; after OK the check's protocol page,
// composed from its template, shows its last cell as typed. A program's tests instantiate the suite with their
// main-window fixture: INSTANTIATE_TYPED_TEST_SUITE_P(Name, OffTreeSheets, Fixture).
#pragma once

#include "CheckSheet.h"
#include "HelpSection.h"
#include "PageComposer.h"
#include "PageProvShema.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

template <class FrameTest>
class OffTreeSheets : public FrameTest {
protected:
    // OK saves into the most recent protocol file.
    void SetUp() override
    {
        FrameTest::SetUp();
        std::string path = this->File("протокол");
        ASSERT_TRUE(this->App().SaveProtocolFile(path, plat::FALSE, 0));
    }
};

TYPED_TEST_SUITE_P(OffTreeSheets);

TYPED_TEST_P(OffTreeSheets, EachOpensWithItsSchemeAndHelp)
{
    const struct {
        unsigned checkId, picture;
        plat::DWORD help;
        int nLastCell;  // the last the check's protocol page shows
    } kSheets[] = {{149, 270, 131269, 16}, {150, 271, 131271, 11}, {151, 272, 131299, 2},
                   {152, 273, 131275, 8},  {153, 274, 131277, 13}};
    std::map<plat::DWORD, std::set<std::string>> checksOf;
    for (const auto& expected : kSheets) {
        SCOPED_TRACE(expected.checkId);
        const std::string typed = "ячейка " + std::to_string(expected.checkId);
        bool opened = false;
        this->WithSheet(expected.checkId, [&](CCheckSheet& sheet) {
            opened = true;
            ASSERT_NE(sheet.SchemePage(), nullptr);
            EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, expected.picture);
            ASSERT_EQ(sheet.GetPageCount(), 2);
            EXPECT_EQ(sheet.HelpContext(), expected.help);
            checksOf[sheet.HelpContext()].insert(plat::LoadString(expected.checkId));
            ASSERT_TRUE(sheet.SetActivePage(1));
            sheet.GetPage(1)->SetDlgItemText(1000 + expected.nLastCell, QString::fromStdString(typed));
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(this->Cell(int(expected.checkId) - 130, expected.nLastCell), typed);
        // No tree item shows the page: it is composed as the pane would compose it.
        const CPageComposer composer(this->App().Profile(), CPageComposer::Use::view, &this->App().m_protocol);
        std::vector<CCellList> lists = composer.EmptyLists();
        composer.LoadLists(this->App().m_protocol, composer.TypeOf(expected.checkId), lists);
        const std::string page = this->File("страница.html");
        ASSERT_TRUE(composer.Compose(this->App().HelpFolder() + composer.TemplateName(expected.checkId), page, lists));
        EXPECT_NE(plat::ReadRegularFile(page, 1 << 20).find(typed), std::string::npos);
        const std::string target = plat::HelpTarget(expected.help);
        EXPECT_TRUE(target.ends_with("/help.html#" + std::to_string(expected.help))) << target;
    }
    helpsection::ExpectSectionsExplain(checksOf);
}

REGISTER_TYPED_TEST_SUITE_P(OffTreeSheets, EachOpensWithItsSchemeAndHelp);
