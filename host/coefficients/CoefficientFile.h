// The content of one coefficient file: the calibration records, the number of the instrument
// it was written for and the LF generator's extra value, in the archive layout of each
// version (the current one 117; older versions lack the items added after them).
#pragma once

#include "include/CoefficientRecords.h"
#include "platform/archive.h"

#include <cstdint>

constexpr int kCoefficientFileVersion = 117;
// A file of this many bytes or fewer is never a coefficient file.
constexpr size_t kCoefficientFileMinSize = 1000;

class CCoefficientFile {
public:
    // Writes the version and every item that version carries.
    void Store(plat::Archive& ar, int version) const;
    // The version at the start of a file.
    static int32_t LoadVersion(plat::Archive& ar);
    // Reads the items the version carries after the version; items it lacks stay as they
    // are. False when a record's id is not its own (reading goes on). A short file raises
    // plat::ArchiveError.
    bool Load(plat::Archive& ar, int version);

    CCoefficientRecords m_Records;
    int32_t m_nDeviceNumber = 0;  // the instrument the file was written for
    double m_dLGenAux2 = 0.0;     // the LF generator's m_dAux2 of the instrument state
};
