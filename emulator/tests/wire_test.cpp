// The emulator's wire side byte by byte: requests and answers of both framings written out by
// hand, and each fault it can be told to show.
#include "emulator/BlockWire.h"
#include "emulator/HeldOutput.h"
#include "emulator/NibbleWire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Feed(CWire& wire, const Bytes& in, int64_t now = 0)
{
    Bytes out;
    for (uint8_t b : in)
        wire.Receive(b, now, out);
    return out;
}

struct Wires : ::testing::Test {
    // The version the hand-written answers carry: 1, 0, 0, 0, 0, 0.
    Wires()
    {
        CModelVariant variant;
        std::fill(std::begin(variant.m_version), std::end(variant.m_version), 0);
        variant.m_version[0] = 1;
        model.SetVariant(variant);
    }
    CInstrumentModel model;
    CWireFaults faults;
    CBlockWire block{model, faults};
    CNibbleWire nibble{model, faults};
};

TEST_F(Wires, BlockRequestsAreAnsweredWithChecksumStatusAndData)
{
    EXPECT_EQ(Feed(block, {0x53, 0x43, 0x16, 0x54}), (Bytes{0x00, 0x00}));
    EXPECT_EQ(Feed(block, {0x53, 0x56, 0x02, 0x00, 0x2A, 0x53, 0x43, 0x15, 0x80}), (Bytes{0x00, 0x00}));
    EXPECT_EQ(Feed(block, {0x53, 0x43, 0x2B, 0x3F}), (Bytes{0x01, 0x00, 1, 0, 0, 0, 0, 0}));  // version
    // 34 starts a stop-watch process at once (8 zero bytes), so that 31 answers status 1
    EXPECT_EQ(Feed(block, {0x53, 0x56, 0x08, 0, 0, 0, 0, 0, 0, 0, 0, 0x53, 0x43, 0x22, 0x97}), (Bytes{0x00, 0x00}));
    EXPECT_EQ(Feed(block, {0x53, 0x43, 0x1F, 0x4B}), (Bytes{0x00, 0x01}));  // 31: started
    ASSERT_EQ(model.Log().size(), 5u);
    EXPECT_EQ(model.Log()[1], (std::pair<uint8_t, Bytes>{21, {0x00, 0x2A}}));
}

TEST_F(Wires, BlockDropsSpoiledAndBrokenOffRequests)
{
    EXPECT_TRUE(Feed(block, {0x53, 0x43, 0x16, 0x55}).empty());  // wrong checksum
    EXPECT_TRUE(Feed(block, {0x41, 0x42}).empty());               // noise
    Bytes out;
    block.Receive(0x53, 0, out);  // a lone 'S', as the protocol test sends it
    for (uint8_t b : {0x53, 0x43, 0x16, 0x54})
        block.Receive(b, 1 + CBlockWire::kInterByteTimeoutMs, out);
    EXPECT_EQ(out, (Bytes{0x00, 0x00}));
    EXPECT_EQ(model.Log().size(), 1u);
}

TEST_F(Wires, BlockFaults)
{
    const Bytes ask{0x53, 0x43, 0x2B, 0x3F};
    faults.Set(CWireFaults::wrongChecksum, 1);
    EXPECT_EQ(Feed(block, ask)[0], 0x02);
    faults.Set(CWireFaults::dropByte, 1);
    EXPECT_EQ(Feed(block, ask).size(), 7u);
    faults.Set(CWireFaults::silence, 1);
    EXPECT_TRUE(Feed(block, ask).empty());
    faults.Set(CWireFaults::refusal, 1);
    EXPECT_EQ(Feed(block, {0x53}), (Bytes{0x18}));
    EXPECT_EQ(Feed(block, ask).size(), 8u);
}

TEST_F(Wires, NibbleEchoesEveryByteAndAnswersWithNibbles)
{
    // command 21 with 0x00 0x2A: SV then SC
    const Bytes sv{0x53, 0x56, 0x40, 0x41, 0x40, 0x40, 0x4A, 0x42};
    EXPECT_EQ(Feed(nibble, sv), sv);
    EXPECT_EQ(Feed(nibble, {0x53, 0x43, 0x41, 0x45}), (Bytes{0x53, 0x43, 0x41, 0x45}));
    EXPECT_EQ(model.Log().back(), (std::pair<uint8_t, Bytes>{21, {0x00, 0x2A}}));
    // 34 starts a stop-watch process at once; then 31 answers status 1: the complement of the
    // last byte
    Bytes start{0x53, 0x56, 0x40, 0x47};
    start.resize(20, 0x40);
    EXPECT_EQ(Feed(nibble, start), start);
    EXPECT_EQ(Feed(nibble, {0x53, 0x43, 0x42, 0x42}), (Bytes{0x53, 0x43, 0x42, 0x42}));
    EXPECT_EQ(Feed(nibble, {0x53, 0x43, 0x41, 0x4F}), (Bytes{0x53, 0x43, 0x41, 0xB0}));
    // 43 then SX of 6: the version low nibble first
    Feed(nibble, {0x53, 0x43, 0x42, 0x4B});
    Bytes sx{0x53, 0x58, 0x40, 0x45};
    sx.resize(16, 0x40);
    Bytes expect{0x53, 0x58, 0x40, 0x45, 0x41, 0x40};
    expect.resize(16, 0x40);
    EXPECT_EQ(Feed(nibble, sx), expect);
}

TEST_F(Wires, NibbleFaults)
{
    faults.Set(CWireFaults::refusal, 1);
    EXPECT_EQ(Feed(nibble, {0x53}), (Bytes{0x18}));
    faults.Set(CWireFaults::wrongEcho, 1);
    EXPECT_EQ(Feed(nibble, {0x53, 0x43}), (Bytes{0x52, 0x43}));
    faults.Set(CWireFaults::dropByte, 1);
    EXPECT_EQ(Feed(nibble, {0x41, 0x46}), (Bytes{0x46}));
    Feed(nibble, {0x53, 0x43, 0x42, 0x4B});
    faults.Set(CWireFaults::wrongEcho, CWireFaults::always);
    Bytes sx{0x53, 0x58, 0x40, 0x40, 0x40, 0x40};
    EXPECT_EQ(Feed(nibble, sx), (Bytes{0x52, 0x59, 0x41, 0x41, 0x31, 0x30}));  // data: bad high nibble
    faults.Clear();
    faults.Set(CWireFaults::silence, CWireFaults::always);
    EXPECT_TRUE(Feed(nibble, {0x53, 0x43, 0x41, 0x46}).empty());
}

TEST(WireFaults, ParseNamesAndCounts)
{
    CWireFaults faults;
    EXPECT_TRUE(faults.Parse("drop-byte:2"));
    EXPECT_TRUE(faults.Take(CWireFaults::dropByte));
    EXPECT_TRUE(faults.Take(CWireFaults::dropByte));
    EXPECT_FALSE(faults.Take(CWireFaults::dropByte));
    EXPECT_TRUE(faults.Parse("late:1"));
    EXPECT_TRUE(faults.Take(CWireFaults::late));
    EXPECT_FALSE(faults.Take(CWireFaults::late));
    EXPECT_TRUE(faults.Parse("silence"));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(faults.Take(CWireFaults::silence));
    EXPECT_FALSE(faults.Parse("noise"));
    EXPECT_FALSE(faults.Parse("silence:x"));
    EXPECT_FALSE(faults.Parse("silence:-1"));
}

// A late answer holds back those after it, even one that would be due at once.
TEST(HeldOutput, AnswersLeaveInTheirOrderWhenTheFirstIsDue)
{
    CHeldOutput held;
    EXPECT_FALSE(held.Holding());
    held.Hold({1, 2}, 300);
    held.Hold({3}, 210);
    EXPECT_EQ(held.NextDue(), 300);
    EXPECT_TRUE(held.TakeDue(299).empty());
    EXPECT_EQ(held.TakeDue(300), (Bytes{1, 2, 3}));
    EXPECT_FALSE(held.Holding());
    held.Hold({4}, 500);
    held.Hold({5}, 600);
    EXPECT_EQ(held.TakeDue(550), (Bytes{4}));
    EXPECT_EQ(held.NextDue(), 600);
}

}  // namespace
