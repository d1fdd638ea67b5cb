// Every connection scheme of Pelmirast's checks shows the instruments its check's pages work
// with, no more and no fewer. Pictures of them, as Pelmirast draws them, for a person to look at.
#include "AkaReceiverSchemes.h"
#include "PelmirastProfile.h"
#include "SchemeTies.h"

#include <gtest/gtest.h>

namespace scheme_instruments_test {

TEST(PelmirastSchemes, EverySchemeShowsTheInstrumentsOfItsPages)
{
    schemetie::ExpectSchemesShowTheirPagesInstruments(*pelmirast::PelmirastProfile().m_pCheckTable, AkaReceiverSchemes(),
                                                      18, "pelmirast_scheme_");
}

}  // namespace scheme_instruments_test
