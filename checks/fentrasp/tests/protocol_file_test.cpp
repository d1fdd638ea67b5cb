// Fentrasp's protocol file of numbered steps, byte for byte: what a fresh table writes, what a
// file of another step count, a record of surplus or missing values, a wrong tag or index, a
// foreign signature and a file of the older fixed blocks read into; the accessors' bounds.
#include "FentraspProfile.h"
#include "ProtocolData.h"
#include "StepProtocolCodec.h"
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace protocol_file_test {

using Bytes = std::vector<uint8_t>;

const CCheckProfile& Profile() { return fentrasp::FentraspProfile(); }
const CProtocolCodec& Codec() { return *Profile().m_pCodec; }
// The older file's blocks, as the program reads them.
const CStepFileForm& Form() { return static_cast<const CStepProtocolCodec&>(Codec()).Form(); }

Bytes Store(const ProtocolData& table)
{
    plat::Archive ar;
    Codec().Write(ar, 0, table);
    return ar.Bytes();
}

// The table a file reads into, or nothing for a refused file.
std::optional<ProtocolData> Load(const Bytes& bytes)
{
    plat::Archive ar(bytes, "a.Fentrasp");
    ProtocolData table(Profile());
    int found = 0;
    if (Codec().Read(ar, 0, table, found) != CProtocolCodec::Result::ok)
        return std::nullopt;
    return table;
}

// A file of the current form by hand: the signature, the count and the records given as
// {tag, index, values}.
struct Record {
    std::string strTag;
    int32_t nIndex;
    std::vector<std::string> values;
};

Bytes HandFile(const std::string& signature, uint32_t count, const std::vector<Record>& records)
{
    plat::Archive ar;
    ar.Write(signature.data(), signature.size());
    ar << count;
    for (const Record& record : records) {
        ar << record.strTag << record.nIndex << int32_t(record.values.size());
        for (const std::string& value : record.values)
            ar << value;
    }
    return ar.Bytes();
}

Bytes Slice(const Bytes& bytes, size_t from, size_t count)
{
    return Bytes(bytes.begin() + long(from), bytes.begin() + long(from + count));
}

// A step outside the 22, or one without cells, refuses both accessors and leaves the text as
// it was; a cell of a step is written and read.
TEST(FentraspProtocolAccess, ARefusedStepLeavesTheTextAsItWas)
{
    ProtocolData table(Profile());
    const struct {
        int step;
        int index;
        bool accepted;
    } cases[] = {
        {-1, 0, false}, {0, 0, true}, {0, 5, true}, {0, 6, false}, {18, 2, true},
        {21, 0, false}, {22, 0, false}, {std::numeric_limits<int>::max(), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << "/" << c.index);
        EXPECT_EQ(SetProtocolValue(table, c.step, c.index, "записано"), c.accepted ? 1 : 0);
        std::string text = "прежний";
        EXPECT_EQ(GetProtocolValue(table, c.step, c.index, text), c.accepted ? 1 : 0);
        EXPECT_EQ(text, c.accepted ? "записано" : "прежний");
    }
}

TEST(StepProtocolCodec, FreshProtocolIsWrittenByteForByte)
{
    const Bytes bytes = Store(ProtocolData(Profile()));
    ASSERT_EQ(bytes.size(), 1544u);
    const Bytes start = {0x46, 0x65, 0x6E, 0x74, 0x72, 0x61, 0x73, 0x70, 0x2D, 0x50, 0x52, 0x4D, 0x20,
                         0x20, 0x20, 0x20, 0x16, 0x00, 0x00, 0x00, 0x06, 0x5F, 0x5F, 0x53, 0x74, 0x65,
                         0x70, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x02, 0x54, 0x31};
    EXPECT_EQ(Slice(bytes, 0, start.size()), start);
    const Bytes record19 = {0x06, 0x5F, 0x5F, 0x53, 0x74, 0x65, 0x70, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(Slice(bytes, 1499, record19.size()), record19);
}

TEST(StepProtocolCodec, EveryCellRoundTrips)
{
    ProtocolData table(Profile());
    table.m_arrays[3].cells[2] = "";
    table.m_arrays[16].cells[56] = std::string(300, 'x');
    table.m_arrays[0].cells[1] = "Предприятие";
    const Bytes bytes = Store(table);
    const Bytes longPrefix = {0xFF, 0x2C, 0x01};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), longPrefix.begin(), longPrefix.end()), bytes.end());
    const std::optional<ProtocolData> read = Load(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_arrays, table.m_arrays);
}

TEST(StepProtocolCodec, StepCountOfTheFileBoundsTheRecordsRead)
{
    std::vector<Record> records;
    for (int i = 0; i < 30; ++i)
        records.push_back({"__Step", i, {"s" + std::to_string(i)}});
    const std::optional<ProtocolData> thirty = Load(HandFile("Fentrasp-PRM    ", 30, records));
    ASSERT_TRUE(thirty);
    EXPECT_EQ(thirty->m_arrays[17].cells[0], "s17");

    records.resize(5);
    const std::optional<ProtocolData> five = Load(HandFile("Fentrasp-PRM    ", 5, records));
    ASSERT_TRUE(five);
    EXPECT_EQ(five->m_arrays[4].cells[0], "s4");
    EXPECT_EQ(five->m_arrays[4].cells[1], "T2");
    for (size_t step = 5; step < 22; ++step)
        EXPECT_EQ(five->m_arrays[step], ProtocolData(Profile()).m_arrays[step]) << step;
}

TEST(StepProtocolCodec, SurplusValuesAreSkippedWithoutLosingThePlace)
{
    const std::vector<Record> records = {{"__Step", 0, {"a", "b", "c", "d", "e", "f", "g", "h"}},
                                         {"__Step", 1, {"next"}}};
    const std::optional<ProtocolData> read = Load(HandFile("Fentrasp-PRM    ", 2, records));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_arrays[0].cells[5], "f");
    EXPECT_EQ(read->m_arrays[1].cells[0], "next");
    EXPECT_EQ(read->m_arrays[1].cells[1], "T2");
}

TEST(StepProtocolCodec, RefusesWhatIsNotItsOwnFile)
{
    struct Case {
        const char* name;
        std::string signature;
        Record second;
        bool read;
    };
    const Case cases[] = {
        {"its own", "Fentrasp-PRM    ", {"__Step", 1, {}}, true},
        {"any 8 bytes after the name", "Fentrasp\x01\x02\x03\x04\x05\x06\x07\x08", {"__Step", 1, {}}, true},
        {"another case", "Fentrasp-PRM    ", {"__step", 1, {}}, false},
        {"a trailing blank", "Fentrasp-PRM    ", {"__Step ", 1, {}}, false},
        {"an index out of order", "Fentrasp-PRM    ", {"__Step", 2, {}}, false},
        {"the receiver's file", "Gorlimb     1.00", {"__Step", 1, {}}, false},
    };
    for (const Case& c : cases) {
        const Bytes bytes = HandFile(c.signature, 2, {{"__Step", 0, {"x"}}, c.second});
        EXPECT_EQ(Load(bytes).has_value(), c.read) << c.name;
    }
}

TEST(StepProtocolCodec, CutOrBoundlessFilesAreRefused)
{
    const Bytes whole = Store(ProtocolData(Profile()));
    for (size_t size : {size_t(0), size_t(8), size_t(15), size_t(16), size_t(40), whole.size() - 1})
        EXPECT_FALSE(Load(Slice(whole, 0, size))) << size;

    Bytes boundless = HandFile("Fentrasp-PRM    ", 1, {{"__Step", 0, {}}});
    boundless[boundless.size() - 1] = 0x7F;  // a value count of 0x7F000000 in a file that ends there
    EXPECT_FALSE(Load(boundless));
}

// 25 blocks of 6 .. 126 strings, string k of block b the letter 'A' + b and k + 1.
Bytes LegacyFile(size_t blocks)
{
    plat::Archive ar;
    ar << int32_t(101);
    const std::vector<CStepFileForm::LegacyBlock>& layout = Form().legacyBlocks;
    for (size_t b = 0; b < blocks; ++b)
        for (int k = 0; k < layout[b].nStrings; ++k)
            ar << std::string(1, char('A' + b)) + std::to_string(k + 1);
    return ar.Bytes();
}

TEST(StepProtocolCodec, OlderFileFillsItsStepsFromTheLaterBlock)
{
    const Bytes bytes = LegacyFile(25);
    ASSERT_EQ(bytes.size(), 8837u);
    const std::optional<ProtocolData> read = Load(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_arrays[3].cells[13], "D14");
    EXPECT_EQ(read->m_arrays[4].cells, (std::vector<std::string>{"F1", "F2", "F3"}));
    EXPECT_EQ(read->m_arrays[6].cells[2], "I3");
    EXPECT_EQ(read->m_arrays[12].cells[5], "P6");
    EXPECT_EQ(read->m_arrays[18].cells[2], "V3");
    EXPECT_TRUE(read->m_arrays[19].cells.empty());

    EXPECT_FALSE(Load(LegacyFile(24)));
}

}  // namespace protocol_file_test
