// Reading and writing the protocol file of numbered steps.
#include "StepProtocolCodec.h"

#include "ProtocolData.h"
#include "platform/archive.h"

#include <algorithm>
#include <cstring>

namespace {

// `count` strings of which the first cells of the array take as many as it has.
void ReadStrings(plat::Archive& ar, uint32_t count, ProtocolArray& array)
{
    for (uint32_t k = 0; k < count; ++k) {
        std::string text = ar.ReadString();
        // Strings past the array's cells are still read, so the archive stands at the next item.
        // With 3 cells, a count of 5 drops the last two, while a count of 2 leaves cell 2 as it
        // was.
        if (k < uint32_t(array.nCells))
            array.cells[k] = std::move(text);
    }
}

// A count of strings, each at least its one-byte prefix long.
uint32_t ReadStringCount(plat::Archive& ar)
{
    uint32_t count = 0;
    ar >> count;
    // Stops a damaged count before the loop starts: with 5 bytes left, a count of 6 cannot be
    // true. Read turns the exception into damaged.
    if (count > ar.Remaining())
        throw plat::ArchiveError(plat::ArchiveError::endOfFile, "count beyond the file", ar.FileName());
    return count;
}

}  // namespace

CProtocolCodec::Result CStepProtocolCodec::Read(plat::Archive& ar, int, ProtocolData& table, int&) const
{
    const size_t signatureSize = m_form.strSignature.size();
    std::vector<uint8_t> head(signatureSize);
    // The signature must hold at least four bytes because the older form's marker is taken from
    // the same buffer.
    if (signatureSize < sizeof(int32_t) || ar.ReadUpTo(head.data(), signatureSize) < signatureSize)
        return Result::damaged;
    try {
        // Only the prefix is compared, so files whose signatures differ after it are still read as
        // steps.
        if (std::memcmp(head.data(), m_form.strSignature.data(), m_form.nComparedPrefix) == 0)
            return ReadSteps(ar, table) ? Result::ok : Result::damaged;
        int32_t marker = 0;
        std::memcpy(&marker, head.data(), sizeof marker);
        if (m_form.legacyBlocks.empty() || marker != m_form.nLegacyMarker)
            return Result::damaged;
        // The signature read went beyond the marker; the older form's strings begin right after
        // its four bytes, so the position is moved back there.
        ar.Seek(sizeof marker);
        ReadLegacyBlocks(ar, table);
        return Result::ok;
    } catch (const plat::ArchiveError&) {
        return Result::damaged;
    }
}

// min(count, steps) records, each tagged exactly and numbered by its position.
bool CStepProtocolCodec::ReadSteps(plat::Archive& ar, ProtocolData& table) const
{
    uint32_t count = 0;
    ar >> count;
    // With 10 arrays, a count of 12 reads 10 records and leaves two unread; a count of 8 leaves
    // the last two arrays unchanged.
    const size_t records = std::min<size_t>(count, table.m_arrays.size());
    for (size_t i = 0; i < records; ++i) {
        int32_t index = 0;
        if (ar.ReadString() != m_form.strStepTag)
            return false;
        ar >> index;
        // A record out of order is refused before its strings are read, but the steps before it
        // have already been stored in the table.
        if (index != int32_t(i))
            return false;
        ReadStrings(ar, ReadStringCount(ar), table.m_arrays[i]);
    }
    return true;
}

void CStepProtocolCodec::ReadLegacyBlocks(plat::Archive& ar, ProtocolData& table) const
{
    for (const CStepFileForm::LegacyBlock& block : m_form.legacyBlocks) {
        ProtocolArray scratch;
        // A block that names no existing step goes to an array of zero cells: its strings are
        // consumed and dropped, and the next block still starts at the right place.
        ProtocolArray& step = block.nStep >= 0 && size_t(block.nStep) < table.m_arrays.size()
                                  ? table.m_arrays[size_t(block.nStep)]
                                  : scratch;
        ReadStrings(ar, uint32_t(block.nStrings), step);
    }
}

void CStepProtocolCodec::Write(plat::Archive& ar, int, const ProtocolData& table) const
{
    ar.Write(m_form.strSignature.data(), m_form.strSignature.size());
    ar << uint32_t(table.m_arrays.size());
    for (size_t i = 0; i < table.m_arrays.size(); ++i) {
        const ProtocolArray& step = table.m_arrays[i];
        // The cell count goes out separately because streaming the array writes only its strings;
        // the order must match what ReadSteps expects.
        ar << m_form.strStepTag << int32_t(i) << int32_t(step.nCells) << step;
    }
}
