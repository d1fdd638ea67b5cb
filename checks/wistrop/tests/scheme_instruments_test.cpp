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
    schemetie::ExpectSchemesShowTheirPagesInstruments(wistrop::WistropCheckTable(), WistropSchemes(), 20,
                                                      "wistrop_scheme_");
}

}  // namespace scheme_instruments_test
