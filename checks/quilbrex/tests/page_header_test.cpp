// What the second line's pages read from Quilbrex's protocol header: the channel's frequency,
// refused when the band was never filled in, the counterpart's number of commands and index,
// and the carrier with its offset and side.
#include "QuilbrexTestKit.h"

#include "ProtocolData.h"
#include "SecondLineHeader.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

namespace {

class PageHeaderTest : public QuilbrexAppTest {
protected:
    void Header(int index, const std::string& text) { ASSERT_TRUE(SetProtocolValue(App().m_protocol, 2, index, text)); }
    // The readers on the view a check's pages get of the application's protocol.
    CSecondLineHeader Reader() { return CSecondLineHeader(App().PageContext().protocol); }
};

TEST_F(PageHeaderTest, TheChannelFrequencyIsRefusedBelow24kHz)
{
    const std::pair<const char*, double> accepted[] = {{"24", 24000.0}, {"100.5", 100500.0}};
    for (const auto& [cell, hertz] : accepted) {
        Header(10, cell);
        double f0 = 0.0;
        EXPECT_TRUE(Reader().ChannelFrequency(f0)) << cell;
        EXPECT_DOUBLE_EQ(f0, hertz);
    }
    EXPECT_TRUE(Answerer().Shown().empty());
    for (const char* cell : {"23.999", "T11", ""}) {
        Header(10, cell);
        double f0 = 0.0;
        Answerer().Answer(plat::IDOK);
        EXPECT_FALSE(Reader().ChannelFrequency(f0)) << cell;
    }
    ASSERT_EQ(Answerer().Texts().size(), 3u);
    EXPECT_EQ(Answerer().Texts()[0], plat::LoadString(32862));
}

TEST_F(PageHeaderTest, TheCounterpartAndTheCarrier)
{
    const std::pair<const char*, int> counts[] = {{"32 - ROR-O ", 32}, {"14 - DODO-DUVU", 14}, {"40", 32},
                                                  {"-3", 0}, {"нет", 0}};
    for (const auto& [text, count] : counts) {
        Header(26, text);
        EXPECT_EQ(Reader().CommandCount(), count) << text;
    }
    Header(30, "6");
    EXPECT_EQ(Reader().CounterpartIndex(), 6);
    Header(10, "100");
    Header(11, "140");
    Header(16, "140.0000000000");
    Header(17, "3750");
    EXPECT_EQ(Reader().Carrier(), 140000);
    EXPECT_EQ(Reader().ControlOffset(), 3750);
    EXPECT_EQ(Reader().CarrierSide(140000), -1);
    EXPECT_EQ(Reader().CarrierSide(100000), 1);
    EXPECT_EQ(Reader().CarrierSide(120000), 0);
}

}  // namespace
