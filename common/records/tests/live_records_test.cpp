// The shared live records: default images byte for byte, the gaps Init leaves alone, what the
// constructor of tagVirtualPribor sets, whole-record copies, texts and cross-thread visibility.
#include "RecordImage.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"

#include <gtest/gtest.h>

#include <thread>
#include <type_traits>

namespace halvorsk {
namespace {

using test::Bytes;
using test::Image;
using test::InMemory;
using test::Repeat;
using test::Span;

// The images below name fields by byte offset, which needs a fixed member order.
static_assert(std::is_standard_layout_v<tagSetup> && std::is_standard_layout_v<tagVirtualPribor>);
// Destroying a record runs no code, so it can't touch the bytes it lies on.
static_assert(std::is_trivially_destructible_v<tagVirtualPribor>);

// Doubles of the defaults, little-endian.
const Bytes d0_01 = {0x7B, 0x14, 0xAE, 0x47, 0xE1, 0x7A, 0x84, 0x3F};
const Bytes d0_0001 = {0x2D, 0x43, 0x1C, 0xEB, 0xE2, 0x36, 0x1A, 0x3F};
const Bytes d0_1 = {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F};
const Bytes d0_2 = {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xC9, 0x3F};
const Bytes d0_5 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F};
const Bytes d1 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F};
const Bytes d4 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x40};
const Bytes d5 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0x40};
const Bytes d10 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40};
const Bytes d30 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x40};
const Bytes d50 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x49, 0x40};
const Bytes d60 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4E, 0x40};
const Bytes d75 = {0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x52, 0x40};
const Bytes d100 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x59, 0x40};
const Bytes d250 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x6F, 0x40};
const Bytes d10000 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0xC3, 0x40};
const Bytes d24000 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x70, 0xD7, 0x40};
const Bytes d30000 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x4C, 0xDD, 0x40};
const Bytes d50000 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x6A, 0xE8, 0x40};
const Bytes d70000 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x17, 0xF1, 0x40};
const Bytes d100000 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x6A, 0xF8, 0x40};
const Bytes d200000 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x6A, 0x08, 0x41};
const Bytes d250000 = {0x00, 0x00, 0x00, 0x00, 0x80, 0x84, 0x0E, 0x41};
const Bytes d400000 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x6A, 0x18, 0x41};
const Bytes d450000 = {0x00, 0x00, 0x00, 0x00, 0x40, 0x77, 0x1B, 0x41};
const Bytes d500000 = {0x00, 0x00, 0x00, 0x00, 0x80, 0x84, 0x1E, 0x41};
const Bytes d600000 = {0x00, 0x00, 0x00, 0x00, 0x80, 0x4F, 0x22, 0x41};
const Bytes d630000 = {0x00, 0x00, 0x00, 0x00, 0xE0, 0x39, 0x23, 0x41};
const Bytes d2500000 = {0x00, 0x00, 0x00, 0x00, 0xD0, 0x12, 0x43, 0x41};
const Bytes d6000000 = {0x00, 0x00, 0x00, 0x00, 0x60, 0xE3, 0x56, 0x41};
const Bytes d24000000 = {0x00, 0x00, 0x00, 0x00, 0x60, 0xE3, 0x76, 0x41};

// Joins the bytes of fields that lie directly one after another, so that a run of them needs only
// one offset.
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The terminating zero is left out; it comes from the zero fill of the image, as does the rest of
// the text field.
Bytes Text(const char* text)
{
    return Bytes(text, text + std::strlen(text));
}

// Only the defaults other than zero are written out. In a zero-filled image a field that is zero
// and a gap look the same; the tests over 0xAA tell them apart.
Bytes MsecDefaultImage()
{
    return Image(160, 0x00,
                 {{8, {0x01, 0, 0, 0}},
                  {16, d0_1},
                  {24, {0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0}},
                  {40, d0_01},
                  {48, {0x02, 0, 0, 0, 0x02, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0}},
                  {64, Cat({d50, d100000, d10})}});
}

Bytes SelvDefaultImage()
{
    return Image(88, 0x00, {{56, d1}});
}

Bytes SetupDefaultImage()
{
    // The offsets are absolute and must be moved together when a field is inserted. The two lists
    // of names are in slots of 32 bytes: twelve from 376 and ten from 880, so "Option" at 696 is
    // entry 10, (696 - 376) / 32.
    return Image(
        1384, 0x00,
        {{0, Repeat({0x50, 0x12, 0x00, 0x00}, 6)},
         {24, Cat({d4, d24000000, d6000000})},
         {88, Cat({d0_01, d0_0001})},
         {112, Cat({d10, d24000, d630000})},
         {144, Cat({d10, d24000, d630000})},
         {176, d75},
         {192, d5},
         {208, d24000},
         {224, d250},
         {240, d100},
         {264, Cat({d1, d24000, d2500000})},
         {296, d100},
         {312, d1},
         {328, d30000},
         {336, {0x07, 0, 0, 0, 0x05, 0, 0, 0, 0x06, 0, 0, 0, 0x03, 0, 0, 0}},
         {352, Cat({d60, d30, d30})},
         {376, Text("MultimetrN")},
         {408, Text("Multimetr")},
         {440, Text("FACGen")},
         {472, Text("DCGen")},
         {504, Text("NGen")},
         {536, Text("DigInOut")},
         {568, Text("MSec")},
         {600, Text("SelectV")},
         {632, Text("Abstract_AFC")},
         {664, Text("Attention")},
         {696, Text("Option")},
         {728, Text("ZGen")},
         {760, Cat({d50, d10000, d24000})},
         {800, Cat({d24000, d70000, d200000, d450000, d630000})},
         {840, Cat({d50000, d250000, d400000, d500000, d600000})},
         {880, Text("table for zhf")},
         {912, Text("character achh for zhf")},
         {944, Text("properties grf")},
         {976, Text("setup RZFI")},
         {1008, Text("setup AFC")},
         {1040, Text("setup ampl")},
         {1072, Text("setup panor")},
         {1104, Text("setup 1")},
         {1136, Text("setup 2")},
         {1168, Text("setup 3")},
         {1208, Cat({d0_1, d0_2, d0_5, d1})},
         {1288, Repeat({0x03, 0x00, 0x00, 0x00}, 9)}});
}

Bytes VirtualPriborDefaultImage()
{
    const Bytes msec = MsecDefaultImage();
    // The sub-records are placed by their own offsets: 232 + 56 is the 1.0 of the default
    // tagSELV_W, and the 160 bytes of tagMSEC_W go in whole at 416.
    Bytes image = Image(2416, 0x00,
                        {{232 + 56, d1},
                         {416, msec},
                         // "отсутствует" in code page 1251
                         {1386, {0xEE, 0xF2, 0xF1, 0xF3, 0xF2, 0xF1, 0xF2, 0xE2, 0xF3, 0xE5, 0xF2}},
                         {1898, {0x32}}});
    // Four generator setups of 112 bytes follow one another from 840 to 1288, each with two values
    // of 50 at its offset 8. In the second one they are at 960 and 968.
    for (int i = 0; i < 4; ++i)
        std::memcpy(image.data() + 840 + 112 * i + 8, Cat({d50, d50}).data(), 16);
    return image;
}

// A half-open range of byte offsets: begin belongs to the gap, end is the first byte after it.
struct Gap {
    size_t begin;
    size_t end;
};

// Bytes the record's Init must not write: its unset gaps (and unset fields).
const std::vector<Gap> kSetupGaps = {{48, 88}, {249, 256}, {1286, 1288}, {1340, 1344}, {1382, 1384}};

std::vector<Gap> VirtualPriborGaps()
{
    std::vector<Gap> gaps = {{12, 16},     {16 + 44, 16 + 48}, {320 + 28, 320 + 32},
                             {1352, 1360}, {1366, 1368},       {1899, 2416}};
    // The same three gaps recur in each of the four generator setups. In the first they are 844 to
    // 848, 868 to 872 and 936 to 952.
    for (size_t setup = 840; setup < 1288; setup += 112) {
        gaps.push_back({setup + 4, setup + 8});
        gaps.push_back({setup + 28, setup + 32});
        gaps.push_back({setup + 96, setup + 112});
    }
    return gaps;
}

bool InGaps(const std::vector<Gap>& gaps, size_t offset)
{
    for (const Gap& gap : gaps) {
        // For the gap from 12 to 16 this accepts 12 and 15 but not 16, where the next field
        // starts.
        if (offset >= gap.begin && offset < gap.end)
            return true;
    }
    return false;
}

// Init over memory full of 0xAA: the gaps keep 0xAA, every other byte is the default image.
void ExpectInitOver0xAA(const Bytes& actual, const Bytes& defaults, const std::vector<Gap>& gaps)
{
    // The loop indexes both images by the same offset, so a difference in size has to end the
    // helper first.
    ASSERT_EQ(actual.size(), defaults.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        if (InGaps(gaps, i)) {
            // An ASSERT leaves the helper at the first wrong byte, so a shifted field gives one
            // message with its offset and not hundreds.
            ASSERT_EQ(actual[i], 0xAA) << "Init wrote the gap byte at " << i;
        } else {
            ASSERT_EQ(actual[i], defaults[i]) << "byte " << i;
        }
    }
}

TEST(LiveRecords, DefaultImages)
{
    // The constructor of tagSetup sets all its defaults by itself, whereas tagVirtualPribor needs
    // the call of Init below. Over a zero fill the gaps are zero, as in the images.
    InMemory<tagSetup> setup(0x00);
    EXPECT_EQ(setup.bytes(), SetupDefaultImage());

    InMemory<tagVirtualPribor> pribor(0x00);
    pribor->Init();
    EXPECT_EQ(pribor.bytes(), VirtualPriborDefaultImage());

    InMemory<tagMSEC_W> msec(0x00);
    EXPECT_EQ(msec.bytes(), MsecDefaultImage());

    InMemory<tagSELV_W> selv(0x00);
    EXPECT_EQ(selv.bytes(), SelvDefaultImage());
}

TEST(LiveRecords, DefaultsReadBack)
{
    // Reads the defaults by field name, which ties the bare offsets of the images to the members
    // they stand for.
    tagVirtualPribor pribor;
    pribor.Init();
    EXPECT_EQ(pribor.m_szCfgFileName.Text(), "отсутствует");
    EXPECT_EQ(pribor.m_nDeviceNumber, 0);
    EXPECT_EQ(pribor.m_nStateBits, 0);
    EXPECT_EQ(pribor.m_cAux1, 50);

    // The selective-voltmeter band starts as the HF band, not at 10 Hz.
    tagSetup setup;
    EXPECT_EQ(setup.m_dAux3, 0.0);
    EXPECT_EQ(setup.m_dAux4, 10.0);
    EXPECT_EQ(setup.m_dSelVFreqMin, 24000.0);
    EXPECT_EQ(setup.m_dSelVFreqMax, 630000.0);
    EXPECT_EQ(setup.m_szWndKey[10].Text(), "Option");
}

TEST(LiveRecords, InitLeavesGapsAlone)
{
    // Over zeros a stray zero written to a gap would go unseen; over 0xAA it shows.
    InMemory<tagSetup> setup(0xAA);
    ExpectInitOver0xAA(setup.bytes(), SetupDefaultImage(), kSetupGaps);

    InMemory<tagVirtualPribor> pribor(0xAA);
    pribor->Init();
    ExpectInitOver0xAA(pribor.bytes(), VirtualPriborDefaultImage(), VirtualPriborGaps());
}

TEST(LiveRecords, VirtualPriborConstructorSetsOnlyTheSubRecords)
{
    // Init is not called here. The constructor alone must leave the first 16 bytes and all from
    // 1288 on as they were, so building the record over memory already in use keeps those fields.
    InMemory<tagVirtualPribor> pribor(0xAA);
    const Bytes bytes = pribor.bytes();
    const Bytes defaults = VirtualPriborDefaultImage();
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i < 16 || i >= 1288 || InGaps(VirtualPriborGaps(), i)) {
            ASSERT_EQ(bytes[i], 0xAA) << "the constructor wrote byte " << i;
        } else {
            // Between 16 and 1288 the constructor already gives the sub-records the values that
            // Init gives them, so the same default image serves for both.
            ASSERT_EQ(bytes[i], defaults[i]) << "byte " << i;
        }
    }
}

TEST(LiveRecords, CopyTakesEveryByteGapsIncluded)
{
    // The source has 0xAA in its gaps and the target zeros, so the images agree only if the
    // assignment carries the gaps over too. A plain assignment field by field would not have to.
    InMemory<tagVirtualPribor> from(0xAA);
    from->Init();
    from->m_nCfgDeviceNumber = 1234;
    from->m_HGen.m_dFreq = 250000.0;
    from->m_GenSetup[2].m_nAux7 = -5;
    from->m_szCfgFileName.SetText("123_калибровка");
    InMemory<tagVirtualPribor> to(0x00);
    *to = *from;
    EXPECT_EQ(to.bytes(), from.bytes());

    InMemory<tagSetup> setupFrom(0x5C);
    InMemory<tagSetup> setupTo(0x00);
    setupFrom->m_nMassFreqMax[1] = 1;
    *setupTo = *setupFrom;
    EXPECT_EQ(setupTo.bytes(), setupFrom.bytes());

    // A sub-record copied out of the larger one must take its gaps along as well.
    InMemory<tagGEN_SETUP> setupCopy(0x00);
    *setupCopy = from->m_GenSetup[2];
    EXPECT_EQ(setupCopy.bytes(), test::BytesOf(from->m_GenSetup[2]));
}

TEST(SharedText, CodePage1251AndLimits)
{
    SharedText<12> text;
    // Fills the text to its limit first, so that anything the next calls fail to clear would show
    // up as an x. The name set next has 11 letters, the most that fit beside the closing zero.
    text.SetCp1251(std::string(12, 'x'));
    text.SetText("отсутствует");
    EXPECT_EQ(text.Cp1251(), "\xEE\xF2\xF1\xF3\xF2\xF1\xF2\xE2\xF3\xE5\xF2");
    EXPECT_EQ(text.Text(), "отсутствует");

    // Longer texts keep their first 11 bytes; a shorter one clears the old tail.
    text.SetText("абвгдеёжзийклм");
    EXPECT_EQ(text.Text(), "абвгдеёжзий");
    text.SetText("ok");
    EXPECT_EQ(text.Cp1251(), "ok");
    // Looks at the raw bytes, because the text read back ends at the first zero and would hide old
    // letters behind it.
    const Bytes bytes = test::BytesOf(text);
    EXPECT_EQ(bytes, Image(12, 0x00, {{0, {'o', 'k'}}}));
}

// A reader that polls a field without any call in its loop must still see another thread's
// store: a plain field would let the compiler read it once and spin on the stale value.
TEST(LiveRecords, StoresOfAnotherThreadAreSeen)
{
    tagVirtualPribor pribor;
    pribor.Init();
    // Init has set the number to 0, so the loop below waits until this store arrives.
    std::thread writer([&pribor] { pribor.m_nDeviceNumber = 4711; });
    int64_t polls = 0;
    // The limit turns a store that is never seen into a failed test where the loop would otherwise
    // run for ever.
    while (pribor.m_nDeviceNumber == 0 && polls < 20'000'000'000)
        ++polls;
    // Joined before the checks, so the thread is done with the record before it goes out of scope.
    writer.join();
    EXPECT_EQ(pribor.m_nDeviceNumber, 4711);
    // After the join the value is there in any case; only the poll count tells whether the loop
    // itself saw the store.
    EXPECT_LT(polls, 20'000'000'000);
}

}  // namespace
}  // namespace halvorsk
