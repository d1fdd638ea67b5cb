// The АКА checks no tree offers, as a program's tests open them by their numbers: each sheet's
// scheme tab with its picture, its help context and the help section that names the check, and
// a picture of the sheet's check page for a person to look at.
#pragma once

#include "CheckSheet.h"
#include "HelpSection.h"
#include "PageProvShema.h"
#include "TestPicture.h"
#include "platform/help.h"
#include "platform/resources.h"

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

}  // namespace akatest
