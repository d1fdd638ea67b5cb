// What the second line's pages read from Quilbrex's protocol header through its header map: the
// channel's frequency, refused when the band was never filled in, the band's edges, the
// counterpart's number of commands and index with each command's tones, and the carrier with
// its offset and side.
#include "QuilbrexTestKit.h"

#include "HeaderReader.h"
#include "ProtocolData.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

namespace page_header_test {

class PageHeaderTest : public QuilbrexAppTest {
protected:
    void Header(int index, const std::string& text) { ASSERT_TRUE(SetProtocolValue(App().m_protocol, 2, index, text)); }
    // The readers on the view a check's pages get of the application's protocol.
    CHeaderReader Reader() { return CHeaderReader(App().PageContext().protocol); }
};

TEST_F(PageHeaderTest, TheChannelFrequencyIsRefusedBelow24kHz)
{
    const std::pair<const char*, double> accepted[] = {{"24", 24000.0}, {"100.5", 100500.0}};
    for (const auto& [cell, hertz] : accepted) {
        Header(10, cell);
        double f0 = 0.0;
        EXPECT_EQ(Reader().Channel(CHeaderField::bandLower, f0), CHeaderRefusal::none) << cell;
        EXPECT_DOUBLE_EQ(f0, hertz);
    }
    for (const char* cell : {"23.999", "T11", ""}) {
        Header(10, cell);
        double f0 = 0.0;
        EXPECT_EQ(Reader().Channel(CHeaderField::bandLower, f0), CHeaderRefusal::bandNotFilled) << cell;
    }
    EXPECT_TRUE(Answerer().Shown().empty());
    // The refusal the pages show, in the program's own words.
    EXPECT_EQ(plat::LoadString(unsigned(CHeaderRefusal::bandNotFilled)),
              "Поле \"Полоса частот\" в разделе \"Файл, предприятие, объект, присоединение\" не "
              "инициализиновано.\nВведите частоты канала");
}

TEST_F(PageHeaderTest, TheCounterpartAndTheCarrier)
{
    const std::pair<const char*, int> counts[] = {{"32 - ROR-O ", 32}, {"14 - DODO-DUVU", 14}, {"40", 32},
                                                  {"-3", 0}, {"нет", 0}};
    for (const auto& [text, count] : counts) {
        Header(26, text);
        EXPECT_EQ(Reader().Whole(CHeaderField::commandCount), count) << text;
    }
    Header(30, "6");
    EXPECT_EQ(Reader().Whole(CHeaderField::counterpartIndex), 6);
    Header(10, "100");
    Header(11, "140");
    Header(16, "140.0000000000");
    Header(17, "3750");
    EXPECT_EQ(Reader().Whole(CHeaderField::carrier), 140000);
    EXPECT_EQ(Reader().Whole(CHeaderField::controlOffset), 3750);
    EXPECT_EQ(Reader().CarrierSide(140000), -1);
    EXPECT_EQ(Reader().CarrierSide(100000), 1);
    EXPECT_EQ(Reader().CarrierSide(120000), 0);
}

// The cells the pages read by number before the map, each through its field.
TEST_F(PageHeaderTest, EachFieldReadsTheCellThePagesRead)
{
    const std::pair<int, const char*> header[] = {{10, "100.5"}, {11, "140.25"}, {16, "100"},  {17, "3750"},
                                                  {31, "1500"},  {32, "1900"},   {33, "2300"}, {34, "2700"}};
    for (const auto& [cell, text] : header)
        Header(cell, text);
    EXPECT_EQ(Reader().Hz(CHeaderField::bandLower), 100500.0);
    EXPECT_EQ(Reader().KHz(CHeaderField::bandLower), 100.5);
    EXPECT_EQ(Reader().Hz(CHeaderField::bandUpper), 140250.0);
    EXPECT_EQ(Reader().KHz(CHeaderField::bandUpper), 140.25);
    EXPECT_EQ(Reader().KHz(CHeaderField::carrier), 100.0);
    EXPECT_EQ(Reader().Hz(CHeaderField::controlOffset), 3750.0);
    EXPECT_EQ(Reader().CommandTone(0, 0), 1500.0);
    EXPECT_EQ(Reader().CommandTone(0, 1), 1900.0);
    EXPECT_EQ(Reader().CommandTone(1, 0), 2300.0);
    EXPECT_EQ(Reader().CommandTone(1, 1), 2700.0);
    // The carrier within 1 kHz of the band's lower edge: the control signal above it.
    EXPECT_EQ(Reader().ControlFrequency(), 103750.0);
    Header(16, "140.25");
    EXPECT_EQ(Reader().ControlFrequency(), 136500.0);
}

}  // namespace page_header_test
