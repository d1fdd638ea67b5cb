// The calibration records: defaults, checks, the archive form byte for byte (the permuted curve
// orders included), round trips, ids taken from the file, and where a short archive stops.
#include "RecordImage.h"
#include "tagCALIBR_FREQ.h"
#include "tagCALIBR_K1_K2_Uout.h"
#include "tagFlash1.h"
#include "tagHGEN.h"
#include "tagHMULT.h"
#include "tagLGEN.h"
#include "tagLMULT.h"
#include "tagLMULT_DC.h"
#include "tagMSEC_W.h"
#include "tagOPERTOK.h"
#include "tagSELV.h"
#include "tagSELV_W.h"
#include "tagZGEN.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace halvorsk {
namespace {

using test::Bytes;
using test::BytesOf;
using test::InMemory;

// The fold joins both traits over the whole pack, so a single type that fails either one makes
// kPlain false. The assertion below then fails without saying which type was to blame.
template <typename... R>
constexpr bool kPlain = ((std::is_standard_layout_v<R> && std::is_trivially_copyable_v<R>) && ...);
// The tests copy these records with memcpy through BytesOf and compare the raw images. That is
// defined only for trivially copyable types, and standard layout keeps the members in declaration
// order.
static_assert(kPlain<tagCALIBR, tagUBRENNOL_F, tagUBRENNOL_W, tagHMULT, tagLMULT, tagLMULT_DC,
                     tagSELV, tagHGEN, tagLGEN, tagOPERTOK, tagZGEN, tagCALIBR_FREQ, tagLGEN_FREQ,
                     tagHGEN_FREQ, tagSELV_FREQ, CCALIBR_K1_K2_Uout, tagFlash1, tagFlashZidu1,
                     tagFlashZidu2>);

// Every expected size and byte string in this test is compared with what this returns, so it goes
// through the record's own operator<< and adds nothing of its own.
template <typename R>
Bytes Stored(const R& record)
{
    // An archive built without bytes is written to; Load builds one from bytes and reads it.
    plat::Archive ar;
    ar << record;
    return ar.Bytes();
}

// Reads one record from the front of the bytes into a record the caller has already built. Bytes
// of the record that no archived item fills, such as alignment gaps, keep what they held before.
template <typename R>
void Load(const Bytes& bytes, R& record)
{
    plat::Archive ar(bytes);
    ar >> record;
    // A reader that takes too few items would otherwise pass unnoticed, since stopping early
    // raises no archive error.
    EXPECT_EQ(ar.Remaining(), 0u);
}

// The stored form of a default curve: the count, the points 0, 0.1, 0.2, 0.5, 1.0, then zeros.
const Bytes kDefaultCurve = {
    0x01, 0x00, 0x00, 0x00,                          // m_nCount
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 0.0
    0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F,  // 0.1
    0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xC9, 0x3F,  // 0.2
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F,  // 0.5
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,  // 1.0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // m_dAux1
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // m_nAux1, m_nAux2
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // m_dAux2
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // m_dAux3
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // m_nAux3, m_nAux4
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // m_nAux5, m_nAux6
};

TEST(CalibrationArchive, DefaultCurveByteForByte)
{
    // 92 is 4 for the count, 40 for five points, 8 for m_dAux1, 8 for two integers, 16 for two
    // doubles and 16 for four integers. The copy to offset 44 further down relies on this length,
    // hence the ASSERT.
    ASSERT_EQ(kDefaultCurve.size(), 92u);
    EXPECT_EQ(Stored(tagCALIBR()), kDefaultCurve);

    tagCALIBR c;
    // Four different bytes make the byte order visible: the low byte 0x04 must come first in the
    // stored form.
    c.m_nCount = 0x01020304;
    // The fields set here get values that differ from one another, so two of them written in
    // swapped order would change the bytes. m_nAux4 and m_nAux5 stay zero and show up as zeros in
    // the tail.
    c.m_dAux1 = 2.0;
    c.m_nAux1 = 5;
    c.m_nAux2 = 6;
    c.m_dAux2 = -2.0;
    c.m_dAux3 = 0.5;
    c.m_nAux3 = 7;
    c.m_nAux6 = -1;
    Bytes expected = kDefaultCurve;
    const Bytes tail = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,  // 2.0
                        0x05, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,  // 5, 6
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,  // -2.0
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F,  // 0.5
                        0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 7, 0
                        0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};  // 0, -1
    expected[0] = 0x04;
    expected[1] = 0x03;
    expected[2] = 0x02;
    expected[3] = 0x01;
    // 44 is the count plus five points (4 + 5 * 8). The 48 bytes of the tail run from there
    // exactly to the end at 92.
    std::copy(tail.begin(), tail.end(), expected.begin() + 44);
    EXPECT_EQ(Stored(c), expected);
}

TEST(CalibrationArchive, DefaultHMultStartsWithIdAndCurve5)
{
    const Bytes stored = Stored(tagHMULT());
    // 4 bytes of id and seven curves of 92 bytes: 4 + 644 = 648. The ASSERT also covers the
    // iterator ranges below, which need at least 96 bytes.
    ASSERT_EQ(stored.size(), 648u);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 4), (Bytes{0x02, 0x00, 0x00, 0x00}));
    // This compares the slot with a default curve only; which index of m_Calibr stands in it is
    // settled by the marked counts in CurvesGoInTheirFileOrder.
    EXPECT_EQ(Bytes(stored.begin() + 4, stored.begin() + 96), kDefaultCurve);
}

// Pins both the size in memory and the stored length of each record. They differ where alignment
// adds bytes: a curve holds 92 bytes of fields but takes 96 in memory, because its doubles need a
// multiple of 8.
TEST(CalibrationArchive, StoredSizes)
{
    const struct {
        const char* record;
        size_t size;
        size_t stored;
    } cases[] = {
        {"tagCALIBR", sizeof(tagCALIBR), Stored(tagCALIBR()).size()},
        {"tagUBRENNOL_F", sizeof(tagUBRENNOL_F), Stored(tagUBRENNOL_F()).size()},
        {"tagUBRENNOL_W", sizeof(tagUBRENNOL_W), Stored(tagUBRENNOL_W()).size()},
        {"tagHMULT", sizeof(tagHMULT), Stored(tagHMULT()).size()},
        {"tagLMULT", sizeof(tagLMULT), Stored(tagLMULT()).size()},
        {"tagLMULT_DC", sizeof(tagLMULT_DC), Stored(tagLMULT_DC()).size()},
        {"tagSELV", sizeof(tagSELV), Stored(tagSELV()).size()},
        {"tagHGEN", sizeof(tagHGEN), Stored(tagHGEN()).size()},
        {"tagLGEN", sizeof(tagLGEN), Stored(tagLGEN()).size()},
        {"tagOPERTOK", sizeof(tagOPERTOK), Stored(tagOPERTOK()).size()},
        {"tagZGEN", sizeof(tagZGEN), Stored(tagZGEN()).size()},
        {"tagCALIBR_FREQ", sizeof(tagCALIBR_FREQ), Stored(tagCALIBR_FREQ()).size()},
        {"tagSELV_FREQ", sizeof(tagSELV_FREQ), Stored(tagSELV_FREQ()).size()},
        {"tagSELV_W", sizeof(tagSELV_W), Stored(tagSELV_W()).size()},
        {"tagMSEC_W", sizeof(tagMSEC_W), Stored(tagMSEC_W()).size()},
    };
    // Pairs of sizeof and stored length, in the order of cases. The nested ones add up from the
    // smaller: tagUBRENNOL_F is 5 * 92 = 460, tagUBRENNOL_W is 4 * 460 + 8 = 1848, and tagSELV is
    // 5 * 1848 + 4 = 9244.
    const size_t expected[][2] = {{96, 92},    {480, 460}, {1928, 1848}, {680, 648}, {584, 556},
                                  {1160, 1108}, {9648, 9244}, {680, 648}, {584, 556}, {104, 96},
                                  {112, 108},  {40, 40},   {48, 44},     {88, 88},   {160, 160}};
    // The two tables are joined by position alone and the bound comes from cases, so a new record
    // needs its row at the same place in both.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].size, expected[i][0]) << cases[i].record;
        EXPECT_EQ(cases[i].stored, expected[i][1]) << cases[i].record;
    }
}

// The counts of the curves at the 92-byte slots of a stored form, starting at offset first.
std::vector<int32_t> SlotCounts(const Bytes& stored, size_t first, size_t settingSlots)
{
    // The caller must make sure that all the slots asked for lie inside the stored bytes, as
    // nothing here checks the range.
    std::vector<int32_t> counts;
    for (size_t i = 0; i < settingSlots; ++i) {
        int32_t count;
        // The count is the first item of a stored curve, so it sits right at the start of its
        // slot. With first = 4, slot 2 is read from 4 + 92 * 2 = 188.
        std::memcpy(&count, stored.data() + first + 92 * i, 4);
        counts.push_back(count);
    }
    return counts;
}

// Each curve's count is set to its own index, so the counts read back slot by slot spell out the
// permutation. A round trip can't show this, because a wrong order used alike for writing and
// reading cancels out.
TEST(CalibrationArchive, CurvesGoInTheirFileOrder)
{
    tagHMULT hmult;
    for (int i = 0; i < 7; ++i)
        hmult.m_Calibr[i].m_nCount = i;
    // The first slot, at offset 4 after the id, holds m_Calibr[5]; the second, at offset 96, holds
    // m_Calibr[1]. Changing this order would make existing archives load their curves into the
    // wrong places.
    EXPECT_EQ(SlotCounts(Stored(hmult), 4, 7), (std::vector<int32_t>{5, 1, 4, 0, 3, 6, 2}));

    tagLMULT lmult;
    for (int i = 0; i < 6; ++i)
        lmult.m_Calibr[i].m_nCount = i;
    EXPECT_EQ(SlotCounts(Stored(lmult), 4, 6), (std::vector<int32_t>{4, 5, 0, 3, 2, 1}));

    tagLMULT_DC dc;
    for (int i = 0; i < 12; ++i)
        dc.m_Calibr[i].m_nCount = i;
    // The order of tagLMULT twice over: 4, 5, 0, 3, 2, 1 for the first six curves, then the same
    // with 6 added for the other six.
    EXPECT_EQ(SlotCounts(Stored(dc), 4, 12),
              (std::vector<int32_t>{4, 5, 0, 3, 2, 1, 10, 11, 6, 9, 8, 7}));

    // Counts from 10 up mark the frequency curves and 0 and 1 the generator's own two, so the
    // result also shows that the frequency set is stored ahead of them, itself in the order 2, 3,
    // 0, 1, 4.
    tagHGEN hgen;
    for (int i = 0; i < 5; ++i)
        hgen.m_Freq.m_Calibr[i].m_nCount = 10 + i;
    hgen.m_Calibr[0].m_nCount = 0;
    hgen.m_Calibr[1].m_nCount = 1;
    EXPECT_EQ(SlotCounts(Stored(hgen), 4, 7), (std::vector<int32_t>{12, 13, 10, 11, 14, 0, 1}));

    // Here m_Calibr is a single curve, not an array. It follows the five frequency curves in the
    // last slot.
    tagLGEN lgen;
    for (int i = 0; i < 5; ++i)
        lgen.m_Freq.m_Calibr[i].m_nCount = 10 + i;
    lgen.m_Calibr.m_nCount = 0;
    EXPECT_EQ(SlotCounts(Stored(lgen), 4, 6), (std::vector<int32_t>{12, 13, 10, 11, 14, 0}));

    tagOPERTOK opertok;
    opertok.m_Calibr.m_nCount = 42;
    EXPECT_EQ(SlotCounts(Stored(opertok), 4, 1), (std::vector<int32_t>{42}));
}

// Each count carries its own place in its decimal digits: 431 is range 4, bandwidth 3, curve 1. A
// permutation that goes wrong at any of the three levels therefore shows which level it was.
TEST(CalibrationArchive, SelectiveVoltmeterNesting)
{
    // Ranges 1, 4, 0, 3, 2; in each, bandwidths 1, 3, 0, 2 and the overload; in each bandwidth,
    // curves 2, 3, 0, 1, 4.
    tagSELV selv;
    for (int r = 0; r < 5; ++r) {
        // The overload is marked with the index of its range, so its position can be checked apart
        // from the curves.
        selv.m_Range[r].m_dOverload = r;
        for (int w = 0; w < 4; ++w) {
            for (int c = 0; c < 5; ++c)
                selv.m_Range[r].m_Band[w].m_Calibr[c].m_nCount = 100 * r + 10 * w + c;
        }
    }
    const Bytes stored = Stored(selv);
    // Built by walking the three orders in file sequence. It begins 112, 113, 110, 111, 114 for
    // range 1, bandwidth 1 and goes on with 132 for bandwidth 3.
    std::vector<int32_t> expected;
    for (int r : {1, 4, 0, 3, 2}) {
        for (int w : {1, 3, 0, 2}) {
            for (int c : {2, 3, 0, 1, 4})
                expected.push_back(100 * r + 10 * w + c);
        }
    }
    std::vector<int32_t> actual;
    std::vector<double> overloads;
    for (size_t range = 0; range < 5; ++range) {
        // The 4 skips the id, and 1848 is one stored range: four bandwidths of 460 bytes and the 8
        // of the overload. Here range counts slots in the file, not indexes into m_Range; slot 2
        // starts at 3700.
        const size_t at = 4 + 1848 * range;
        for (size_t w = 0; w < 4; ++w) {
            for (int32_t count : SlotCounts(stored, at + 460 * w, 5))
                actual.push_back(count);
        }
        double overload;
        // The overload follows the four bandwidths, 4 * 460 = 1840 bytes into the range. In the
        // first range that is offset 1844, which is no multiple of 8, so the double is copied out
        // and not read in place.
        std::memcpy(&overload, stored.data() + at + 1840, 8);
        overloads.push_back(overload);
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(overloads, (std::vector<double>{1, 4, 0, 3, 2}));
}

TEST(CalibrationArchive, SmallRecordsByteForByte)
{
    // The id goes first and the five frequencies after it, 44 bytes together. tagCALIBR_FREQ below
    // has no id and is just its five doubles.
    EXPECT_EQ(Stored(tagLGEN_FREQ()),
              (Bytes{0x0A, 0x00, 0x00, 0x00,                          // id 10
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x49, 0x40,  // 50
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0xC3, 0x40,  // 10000
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x4C, 0x0D, 0x41,  // 240000
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 0
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Stored(tagCALIBR_FREQ()),
              (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,  // 1
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,  // 2
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x40,  // 3
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x40,  // 4
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0x40}));
    const Bytes one = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F};
    Bytes zgen = {0x08, 0x00, 0x00, 0x00,                           // id 8
                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0x40};  // 5.0
    for (int i = 0; i < 7; ++i)
        zgen.insert(zgen.end(), one.begin(), one.end());
    // Id, value and seven coefficients of 1.0 fill 4 + 8 + 56 = 68 bytes. The 40 that remain are
    // six 32-bit integers and two doubles, all zero by default.
    zgen.resize(108, 0x00);
    EXPECT_EQ(Stored(tagZGEN()), zgen);

    // The live request records go in memory order: the stored form is the memory image.
    InMemory<tagMSEC_W> msec(0x00);
    // Values other than the defaults, so that the comparison covers changed fields too. The zero
    // fill gives any byte the constructor leaves unset a known value on both sides.
    msec->m_nAux3 = 2;
    msec->m_dAux9 = -1.5;
    EXPECT_EQ(Stored(*msec), msec.bytes());
    InMemory<tagSELV_W> selv(0x00);
    selv->m_bScan[1] = 1;
    selv->m_dFreq = 123456.0;
    EXPECT_EQ(Stored(*selv), selv.bytes());
}

// Every field set to its own value, gaps zero, so two records compare as their bytes.
void Mark(tagCALIBR& c, int& seed)
{
    // seed rises with every field and is passed on by reference, so no two fields share a seed.
    // One curve uses 15: started at 1, it gets points 0.25 to 1.25, count 6, m_dAux1 10.5 and so
    // on up to m_nAux6 = 15.
    for (double& p : c.m_dPoint)
        p = seed++ * 0.25;
    c.m_nCount = seed++;
    c.m_dAux1 = seed++ * 1.5;
    c.m_nAux1 = seed++;
    // A negative value, so that the sign of a stored integer is tried as well.
    c.m_nAux2 = -seed++;
    c.m_dAux2 = seed++ * 2.5;
    c.m_dAux3 = seed++ * 3.5;
    c.m_nAux3 = seed++;
    c.m_nAux4 = seed++;
    c.m_nAux5 = seed++;
    c.m_nAux6 = seed++;
}

void Mark(tagUBRENNOL_F& f, int& seed)
{
    // The curves must be taken by reference: a copy would use up the seeds and leave the record
    // with its defaults.
    for (auto& c : f.m_Calibr)
        Mark(c, seed);
}

void Mark(tagUBRENNOL_W& w, int& seed)
{
    for (auto& band : w.m_Band)
        Mark(band, seed);
    // Four bandwidths of five curves use 300 seeds, so for a range marked from seed 1 this is 301
    // * 0.125 = 37.625.
    w.m_dOverload = seed++ * 0.125;
}

// Marks a record, stores it, loads the bytes into a second one and compares the two memory images.
// The type has to be named at the call, since it can't be deduced from a lambda passed as
// std::function.
template <typename R>
void ExpectRoundTrip(const std::function<void(R&, int&)>& mark, const char* name)
{
    InMemory<R> original(0x00);
    int seed = 1;
    mark(*original, seed);
    // Both records lie over the same zero fill, so their gaps agree. This one starts from the
    // defaults, so a marked field that the archive misses stays at its default and breaks the
    // comparison.
    InMemory<R> loaded(0x00);
    Load(Stored(*original), *loaded);
    EXPECT_EQ(loaded.bytes(), original.bytes()) << name;
}

TEST(CalibrationArchive, EveryRecordRoundTrips)
{
    // Serves any record with an array m_Calibr and an id. A record whose m_Calibr is a single
    // curve can't be iterated and needs its own lambda below.
    auto curves = [](auto& r, int& seed) {
        for (auto& c : r.m_Calibr)
            Mark(c, seed);
        // Taken after the curves have moved the seed on: seven curves use 105, so tagHMULT gets
        // the id 1106, away from its default.
        r.m_nId = 1000 + seed;
    };
    ExpectRoundTrip<tagCALIBR>([](tagCALIBR& c, int& seed) { Mark(c, seed); }, "tagCALIBR");
    ExpectRoundTrip<tagUBRENNOL_F>([](tagUBRENNOL_F& f, int& seed) { Mark(f, seed); }, "F");
    ExpectRoundTrip<tagUBRENNOL_W>([](tagUBRENNOL_W& w, int& seed) { Mark(w, seed); }, "W");
    ExpectRoundTrip<tagHMULT>(curves, "tagHMULT");
    ExpectRoundTrip<tagLMULT>(curves, "tagLMULT");
    ExpectRoundTrip<tagLMULT_DC>(curves, "tagLMULT_DC");
    ExpectRoundTrip<tagSELV>(
        [](tagSELV& s, int& seed) {
            for (auto& range : s.m_Range)
                Mark(range, seed);
            s.m_nId = -4;
        },
        "tagSELV");
    ExpectRoundTrip<tagHGEN>(
        [&](tagHGEN& g, int& seed) {
            // Marks the two own curves and the id; the frequency set isn't reached by this loop
            // and is marked on its own with the seed that follows.
            curves(g, seed);
            Mark(g.m_Freq, seed);
        },
        "tagHGEN");
    ExpectRoundTrip<tagLGEN>(
        [](tagLGEN& g, int& seed) {
            Mark(g.m_Calibr, seed);
            Mark(g.m_Freq, seed);
            g.m_nId = 66;
        },
        "tagLGEN");
    ExpectRoundTrip<tagOPERTOK>(
        [](tagOPERTOK& o, int& seed) {
            Mark(o.m_Calibr, seed);
            o.m_nId = 77;
        },
        "tagOPERTOK");
    ExpectRoundTrip<tagZGEN>(
        [](tagZGEN& z, int& seed) {
            z.m_dValue = 4.75;
            // Steps of a millionth keep the coefficients close to 1 yet distinct, so a loss of
            // precision or a swap of two of them would show.
            for (double& coef : z.m_dCoef)
                coef = 1.0 + seed++ * 1e-6;
            z.m_nId = 88;
            z.m_nAux1 = 1;
            z.m_nAux2 = 2;
            z.m_dAux1 = 3.5;
            z.m_dAux2 = -4.5;
            z.m_nAux3 = 5;
            z.m_nAux4 = 6;
            z.m_nAux5 = 7;
            z.m_nAux6 = 8;
        },
        "tagZGEN");
    // One changed frequency is enough to tell the stored values from the defaults that the loaded
    // record starts with.
    ExpectRoundTrip<tagCALIBR_FREQ>(
        [](tagCALIBR_FREQ& t, int&) { t.m_dFreq[3] = 44.0; }, "tagCALIBR_FREQ");
    ExpectRoundTrip<tagHGEN_FREQ>(
        [](tagHGEN_FREQ& t, int&) {
            t.m_dFreq[0] = 25000.0;
            t.m_nId = 99;
        },
        "tagHGEN_FREQ");
}

// A stored id replaces the one the constructor set and isn't compared with it: tagHMULT starts
// with 2 and takes 3 without an error.
TEST(CalibrationArchive, LoadTakesTheIdFromTheFile)
{
    tagHMULT other;
    other.m_nId = 3;
    tagHMULT loaded;
    Load(Stored(other), loaded);
    EXPECT_EQ(loaded.m_nId, 3);

    tagLGEN_FREQ lgenFreq;
    // Both records are stored as an id and five doubles, so the bytes of one load into the other
    // with nothing left over. The id becomes 12 in place of 10, and the first frequency 50000 in
    // place of 50.
    Load(Stored(tagSELV_FREQ()), lgenFreq);
    EXPECT_EQ(lgenFreq.m_nId, 12);
    EXPECT_EQ(lgenFreq.m_dFreq[0], 50000.0);
}

// A short archive raises the end-of-file error at the item that is missing; the items before
// it are already in the record.
TEST(CalibrationArchive, ShortArchiveStopsWhereTheItemsEnd)
{
    // Counts of 100 and up can't be mistaken for the default 1, so after the failed load each
    // curve tells whether it was reached.
    tagHMULT source;
    for (int i = 0; i < 7; ++i)
        source.m_Calibr[i].m_nCount = 100 + i;
    source.m_nId = 21;
    const Bytes stored = Stored(source);

    // The id, curves 5 and 1 and half of curve 4's count.
    Bytes cut(stored.begin(), stored.begin() + 4 + 92 * 2 + 2);
    tagHMULT loaded;
    plat::Archive ar(cut);
    try {
        ar >> loaded;
        // Reached only when the load ends without an exception; it fails the test and leaves it.
        FAIL() << "no archive error";
    } catch (const plat::ArchiveError& e) {
        EXPECT_EQ(e.cause(), plat::ArchiveError::endOfFile);
    }
    EXPECT_EQ(loaded.m_nId, 21);
    EXPECT_EQ(loaded.m_Calibr[5].m_nCount, 105);
    EXPECT_EQ(loaded.m_Calibr[1].m_nCount, 101);
    // Only two of the four bytes of this count are there. The item is not assigned in part, so the
    // default 1 stays.
    EXPECT_EQ(loaded.m_Calibr[4].m_nCount, 1);
    // In the file this curve comes after curve 4, so the load never got to it.
    EXPECT_EQ(loaded.m_Calibr[0].m_nCount, 1);

    // Every length short of the whole form fails, for a nested record too.
    const Bytes selv = Stored(tagSELV());
    // Nothing at all, part of the id, the id alone, a place inside the third stored range (3700 to
    // 5548), and all but the last byte, which belongs to the last overload.
    for (size_t length : {size_t(0), size_t(3), size_t(4), size_t(5000), selv.size() - 1}) {
        // A new record for each length, because a failed load leaves the items it did read behind.
        tagSELV target;
        plat::Archive short_(Bytes(selv.begin(), selv.begin() + length));
        EXPECT_THROW(short_ >> target, plat::ArchiveError) << length;
    }
    // The flat record is short enough to try every cut from 0 to 647, so each item boundary and
    // each place within an item is met.
    for (size_t length = 0; length < stored.size(); ++length) {
        tagHMULT target;
        plat::Archive short_(Bytes(stored.begin(), stored.begin() + length));
        EXPECT_THROW(short_ >> target, plat::ArchiveError) << length;
    }
}

TEST(CalibrationRecords, Defaults)
{
    const tagCALIBR c;
    EXPECT_EQ(c.m_nCount, 1);
    EXPECT_EQ(tagUBRENNOL_W().m_dOverload, 0.02);
    // Listed so that the ids run from 2 to 12 without a gap or a repeat. A new record with an id
    // of its own has to stay clear of these.
    const int32_t ids[] = {tagHMULT().m_nId, tagLMULT().m_nId, tagSELV().m_nId,
                           tagHGEN().m_nId,  tagLGEN().m_nId,  tagOPERTOK().m_nId,
                           tagZGEN().m_nId,  tagLMULT_DC().m_nId, tagLGEN_FREQ().m_nId,
                           tagHGEN_FREQ().m_nId, tagSELV_FREQ().m_nId};
    EXPECT_EQ(std::vector<int32_t>(std::begin(ids), std::end(ids)),
              (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(tagLGEN_FREQ().m_dFreq[2], 240000.0);
    EXPECT_EQ(tagHGEN_FREQ().m_dFreq[4], 630000.0);
    EXPECT_EQ(tagSELV_FREQ().m_dFreq[1], 250000.0);

    const CCALIBR_K1_K2_Uout level;
    EXPECT_EQ(level.m_dUout, 0.0);
    EXPECT_EQ(level.m_nK1, 1);
    EXPECT_EQ(level.m_nK2, 1);
    // Three different values settle the order of the constructor's arguments: voltage, K1, K2.
    const CCALIBR_K1_K2_Uout given(2.5, 200, 17);
    EXPECT_EQ(given.m_dUout, 2.5);
    EXPECT_EQ(given.m_nK1, 200);
    EXPECT_EQ(given.m_nK2, 17);

    // The fill shows which bytes the constructor writes. Bytes 5, 13 and 16 to 31 must still be
    // 0xAA; 999 is 0x03E7, stored low byte first.
    InMemory<tagFlash1> flash(0xAA);
    EXPECT_EQ(flash.bytes(),
              test::Image(32, 0xAA,
                          {{0, {0xE7, 0x03, 0x00, 0x00, 0x00}},  // 999, option byte 0
                           {6, {0, 0, 0, 0, 0, 0, 0}},          // date, m_cAux1
                           {14, {0, 0}}}));
    InMemory<tagFlashZidu1> zidu(0xAA);
    // Only byte 0 and bytes 4 to 7 are set; the other 27 bytes keep the fill.
    EXPECT_EQ(zidu.bytes(), test::Image(32, 0xAA, {{0, {0x01}}, {4, {0, 0, 0, 0}}}));
}

TEST(CalibrationRecords, Check)
{
    // Two ways to spoil a curve: flat repeats the value 0.2 in neighbouring points, and falling
    // ends with -1 after 0.5. Both must be refused, so the points have to rise strictly.
    tagCALIBR flat;
    flat.m_dPoint[3] = flat.m_dPoint[2];
    tagCALIBR falling;
    falling.m_dPoint[4] = -1.0;
    EXPECT_EQ(tagCALIBR().Check(), 1u);
    EXPECT_EQ(flat.Check(), 0u);
    EXPECT_EQ(falling.Check(), 0u);

    // The result has the opposite sense here: 0 means all five curves are good, and each bad one
    // sets the bit of its index. Curves 0 and 4 give 1 + 16 = 17.
    tagUBRENNOL_F set;
    EXPECT_EQ(set.Check(), 0u);
    set.m_Calibr[0] = flat;
    set.m_Calibr[4] = falling;
    EXPECT_EQ(set.Check(), 17u);

    // From this level up the answer is again 1 for good and 0 for bad, and a single bad curve in
    // one bandwidth is enough for 0.
    tagUBRENNOL_W range;
    EXPECT_EQ(range.Check(), 1u);
    range.m_Band[3].m_Calibr[2] = flat;
    EXPECT_EQ(range.Check(), 0u);

    tagSELV selv;
    EXPECT_EQ(selv.Check(), 1u);
    selv.m_Range[4] = range;
    EXPECT_EQ(selv.Check(), 0u);

    // The generators' frequency curves take no part.
    tagHGEN hgen;
    // With all points at zero each of these curves would fail a check of its own, yet the
    // generator still reports 1.
    for (auto& c : hgen.m_Freq.m_Calibr) {
        for (double& p : c.m_dPoint)
            p = 0.0;
    }
    EXPECT_EQ(hgen.Check(), 1u);
    hgen.m_Calibr[1] = flat;
    EXPECT_EQ(hgen.Check(), 0u);
    tagLGEN lgen;
    lgen.m_Freq.m_Calibr[0] = flat;
    EXPECT_EQ(lgen.Check(), 1u);
    lgen.m_Calibr = falling;
    EXPECT_EQ(lgen.Check(), 0u);

    // One bad curve at a time in a new record, so a loop that leaves out any of the twelve is
    // caught, and the message gives its index.
    for (int i = 0; i < 12; ++i) {
        tagLMULT_DC dc;
        dc.m_Calibr[i] = flat;
        EXPECT_EQ(dc.Check(), 0u) << i;
    }
    tagHMULT hmult;
    // The last index of each array is spoiled, which a loop ending one curve too early would miss.
    hmult.m_Calibr[6] = falling;
    tagLMULT lmult;
    lmult.m_Calibr[5] = flat;
    tagOPERTOK opertok;
    opertok.m_Calibr = flat;
    EXPECT_EQ(hmult.Check(), 0u);
    EXPECT_EQ(lmult.Check(), 0u);
    EXPECT_EQ(opertok.Check(), 0u);
    // The bitwise and of the four results is 1 only if each of the defaults passes.
    EXPECT_EQ(tagHMULT().Check() & tagLMULT().Check() & tagOPERTOK().Check() & tagLGEN().Check(), 1u);

    // A negative coefficient doesn't make the check fail for this record.
    tagZGEN zgen;
    zgen.m_dCoef[0] = -1.0;
    EXPECT_EQ(zgen.Check(), 1u);
}

}  // namespace
}  // namespace halvorsk
