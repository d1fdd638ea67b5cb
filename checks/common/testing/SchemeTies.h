// A check table's connection schemes held against the pages they are drawn for: every sheet with
// a scheme tab ties its pictures to its tabbed pages, and every page that shows a scheme of its
// own ties that picture to itself. A tie holds what the pages work with (their instrument
// messages, CCheckPage::Instruments) and what the scheme's sockets belong to.
#pragma once

#include "CheckTable.h"
#include "RecordingPageFrame.h"
#include "SchemeDrawing.h"
#include "TestPicture.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace schemetie {

struct CSchemeTie {
    unsigned nCheckId = 0;
    unsigned nPicture = 0;
    // The drawing of the picture, for either instrument model (none: no drawing has it).
    const CSchemeDrawing* pDrawing = nullptr;
    std::set<unsigned> pages;
    std::set<unsigned> scheme;
};

// Every tie of the table, in the table's order; the pages are made on `host` with an empty view
// of the protocol.
std::vector<CSchemeTie> SchemeTies(const CCheckTable& table, const std::vector<CSchemeDrawing>& drawings,
                                   CHostConnection& host);

// The terminals the drawing of `picture` wires an instrument's sockets to, in its order (empty:
// no drawing has the picture, or it shows no socket of the instrument).
std::vector<std::string> TerminalsOf(const std::vector<CSchemeDrawing>& drawings, unsigned picture, unsigned instrument);

// "HF generator, selective voltmeter": the instruments by name, for a test's message.
std::string InstrumentNames(const std::set<unsigned>& instruments);

// Each tie drawn and its scheme showing exactly what its pages work with; `nTies` ties in all.
// The program's pictures of the ties are saved as `prefix` + picture id + ".png". (Inline: the
// test programs save pictures, the kit's library does not.)
inline void ExpectSchemesShowTheirPagesInstruments(const CCheckTable& table, const std::vector<CSchemeDrawing>& drawings,
                                                   size_t nTies, const std::string& prefix)
{
    pagetest::RecordingPageFrame frame;
    const std::vector<CSchemeTie> ties = SchemeTies(table, drawings, frame.m_host);
    EXPECT_EQ(ties.size(), nTies);
    for (const CSchemeTie& tie : ties) {
        SCOPED_TRACE("check " + std::to_string(tie.nCheckId) + ", picture " + std::to_string(tie.nPicture));
        ASSERT_NE(tie.pDrawing, nullptr) << "no drawing has the picture";
        EXPECT_FALSE(tie.pages.empty()) << "its pages work with no instrument";
        EXPECT_EQ(InstrumentNames(tie.scheme), InstrumentNames(tie.pages)) << tie.pDrawing->title;
        EXPECT_TRUE(zemiltest::SavePicture(plat::LoadPicture(tie.nPicture),
                                           prefix + std::to_string(tie.nPicture) + ".png"));
    }
}

}  // namespace schemetie
