// Every connection scheme of a Wistrop check whose page is built shows the instruments its page
// works with, no more and no fewer, for both instrument models; pictures of them for a person
// to look at.
#include "SchemeTies.h"
#include "WistropChecks.h"
#include "WistropSchemes.h"

#include <gtest/gtest.h>

namespace scheme_instruments_test {

TEST(WistropSchemeInstruments, EverySchemeShowsTheInstrumentsOfItsPages)
{
    CCheckTable built = wistrop::WistropCheckTable();
    // The sheets whose pages are still to come tie their schemes to nothing yet.
    std::erase_if(built.sheets, [](const CSheetRow& sheet) { return sheet.pages.empty(); });
    schemetie::ExpectSchemesShowTheirPagesInstruments(built, WistropSchemes(), 14, "wistrop_scheme_");
}

}  // namespace scheme_instruments_test
