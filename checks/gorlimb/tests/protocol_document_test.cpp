// Gorlimb's protocol as its document, its file byte for byte: a new protocol's 22 steps written
// and read again, a step of surplus cells, a refused file that leaves the protocol, its name and
// the recent list as they were, an older file of fixed blocks; the title in demo mode until the
// host's first set-up, then with the instrument and "*" while the protocol is modified; the
// names that keep it to one copy.
#include "ANKAApp.h"
#include "CheckAppTestKit.h"
#include "ProtocolFileBytes.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace protocol_document_test {

using protocolbytes::Bytes;
using protocolbytes::ReadFile;
using protocolbytes::Slice;
using protocolbytes::WriteFile;

using GorlimbDocument = CheckAppFixture<gorlimb::CANKAApp>;

// Sixteen characters, padded with five spaces between the name and the version; the byte checks
// below count on that width.
constexpr char kSignature[] = "Gorlimb     1.00";
constexpr char kDemoUntitled[] = "И6-DODO-DUVU - приёмник - Демо режим (протокол - Без названия)";

// A signed file by hand: the signature, the step count and the records {index, values}.
struct Record {
    // Zero-based step number, which the loader expects to rise by one from record to record: 0
    // followed by 2 is refused.
    int32_t nIndex;
    // May be shorter or longer than the step's own cells, since its size is written as the
    // record's count.
    std::vector<std::string> values;
};

// Builds files that saving would not produce, such as too many cells, too few steps or a foreign
// signature. The step count is the number of records passed in, so it agrees with the content even
// when the records themselves are wrong.
Bytes SignedFile(const std::string& signature, const std::vector<Record>& records)
{
    plat::Archive ar;
    // Written raw, without the length byte that << puts before a string.
    ar.Write(signature.data(), signature.size());
    ar << uint32_t(records.size());
    for (const Record& record : records) {
        ar << std::string("__Step") << record.nIndex << int32_t(record.values.size());
        for (const std::string& value : record.values)
            ar << value;
    }
    return ar.Bytes();
}

// The older file: int32 101 and 25 blocks of 6 .. 126 strings, string k of block b the letter
// 'A' + b and k + 1.
Bytes OlderFile()
{
    // The sizes add up to 2246 strings; block 12, the one of 126, carries the letter M.
    const int blocks[] = {6, 6, 8, 80, 100, 100, 100, 100, 100, 100, 120, 100, 126,
                          100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    plat::Archive ar;
    // This number stands where a newer file has its signature.
    ar << int32_t(101);
    // Each string names its own origin, so a misplaced cell shows where it was taken from: block
    // 3, k = 41 gives "D42".
    for (int b = 0; b < 25; ++b)
        for (int k = 0; k < blocks[b]; ++k)
            ar << std::string(1, char('A' + b)) + std::to_string(k + 1);
    return ar.Bytes();
}

TEST_F(GorlimbDocument, NewProtocolIsWrittenByteForByteAndReadBackEqual)
{
    App().NewProtocol();
    std::string path = File("a.Gorlimb");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    const Bytes bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 2653u);
    // The 16 signature bytes, 0x16 = 22 steps as a little-endian int32, then the first record:
    // length 6 and "__Step", index 0, 6 cells, and the first cell "T1" behind its length 2.
    const Bytes start = {0x47, 0x6F, 0x72, 0x6C, 0x69, 0x6D, 0x62, 0x20, 0x20, 0x20, 0x20, 0x20, 0x31,
                         0x2E, 0x30, 0x30, 0x16, 0x00, 0x00, 0x00, 0x06, 0x5F, 0x5F, 0x53, 0x74, 0x65,
                         0x70, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x02, 0x54, 0x31};
    EXPECT_EQ(Slice(bytes, 0, start.size()), start);
    const Bytes step1 = {0x06, 0x5F, 0x5F, 0x53, 0x74, 0x65, 0x70, 0x01, 0x00, 0x00,
                         0x00, 0x06, 0x00, 0x00, 0x00, 0x02, 0x54, 0x31};
    // Step 1 starts at 53: 20 bytes of signature and count, 15 of step 0's key, index and cell
    // count, and 18 for its six cells of 3 bytes each.
    EXPECT_EQ(Slice(bytes, 53, step1.size()), step1);

    const std::vector<ProtocolArray> fresh = App().m_protocol.m_arrays;
    // Without this change the comparison below would pass even if the load did nothing.
    SetProtocolValue(App().m_protocol, 10, 125, "изменено");
    ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
    EXPECT_EQ(App().m_protocol.m_arrays, fresh);
    EXPECT_EQ(App().m_protocol.m_arrays[10].cells[125], "T126");
}

TEST_F(GorlimbDocument, SurplusCellsOfAStepAreDroppedAndTheNextRecordLinesUp)
{
    std::vector<Record> records;
    // Steps 0 to 7 get empty records because a record out of order is refused, so step 8 can't
    // come first.
    for (int32_t step = 0; step < 10; ++step)
        records.push_back({step, {}});
    // Step 8 holds 120 cells, so v121 to v130 must be read and thrown away; stopping at v120 would
    // leave the reader in the middle of the record and step 9's key would not be found.
    for (int i = 1; i <= 130; ++i)
        records[8].values.push_back("v" + std::to_string(i));
    // One value for a step of several cells: cell 0 is replaced and cell 1 keeps "T2".
    records[9].values = {"next"};
    const std::string path = File("surplus.Gorlimb");
    WriteFile(path, SignedFile(kSignature, records));
    std::string opened = path;
    ASSERT_TRUE(App().LoadProtocolFile(opened, plat::FALSE, 0));
    EXPECT_EQ(App().m_protocol.m_arrays[8].cells.size(), 120u);
    EXPECT_EQ(App().m_protocol.m_arrays[8].cells[119], "v120");
    EXPECT_EQ(App().m_protocol.m_arrays[9].cells[0], "next");
    EXPECT_EQ(App().m_protocol.m_arrays[9].cells[1], "T2");
    // Steps the file has no record for keep their cells.
    EXPECT_EQ(App().m_protocol.m_arrays[10].cells[0], "T1");
}

TEST_F(GorlimbDocument, RefusedFileKeepsTheProtocolItsNameAndTheRecentList)
{
    App().NewProtocol();
    // Makes the protocol differ from a new one, so a refusal that reset the cells would be
    // noticed.
    SetProtocolValue(App().m_protocol, 0, 0, "Предприятие");
    std::string saved = File("a.Gorlimb");
    ASSERT_TRUE(App().SaveProtocolFile(saved, plat::FALSE, 0));
    const std::vector<ProtocolArray> protocol = App().m_protocol.m_arrays;
    const std::string title = App().Document()->GetTitle();
    const Bytes whole = ReadFile(saved);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The foreign signature is also 16 characters long, so its content and not its length causes
    // the refusal. The file one byte short fails only after nearly everything has been read, which
    // shows that cells already read don't reach the protocol. The last case jumps from step 0 to
    // step 2.
    const Case cases[] = {
        {"the transmitter's signature", SignedFile("Fentrasp-PRM    ", {{0, {"x"}}})},
        {"a file cut in its last cell", Slice(whole, 0, whole.size() - 1)},
        {"a file cut in its signature", Slice(whole, 0, 7)},
        {"a record out of order", SignedFile(kSignature, {{0, {"a"}}, {2, {"b"}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = File("refused.Gorlimb");
        WriteFile(path, c.bytes);
        // The answer to the refusal's message box has to be queued before the load that shows it.
        Answerer().Answer(plat::IDOK, "refused.Gorlimb");
        EXPECT_FALSE(App().LoadProtocolFile(path, plat::FALSE, 0));
        EXPECT_EQ(App().m_protocol.m_arrays, protocol);
        EXPECT_EQ(App().Document()->GetTitle(), title);
        EXPECT_EQ(App().RecentFile(), saved);
    }
}

TEST_F(GorlimbDocument, OlderFileFillsItsStepsFromTheLaterBlocks)
{
    const std::string path = File("older.Gorlimb");
    const Bytes bytes = OlderFile();
    // A string takes a length byte, its letter and one to three digits. The 19 blocks of 100 take
    // 392 bytes each, the others 18, 18, 24, 311, 492 and 522; with the 4 bytes of the leading
    // number that makes 8837.
    ASSERT_EQ(bytes.size(), 8837u);
    WriteFile(path, bytes);
    std::string opened = path;
    ASSERT_TRUE(App().LoadProtocolFile(opened, plat::FALSE, 0));
    const std::vector<ProtocolArray>& steps = App().m_protocol.m_arrays;
    EXPECT_EQ(steps[3].cells[41], "D42");
    // Step 4 comes from block 5 (F), not block 4, and the distance grows: step 6 reads block 8,
    // step 12 block 15 and step 21 block 24. Only the first cells of a block are used where the
    // step is shorter than it.
    EXPECT_EQ(steps[4].cells, (std::vector<std::string>{"F1", "F2", "F3"}));
    EXPECT_EQ(steps[6].cells, (std::vector<std::string>{"I1", "I2", "I3"}));
    EXPECT_EQ(steps[10].cells[125], "M126");
    EXPECT_EQ(steps[12].cells, (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(steps[21].cells[13], "Y14");
}

TEST_F(GorlimbDocument, TitleIsDemoUntilTheFirstSetUpThenShowsTheInstrumentAndTheMark)
{
    // A device number alone doesn't end demo mode: the title below is still the demo one while
    // m_bLinkOff has not been cleared.
    Pribor().m_nDeviceNumber = 5;
    App().NewProtocol();
    EXPECT_EQ(App().Document()->GetTitle(), kDemoUntitled);

    App().m_bLinkOff = false;
    std::string path = File("a.Gorlimb");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    EXPECT_EQ(App().Document()->GetTitle(), "И6-DODO-DUVU - приёмник (прибор-5, протокол - a.Gorlimb)");
    App().SetModifiedFlag(true);
    EXPECT_EQ(App().Document()->GetTitle(), "И6-DODO-DUVU - приёмник (прибор-5, протокол - a.Gorlimb*)");

    // No instrument: the device number alone decides, whatever the state bits say.
    Pribor().m_nStateBits = 0;
    // Changing the instrument's fields directly doesn't touch the title, so this call has it
    // composed again; the blank passed in doesn't appear in the result.
    App().Document()->SetTitle(" ");
    EXPECT_EQ(App().Document()->GetTitle(), "И6-DODO-DUVU - приёмник (прибор-5, протокол - a.Gorlimb*)");
    // Demo mode returns although m_bLinkOff stays false, so the instrument's title needs both
    // conditions.
    Pribor().m_nDeviceNumber = 0;
    App().Document()->SetTitle(" ");
    EXPECT_EQ(App().Document()->GetTitle(), "И6-DODO-DUVU - приёмник - Демо режим (протокол - a.Gorlimb*)");
}

TEST_F(GorlimbDocument, DroppedProtocolIsLoaded)
{
    App().NewProtocol();
    SetProtocolValue(App().m_protocol, 3, 41, "из файла");
    std::string path = File("dropped.Gorlimb");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    // Clears the marked cell, so finding it again at the end proves that the drop loaded the file.
    App().NewProtocol();
    CCheckFrame& frame = App().CreateMainFrameForTest();
    // The events keep only a pointer to this data, so it must outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // A drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &drop);
    EXPECT_EQ(App().m_protocol.m_arrays[3].cells[41], "из файла");
    EXPECT_EQ(App().RecentFile(), path);
}

TEST_F(GorlimbDocument, ItsCopyIsKnownByTheInstanceName)
{
    EXPECT_EQ(App().Profile().MutexName(), "DIVO-088FA840-B10D-11D3-BC36-006067709674");
    // Registering the same string gives the same message number in every process of the session,
    // which lets a second copy address the first.
    EXPECT_EQ(App().FindOwnMessage(), plat::RegisterWindowMessage("DIVO_FIND2"));
}

}  // namespace protocol_document_test
