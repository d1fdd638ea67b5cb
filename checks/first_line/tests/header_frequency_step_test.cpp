// The dispatcher's step that puts the header's frequency into a receiver check's first cell: the
// unit of the map's cell, a comma as the decimal point, only the leading number, none as 0.
#include "FirstLineProfile.h"
#include "HeaderFrequencyStep.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"

#include <gtest/gtest.h>

namespace header_frequency_step_test {

TEST(HeaderFrequencyStep, TheHeadersFrequencyInKilohertzIntoTheFirstCell)
{
    const struct {
        CHeaderCell::Unit unit;
        const char* header;
        const char* cell;
    } cases[] = {
        {CHeaderCell::Unit::hz, "12345,6", "12.346"}, {CHeaderCell::Unit::hz, "80000.4 Гц", "80.000"},
        {CHeaderCell::Unit::hz, "", "0.000"},         {CHeaderCell::Unit::hz, "Гц 80000", "0.000"},
        {CHeaderCell::Unit::khz, "36,5", "36.500"},   {CHeaderCell::Unit::khz, "-1", "-1.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        CCheckProfile profile = FirstLineProfile();
        profile.m_typeArrays = {{2, 0}, {13, 11}};
        profile.m_header.cells = {{CHeaderField::receive, {.nCell = 9, .unit = c.unit}}};
        ProtocolData protocol(profile);
        SetProtocolValue(protocol, 2, 9, c.header);
        std::vector<CCellList> lists = {CCellList(101, "T1")};
        HeaderFrequencyIntoFirstCell(CHeaderField::receive)(CPageProtocolView(protocol, {}), lists);
        EXPECT_EQ(lists[0][0], c.cell);
        EXPECT_EQ(lists[0][1], "T1");
    }
    // A program that keeps no such field gives 0; a row without lists is left alone.
    CCheckProfile bare = FirstLineProfile();
    ProtocolData protocol(bare);
    std::vector<CCellList> lists = {CCellList(3)};
    HeaderFrequencyIntoFirstCell(CHeaderField::receive)(CPageProtocolView(protocol, {}), lists);
    EXPECT_EQ(lists[0][0], "0.000");
    std::vector<CCellList> none;
    HeaderFrequencyIntoFirstCell(CHeaderField::receive)(CPageProtocolView(protocol, {}), none);
    EXPECT_TRUE(none.empty());
}

}  // namespace header_frequency_step_test
