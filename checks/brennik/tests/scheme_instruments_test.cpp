// Every connection scheme of a Brennik check whose page is built shows the instruments its page
// works with, no more and no fewer, for both instrument models; pictures of them for a person
// to look at.
#include "BrennikChecks.h"
#include "BrennikSchemes.h"
#include "SchemeTies.h"

#include <gtest/gtest.h>

namespace scheme_instruments_test {

TEST(BrennikSchemeInstruments, EverySchemeShowsTheInstrumentsOfItsPages)
{
    schemetie::ExpectSchemesShowTheirPagesInstruments(brennik::BrennikCheckTable(), BrennikSchemes(), 24,
                                                      "brennik_scheme_");
}

}  // namespace scheme_instruments_test
