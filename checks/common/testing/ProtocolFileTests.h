// What every check program does with its protocol files, as each program's own test program runs
// it over its own application: a saved file loads and saves back byte for byte; a file that is not
// the program's (cut, no protocol, another version) is refused with the program's words and
// changes nothing (the protocol, the recent file, the title, the file); the open and the save
// dialogs offer the program's files; the title names the instrument or the demo mode, and the file.
// A program's test names its row, a type that gives
//     using App = <its application class>;
//     static constexpr char kNotItsArchive[] = " не архив ... или поврежден";  // after the path
//     static constexpr char kOpenFilter[] = "...", kSaveFilter[] = "...";
//     // The titles with the file "t.<ext>": instrument 5 reported, none; and of a new protocol.
//     static constexpr char kInstrumentTitle[] = "...", kDemoTitle[] = "...", kNewTitle[] = "...";
// and adds
//     INSTANTIATE_TYPED_TEST_SUITE_P(<Program>, ProtocolFile, <its row>);
#pragma once

#include "CheckAppTestKit.h"
#include "ProtocolData.h"
#include "ProtocolFileBytes.h"

#include "CellTableCodec.h"
#include "CheckProfile.h"
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

template <class Row>
class ProtocolFile : public CheckAppFixture<typename Row::App> {
protected:
    const CCheckProfile& Profile() { return this->App().Profile(); }
    // The file's name in the test's world, with the program's extension.
    std::string Named(const std::string& stem) { return this->File(stem + "." + Profile().m_strExtension); }
    // The first cell of the first type the table has: a cell the test marks.
    std::pair<int, int> MarkedCell() { return {Profile().m_typeArrays.front().first, 0}; }
    void Mark(const std::string& text)
    {
        ASSERT_TRUE(SetProtocolValue(this->App().m_protocol, MarkedCell().first, MarkedCell().second, text));
    }
    std::string Marked()
    {
        std::string text;
        GetProtocolValue(this->App().m_protocol, MarkedCell().first, MarkedCell().second, text);
        return text;
    }
    // The protocol as the program writes it, marked as it is, in `version`.
    protocolbytes::Bytes Written(int version)
    {
        const CProtocolCodec& codec = Profile().m_pCodec ? *Profile().m_pCodec : CCellTableCodec::Instance();
        plat::Archive ar;
        codec.Write(ar, version, this->App().m_protocol);
        return ar.Bytes();
    }
};

TYPED_TEST_SUITE_P(ProtocolFile);

TYPED_TEST_P(ProtocolFile, SavedAndReloadedFileIsByteEqual)
{
    this->Mark("Заказчик");
    std::string path = this->Named("a");
    ASSERT_TRUE(this->App().SaveProtocolFile(path, plat::FALSE, 0));
    const protocolbytes::Bytes saved = protocolbytes::ReadFile(path);
    this->App().NewProtocol();
    ASSERT_NE(this->Marked(), "Заказчик");
    std::string loaded = path;
    ASSERT_TRUE(this->App().LoadProtocolFile(loaded, plat::FALSE, 0));
    EXPECT_EQ(this->Marked(), "Заказчик");
    std::string again = this->Named("b");
    ASSERT_TRUE(this->App().SaveProtocolFile(again, plat::FALSE, 0));
    EXPECT_EQ(protocolbytes::ReadFile(again), saved);
    EXPECT_TRUE(this->Answerer().Texts().empty());
}

// A cut file, a text that is no protocol and, for a program whose files carry the version of
// their table, a file of another version.
TYPED_TEST_P(ProtocolFile, RefusedFilesAreSaidAndChangeNothing)
{
    std::string good = this->Named("good");
    this->Mark("kept");
    ASSERT_TRUE(this->App().SaveProtocolFile(good, plat::FALSE, 0));
    const std::string title = this->App().Document()->GetTitle();
    const protocolbytes::Bytes whole = protocolbytes::ReadFile(good);
    const std::string text = "Протокол проверки\r\n";
    std::vector<std::pair<std::string, protocolbytes::Bytes>> refused = {
        {this->Named("cut"), protocolbytes::Slice(whole, 0, whole.size() / 2)},
        {this->Named("text"), protocolbytes::Bytes(text.begin(), text.end())}};
    if (this->Profile().m_pCodec == nullptr)
        refused.emplace_back(this->Named("another"), this->Written(this->Profile().m_nVersion + 1));
    std::vector<std::string> said;
    for (const auto& [name, bytes] : refused) {
        SCOPED_TRACE(name);
        protocolbytes::WriteFile(name, bytes);
        this->Answerer().Answer(plat::IDOK);
        std::string path = name;
        EXPECT_FALSE(this->App().LoadProtocolFile(path, plat::FALSE, 0));
        EXPECT_EQ(this->Marked(), "kept");
        EXPECT_EQ(this->App().RecentFile(), good);
        EXPECT_EQ(this->App().Document()->GetTitle(), title);
        EXPECT_EQ(protocolbytes::ReadFile(name), bytes);
        said.push_back("Файл " + name + TypeParam::kNotItsArchive);
    }
    EXPECT_EQ(this->Answerer().Texts(), said);
    EXPECT_EQ(protocolbytes::ReadFile(good), whole);
}

TYPED_TEST_P(ProtocolFile, FileDialogsOfferTheProgramsFiles)
{
    const std::string extension = this->Profile().m_strExtension;
    std::string path;
    this->Answerer().AnswerFile("");
    EXPECT_FALSE(this->App().LoadProtocol(path, plat::TRUE));
    this->Answerer().AnswerFile("");
    EXPECT_FALSE(this->App().SaveProtocolFile(path, plat::TRUE, 0));
    const std::vector<plat::ShownBox> shown = this->Answerer().Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].file.open);
    EXPECT_EQ(shown[0].file.filter, TypeParam::kOpenFilter);
    EXPECT_EQ(shown[0].file.fileName, "*." + extension);
    EXPECT_EQ(shown[0].file.defaultExt, extension);
    EXPECT_FALSE(shown[1].file.open);
    EXPECT_EQ(shown[1].file.filter, TypeParam::kSaveFilter);
    EXPECT_EQ(shown[1].file.fileName, "*." + extension);
    EXPECT_EQ(shown[1].file.defaultExt, extension);
}

// The host's record says whether an instrument is there (its number above 0, every state bit
// set); the host's set-up notification has come with its link on.
TYPED_TEST_P(ProtocolFile, TheTitleNamesTheInstrumentOrTheDemoModeAndTheFile)
{
    this->App().m_bLinkOff = false;
    this->Pribor().m_nStateBits = 0xFFFF;
    std::string path = this->Named("t");
    ASSERT_TRUE(this->App().SaveProtocolFile(path, plat::FALSE, 0));
    for (const auto& [device, title] :
         {std::pair{5, TypeParam::kInstrumentTitle}, std::pair{0, TypeParam::kDemoTitle}}) {
        this->Pribor().m_nDeviceNumber = device;
        this->App().Document()->SetTitle(" ");
        EXPECT_EQ(this->App().Document()->GetTitle(), title) << "instrument " << device;
    }
    this->App().NewProtocol();
    EXPECT_EQ(this->App().Document()->GetTitle(), TypeParam::kNewTitle);
}

REGISTER_TYPED_TEST_SUITE_P(ProtocolFile, SavedAndReloadedFileIsByteEqual, RefusedFilesAreSaidAndChangeNothing,
                            FileDialogsOfferTheProgramsFiles, TheTitleNamesTheInstrumentOrTheDemoModeAndTheFile);
