// Three-phase samples in memory or in a temporary file.
#include "ArrayThreeComplex.h"

#include "PrivateTempFolder.h"

#include "platform/archive.h"
#include "platform/mainwnd.h"

#include <algorithm>

#include <unistd.h>

namespace tessaprim {

namespace {

// Records gathered before they go to the file, and read from it at a time: about 4 KiB.
constexpr size_t recordsPerBlock = 4096 / SThreeComplex::recordSize;

// Reads count records from the archive; the array is only filled when all of them were there.
std::vector<SThreeComplex> LoadRecords(plat::Archive& ar, size_t count)
{
    // Comparing by division keeps a huge count from overflowing a byte total, and the check comes
    // before the vector is sized, so a corrupt count cannot cause a huge allocation.
    if (count > ar.Remaining() / SThreeComplex::recordSize)
        throw plat::ArchiveError(plat::ArchiveError::endOfFile, "three-phase samples cut short");
    std::vector<SThreeComplex> samples(count);
    for (SThreeComplex& sample : samples)
        sample.Serialize(ar);
    return samples;
}

}  // namespace

CArrayThreeComplex::CArrayThreeComplex(int mode)
{
    if (mode)
        SetStoringMode(mode);
}

CArrayThreeComplex::~CArrayThreeComplex()
{
    Destroy();
}

// Samples already in memory stay in the array; a later Load replaces them.
void CArrayThreeComplex::SetStoringMode(int on)
{
    nLoads = 0;
    Destroy();
    if (!on)
        return;
    sTempFile = GetTempFileName("WSTHC");
    if (sTempFile.empty())
        return;
    // Set before the files are opened, because Destroy returns at once while the mode is off and
    // could not close and delete a half-opened pair.
    bStoringMode = 1;
    fileWrite = std::fopen(sTempFile.c_str(), "wb");
    fileRead = fileWrite ? std::fopen(sTempFile.c_str(), "rb") : nullptr;
    if (!fileRead) {
        Destroy();
        return;
    }
    // Blocks are read whole; a stream buffer could hand back bytes the file no longer holds.
    std::setvbuf(fileRead, nullptr, _IONBF, 0);
    pArchiveWrite = std::make_unique<plat::Archive>();
}

// Records still waiting in pArchiveWrite are dropped, not written, since the file is deleted
// anyway. A second call does nothing.
void CArrayThreeComplex::Destroy()
{
    if (!bStoringMode)
        return;
    pArchiveWrite.reset();
    if (fileWrite)
        std::fclose(fileWrite);
    if (fileRead)
        std::fclose(fileRead);
    fileWrite = fileRead = nullptr;
    if (!sTempFile.empty())
        std::remove(sTempFile.c_str());
    sTempFile.clear();
    bStoringMode = 0;
}

void CArrayThreeComplex::AddThC(const SThreeComplex& sample)
{
    if (!bStoringMode) {
        push_back(sample);
        return;
    }
    // Serialize also fills records when loading, so it needs a sample it may change; hence the
    // copy.
    SThreeComplex record = sample;
    record.Serialize(*pArchiveWrite);
    ++nLoads;
    // Written out only once a whole block has gathered. nLoads already counts the waiting records,
    // so a reader must call FlushWrite first, as Load does.
    if (pArchiveWrite->Bytes().size() >= recordsPerBlock * SThreeComplex::recordSize)
        FlushWrite();
}

// Reads from the start of the file each time and leaves it in place, so samples added later are
// appended and the next Load returns old and new together. While the progress messages are handled
// the array is still empty; it is filled by the swap at the end.
void CArrayThreeComplex::Load(unsigned message)
{
    if (!bStoringMode)
        return;
    FlushWrite();
    clear();
    std::rewind(fileRead);
    std::vector<SThreeComplex> samples;
    samples.reserve(nLoads);
    std::vector<uint8_t> block(recordsPerBlock * SThreeComplex::recordSize);
    for (size_t left = nLoads; left > 0;) {
        size_t count = std::min(left, recordsPerBlock);
        // A short read shrinks the block, which makes LoadRecords throw instead of taking stale
        // bytes for samples. The block gets its full size back before the next read.
        block.resize(std::fread(block.data(), 1, count * SThreeComplex::recordSize, fileRead));
        plat::Archive ar(block);
        for (SThreeComplex& sample : LoadRecords(ar, count)) {
            samples.push_back(sample);
            ReportProgress(message);
        }
        left -= count;
        block.resize(recordsPerBlock * SThreeComplex::recordSize);
    }
    swap(samples);
}

void CArrayThreeComplex::Clear()
{
    clear();
    if (!bStoringMode)
        return;
    pArchiveWrite = std::make_unique<plat::Archive>();
    // Buffered bytes must leave the stream before the file is cut, or they would be written after
    // it. The rewind then makes the next block start at offset 0 and not beyond a gap.
    std::fflush(fileWrite);
    if (ftruncate(fileno(fileWrite), 0) == 0)
        std::rewind(fileWrite);
    std::rewind(fileRead);
    nLoads = 0;
}

void CArrayThreeComplex::Serialize(plat::Archive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<int32_t>(size());
        for (SThreeComplex& sample : *this)
            sample.Serialize(ar);
        return;
    }
    int32_t count;
    ar >> count;
    if (count < 0)
        throw plat::ArchiveError(plat::ArchiveError::badIndex, "negative sample count");
    // Loaded into a separate vector, so an archive that is cut short leaves the present samples
    // untouched.
    std::vector<SThreeComplex> samples = LoadRecords(ar, count);
    swap(samples);
}

// One step of a load, for a caller that shows progress in its main window.
void CArrayThreeComplex::ReportProgress(unsigned message)
{
    plat::HWND mainWnd = plat::AfxGetMainWnd();
    if (message && mainWnd)
        plat::SendMessage(mainWnd, message, 0, 0);
}

void CArrayThreeComplex::FlushWrite()
{
    const std::vector<uint8_t>& bytes = pArchiveWrite->Bytes();
    if (bytes.empty())
        return;
    std::fwrite(bytes.data(), 1, bytes.size(), fileWrite);
    // fileRead is a separate stream on the same file and sees the block only after this flush.
    std::fflush(fileWrite);
    pArchiveWrite = std::make_unique<plat::Archive>();
}

}  // namespace tessaprim
