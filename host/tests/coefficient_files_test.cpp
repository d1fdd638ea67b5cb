// Coefficient files: the layout by version, loading with its refusals and defaults, saving with
// its name checks and backups, the text copy, a save killed half-way, and random and mutated
// files that never leave a mix of two files' values.
#include "CoefficientTestApp.h"
#include "coefficients/CoefficientText.h"
#include "RegistryHelpers.h"

#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using plat::TestAnswerer;

// Root of the registry branch whose Option entry holds the full path of the current coefficient
// file. The tests read it back to see which load or save became the current one.
const char kRoot[] = "software\\Talvirex\\Zemil KLD";
// What the instrument's file name reads when no coefficients are loaded. Return code 1 also comes
// back for damaged files, so the tests tell a real load from a refusal by this text.
const char kNoFile[] = "отсутствует";

// A file that cannot be opened gives an empty vector rather than an exception, so a comparison
// with the expected bytes fails instead of stopping the test.
std::vector<uint8_t> Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the bytes are in the file before the next line loads it.
void Write(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Copies the bytes out because the offsets need not be aligned for an int. There is no bounds
// check: at + 4 must not pass the end of the vector.
int32_t IntAt(const std::vector<uint8_t>& bytes, size_t at)
{
    int32_t value;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// Records that differ from the defaults in every item of the file, marked by `mark`.
CCoefficientFile Marked(double mark, int deviceNumber)
{
    CCoefficientFile file;
    CCoefficientRecords& r = file.m_Records;
    r.m_HMult.m_Calibr[0].m_dAux1 = mark;
    r.m_LMult.m_Calibr[1].m_dAux1 = mark;
    r.m_SelV.m_Range[2].m_dOverload = mark;
    r.m_HGen.m_Calibr[0].m_dAux1 = mark;
    r.m_LGen.m_Calibr.m_dAux1 = mark;
    r.m_OperTok.m_Calibr.m_dAux1 = mark;
    r.m_ZGen.m_dCoef[6] = mark;
    r.m_LMultDC.m_Calibr[7].m_dAux1 = mark;
    r.m_LGenFreq.m_dFreq[0] = mark;
    r.m_HGenFreq.m_dFreq[1] = mark;
    r.m_SelVFreq.m_dFreq[2] = mark;
    r.m_SelVWide.m_Range[0].m_dOverload = mark;
    // The point list is the one item of variable length, so a marked file of version 116 or 117 is
    // longer than the default one, whose list is empty.
    r.m_arrLGenPoints = {halvorsk::CCALIBR_K1_K2_Uout(mark, 3, 4)};
    // The instrument number and the extra value belong to the file, not to the records. Copying
    // m_Records alone leaves both behind.
    file.m_nDeviceNumber = deviceNumber;
    file.m_dLGenAux2 = mark;
    return file;
}

// Builds the file's bytes in memory only. The version chooses the layout, so the same values can
// be written as an older file that lacks the later items.
std::vector<uint8_t> Stored(const CCoefficientFile& file, int version = kCoefficientFileVersion)
{
    plat::Archive ar;
    file.Store(ar, version);
    return ar.Bytes();
}

// The records as the current version stores them: equal bytes, equal values.
std::vector<uint8_t> Image(const CCoefficientRecords& records)
{
    // The number and the extra value stay at the defaults of a fresh file, so two images differ
    // only if the records do.
    CCoefficientFile file;
    file.m_Records = records;
    return Stored(file);
}

TEST(CoefficientFileLayout, DefaultRecordsByVersion)
{
    CCoefficientFile defaults;
    std::vector<uint8_t> current = Stored(defaults);
    // 4 version + 648 HF multimeter + 556 LF multimeter + 9244 selective voltmeter + 648 HF
    // generator + 556 LF generator + 96 DC source + 108 master oscillators + 1108 LF DC +
    // 3 x 44 frequency tables + 4 number + 9244 wideband + 4 point count + 8 extra value.
    EXPECT_EQ(current.size(), 22360u);
    // The offsets are running sums of the sizes above: 4 + 648 = 652, then 652 + 556 = 1208, and
    // so on. Each record starts with its id, so one field of a wrong size shows up as wrong ids in
    // all the records behind it.
    EXPECT_EQ(IntAt(current, 0), 117);
    EXPECT_EQ(IntAt(current, 4), 2);       // HF multimeter id
    EXPECT_EQ(IntAt(current, 8), 1);       // its first curve's count
    EXPECT_EQ(IntAt(current, 652), 3);     // LF multimeter id
    EXPECT_EQ(IntAt(current, 1208), 4);    // selective voltmeter id
    EXPECT_EQ(IntAt(current, 10452), 5);   // HF generator
    EXPECT_EQ(IntAt(current, 11100), 6);   // LF generator
    EXPECT_EQ(IntAt(current, 11656), 7);   // DC source
    EXPECT_EQ(IntAt(current, 11752), 8);   // master oscillators
    EXPECT_EQ(IntAt(current, 11860), 9);   // LF multimeter, direct current
    EXPECT_EQ(IntAt(current, 12968), 10);  // LF generator frequencies
    EXPECT_EQ(IntAt(current, 13012), 11);
    EXPECT_EQ(IntAt(current, 13056), 12);
    EXPECT_EQ(IntAt(current, 13100), 0);   // instrument number
    // The wideband record has the same layout as the selective voltmeter and carries the same id
    // 4, so the id alone does not tell the two apart; the position does. 13104 + 9244 = 22348,
    // where the point count follows.
    EXPECT_EQ(IntAt(current, 13104), 4);   // wideband voltmeter
    EXPECT_EQ(IntAt(current, 22348), 0);   // no calibration points
    // Each version only appends to the one before. For example, 112 adds the 1108 bytes of the LF
    // DC record (11860 to 12968), 113 three tables of 44 bytes (to 13100), and 116 just the 4
    // bytes of a zero point count.
    const size_t sizes[][2] = {{111, 11860}, {112, 12968}, {113, 13100}, {114, 13104},
                               {115, 22348}, {116, 22352}, {117, 22360}};
    for (auto [version, size] : sizes)
        EXPECT_EQ(Stored(defaults, int(version)).size(), size) << version;
}

class CoefficientFiles : public CoefficientFolder {};

TEST_F(CoefficientFiles, EachVersionLoadsItsOwnItems)
{
    for (int version = 111; version <= 117; ++version) {
        CoefficientTestApp app;
        // The file is for instrument 7 and the app is connected to another. With the link closed
        // that brings no box, so any text counted below is the question about an old version.
        app.m_bLinkOn = false;
        // The points and the number 55 differ from both the defaults and the mark, to show what
        // happens to items a version lacks: these two keep what the app held, while missing
        // records end at their defaults. Version 113 leaves 55, version 115 leaves 9.0.
        app.m_arrLGenPoints = {halvorsk::CCALIBR_K1_K2_Uout(9.0, 9, 9)};
        app.m_pribor.m_nCfgDeviceNumber = 55;
        std::string name = Path("Z7_" + std::to_string(version) + ".cfg");
        Write(name, Stored(Marked(2.5, 7), version));
        TestAnswerer answerer({plat::IDYES});
        ASSERT_EQ(app.LoadCoefficientFile(name, 0, 0), 1) << version;
        EXPECT_EQ(answerer.Texts().size(), version < 117 ? 1u : 0u) << "the old-file question";
        EXPECT_EQ(app.m_HMult.m_Calibr[0].m_dAux1, 2.5);
        EXPECT_EQ(app.m_ZGen.m_dCoef[6], 2.5);
        EXPECT_EQ(app.m_LMultDC.m_Calibr[7].m_dAux1, version >= 112 ? 2.5 : 0.0);
        EXPECT_EQ(app.m_SelVFreq.m_dFreq[2], version >= 113 ? 2.5 : halvorsk::tagSELV_FREQ().m_dFreq[2]);
        EXPECT_EQ(app.m_pribor.m_nCfgDeviceNumber.Get(), version >= 114 ? 7 : 55);
        EXPECT_EQ(app.m_SelVWide.m_Range[0].m_dOverload, version >= 115 ? 2.5 : halvorsk::tagSELV().m_Range[0].m_dOverload);
        EXPECT_EQ(app.m_arrLGenPoints.at(0).m_dUout, version >= 116 ? 2.5 : 9.0);
        EXPECT_EQ(app.m_pribor.m_LGen.m_dAux2.Get(), version >= 117 ? 2.5 : 0.0);
        // The instrument shows the name without folder and extension, while the registry below
        // keeps the whole path.
        EXPECT_EQ(app.m_pribor.m_szCfgFileName.Text(), "Z7_" + std::to_string(version));
        std::string registered;
        EXPECT_EQ(halvorsk::LoadCfgFileNameFromReestor(kRoot, "Option", registered), name);
    }
}

TEST_F(CoefficientFiles, RefusedAndDamagedFilesLeaveTheDefaults)
{
    std::vector<uint8_t> good = Stored(Marked(2.5, 7));
    std::vector<uint8_t> wrongId = good;
    // Offset 652 holds the low byte of the LF multimeter's id, which is 3 in a good file.
    wrongId[652] = 13;
    // This and the next case sit on both sides of a limit. 1000 bytes are refused as damaged with
    // result 1; 1001 bytes are read as a file, run out inside the LF multimeter's record (652 to
    // 1207) and give a file error with result 0.
    std::vector<uint8_t> small(good.begin(), good.begin() + 1000);
    std::vector<uint8_t> padded = small;
    padded.push_back(0);
    std::vector<uint8_t> newer = good;
    // One above the current version 117. The number fits the low byte, so changing that byte is
    // enough.
    newer[0] = 118;
    // The cut falls inside the selective voltmeter's record, 1208 to 10451, after two whole
    // records were there to read. Those two must not stay in the app.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + 5000);
    const char* damaged = "Файл %s не содержит коэффициентов или поврежден";
    struct Case {
        const char* file;
        std::vector<uint8_t> bytes;
        std::vector<int> answers;
        // 1 stands for a finished call, even for a file refused as damaged; 0 is a file error and
        // 3 a No to the old-version question. That is why loaded is given separately.
        int result;
        bool loaded;
        std::string message;  // %s: the path
    } cases[] = {
        {"Z7.cfg", good, {}, 1, true, ""},
        {"Z7.cfg", wrongId, {}, 1, false, damaged},
        {"Z7.cfg", small, {}, 1, false, damaged},
        {"Z7.cfg", padded, {}, 0, false, "При работе с файлом произошла следующая ошибка - Файл поврежден"},
        {"Z7.CFG", good, {}, 1, false, damaged},
        {"Z7.cfg", newer, {}, 1, false, damaged},
        {"Z7.cfg", truncated, {}, 0, false, "При работе с файлом произошла следующая ошибка - Файл поврежден"},
        {"Z7.cfg", Stored(Marked(2.5, 7), 111), {plat::IDNO}, 3, false, ""},
    };
    for (Case& c : cases) {
        CoefficientTestApp app;
        // A successful load comes first, so the app holds 4.5 everywhere and the registry names a
        // file. A refusal that left some of the old records in place would then be seen.
        std::string previous = Path("Z7_previous.cfg");
        Write(previous, Stored(Marked(4.5, 7)));
        {
            TestAnswerer foreign({plat::IDOK});  // the file is for instrument 7, the one connected is 0
            ASSERT_EQ(app.LoadCoefficientFile(previous, 0, 0), 1);
            EXPECT_EQ(foreign.Texts().size(), 1u);
        }
        const std::string path = Path(c.file);
        std::string name = path;
        Write(name, c.bytes);
        // A file of instrument 7 is said to be foreign, a damaged one damaged: each one box.
        TestAnswerer answerer(c.answers.empty() ? std::vector<int>{plat::IDOK} : c.answers);
        EXPECT_EQ(app.LoadCoefficientFile(name, 0, 0), c.result) << c.file << " " << c.bytes.size();
        std::vector<uint8_t> expected = c.loaded ? Image(Marked(2.5, 7).m_Records) : Image(CCoefficientRecords());
        // A refused file resets the records but leaves the app's points alone, here those of the
        // previous file. The copy gets the expected points, so that only the fixed records are
        // compared.
        CCoefficientRecords withoutPoints = app;
        withoutPoints.m_arrLGenPoints = c.loaded ? Marked(2.5, 7).m_Records.m_arrLGenPoints
                                                 : std::vector<halvorsk::CCALIBR_K1_K2_Uout>{};
        EXPECT_EQ(Image(withoutPoints), expected) << "defaults or one file's values, never a mix";
        EXPECT_EQ(app.m_pribor.m_szCfgFileName.Text(), c.loaded ? "Z7" : kNoFile);
        std::string registered;
        halvorsk::LoadCfgFileNameFromReestor(kRoot, "Option", registered);
        // After a refusal the two names part: the instrument shows that nothing is loaded, while
        // the registry still holds the previous path for the next start.
        EXPECT_EQ(registered, c.loaded ? path : previous) << "only a loaded file becomes the current one";
        if (!c.message.empty()) {
            ASSERT_FALSE(answerer.Texts().empty());
            // Only the damaged-file message has a place for the path; the file-error texts have
            // none and come out of Format unchanged.
            EXPECT_EQ(answerer.Texts().back(), plat::Format(c.message.c_str(), path.c_str()));
        }
        std::filesystem::remove(path);
    }
}

// A missing file, an endless device, a FIFO without a writer and a folder: each is a file error
// at once (no read of all of /dev/zero, no wait on the FIFO) and no coefficients are loaded.
TEST_F(CoefficientFiles, MissingAndIrregularFilesAreFileErrors)
{
    const std::string fifo = Path("Z8.cfg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = Path("Z9.cfg");
    std::filesystem::create_directory(folder);
    const std::string unknown = "При работе с файлом произошла следующая ошибка - Неизвестная ошибка";
    // Only the path that does not exist gets the not-found text. The other three exist but are not
    // regular files, and get the unknown-error text.
    const struct { std::string name, text; } cases[] = {
        {Path("Z7.cfg"), "При работе с файлом произошла следующая ошибка - Файл не найден"},
        {"/dev/zero", unknown},
        {fifo, unknown},
        {folder, unknown},
    };
    for (const auto& c : cases) {
        CoefficientTestApp app;
        TestAnswerer answerer({plat::IDOK});
        std::string name = c.name;
        EXPECT_EQ(app.LoadCoefficientFile(name, 0, 0), 0) << c.name;
        EXPECT_EQ(answerer.Texts().at(0), c.text) << c.name;
        EXPECT_EQ(app.m_pribor.m_szCfgFileName.Text(), kNoFile) << c.name;
    }
}

TEST_F(CoefficientFiles, FileOfAnotherInstrumentIsReportedWhileTheLinkIsOpen)
{
    CoefficientTestApp app;
    app.m_pribor.m_nDeviceNumber = 124;
    std::string name = Path("Z123.cfg");
    Write(name, Stored(Marked(2.5, 123)));
    TestAnswerer answerer({plat::IDOK});
    EXPECT_EQ(app.LoadCoefficientFile(name, 0, 0), 1);
    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].text, "Вы загружаете файл коэффициентов для Земила N123, а Вы работаете с Земилом N124");
    EXPECT_EQ(answerer.Shown()[0].type, plat::MB_ICONWARNING);
    // The same foreign file loads again, now without a warning: the number is compared only while
    // the link is open. Shown() keeps the earlier box, so the count stays at 1.
    app.m_bLinkOn = false;
    EXPECT_EQ(app.LoadCoefficientFile(name, 0, 0), 1);
    EXPECT_EQ(answerer.Shown().size(), 1u);
}

TEST_F(CoefficientFiles, SavedFileLoadsBackWithItsTextCopy)
{
    CoefficientTestApp app;
    app.m_pribor.m_nDeviceNumber = 124;
    // The loaded number and the 124 in the file name both match the connected instrument. If
    // either differed, the save would put up a question and the check for no texts would fail.
    app.m_pribor.m_nCfgDeviceNumber = 124;
    app.m_ZGen.m_dCoef[6] = 0.5;
    std::string name = Path("Z124.cfg");
    TestAnswerer answerer;
    ASSERT_EQ(app.SaveCoefficientFile(name, 0, 0, 0, 0), 1);
    EXPECT_TRUE(answerer.Texts().empty());
    // The expected file is put together from the app's records and the number. Its extra value
    // stays at the default, which is also what the untouched generator in the app holds.
    CCoefficientFile expected;
    expected.m_Records = app;
    expected.m_nDeviceNumber = 124;
    EXPECT_EQ(Read(name), Stored(expected));
    EXPECT_EQ(app.m_pribor.m_szCfgFileName.Text(), "Z124");
    std::string registered;
    EXPECT_EQ(halvorsk::LoadCfgFileNameFromReestor(kRoot, "Option", registered), name);

    std::vector<uint8_t> text = Read(Path("Z124.txt"));
    std::string copy = plat::FromCp1251(std::string(text.begin(), text.end()));
    // rfind with position 0 can match only at the start, so this is a check of how the text
    // begins; the finds below accept their sections at any place.
    EXPECT_EQ(copy.rfind("\r\n[Таблица поправочных коэффициентов для Земила ВЧ] дубль\r\n"
                         "[Номер Земила - 124.0000000\r\n][Multimetr] // ВЧ мультиметр\r\n"
                         "{100мА} // 100mA\r\n 0.0000000   //0%\r\n 0.1000000   //10%\r\n"
                         " 0.2000000   //20%\r\n 0.5000000   //50%\r\n 1.0000000   //100%\r\n", 0),
              0u);
    EXPECT_NE(copy.find("[SelectV] // селективный вольтметр\r\n{ Предел напряжения 10mV} \r\n"), std::string::npos);
    EXPECT_NE(copy.find("[NGen] // HЧ генератор\r\n{50Hz} // \r\n 0.1000000   //10%\r\n"), std::string::npos);
    EXPECT_NE(copy.find("[ZGen] // задающие генераторы \r\n 0.5000000   //мультиметры и селективник\r\n"),
              std::string::npos);
}

TEST_F(CoefficientFiles, NameChecksByMode)
{
    struct Case {
        // These go to the save as its second, fourth and fifth arguments. With ask the name comes
        // from the file dialog; quiet turns the refusal into questions that time out; backup skips
        // the number checks.
        int ask, quiet, backup;
        std::vector<int> answers;
        int result;
        std::vector<std::string> texts;
    };
    const std::string nameText =
        "В имени файла коэф. содержится номер Земила N123, а Вы работаете с Земилом N124. \n\n\n"
        "                                   ЗАПИСЬ ЗАПРЕЩЕНА !!!";
    const std::string loadedText =
        "Вы хотите (пере)записать файл коэффициентов для Земила N0, а Вы работаете с Земилом N124. Вы уверены?";
    // The name says 123, the loaded number is 0 and the connected one 124, so both checks have
    // cause to object. Asked for, the save is forbidden outright. Quiet, a No to the first
    // question ends it, while two timeouts let it through. As a backup it is written with no box
    // at all.
    Case cases[] = {
        {1, 0, 0, {plat::IDOK}, 0, {nameText}},
        {0, 1, 0, {plat::IDNO}, 0, {nameText + "\nвсё равно запись будет произведенена через 15 сек !"}},
        {0, 1, 0, {TestAnswerer::timeOut, TestAnswerer::timeOut}, 1,
         {nameText + "\nвсё равно запись будет произведенена через 15 сек !",
          loadedText + "\n   Да будем уверены через 15 сек !"}},
        {0, 1, 1, {}, 1, {}},
    };
    for (const Case& c : cases) {
        CoefficientTestApp app;
        app.m_pribor.m_nDeviceNumber = 124;
        app.m_pribor.m_nCfgDeviceNumber = 0;
        std::string name = Path("Z123_new.cfg");
        TestAnswerer answerer(c.answers);
        if (c.ask)
            answerer.AnswerFile(name);
        EXPECT_EQ(app.SaveCoefficientFile(name, c.ask, 0, c.quiet, c.backup), c.result) << c.quiet << c.backup;
        std::vector<std::string> texts;
        // The answerer lists file dialogs among its boxes, and the first case puts one up, so they
        // are left out before the texts are compared.
        for (const plat::ShownBox& box : answerer.Shown())
            if (box.kind != plat::ShownBox::fileDialog)
                texts.push_back(box.text);
        EXPECT_EQ(texts, c.texts);
        // The file must exist exactly when the save reported success. Removing it afterwards keeps
        // one case's file from passing for the next one's; removing a missing file is no error.
        EXPECT_EQ(std::filesystem::exists(name), c.result == 1);
        std::filesystem::remove(name);
    }
}

// The dialogs start beside the file named so far; only Save As asks before it overwrites.
TEST_F(CoefficientFiles, DialogsStartBesideTheFileAndSaveAsAsksBeforeOverwriting)
{
    CoefficientTestApp app;
    app.m_pribor.m_nDeviceNumber = 124;
    app.m_pribor.m_nCfgDeviceNumber = 124;
    std::string name = Path("Z124.cfg");
    TestAnswerer answerer;
    // Two answers are queued for two dialogs, the save's first and then the load's. The second can
    // succeed because the first has written the file.
    answerer.AnswerFile(name);
    answerer.AnswerFile(name);
    EXPECT_EQ(app.SaveCoefficientFile(name, 1, 0, 0, 0), 1);
    EXPECT_EQ(app.LoadCoefficientFile(name, 1, 0), 1);
    std::vector<plat::FileDialogRequest> dialogs;
    for (const plat::ShownBox& box : answerer.Shown())
        if (box.kind == plat::ShownBox::fileDialog)
            dialogs.push_back(box.file);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_FALSE(dialogs[0].open);
    EXPECT_TRUE(dialogs[0].overwritePrompt);
    EXPECT_TRUE(dialogs[1].open);
    EXPECT_FALSE(dialogs[1].overwritePrompt);
    for (const plat::FileDialogRequest& dialog : dialogs)
        EXPECT_EQ(dialog.folder, std::filesystem::path(name).parent_path().string());
}

TEST_F(CoefficientFiles, BackupLeavesTheCurrentFileAsItWas)
{
    CoefficientTestApp app;
    app.m_pribor.m_nDeviceNumber = 124;
    // The loaded number differs from the connected 124, which would raise a question in an
    // ordinary save. The backup must pass without one.
    app.m_pribor.m_nCfgDeviceNumber = 7;
    app.m_pribor.m_szCfgFileName.SetText("Z124");
    // The path need not exist: it is only a value that must come back unchanged, since a backup
    // may not become the current file.
    halvorsk::SaveCfgFileNameToReestor(kRoot, "Option", "/x/Z124.cfg");
    TestAnswerer answerer;
    ASSERT_EQ(app.m_files.SaveBackup(), 1);
    EXPECT_TRUE(answerer.Texts().empty());
    std::string registered;
    EXPECT_EQ(halvorsk::LoadCfgFileNameFromReestor(kRoot, "Option", registered), "/x/Z124.cfg");
    EXPECT_EQ(app.m_pribor.m_szCfgFileName.Text(), "Z124");
    int backups = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder / "data/auto_cfg/BAK_CFG")) {
        std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".cfg") {
            ++backups;
            // The backup is named after the connected instrument, 124, and not after the loaded
            // number 7.
            EXPECT_EQ(file.rfind("124_", 0), 0u) << file;
            // The ending has 8 characters. A name shorter than that would make substr throw.
            EXPECT_EQ(file.substr(file.size() - 8), "_BAK.cfg");
        }
    }
    EXPECT_EQ(backups, 1);
}

TEST_F(CoefficientFiles, UnwritableFolderFailsTheSave)
{
    CoefficientTestApp app;
    app.m_pribor.m_nCfgDeviceNumber = -1;
    // The folder is not created beforehand, and the save does not create it: it ends with the
    // not-found error. That must be the first box, so no question about numbers comes before it.
    std::string name = Path("missing/0.cfg");
    TestAnswerer answerer({plat::IDOK});
    EXPECT_EQ(app.SaveCoefficientFile(name, 0, 0, 0, 0), 0);
    EXPECT_EQ(answerer.Texts().at(0), "При работе с файлом произошла следующая ошибка - Файл не найден");
}

TEST_F(CoefficientFiles, StartUpAsksUntilAFileIsLoadedOrTheUserGivesUp)
{
    CoefficientTestApp app;
    std::string good = Path("Z0.cfg");
    Write(good, Stored(Marked(2.5, 0)));
    {
        // The registry names nothing: the file error, a cancelled dialog, Yes, a chosen file.
        TestAnswerer answerer({plat::IDOK, plat::IDYES});
        answerer.AnswerFile("");
        answerer.AnswerFile(good);
        app.m_files.LoadAtStart();
        // Three attempts: the registry's name fails with an error box, the dialog is cancelled and
        // the question answered Yes, then the dialog returns the good file.
        EXPECT_EQ(app.m_nLoads, 3);
        EXPECT_EQ(app.m_HMult.m_Calibr[0].m_dAux1, 2.5);
        EXPECT_EQ(app.m_pribor.m_szCfgFileName.Text(), "Z0");
    }
    {
        // The load above made this file the registered one. With it gone, the start goes through
        // the error and the Cancel again, and the No ends it without coefficients although the app
        // had them before.
        std::filesystem::remove(good);
        TestAnswerer answerer({plat::IDOK, plat::IDNO});
        answerer.AnswerFile("");
        app.m_files.LoadAtStart();
        EXPECT_EQ(app.m_pribor.m_szCfgFileName.Text(), kNoFile);
        EXPECT_EQ(answerer.Texts().back(),
                  "Для получения достоверных результатов измерений требуется загрузка корректирующих "
                  "коэффициентов.\nВ режиме просмотра загрузка коэффициентов необязательна.\n\nЗагрузить?");
    }
}

// The menu command asks for the file first: a first Cancel ends it without a question, a file
// error asks again, and a Cancel after it asks whether to go on without coefficients.
TEST_F(CoefficientFiles, LoadCommandAsksFirstAndAgainAfterAFileError)
{
    std::string good = Path("Z0.cfg");
    Write(good, Stored(Marked(3.5, 0)));
    struct Case {
        std::vector<std::string> files;  // the file dialog's answers, "" for Cancel
        std::vector<int> boxes;
        int loads;
        const char* shownName;
        size_t questions;
    } cases[] = {
        {{""}, {}, 1, "Z7", 0},  // the file loaded before stays
        {{good}, {}, 1, "Z0", 0},
        {{Path("missing.cfg"), ""}, {plat::IDOK, plat::IDNO}, 2, kNoFile, 1},
        {{Path("missing.cfg"), "", good}, {plat::IDOK, plat::IDYES}, 3, "Z0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loads);
        CoefficientTestApp app;
        // Only the name is set; the coefficients are still the defaults. It shows whether a
        // cancelled dialog leaves the state alone, as in the first case, or a file error has reset
        // it.
        app.m_pribor.m_szCfgFileName.SetText("Z7");
        TestAnswerer answerer(c.boxes);
        for (const std::string& file : c.files)
            answerer.AnswerFile(file);
        app.m_files.OnLoadCoefficients();
        // Cancelled dialogs count as loads too. In the third case the missing file is load 1 and
        // the Cancel load 2, and No stops there; in the fourth, Yes leads to load 3, which reads
        // the good file.
        EXPECT_EQ(app.m_nLoads, c.loads);
        EXPECT_EQ(app.m_pribor.m_szCfgFileName.Text(), c.shownName);
        const std::vector<std::string> texts = answerer.Texts();
        // The texts also contain the file errors, so only the boxes that ask whether to load are
        // counted.
        EXPECT_EQ(size_t(std::count_if(texts.begin(), texts.end(),
                                       [](const std::string& text) { return text.find("Загрузить?") != std::string::npos; })),
                  c.questions);
        EXPECT_EQ(app.m_HMult.m_Calibr[0].m_dAux1 == 3.5, std::string(c.shownName) == "Z0");
    }
}

// A child saves two different record sets in turn until it is killed; whatever moment the kill
// came at, the file is one whole save.
TEST_F(CoefficientFiles, SaveKilledHalfWayLeavesAWholeFile)
{
    std::string name = Path("Z0.cfg");
    // Both images carry the mark in the records and in the extra value, so a file mixed from the
    // two saves, or cut short, equals neither.
    std::vector<uint8_t> first = Stored(Marked(1.5, 0));
    std::vector<uint8_t> second = Stored(Marked(3.5, 0));
    // The file is whole before the first child starts, so a kill that comes before any save has
    // finished still finds a valid file.
    Write(name, first);
    for (int delayUs : {300, 1100, 2300, 4700, 9100}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TestAnswerer answerer;
            CoefficientTestApp app;
            app.m_pribor.m_nDeviceNumber = 0;
            app.m_pribor.m_nCfgDeviceNumber = 0;
            // The loop has no end and the child must not return into the test runner; only the
            // kill below stops it.
            for (int i = 0;; ++i) {
                // Even turns write 3.5 and odd ones 1.5, so the first save already changes the
                // file left by the parent.
                static_cast<CCoefficientRecords&>(app) = Marked(i % 2 ? 1.5 : 3.5, 0).m_Records;
                // The extra value is taken from the live instrument, not from the records. Without
                // this line the file would match neither image.
                app.m_pribor.m_LGen.m_dAux2 = i % 2 ? 1.5 : 3.5;
                std::string target = name;
                // The last two arguments make it a quiet backup save, which asks nothing, so the
                // child keeps writing instead of waiting for an answer.
                app.SaveCoefficientFile(target, 0, 0, 1, 1);
            }
        }
        usleep(delayUs);
        kill(child, SIGKILL);
        // Waiting until the child is gone makes sure that nothing writes to the file while it is
        // read and compared.
        waitpid(child, nullptr, 0);
        std::vector<uint8_t> now = Read(name);
        EXPECT_TRUE(now == first || now == second) << "after " << delayUs << " us: " << now.size() << " bytes";
    }
    // The next save clears what the killed saves left beside the file.
    TestAnswerer answerer;
    CoefficientTestApp app;
    app.m_pribor.m_nDeviceNumber = 0;
    app.m_pribor.m_nCfgDeviceNumber = 0;
    std::string target = name;
    EXPECT_EQ(app.SaveCoefficientFile(target, 0, 0, 1, 1), 1);
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(name).parent_path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// Files made of random bytes and of mutated coefficient files, each loaded over a set of known
// values: the records end as the defaults or as what the file holds, never partly the old.
TEST_F(CoefficientFiles, RandomAndMutatedFilesNeverMixTwoFiles)
{
    // The seed is fixed and mt19937 gives the same sequence everywhere, so a failing round number
    // leads back to the same bytes.
    std::mt19937 random(20261216);
    std::vector<uint8_t> valid = Stored(Marked(2.5, 7));
    // Version 113 has no number, wideband record or points, so these files also test what becomes
    // of items they lack.
    std::vector<uint8_t> older = Stored(Marked(2.5, 7), 113);
    // 6.5 is neither a default nor the 2.5 of the files, so anything left over from before the
    // load can be recognised.
    const CCoefficientFile before = Marked(6.5, 7);
    const std::string path = Path("Z7.cfg");
    int loadedFiles = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> bytes = round % 3 == 2 ? older : valid;
        // Every tenth round is pure noise of 0 to 2999 bytes. The others change 1 to 8 bytes of a
        // real file, and every seventh of those rounds is cut short as well: round 7 cuts the
        // current version, round 14 the older one.
        if (round % 10 == 0) {
            bytes.resize(random() % 3000);
            for (uint8_t& b : bytes)
                b = uint8_t(random());
        } else {
            for (int n = 1 + random() % 8; n > 0; --n)
                bytes[random() % bytes.size()] = uint8_t(random());
            if (round % 7 == 0)
                bytes.resize(random() % bytes.size());
        }
        Write(path, bytes);
        CoefficientTestApp app;
        static_cast<CCoefficientRecords&>(app) = before.m_Records;
        // Whatever a file holds, it asks at most three things: whether to load an old
        // version, then that it is damaged or foreign.
        TestAnswerer answerer(std::vector<int>(3, plat::IDYES));
        std::string name = path;
        int result = app.LoadCoefficientFile(name, 0, 0);
        // Result 3 needs a No to the old-version question, and every answer here is Yes.
        ASSERT_TRUE(result == 0 || result == 1) << round;

        CCoefficientRecords records = app;
        // Points are cleared in the copy only, since a refused file or one of version 113 leaves
        // the app's old points in place. The app itself keeps them for the check further down.
        records.m_arrLGenPoints.clear();
        std::vector<uint8_t> image = Image(records);
        bool loaded = app.m_pribor.m_szCfgFileName.Text() != kNoFile;
        loadedFiles += loaded;
        if (loaded) {
            // The same bytes are parsed a second time into a fresh file, outside the app. Its
            // records start from the defaults, so equality shows that none of the 6.5 values
            // survived.
            plat::Archive ar(bytes);
            CCoefficientFile parsed;
            int version = CCoefficientFile::LoadVersion(ar);
            ASSERT_TRUE(parsed.Load(ar, version)) << round;
            parsed.m_Records.m_arrLGenPoints.clear();
            // The images are compared as bytes, because a mutated double may be a NaN, which is
            // not equal even to itself.
            EXPECT_EQ(image, Image(parsed.m_Records)) << round;
        } else {
            EXPECT_EQ(image, Image(CCoefficientRecords())) << round;
            EXPECT_EQ(app.m_arrLGenPoints.at(0).m_dUout, 6.5) << "a refused file leaves the points";
        }
    }
    // Both outcomes must occur over the 300 rounds; otherwise one of the two branches above would
    // have checked nothing.
    EXPECT_GT(loadedFiles, 0);
    EXPECT_LT(loadedFiles, 300);
}

}  // namespace
