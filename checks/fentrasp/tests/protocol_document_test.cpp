// Fentrasp's protocol as its document: the title in demo mode until the host's first set-up, with
// the instrument once its state bit 4 is set, "*" while the protocol is modified; the file of 22
// steps written and read again; a refused file keeps the protocol, and a damaged copy of the
// protocol's own file its name too; the save question before New and before the window closes.
#include "CheckAppTestKit.h"
#include "FentraspApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace protocol_document_test {

using FentraspAppTest = CheckAppFixture<fentrasp::CFentraspApp>;

constexpr char kDemoUntitled[] = "И6-DODO-DUVU - передатчик - Демо режим (протокол - Без названия)";

TEST_F(FentraspAppTest, TitleIsDemoUntilTheFirstSetUpThenShowsTheInstrumentAndTheMark)
{
    Pribor().m_nDeviceNumber = 3;
    Pribor().m_nStateBits = 0x8;
    App().NewProtocol();
    EXPECT_EQ(App().Document()->GetTitle(), kDemoUntitled);

    App().m_bLinkOff = false;
    std::string path = File("a.Fentrasp");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    EXPECT_EQ(App().Document()->GetTitle(), "И6-DODO-DUVU - передатчик (прибор-3, протокол - a.Fentrasp)");
    App().SetModifiedFlag(true);
    EXPECT_EQ(App().Document()->GetTitle(), "И6-DODO-DUVU - передатчик (прибор-3, протокол - a.Fentrasp*)");

    Pribor().m_nStateBits = 0x4;
    App().Document()->SetTitle(" ");
    EXPECT_EQ(App().Document()->GetTitle(), "И6-DODO-DUVU - передатчик - Демо режим (протокол - a.Fentrasp*)");
}

TEST_F(FentraspAppTest, ProtocolFileRoundTripsAndARefusedFileKeepsTheProtocol)
{
    App().NewProtocol();
    SetProtocolValue(App().m_protocol, 16, 56, std::string(300, 'z'));
    SetProtocolValue(App().m_protocol, 0, 1, "Предприятие");
    std::string path = File("b.Fentrasp");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    // "T57" and "T2" of the fresh 1544 bytes become 300 characters (three-byte prefix) and 11.
    EXPECT_EQ(std::filesystem::file_size(path), 1544u + 299u + 9u);
    const std::vector<ProtocolArray> saved = App().m_protocol.m_arrays;

    App().NewProtocol();
    ASSERT_TRUE(App().LoadProtocolFile(path, plat::FALSE, 0));
    EXPECT_EQ(App().m_protocol.m_arrays, saved);
    EXPECT_FALSE(App().IsModified());

    std::string foreign = File("c.Fentrasp");
    std::ofstream(foreign, std::ios::binary) << "Gorlimb     1.00" << std::string(20, '\0');
    Answerer().Answer(plat::IDOK, "c.Fentrasp");
    EXPECT_FALSE(App().LoadProtocolFile(foreign, plat::FALSE, 0));
    EXPECT_EQ(App().m_protocol.m_arrays, saved);
    EXPECT_EQ(App().RecentFile(), path);

    // A damaged copy over the protocol's own file: refused, and the protocol keeps its name.
    std::filesystem::resize_file(path, 700);
    Answerer().Answer(plat::IDOK, "b.Fentrasp");
    std::string reopened = path;
    EXPECT_FALSE(App().LoadProtocolFile(reopened, plat::FALSE, 0));
    EXPECT_EQ(App().m_protocol.m_arrays, saved);
    EXPECT_EQ(App().RecentFile(), path);
    EXPECT_NE(App().Document()->GetTitle().find("протокол - b.Fentrasp"), std::string::npos) << App().Document()->GetTitle();
}

TEST_F(FentraspAppTest, ModifiedProtocolIsAskedForBeforeNew)
{
    App().NewProtocol();
    SetProtocolValue(App().m_protocol, 0, 0, "edited");
    App().SetModifiedFlag(true);

    Answerer().Answer(plat::IDCANCEL, "Сохранить изменения");
    App().Document()->OnCommand(CCheckDoc::ID_FILE_NEW);
    EXPECT_TRUE(App().IsModified());
    EXPECT_EQ(App().m_protocol.m_arrays[0].cells[0], "edited");

    Answerer().Answer(plat::IDNO, "Сохранить изменения");
    App().Document()->OnCommand(CCheckDoc::ID_FILE_NEW);
    EXPECT_FALSE(App().IsModified());
    EXPECT_EQ(App().m_protocol.m_arrays[0].cells[0], "T1");
    // Nothing is asked of an unmodified protocol.
    App().Document()->OnCommand(CCheckDoc::ID_FILE_NEW);
    EXPECT_EQ(Answerer().Texts().size(), 2u);
}

TEST_F(FentraspAppTest, ModifiedProtocolIsAskedForBeforeTheWindowCloses)
{
    CCheckFrame& frame = App().CreateMainFrameForTest();
    frame.show();
    App().SetModifiedFlag(true);
    Answerer().Answer(plat::IDCANCEL, "Сохранить изменения");
    EXPECT_FALSE(frame.close());
    Answerer().Answer(plat::IDNO, "Сохранить изменения");
    EXPECT_TRUE(frame.close());
}

}  // namespace protocol_document_test
