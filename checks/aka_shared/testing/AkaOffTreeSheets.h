// The АКА checks no tree offers, as a program's tests open them by their numbers: each sheet's
// scheme tab with its picture, its help context and the help section that names the check, and
// a picture of the sheet's check page for a person to look at; and their protocol pages, each
// template composed with every cell its check's pages write.
#pragma once

#include "CheckSheet.h"
#include "HelpSection.h"
#include "PageComposer.h"
#include "PageProvShema.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/htmlview.h"
#include "platform/resources.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace akatest {

struct COffTreeSheet {
    unsigned nCheckId;
    unsigned nPicture;
    plat::DWORD nHelpContext;
};

// `withSheet` opens the check as the tree opens one and plays its sheet with the step given.
inline void ExpectOffTreeSheetsOpen(const std::vector<COffTreeSheet>& sheets,
                                    const std::function<void(unsigned, std::function<void(CCheckSheet&)>)>& withSheet,
                                    const std::string& prefix)
{
    for (const COffTreeSheet& expected : sheets) {
        SCOPED_TRACE(expected.nCheckId);
        bool opened = false;
        withSheet(expected.nCheckId, [&](CCheckSheet& sheet) {
            opened = true;
            ASSERT_NE(sheet.SchemePage(), nullptr);
            EXPECT_EQ(sheet.SchemePage()->m_nBitmapId, expected.nPicture);
            EXPECT_FALSE(plat::LoadPicture(plat::ResourceName(expected.nPicture)).isNull());
            EXPECT_EQ(sheet.HelpContext(), expected.nHelpContext);
            const std::string section = helpsection::Section(plat::HelpTarget(expected.nHelpContext));
            EXPECT_NE(section.find("«" + plat::LoadString(expected.nCheckId) + "»"), std::string::npos);
            ASSERT_TRUE(sheet.SetActivePage(1));
            EXPECT_TRUE(zemiltest::SavePicture(sheet, prefix + std::to_string(expected.nCheckId) + ".png"));
        });
        EXPECT_TRUE(opened);
    }
}

// A check and how many cells of its type its pages write.
struct COffTreePage {
    unsigned nCheckId;
    int nCells;
};

// Each check's template of the program's page folder (beside the test program) composed with
// its cells marked "{k}" into `folder`: every mark shows; a picture of the page as the pane
// shows it, `prefix` + check + ".png".
inline void ExpectOffTreeTemplatesShowTheirCells(const CCheckProfile& profile, const std::vector<COffTreePage>& pages,
                                                 const std::string& folder, const std::string& prefix)
{
    ProtocolData table(profile);
    const CPageComposer composer(profile);
    for (const COffTreePage& page : pages) {
        SCOPED_TRACE(page.nCheckId);
        const int type = composer.TypeOf(page.nCheckId);
        for (int cell = 0; cell < page.nCells; ++cell)
            SetProtocolValue(table, type, cell, "{" + std::to_string(cell) + "}");
        std::vector<CCellList> lists = composer.EmptyLists();
        composer.LoadLists(table, type, lists);
        const std::string templatePath = QCoreApplication::applicationDirPath().toStdString() + "/" +
                                         profile.m_strHelpFolder + composer.TemplateName(page.nCheckId);
        const std::string pagePath = folder + "/" + std::to_string(page.nCheckId) + ".html";
        ASSERT_TRUE(composer.Compose(templatePath, pagePath, lists)) << templatePath;
        const std::string composed = plat::ReadRegularFile(pagePath, 1 << 20);
        for (int cell = 0; cell < page.nCells; ++cell)
            EXPECT_NE(composed.find("{" + std::to_string(cell) + "}"), std::string::npos) << cell;
        EXPECT_EQ(composed.find("<%"), std::string::npos) << "a placeholder left";
        plat::HtmlView view;
        view.resize(640, 480);
        ASSERT_TRUE(view.Navigate(QString::fromStdString(pagePath)));
        EXPECT_TRUE(zemiltest::SavePicture(view, prefix + std::to_string(page.nCheckId) + ".png"));
    }
}

}  // namespace akatest
