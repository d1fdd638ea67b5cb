// Model variants and the flash contents they give.
#include "emulator/ModelVariant.h"

#include "emulator/SerialFlash.h"
#include "tagFlash1.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Base 0 lets strtol take decimal, hex and octal, so "24", "0x18" and "030" all give 24. The whole
// text must be a number: "12x" stops at the x and is refused, and an empty text needs its own test
// because strtol's end then already stands on the terminating zero.
bool Number(const std::string& text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 0);
    return !text.empty() && *end == 0;
}

// Copies the record as it lies in memory, padding included, which is why Fill clears its records
// before setting fields. T must be trivially copyable.
template <class T>
std::vector<uint8_t> Bytes(const T& record)
{
    std::vector<uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

}  // namespace

// Options act on the current words in the order given: --options1 and --options2 replace a whole
// word, so a --model or --dc before them is lost. From 0x0D, old-hf gives 0x05.
bool CModelVariant::Parse(const std::string& option, const std::string& value)
{
    long n = 0;
    if (option == "--model" && (value == "new-hf" || value == "old-hf"))
        m_cOptions1 = int8_t(value == "new-hf" ? (m_cOptions1 | 0x08) & ~0x10 : m_cOptions1 & ~0x08);
    else if (option == "--dc" && (value == "15" || value == "250"))
        // The 15 V source comes with the 5 V LF generator: one model, two option bits.
        m_nOptions2 = int16_t(value == "15" ? m_nOptions2 | 0x06 : m_nOptions2 & ~0x06);
    else if (option == "--layout" && (value == "new" || value == "old"))
        m_nOptions2 = int16_t(value == "new" ? m_nOptions2 | 0x08 : m_nOptions2 & ~0x08);
    else if (option == "--number" && Number(value, n))
        m_nNumber = int32_t(n);
    else if (option == "--options1" && Number(value, n))
        m_cOptions1 = int8_t(n);
    else if (option == "--options2" && Number(value, n))
        m_nOptions2 = int16_t(n);
    else if (option == "--coefficients") {
        std::ifstream file(value, std::ios::binary);
        if (!file)
            return false;
        m_coefficients.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } else if (option == "--stored-length" && Number(value, n))
        m_nStoredLength = n;
    else
        return false;
    return true;
}

void CModelVariant::Fill(CSerialFlash& flash) const
{
    const uint32_t page = CSerialFlash::kPage;
    halvorsk::tagFlash1 passport;
    std::memset(&passport, 0, sizeof passport);  // the gaps too
    passport.m_nNumber = m_nNumber;
    passport.m_cOptions = m_cOptions1;
    passport.m_nDay = m_nDay;
    passport.m_nMonth = m_nMonth;
    passport.m_nYear = m_nYear;
    passport.m_nOptions2 = m_nOptions2;
    flash.Put(0, Bytes(passport));
    halvorsk::tagFlashZidu1 options;
    // The value m_cFlags has after construction is carried across the clearing, which zeroes all
    // the other bytes of the record.
    const int8_t flags = options.m_cFlags;
    std::memset(&options, 0, sizeof options);
    options.m_cFlags = flags;
    flash.Put((OldLayout() ? 32 : 1) * page, Bytes(options));
    flash.Put((OldLayout() ? 64 : 2) * page, std::vector<uint8_t>(sizeof(halvorsk::tagFlashZidu2), 0));
    const uint64_t length = m_nStoredLength >= 0 ? uint64_t(m_nStoredLength) : m_coefficients.size();
    // The length is stored low byte first: 300 (0x12C) becomes 2C 01 and six zeros, at address 20
    // * 32 = 640.
    std::vector<uint8_t> stored(8);
    for (int i = 0; i < 8; ++i)
        stored[i] = uint8_t(length >> 8 * i);
    flash.Put(20 * page, stored);
    flash.Put(21 * page, m_coefficients);
}
