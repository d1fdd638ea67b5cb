// Morvane's header map gives its pages the cells they read by number before it: the
// transmitting frequency in cell 8, the receiving one in cell 9, both in kHz.
#include "MorvaneAppTestKit.h"

#include "HeaderReader.h"
#include "ProtocolData.h"

#include <gtest/gtest.h>

namespace morvane_header_test {

using MorvaneHeaderTest = CheckAppTest;

TEST_F(MorvaneHeaderTest, TransmitAndReceiveAreCells8And9InKHz)
{
    struct Case {
        CHeaderField field;
        int cell;
        const char* text;
        double kHz;
    };
    const Case cases[] = {{CHeaderField::transmit, 8, "455.5", 455.5}, {CHeaderField::transmit, 8, "T9", 0.0},
                          {CHeaderField::receive, 9, "360.125", 360.125}, {CHeaderField::receive, 9, "", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(SetProtocolValue(App().m_protocol, 2, c.cell, c.text));
        const CHeaderReader reader(App().PageContext().protocol);
        EXPECT_EQ(reader.KHz(c.field), c.kHz);
        EXPECT_EQ(reader.Hz(c.field), c.kHz * 1000.0);
    }
}

}  // namespace morvane_header_test
