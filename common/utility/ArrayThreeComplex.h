// A growing sequence of three-phase samples. In storing mode the samples go one by one to a
// temporary file of the process and are read back later in one pass, so that long recordings
// need not be held in memory while they are collected.
#pragma once

#include "ThreeComplex.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Archive;
}

namespace tessaprim {

class CArrayThreeComplex : public std::vector<SThreeComplex> {
public:
    // A mode other than 0 starts storing mode with a new temporary file.
    explicit CArrayThreeComplex(int mode = 1);
    ~CArrayThreeComplex();
    CArrayThreeComplex(const CArrayThreeComplex&) = delete;
    CArrayThreeComplex& operator=(const CArrayThreeComplex&) = delete;

    // 0 ends storing mode; otherwise storing mode starts afresh. When no temporary file can
    // be made, storing mode stays off and samples are kept in memory.
    void SetStoringMode(int on);
    // Ends storing mode and deletes the temporary file.
    void Destroy();
    void AddThC(const SThreeComplex& sample);
    // Storing mode: the array becomes every sample written so far, and the message, when not
    // 0, is sent to the main window after each one. A damaged file raises plat::ArchiveError
    // and leaves the array empty.
    void Load(unsigned message);
    // Empties the array and, in storing mode, the temporary file.
    void Clear();
    int GetSizeLoads() const { return nLoads; }

    // A four-byte count, then the records of the samples in memory.
    void Serialize(plat::Archive& ar);

    int bStoringMode = 0;
    std::string sTempFile;
    int nLoads = 0;  // samples written to the file since storing started or was cleared

private:
    void FlushWrite();
    static void ReportProgress(unsigned message);

    std::FILE* fileWrite = nullptr;
    std::FILE* fileRead = nullptr;
    std::unique_ptr<plat::Archive> pArchiveWrite;  // the records not yet in the file
};

}  // namespace tessaprim
