// Every connection scheme of a Wistrop check whose page is built shows the instruments its page
// works with, no more and no fewer, for both instrument models; pictures of them for a person
// to look at.
#include "SchemeTies.h"
#include "WistropChecks.h"
#include "WistropSchemes.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

namespace scheme_instruments_test {

TEST(WistropSchemeInstruments, EverySchemeShowsTheInstrumentsOfItsPages)
{
    schemetie::ExpectSchemesShowTheirPagesInstruments(wistrop::WistropCheckTable(), WistropSchemes(), 20,
                                                      "wistrop_scheme_");
}

// Check 139's page reads the receiver filter's output with the HF multimeter: both models'
// pictures put the multimeter there, not on the receiver's line input the generator feeds.
TEST(WistropSchemeInstruments, TheFilterSchemesMultimeterIsOnTheFiltersOutput)
{
    for (unsigned picture : {282u, 263u}) {
        SCOPED_TRACE(picture);
        EXPECT_EQ(schemetie::TerminalsOf(WistropSchemes(), picture, UM_HFMULT),
                  std::vector<std::string>{"Выход фильтра приемника"});
        EXPECT_EQ(schemetie::TerminalsOf(WistropSchemes(), picture, UM_HFGEN), std::vector<std::string>{"Вход ПРМ (линия)"});
    }
}

}  // namespace scheme_instruments_test
