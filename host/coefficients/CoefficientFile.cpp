// The coefficient file's item list by version, on the records' own archive forms.
#include "CoefficientFile.h"

using namespace halvorsk;

namespace {

// Versions from which an item is carried.
constexpr int kWithLMultDC = 112;
// Load and Store test these same constants, so moving one changes both the layout written and the
// layout expected of files already on disk.
constexpr int kWithFreqTables = 113;
constexpr int kWithDeviceNumber = 114;
constexpr int kWithSelVWide = 115;
constexpr int kWithLGenPoints = 116;
constexpr int kWithLGenAux2 = 117;

// Each point: double Uout, int32 K1, int32 K2.
constexpr size_t kPointSize = 16;

// Reads the whole record before judging its id, so a mismatch still leaves the archive at the
// start of the next item.
template <typename Record>
bool LoadRecord(plat::Archive& ar, Record& record, int32_t id)
{
    ar >> record;
    return record.m_nId == id;
}

}  // namespace

// The items carry no table of contents, so their order here must stay the order in Load. Version
// 113, for example, writes the seven base records, m_LMultDC and the three frequency tables, then
// stops.
void CCoefficientFile::Store(plat::Archive& ar, int version) const
{
    const CCoefficientRecords& r = m_Records;
    ar << int32_t(version) << r.m_HMult << r.m_LMult << r.m_SelV << r.m_HGen << r.m_LGen
       << r.m_OperTok << r.m_ZGen;
    if (version >= kWithLMultDC)
        ar << r.m_LMultDC;
    if (version >= kWithFreqTables)
        ar << r.m_LGenFreq << r.m_HGenFreq << r.m_SelVFreq;
    if (version >= kWithDeviceNumber)
        ar << m_nDeviceNumber;
    if (version >= kWithSelVWide)
        ar << r.m_SelVWide;
    if (version >= kWithLGenPoints) {
        ar << int32_t(r.m_arrLGenPoints.size());
        for (const CCALIBR_K1_K2_Uout& point : r.m_arrLGenPoints)
            ar << point.m_dUout << point.m_nK1 << point.m_nK2;
    }
    if (version >= kWithLGenAux2)
        ar << m_dLGenAux2;
}

int32_t CCoefficientFile::LoadVersion(plat::Archive& ar)
{
    int32_t version = 0;
    ar >> version;
    return version;
}

bool CCoefficientFile::Load(plat::Archive& ar, int version)
{
    CCoefficientRecords& r = m_Records;
    bool whole = LoadRecord(ar, r.m_HMult, 2);
    // The &= is deliberate: with && a first mismatch would skip the later reads, and every item
    // after it would be read from the wrong place.
    whole &= LoadRecord(ar, r.m_LMult, 3);
    whole &= LoadRecord(ar, r.m_SelV, 4);
    whole &= LoadRecord(ar, r.m_HGen, 5);
    whole &= LoadRecord(ar, r.m_LGen, 6);
    whole &= LoadRecord(ar, r.m_OperTok, 7);
    whole &= LoadRecord(ar, r.m_ZGen, 8);
    if (version >= kWithLMultDC)
        whole &= LoadRecord(ar, r.m_LMultDC, 9);
    if (version >= kWithFreqTables) {
        whole &= LoadRecord(ar, r.m_LGenFreq, 10);
        whole &= LoadRecord(ar, r.m_HGenFreq, 11);
        whole &= LoadRecord(ar, r.m_SelVFreq, 12);
    }
    if (version >= kWithDeviceNumber)
        ar >> m_nDeviceNumber;
    // This record has the same id as m_SelV, so the id cannot tell the two apart; only the
    // position in the file does.
    if (version >= kWithSelVWide)
        whole &= LoadRecord(ar, r.m_SelVWide, 4);
    if (version >= kWithLGenPoints) {
        int32_t count = 0;
        // Dividing instead of multiplying keeps the test free of overflow. With 40 bytes left, 40
        // / 16 gives 2, so a count of 3 fails. The reserve below relies on Fail not returning.
        ar >> count;
        // A count the rest of the file cannot hold is a short file, not a huge allocation.
        if (count < 0 || size_t(count) > ar.Remaining() / kPointSize)
            ar.Fail(plat::ArchiveError::endOfFile, "more calibration points than the file holds");
        // The caller may have filled the list beforehand, as CCoefficientFiles::Load does; without
        // this the file's points would be appended to the old ones.
        r.m_arrLGenPoints.clear();
        r.m_arrLGenPoints.reserve(size_t(count));
        for (int32_t i = 0; i < count; ++i) {
            CCALIBR_K1_K2_Uout point;
            ar >> point.m_dUout >> point.m_nK1 >> point.m_nK2;
            r.m_arrLGenPoints.push_back(point);
        }
    }
    if (version >= kWithLGenAux2)
        ar >> m_dLGenAux2;
    return whole;
}
