// Which instrument the emulator plays: the HF generator model (old, or new with the wide band),
// the DC source model, the passport number, option words and date, the flash layout (new or
// old), the firmware version and a stored coefficient file (the factory file made for this
// model unless another is given); and what of it lies in the flash.
#pragma once

#include "emulator/FactoryCoefficients.h"

#include <cstdint>
#include <string>
#include <vector>

class CSerialFlash;

class CModelVariant {
public:
    int32_t m_nNumber = 1001;
    int8_t m_cOptions1 = 0x0D;   // valid passport, new HF generator
    int16_t m_nOptions2 = 0x09;  // 20 V HF generator, 250 V DC source, 75 V LF generator, new layout
    int16_t m_nDay = 16, m_nMonth = 12, m_nYear = 2026;
    // The firmware version as the instrument sends it: year (high byte first), month, day, build.
    uint8_t m_version[6] = {2026 >> 8, 2026 & 0xFF, 11, 5, 0, 1};
    std::vector<uint8_t> m_coefficients = FactoryCoefficients();
    // What the length page says; -1: the stored file's own length (others play a damaged flash).
    int64_t m_nStoredLength = -1;

    // Takes one command-line option with its value: --model new-hf|old-hf, --dc 15|250,
    // --number N, --options1 X, --options2 X, --layout new|old, --coefficients FILE,
    // --stored-length N.
    bool Parse(const std::string& option, const std::string& value);

    bool NewHF() const { return (m_cOptions1 & 0x18) == 0x08; }
    bool OldLayout() const { return !(m_nOptions2 & 0x08); }
    double HfFullScale() const { return m_nOptions2 & 0x01 ? 20.0 : 10.0; }
    double DcFullScale() const { return m_nOptions2 & 0x02 ? 15.0 : 250.0; }
    double LfFullScale() const { return m_nOptions2 & 0x04 ? 5.0 : 75.0; }
    // The passport at page 0, the option records at pages 1 and 2 (32 and 64 in the old
    // layout), the coefficient file's length at page 20 and the file from page 21.
    void Fill(CSerialFlash& flash) const;
};
