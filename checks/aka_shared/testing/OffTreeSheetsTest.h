// The checks no tree item offers open in each АКА program as the tree would open them: each
// sheet with its connection scheme first and the help context of its page's dialog, whose
// section of the program's help page explains the check; after OK the check's protocol page,
// composed from its template, shows a cell as typed; and each protocol page shows every cell its
// check's page writes. A program's tests instantiate the suite with their main-window fixture:
// INSTANTIATE_TYPED_TEST_SUITE_P(Name, OffTreeSheets, Fixture).
#pragma once

#include "CheckCells.h"
#include "CheckSheet.h"
#include "HelpSection.h"
#include "PageComposer.h"
#include "PageProvShema.h"
#include "TestPicture.h"
#include "platform/files.h"
#include "platform/htmlview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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
    bool Transmitter() { return this->App().Profile().m_strExtension == "AKA_PRD"; }
    // The check's page composed as the pane would compose it (no tree item shows it), into a file.
    std::string ComposedPage(unsigned checkId)
    {
        const CPageComposer composer(this->App().Profile(), CPageComposer::Use::view, &this->App().m_protocol);
        std::vector<CCellList> lists = composer.EmptyLists();
        composer.LoadLists(this->App().m_protocol, composer.TypeOf(checkId), lists);
        const std::string page = this->File("страница " + std::to_string(checkId) + ".html");
        EXPECT_TRUE(composer.Compose(this->App().HelpFolder() + composer.TemplateName(checkId), page, lists));
        return page;
    }
};

TYPED_TEST_SUITE_P(OffTreeSheets);

TYPED_TEST_P(OffTreeSheets, EachOpensWithItsSchemeAndHelp)
{
    struct Expected {
        unsigned checkId, picture;
        plat::DWORD help;
        int nLastCell;  // a cell the check's protocol page shows, typed into its edit
    };
    std::vector<Expected> sheets = {{137, 258, 131293, 9},  {146, 267, 131263, 11}, {147, 268, 131298, 13},
                                    {148, 269, 131267, 13}, {149, 270, 131269, 16}, {150, 271, 131271, 11},
                                    {151, 272, 131299, 2},  {152, 273, 131275, 8},  {153, 274, 131277, 13}};
    // The receiver's 145 is the alarm form, without a scheme.
    if (this->Transmitter())
        sheets.push_back({145, 266, 131261, 5});
    std::map<plat::DWORD, std::set<std::string>> checksOf;
    for (const auto& expected : sheets) {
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
        EXPECT_NE(plat::ReadRegularFile(this->ComposedPage(expected.checkId), 1 << 20).find(typed), std::string::npos);
        const std::string target = plat::HelpTarget(expected.help);
        EXPECT_TRUE(target.ends_with("/help.html#" + std::to_string(expected.help))) << target;
    }
    helpsection::ExpectSectionsExplain(checksOf);
}

// Every cell the pages of 137, 145 (the transmitters') and 146-148 write, marked "{k}", shows on
// the check's protocol page; a picture of each page as the pane shows it.
TYPED_TEST_P(OffTreeSheets, TheFilterAndResistancePagesShowEveryCell)
{
    std::vector<unsigned> checks = {137, 146, 147, 148};
    if (this->Transmitter())
        checks.push_back(145);
    for (unsigned checkId : checks) {
        SCOPED_TRACE(checkId);
        int cells = 0;
        this->WithSheet(checkId, [&](CCheckSheet& sheet) {
            const auto* page = dynamic_cast<const CCheckCells*>(sheet.GetPage(1));
            ASSERT_NE(page, nullptr);
            cells = page->m_nCells;
        }, plat::IDCANCEL);
        ASSERT_GT(cells, 0);
        for (int cell = 0; cell < cells; ++cell)
            this->SetCell(int(checkId) - 130, cell, "{" + std::to_string(cell) + "}");
        const std::string page = this->ComposedPage(checkId);
        const std::string composed = plat::ReadRegularFile(page, 1 << 20);
        for (int cell = 0; cell < cells; ++cell)
            EXPECT_NE(composed.find("{" + std::to_string(cell) + "}"), std::string::npos) << cell;
        EXPECT_EQ(composed.find("<%"), std::string::npos) << "a placeholder left";
        plat::HtmlView view;
        view.resize(640, 480);
        ASSERT_TRUE(view.Navigate(QString::fromStdString(page)));
        std::string program = this->App().Profile().m_strName;
        std::transform(program.begin(), program.end(), program.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        EXPECT_TRUE(zemiltest::SavePicture(view, program + "_page_" + std::to_string(checkId) + ".png"));
    }
}

REGISTER_TYPED_TEST_SUITE_P(OffTreeSheets, EachOpensWithItsSchemeAndHelp, TheFilterAndResistancePagesShowEveryCell);
