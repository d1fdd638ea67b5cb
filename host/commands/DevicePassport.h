// The instrument's flash passport as the host reads it: the number and date published in the
// instrument state, the model limits set from the option bits, the warnings for a passport
// that is missing or of the old layout, and the copy of the factory coefficient file kept in
// the flash. The flash is read in pages of 32 bytes through the frame's flash read.
#pragma once

#include "include/HollcarnAppBase.h"

#include <cstdint>
#include <functional>
#include <string>

class CKernelZemilHF;

class CDevicePassport {
public:
    // The frame's flash read: 0 read, 5 failed, 6 the link is not open.
    using FlashReader = std::function<int(int page, int byteCount, uint8_t* buffer)>;

    static constexpr int kPageSize = 32;
    // Pages are addressed with 16 bits of byte address.
    static constexpr int kFlashSize = 65536;
    static constexpr int kLengthPage = 20;
    static constexpr int kFilePage = 21;
    static constexpr uint64_t kMaxStoredLength = kFlashSize - kFilePage * kPageSize;

    CDevicePassport(CHollcarnAppBase& app, FlashReader flashRead);

    // The frame's FlashRead on its kernel: (byteCount / 32) x 32 bytes, at least 32, from the
    // page's address; the buffer holds the whole pages.
    static int FlashRead(CKernelZemilHF* kernel, bool linkOn, int page, int byteCount, uint8_t* buffer);
    // The message of a flash status; nothing for 0 and unknown codes. Returns 0.
    static int ShowFlashError(unsigned code);

    // Reads the passport and publishes it (nothing while the link is closed). Returns 0.
    int ReadDevicePassport(bool linkOn);
    // Copies the coefficient file stored in the flash into `path`; progress gets the percent
    // done after each page and may stop the copy by returning false. True when the whole file
    // was copied.
    bool CopyFactoryFile(const std::string& path, const std::function<bool(double)>& progress = {});

    int m_nInstrumentNumber = 0;  // the number of the last passport read

private:
    void ApplyOptions(int32_t options2);
    void ReadSpecRecords(bool newLayout);
    int ReadStoredLength(uint64_t& length);

    CHollcarnAppBase& m_app;
    FlashReader m_flashRead;
};
