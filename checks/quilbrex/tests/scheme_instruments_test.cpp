// Every connection scheme of Quilbrex shows the instruments its check's pages work with, no
// more and no fewer; pictures of them for a person to look at. Where checks share a sheet's
// caption, the scheme's title names the check.
#include "QuilbrexChecks.h"
#include "QuilbrexSchemes.h"
#include "SchemeTies.h"

#include <gtest/gtest.h>

#include <map>

namespace scheme_instruments_test {

TEST(SchemeInstrumentsTest, EverySchemeShowsTheInstrumentsOfItsPages)
{
    schemetie::ExpectSchemesShowTheirPagesInstruments(quilbrex::QuilbrexCheckTable(), QuilbrexSchemes(), 21,
                                                      "quilbrex_scheme_");
}

TEST(SchemeInstrumentsTest, ASchemeUnderASharedCaptionNamesItsCheck)
{
    const CCheckTable& table = quilbrex::QuilbrexCheckTable();
    std::map<unsigned, int> sheetsOfCaption;
    for (const CSheetRow& sheet : table.sheets)
        ++sheetsOfCaption[sheet.nCaptionId ? sheet.nCaptionId : sheet.nCheckId];
    pagetest::RecordingPageFrame frame;
    int named = 0;
    for (const schemetie::CSchemeTie& tie : schemetie::SchemeTies(table, QuilbrexSchemes(), frame.m_host)) {
        const CSheetRow& sheet = *table.FindSheet(tie.nCheckId);
        if (sheetsOfCaption[sheet.nCaptionId ? sheet.nCaptionId : sheet.nCheckId] < 2)
            continue;
        SCOPED_TRACE("check " + std::to_string(tie.nCheckId));
        ASSERT_NE(tie.pDrawing, nullptr);
        EXPECT_EQ(tie.pDrawing->title, plat::LoadString(tie.nCheckId));
        ++named;
    }
    EXPECT_EQ(named, 5);  // checks 156 to 160
}

}  // namespace scheme_instruments_test
