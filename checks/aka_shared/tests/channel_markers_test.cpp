// The receivers' channel markers from the header's number of channels, read as a number:
// exactly 32 writes the block labels and shows the rows; anything else blanks the labels and
// the fields of the last boards and hides the rows.
#include "AkaReceiverProfile.h"
#include "ChannelMarkers.h"
#include "ProtocolData.h"

#include <gtest/gtest.h>

namespace channel_markers_test {

std::string Cell(const ProtocolData& table, int type, int cell)
{
    std::string text;
    GetProtocolValue(table, type, cell, text);
    return text;
}

TEST(ReceiverChannelMarkers, FullSetByNumberElseBlanks)
{
    const CCheckProfile profile = aka::AkaReceiverProfile();
    const struct {
        const char* count;
        bool full;
    } cases[] = {{"32", true}, {"32.0", true}, {"16", false}, {"", false}, {"abc", false}, {"32.5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ProtocolData table(profile);
        SetProtocolValue(table, 2, 0, c.count);
        for (int cell : {47, 16, 17, 22, 23, 24})
            SetProtocolValue(table, 2, cell, "typed");
        SetProtocolValue(table, 9, 96, "old");
        WriteChannelMarkers(aka::ReceiverChannelMarkers(), table);
        const std::string blank = "</u>&nbsp;<u>";
        EXPECT_EQ(Cell(table, 2, 47), c.full ? "<b></u>КП5-3<u></b>" : blank);
        EXPECT_EQ(Cell(table, 2, 48), c.full ? "<b></u>КП5-4<u></b>" : blank);
        EXPECT_EQ(Cell(table, 2, 49), c.full ? "<b></u>Вых<u></b>" : blank);
        for (int cell : {16, 17, 22, 23})
            EXPECT_EQ(Cell(table, 2, cell), c.full ? "typed" : blank) << cell;
        EXPECT_EQ(Cell(table, 2, 24), "typed");
        EXPECT_EQ(Cell(table, 9, 96), c.full ? "_inline_" : "none");
        EXPECT_EQ(Cell(table, 11, 136), c.full ? "_inline_" : "none");
        EXPECT_EQ(Cell(table, 2, 0), c.count);
    }
}

}  // namespace channel_markers_test
