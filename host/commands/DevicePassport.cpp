// Passport pages, option bits and the factory file's pages, in the order the host reads them.
#include "DevicePassport.h"

#include "FileErrors.h"
#include "MeasurementHelpers.h"
#include "Wait.h"
#include "common/link/KernelZemilHF.h"
#include "tagFlash1.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/ui.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace halvorsk;

namespace {

// A bit of a sign-extended option value, numbered from 1.
int Bit(int32_t value, int n)
{
    uint32_t word = uint32_t(value);
    return GetBit(word, n);
}

// Bits 1 to 3 serve as a signature. A word of all zeros fails on bit 1 and a word of all ones
// fails on bit 2, so neither passes for a passport.
bool IsValidPassport(int32_t options)
{
    return Bit(options, 1) && !Bit(options, 2) && Bit(options, 3);
}

constexpr char kNoNumber[] =
    "Внимание данный прибор необходимо перепрошить, не существующий номер прибора !!! \n"
    "Обратитесь к разработчикам.";
// A stored length of a page or less: the instrument holds no factory file.
constexpr char kNoStoredFile[] = "В памяти Земила ВЧ нет файла заводских коэффициентов";
constexpr char kReflash[] = "Внимание данный прибор необходимо перепрошить !!! \nОбратитесь к разработчикам.";

}  // namespace

CDevicePassport::CDevicePassport(CHollcarnAppBase& app, FlashReader flashRead)
    : m_app(app), m_flashRead(std::move(flashRead))
{
}

int CDevicePassport::FlashRead(CKernelZemilHF* kernel, bool linkOn, int page, int byteCount, uint8_t* buffer)
{
    if (!linkOn || !kernel)
        return 6;
    // The division drops a part page: 100 bytes asked for read 96, and 8 asked for still read 32.
    // The buffer therefore needs a whole page even for a shorter request.
    int count = std::max(kPageSize, byteCount / kPageSize * kPageSize);
    return kernel->flashRead(long(page) * kPageSize, count, buffer) ? 0 : 5;
}

// The result is 0 whether or not a box was shown, so it says nothing about the read; callers test
// the status itself. Status 0 falls to the default branch, which lets them pass every status here
// unconditionally.
int CDevicePassport::ShowFlashError(unsigned code)
{
    const char* text = nullptr;
    switch (code) {
    case 1: text = "Нет подтверждения записи! Запись не произведенена!"; break;
    case 2: text = "Ошибка записи. (flashWrite)"; break;
    case 3: text = "Ошибка записи. (flashEnterEnableWrite)"; break;
    case 4: text = "Ошибка записи. (flashWriteStatusRegister)"; break;
    case 5: text = "Ошибка чтения из Земила"; break;
    case 6: text = "Включите Земил!!!"; break;
    case 51:
        text = "Внимание Вы подключили ЗемилВЧ,отличающийся по параметрам\nот того к которому Вы "
               "подключались в предыдущий раз\n\nДля корректной работы программы 'Гормедин' "
               "перезапустите её.\n";
        break;
    case 52:
        text = "Внимание\n !!! Вы подключили ЗемилВЧ,отличающийся по параметрам\nот того к которому "
               "Вы подключались в предыдущий раз\n\nДля корректной работы программы 'Гормедин' "
               "перезапустите её.\n";
        break;
    case 100:
        text = "Внимание прибор прошит не верно!!!\nПерепрошейте прибор с помощью утилиты Update.exe\n"
               "Утилиту можно получить в фирме Тальвира.\n";
        break;
    default: return 0;
    }
    plat::AfxMessageBox(text, plat::MB_OK);
    return 0;
}

int CDevicePassport::ReadDevicePassport(bool linkOn)
{
    if (!linkOn)
        return 0;
    tagFlash1 passport;
    // The record is filled as raw bytes, so the member layout of tagFlash1 has to match the flash
    // image.
    int status = m_flashRead(0, sizeof passport, reinterpret_cast<uint8_t*>(&passport));
    ShowFlashError(unsigned(status));
    // Both flags stay false when the read fails, and ReadSpecRecords then looks at the pages of
    // the old layout.
    bool valid = false;
    bool newLayout = false;
    if (status == 0) {
        tagVirtualPribor& pribor = *m_app.m_pVirtualPribor;
        // Number and date are published for any passport that could be read, even one with a bad
        // signature; only the options below wait for the checks.
        m_nInstrumentNumber = passport.m_nNumber;
        pribor.m_nDeviceNumber = passport.m_nNumber;
        // Every passport bit the device check programs test reads 1 once a passport was read.
        pribor.m_nStateBits = 0xFFFF;
        pribor.m_nPassportDay = passport.m_nDay;
        pribor.m_nPassportMonth = passport.m_nMonth;
        pribor.m_nPassportYear = passport.m_nYear;
        int32_t options = passport.m_cOptions;
        int32_t options2 = passport.m_nOptions2;
        valid = IsValidPassport(options);
        if (passport.m_nNumber != 0 && valid) {
            // Must be set before ApplyOptions, which combines m_bNewHF25 with bit 7 of the second
            // word.
            m_app.m_pSetup->m_bNewHF25 = Bit(options, 4) && !Bit(options, 5);
            pribor.m_nFlashOptions2 = options2;
            pribor.m_cFlashOptions = passport.m_cOptions;
            ApplyOptions(options2);
            newLayout = Bit(options2, 4);
            if (!newLayout)
                ShowFlashError(100);
        }
    }
    // Comes after the option check because the layout decides which pages are read. It runs after
    // a failed passport read too.
    ReadSpecRecords(newLayout);
    // At most one of these two boxes appears, and a missing number takes precedence over a bad
    // signature.
    if (status == 0) {
        if (passport.m_nNumber < 1)
            plat::AfxMessageBox(kNoNumber, plat::MB_OK);
        else if (!valid)
            plat::AfxMessageBox(kReflash, plat::MB_OK);
    }
    return 0;
}

// The model limits of the second option word, bits 1, 2, 3, 5, 6 and 7 in that order.
void CDevicePassport::ApplyOptions(int32_t options2)
{
    tagSetup& setup = *m_app.m_pSetup;
    // A set bit does not always mean a higher limit: bit 1 raises this one from 10 to 20, while
    // bits 2 and 3 lower theirs, from 250 to 15 and from 75 to 5.
    setup.m_dHGenUMax = Bit(options2, 1) ? 20.0 : 10.0;
    int hmult = Bit(options2, 2);
    setup.m_bHMultOption = uint8_t(hmult);
    // The same bit goes to the setup and to the instrument state, so the two flags and the limit
    // below agree.
    m_app.m_pVirtualPribor->m_HMult.m_bNewHMult = hmult;
    setup.m_dOperTokUMax = hmult ? 15.0 : 250.0;
    setup.m_dLGenUMax = Bit(options2, 3) ? 5.0 : 75.0;
    setup.m_bSinchro = Bit(options2, 5);
    setup.m_bAnadigma = Bit(options2, 6);
    // Bit 7 counts only together with m_bNewHF25, which the caller has just set from the first
    // option word.
    setup.m_bNewHF25_2Freq = Bit(options2, 7) && setup.m_bNewHF25 == 1;
}

void CDevicePassport::ReadSpecRecords(bool newLayout)
{
    tagFlashZidu1 options;
    // The new layout keeps the records at pages 1 and 2 (bytes 32 and 64), the old one at pages 32
    // and 64 (bytes 1024 and 2048).
    int status = m_flashRead(newLayout ? 1 : 32, sizeof options, reinterpret_cast<uint8_t*>(&options));
    ShowFlashError(unsigned(status));
    if (status != 0)
        return;
    // Reached only after a good read, so a failed one leaves the earlier flags in place.
    m_app.m_pVirtualPribor->m_cFlashZidu = options.m_cFlags;
    if (Bit(options.m_cFlags, 2)) {
        tagFlashZidu2 second;
        ShowFlashError(unsigned(m_flashRead(newLayout ? 2 : 64, sizeof second, second.m_cData)));
    }
}

// Page 20 read whole; a length the flash cannot hold is a failed read.
int CDevicePassport::ReadStoredLength(uint64_t& length)
{
    // A full page although 8 bytes are asked for, since FlashRead never delivers less than 32.
    uint8_t page[kPageSize] = {};
    int status = m_flashRead(kLengthPage, 8, page);
    if (status != 0)
        return status;
    std::memcpy(&length, page, sizeof length);
    // The limit is 65536 - 21 * 32 = 64864 bytes, the room from the first file page to the end of
    // the flash. A length field of all ones is refused here as well.
    return length > kMaxStoredLength ? 5 : 0;
}

// The copy is kept in memory and written out only once whole: a transfer that stops leaves no
// part of a file behind that could be taken for coefficients.
bool CDevicePassport::CopyFactoryFile(const std::string& path, const std::function<bool(double)>& progress)
{
    uint64_t length = 0;
    int status = ReadStoredLength(length);
    ShowFlashError(unsigned(status));
    if (status != 0)
        return false;
    // This also catches length 0, so the percentage below never divides by zero.
    if (length <= uint64_t(kPageSize)) {
        plat::AfxMessageBox(kNoStoredFile, plat::MB_OK | plat::MB_ICONWARNING);
        return false;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(length));
    // The count of bytes gathered ends the loop, not a page number: a file of 100 bytes takes
    // pages 21 to 24.
    for (int page = kFilePage; bytes.size() < length; ++page) {
        halvorsk::Wait(0.05);
        uint8_t buffer[kPageSize];
        status = m_flashRead(page, kPageSize, buffer);
        ShowFlashError(unsigned(status));
        if (status != 0)
            return false;
        // The last page may be only partly used; with 100 bytes its chunk is 4, and the rest of
        // the buffer is dropped.
        size_t chunk = size_t(std::min<uint64_t>(length - bytes.size(), kPageSize));
        bytes.insert(bytes.end(), buffer, buffer + chunk);
        // A stop by the callback returns false without a message, before the target path has been
        // touched.
        if (progress && !progress(double(bytes.size()) * 100.0 / double(length)))
            return false;
    }
    try {
        plat::TempFileBeside file(path);
        file.Write(bytes);
        file.Commit();
    } catch (const plat::FileError& error) {
        // The file error ends here as a message and a false result; it does not reach the caller
        // as an exception.
        WorkWithFileError(error.cause(), 0);
        return false;
    }
    return true;
}
