// A page reads the header's values by field through its view and its program's header map:
// frequencies in kHz or Hz as atof reads the cells, whole numbers as atoi reads them within the
// cell's range, a value of one cell per command, a cell the map places in another type than the
// header (lent by the view, nothing else of that type's neighbours), a field the program keeps no
// cell for, and the rule that a channel frequency below 24 kHz is none: refused with the
// program's message for the page to show, or replaced by 100 kHz where the page runs without one.
#include "HeaderReader.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace header_map_test {

constexpr int kHeader = CPageProtocolView::kHeaderType;
constexpr int kStep = 5;   // a type the map places one cell in
constexpr int kOther = 6;  // a type the map and the row leave alone

// A table with the header, the step type and another, and a map of every field.
CCheckProfile MappedProfile()
{
    using Unit = CHeaderCell::Unit;
    CCheckProfile profile;
    profile.m_nCells = {50, 50, 50};
    profile.m_typeArrays = {{kHeader, 0}, {kStep, 1}, {kOther, 2}};
    profile.m_header.cells = {
        {CHeaderField::receive, {.nCell = 9}},
        {CHeaderField::transmit, {.nType = kStep, .nCell = 3, .unit = Unit::hz}},
        {CHeaderField::bandLower, {.nCell = 10}},
        {CHeaderField::bandUpper, {.nCell = 11}},
        {CHeaderField::carrier, {.nCell = 16}},
        {CHeaderField::controlOffset, {.nCell = 17, .unit = Unit::hz}},
        {CHeaderField::commandCount, {.nCell = 26, .unit = Unit::number, .nMin = 0, .nMax = 32}},
        {CHeaderField::commandTones, {.nCell = 31, .unit = Unit::hz, .nStride = 2}},
    };
    return profile;
}

class HeaderMapTest : public testing::Test {
protected:
    void Set(int type, int cell, const std::string& text) { ASSERT_TRUE(SetProtocolValue(m_table, type, cell, text)); }
    CHeaderReader Reader() const { return CHeaderReader(m_view); }

    const CCheckProfile m_profile = MappedProfile();
    ProtocolData m_table{m_profile};
    const CPageProtocolView m_view{m_table, {}};
    plat::TestAnswerer m_answerer;
};

TEST_F(HeaderMapTest, FrequenciesAndWholeNumbersInTheCellsUnits)
{
    struct Case {
        CHeaderField field;
        int type;
        int cell;
        const char* text;
        double hz;
        double kHz;
        int whole;
    };
    const Case cases[] = {
        {CHeaderField::receive, kHeader, 9, "455.5", 455500.0, 455.5, 455000},
        {CHeaderField::receive, kHeader, 9, "T10", 0.0, 0.0, 0},
        {CHeaderField::transmit, kStep, 3, "16250.5", 16250.5, 16.2505, 16250},
        {CHeaderField::controlOffset, kHeader, 17, "3750 Гц", 3750.0, 3.75, 3750},
        {CHeaderField::commandCount, kHeader, 26, "16 - АКА", 16.0, 16.0, 16},
        {CHeaderField::commandCount, kHeader, 26, "40", 40.0, 40.0, 32},
        {CHeaderField::commandCount, kHeader, 26, "-3", -3.0, -3.0, 0},
        // Digits no int holds, once in kHz: kept in the cell's range rather than overflowing.
        {CHeaderField::carrier, kHeader, 16, "99999999999", 99999999999000.0, 99999999999.0, INT_MAX},
        {CHeaderField::carrier, kHeader, 16, "-99999999999", -99999999999000.0, -99999999999.0, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Set(c.type, c.cell, c.text);
        EXPECT_DOUBLE_EQ(Reader().Hz(c.field), c.hz);
        EXPECT_DOUBLE_EQ(Reader().KHz(c.field), c.kHz);
        EXPECT_EQ(Reader().Whole(c.field), c.whole);
    }
    EXPECT_EQ(Reader().Hz(CHeaderField::counterpartIndex), 0.0) << "a field the program keeps no cell for";
    EXPECT_EQ(Reader().Whole(CHeaderField::counterpartIndex), 0);
    EXPECT_EQ(CHeaderReader(CPageProtocolView()).Hz(CHeaderField::receive), 0.0) << "a view of no protocol";
}

TEST_F(HeaderMapTest, TheMapsCellInAnotherTypeIsLentAndNothingElse)
{
    Set(kStep, 3, "1");
    Set(kOther, 3, "2");
    EXPECT_EQ(m_view.Cell(kStep, 3), "1");
    EXPECT_EQ(m_view.Cell(kOther, 3), "") << "a type neither the map nor the row names";
    EXPECT_EQ(m_view.Cell(kHeader, 3), "T4");
}

TEST_F(HeaderMapTest, EachCommandsTwoTonesFromItsOwnCells)
{
    const std::vector<std::string> tones = {"1500", "1900", "2300", "T35"};
    for (size_t i = 0; i < tones.size(); ++i)
        Set(kHeader, 31 + int(i), tones[i]);
    EXPECT_EQ(Reader().CommandTone(0, 0), 1500.0);
    EXPECT_EQ(Reader().CommandTone(0, 1), 1900.0);
    EXPECT_EQ(Reader().CommandTone(1, 0), 2300.0);
    EXPECT_EQ(Reader().CommandTone(1, 1), 0.0);
}

TEST_F(HeaderMapTest, AChannelBelow24kHzIsNone)
{
    const std::pair<const char*, double> accepted[] = {{"24", 24000.0}, {"100.5", 100500.0}};
    for (const auto& [cell, hertz] : accepted) {
        Set(kHeader, 10, cell);
        double hz = 0.0;
        EXPECT_EQ(Reader().Channel(CHeaderField::bandLower, hz), CHeaderRefusal::none) << cell;
        EXPECT_EQ(hz, hertz);
        EXPECT_EQ(Reader().ChannelOrUnfilled(Reader().Hz(CHeaderField::bandLower)), hertz);
    }
    for (const char* cell : {"23.999", "T11", ""}) {
        Set(kHeader, 10, cell);
        double hz = 0.0;
        EXPECT_EQ(Reader().Channel(CHeaderField::bandLower, hz), CHeaderRefusal::bandNotFilled) << cell;
        EXPECT_EQ(Reader().ChannelOrUnfilled(Reader().Hz(CHeaderField::bandLower)), 100000.0) << cell;
    }
    // An offset above the edge counts: 21 kHz + 3060 Hz is a channel.
    Set(kHeader, 10, "21");
    double hz = 0.0;
    EXPECT_EQ(Reader().Channel(CHeaderField::bandLower, hz, 3060.0), CHeaderRefusal::none);
    EXPECT_EQ(hz, 24060.0);
    // The reader tells the user nothing: the page does.
    EXPECT_TRUE(m_answerer.Shown().empty());
}

TEST_F(HeaderMapTest, TheCarrierOnTheBandsEdgeGivesTheControlSignalsSide)
{
    Set(kHeader, 10, "100");
    Set(kHeader, 11, "140");
    Set(kHeader, 17, "3750");
    struct Case {
        const char* carrier;
        int side;          // from the carrier in whole kHz: the band's edge it lies on
        double controlHz;  // above a carrier within 1 kHz of the lower edge, else below
    };
    const Case cases[] = {{"100", 1, 103750.0},    {"140", -1, 136250.0}, {"120", 0, 116250.0},
                          {"101.5", 0, 97750.0}, {"99.5", 0, 103250.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carrier);
        Set(kHeader, 16, c.carrier);
        EXPECT_EQ(Reader().CarrierSide(Reader().Whole(CHeaderField::carrier)), c.side);
        EXPECT_DOUBLE_EQ(Reader().ControlFrequency(), c.controlHz);
    }
}

}  // namespace header_map_test
