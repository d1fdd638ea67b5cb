// Every connection scheme of the transmitters' checks shows the instruments its check's pages
// work with, no more and no fewer; pictures of them, as Tornwiske draws them, for a person to
// look at.
#include "AkaTransmitterChecks.h"
#include "AkaTransmitterSchemes.h"
#include "SchemeTies.h"

#include <gtest/gtest.h>

namespace scheme_instruments_test {

TEST(TornwiskeSchemes, EverySchemeShowsTheInstrumentsOfItsPages)
{
    schemetie::ExpectSchemesShowTheirPagesInstruments(aka::AkaTransmitterCheckTable(), AkaTransmitterSchemes(), 2,
                                                      "tornwiske_scheme_");
}

}  // namespace scheme_instruments_test
