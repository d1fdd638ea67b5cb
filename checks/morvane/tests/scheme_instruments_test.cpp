// Every connection scheme of Morvane, on a scheme tab or on the page that shows it, shows the
// instruments its pages work with, no more and no fewer, for both instrument models; pictures
// of them for a person to look at.
#include "MorvaneChecks.h"
#include "MorvaneSchemes.h"
#include "SchemeTies.h"

#include <gtest/gtest.h>

namespace scheme_instruments_test {

TEST(SchemeInstrumentsTest, EverySchemeShowsTheInstrumentsOfItsPages)
{
    schemetie::ExpectSchemesShowTheirPagesInstruments(morvane::MorvaneCheckTable(), MorvaneSchemes(), 31,
                                                      "morvane_scheme_");
}

}  // namespace scheme_instruments_test
