// The flash passport: model limits from the option words, the old layout and a missing number
// with their warnings, and the factory coefficient file copied out of the flash page by page.
#include "CoefficientTestApp.h"
#include "commands/DevicePassport.h"

#include "tagFlash1.h"
#include "platform/ui.h"

#include <cstring>
#include <fstream>

namespace device_passport_test {

using plat::TestAnswerer;

const std::string kNoStoredFile = "В памяти Земила ВЧ нет файла заводских коэффициентов";

// The instrument's flash as the frame's flash read sees it; every page read is recorded.
struct FakeFlash {
    // Starts as 0xFF throughout, as erased flash reads, so a test sees real data only where
    // Passport() or Stored() put it.
    std::vector<uint8_t> bytes = std::vector<uint8_t>(CDevicePassport::kFlashSize, 0xFF);
    std::vector<int> pages;
    bool failing = false;

    // The returned reader captures this object by address: the FakeFlash must outlive the passport
    // that holds the reader, and later changes to bytes or failing take effect on the next read.
    CDevicePassport::FlashReader Reader()
    {
        return [this](int page, int byteCount, uint8_t* buffer) {
            // Recorded before the failure check, so refused reads count as well and an empty list
            // proves that no read was tried.
            pages.push_back(page);
            if (failing)
                return 5;
            // Whole pages are delivered, and at least one: a request for 8 bytes gives 32, one for
            // 40 also 32, one for 64 gives 64. The buffer must therefore have room for 32 bytes
            // even when fewer are asked for.
            int count = std::max(32, byteCount / 32 * 32);
            std::memcpy(buffer, bytes.data() + page * 32, size_t(count));
            return 0;
        };
    }
    void Passport(int32_t number, int8_t options, int16_t options2)
    {
        halvorsk::tagFlash1 passport;
        passport.m_nNumber = number;
        passport.m_cOptions = options;
        passport.m_nOptions2 = options2;
        passport.m_nDay = 16;
        passport.m_nMonth = 12;
        passport.m_nYear = 2026;
        std::memcpy(bytes.data(), &passport, sizeof passport);
        // Byte 32 opens page 1 and byte 1024 opens page 32 (32 * 32), the option pages of the new
        // and the old layout, so either path finds the same record.
        bytes[32] = bytes[1024] = 0x01;  // option records without a second one
    }
    // Page 20 holds the length and the data starts at page 21. The length is given apart from the
    // file so that a test can claim one that doesn't match the bytes stored.
    void Stored(const std::vector<uint8_t>& file, uint64_t length)
    {
        std::memcpy(bytes.data() + 20 * 32, &length, sizeof length);
        std::copy(file.begin(), file.end(), bytes.begin() + 21 * 32);
    }
};

class DevicePassport : public CoefficientFolder {};

TEST_F(DevicePassport, OptionWordsSetTheModelLimits)
{
    CoefficientTestApp app;
    FakeFlash flash;
    flash.Passport(123, 0x05, 0x0B);
    CDevicePassport passport(app, flash.Reader());
    // Given no answers, because a good passport must bring up no message.
    TestAnswerer answerer;
    EXPECT_EQ(passport.ReadDevicePassport(true), 0);
    EXPECT_TRUE(answerer.Texts().empty());
    // Page 0 is the passport itself, page 1 the option record of the new layout.
    EXPECT_EQ(flash.pages, (std::vector<int>{0, 1}));
    EXPECT_EQ(app.m_pSetup->m_dHGenUMax.Get(), 20.0);
    EXPECT_EQ(app.m_pSetup->m_dOperTokUMax.Get(), 15.0);
    EXPECT_EQ(app.m_pSetup->m_dLGenUMax.Get(), 75.0);
    EXPECT_EQ(app.m_pSetup->m_bHMultOption.Get(), 1);
    EXPECT_EQ(app.m_pSetup->m_bNewHF25.Get(), 0);
    EXPECT_EQ(app.m_pVirtualPribor->m_nDeviceNumber.Get(), 123);
    EXPECT_EQ(app.m_pVirtualPribor->m_nStateBits.Get(), 0xFFFF);
    EXPECT_EQ(app.m_pVirtualPribor->m_nFlashOptions2.Get(), 0x0B);
    EXPECT_EQ(app.m_pVirtualPribor->m_nPassportYear.Get(), 2026);
    EXPECT_EQ(app.m_pVirtualPribor->m_cFlashZidu.Get(), 1);
    EXPECT_EQ(passport.m_nInstrumentNumber, 123);
}

TEST_F(DevicePassport, OldLayoutAndMissingNumberAreWarnedAbout)
{
    const std::string old = "Внимание прибор прошит не верно!!!\nПерепрошейте прибор с помощью утилиты Update.exe\n"
        "Утилиту можно получить в фирме Тальвира.\n";
    const std::string noNumber =
        "Внимание данный прибор необходимо перепрошить, не существующий номер прибора !!! \nОбратитесь к разработчикам.";
    const std::string reflash = "Внимание данный прибор необходимо перепрошить !!! \nОбратитесь к разработчикам.";
    struct Case {
        int32_t number;
        int8_t options;
        int16_t options2;
        std::vector<std::string> texts;
        double hgenMax;  // the default stays when the options are skipped
    } cases[] = {
        {123, 0x05, 0x03, {old}, 20.0},
        {0, 0x05, 0x0B, {noNumber}, 7.5},
        {124, 0x07, 0x0B, {reflash}, 7.5},
    };
    for (const Case& c : cases) {
        // A fresh application for each row, so no limit set by an earlier row can pass for this
        // one's.
        CoefficientTestApp app;
        // A value the option words don't yield here: 7.5 afterwards means the options were
        // skipped, 20.0 that they were applied, as in the old layout's row.
        app.m_pSetup->m_dHGenUMax = 7.5;
        FakeFlash flash;
        flash.Passport(c.number, c.options, c.options2);
        CDevicePassport passport(app, flash.Reader());
        TestAnswerer answerer(std::vector<int>(c.texts.size(), plat::IDOK));
        passport.ReadDevicePassport(true);
        EXPECT_EQ(answerer.Texts(), c.texts) << c.number;
        EXPECT_EQ(flash.pages, (std::vector<int>{0, 32})) << "the old layout's option page";
        EXPECT_EQ(app.m_pSetup->m_dHGenUMax.Get(), c.hgenMax);
        EXPECT_EQ(app.m_pVirtualPribor->m_nDeviceNumber.Get(), c.number);
        // Set even when a warning was shown, since the passport was read; the failed read in the
        // next test leaves 0.
        EXPECT_EQ(app.m_pVirtualPribor->m_nStateBits.Get(), 0xFFFF);
    }
}

TEST_F(DevicePassport, FailedReadKeepsTheDefaultsAndClosedLinkReadsNothing)
{
    CoefficientTestApp app;
    FakeFlash flash;
    flash.failing = true;
    CDevicePassport passport(app, flash.Reader());
    TestAnswerer answerer({plat::IDOK, plat::IDOK});
    // With the link closed the failing flash isn't even asked.
    passport.ReadDevicePassport(false);
    EXPECT_TRUE(flash.pages.empty());
    passport.ReadDevicePassport(true);
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{"Ошибка чтения из Земила", "Ошибка чтения из Земила"}));
    EXPECT_EQ(app.m_pVirtualPribor->m_nStateBits.Get(), 0);
    // With its second argument false the read returns 6, though both the first argument and the
    // buffer are null.
    EXPECT_EQ(CDevicePassport::FlashRead(nullptr, false, 0, 32, nullptr), 6);
}

TEST_F(DevicePassport, FactoryFileIsCopiedByteForByte)
{
    std::vector<uint8_t> file(1000);
    // The step of 7 is odd, so the pattern repeats only after 256 bytes, or 8 pages: a
    // neighbouring page copied twice or out of order would show.
    for (size_t i = 0; i < file.size(); ++i)
        file[i] = uint8_t(i * 7 + 3);
    struct Case {
        uint64_t length;
        bool copied;
        std::vector<std::string> texts;
    } cases[] = {
        {1000, true, {}},
        {0, false, {kNoStoredFile}},
        {5, false, {kNoStoredFile}},
        {CDevicePassport::kMaxStoredLength + 1, false, {"Ошибка чтения из Земила"}},
        {~0ull, false, {"Ошибка чтения из Земила"}},
    };
    for (const Case& c : cases) {
        CoefficientTestApp app;
        FakeFlash flash;
        // The same 1000 bytes lie in the flash for every row, so the length alone decides the
        // outcome. The all-ones length is also what an erased length page would give.
        flash.Stored(file, c.length);
        CDevicePassport passport(app, flash.Reader());
        TestAnswerer answerer(std::vector<int>(c.texts.size(), plat::IDOK));
        std::string path = Path("factory.cfg");
        std::vector<double> progress;
        EXPECT_EQ(passport.CopyFactoryFile(path, [&](double p) { progress.push_back(p); return true; }), c.copied)
            << c.length;
        EXPECT_EQ(answerer.Texts(), c.texts);
        // A refused length must leave no file behind, not even an empty one.
        EXPECT_EQ(std::filesystem::exists(path), c.copied);
        if (c.copied) {
            std::ifstream in(path, std::ios::binary);
            EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), file);
            EXPECT_EQ(progress.size(), 32u) << "31 full pages and one of 8 bytes";
            EXPECT_EQ(progress.back(), 100.0);
            EXPECT_EQ(flash.pages.front(), 20);
            // 1000 bytes are 31 * 32 + 8, so the data fills pages 21 to 51 and the last 8 bytes
            // come from page 52.
            EXPECT_EQ(flash.pages.back(), 21 + 31);
        }
        // All rows share one path; without the removal, the copy from the first row would make the
        // existence check fail in the next.
        std::filesystem::remove(path);
    }
}

}  // namespace device_passport_test
