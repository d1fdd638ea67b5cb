// What the second line's pages read from Quilbrex's protocol header: the channel's frequency,
// refused when the band was never filled in, the counterpart's number of commands and index,
// and the carrier with its offset and side.
#include "QuilbrexTestKit.h"

#include "PageProv.h"
#include "ProtocolData.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

namespace {

class PageHeaderTest : public QuilbrexAppTest {
protected:
    void Header(int index, const std::string& text) { ASSERT_TRUE(SetProtocolValue(App().m_protocol, 2, index, text)); }
};

TEST_F(PageHeaderTest, TheChannelFrequencyIsRefusedBelow24kHz)
{
    const std::pair<const char*, double> accepted[] = {{"24", 24000.0}, {"100.5", 100500.0}};
    for (const auto& [cell, hertz] : accepted) {
        Header(10, cell);
        double f0 = 0.0;
        EXPECT_TRUE(CPageProv::ChannelFrequency(f0)) << cell;
        EXPECT_DOUBLE_EQ(f0, hertz);
    }
    EXPECT_TRUE(Answerer().Shown().empty());
    for (const char* cell : {"23.999", "T11", ""}) {
        Header(10, cell);
        double f0 = 0.0;
        Answerer().Answer(plat::IDOK);
        EXPECT_FALSE(CPageProv::ChannelFrequency(f0)) << cell;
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
        EXPECT_EQ(CPageProv::CommandCount(), count) << text;
    }
    Header(30, "6");
    EXPECT_EQ(CPageProv::CounterpartIndex(), 6);
    Header(10, "100");
    Header(11, "140");
    Header(16, "140.0000000000");
    Header(17, "3750");
    EXPECT_EQ(CPageProv::Carrier(), 140000);
    EXPECT_EQ(CPageProv::ControlOffset(), 3750);
    EXPECT_EQ(CPageProv::CarrierSide(140000), -1);
    EXPECT_EQ(CPageProv::CarrierSide(100000), 1);
    EXPECT_EQ(CPageProv::CarrierSide(120000), 0);
}

}  // namespace
