// The protocol table, its accessors by type and its archive form.
#include "ProtocolData.h"

#include "platform/archive.h"

// Builds the table from a profile, finds arrays by type and streams them. SetProtocolValue and
// GetProtocolValue both go through ArrayOfType and check the index against nCells. The archive
// operators bypass the types and walk m_arrays in order. The table keeps a pointer to the profile,
// which must outlive it.
ProtocolData::ProtocolData(const CCheckProfile& profile) : m_pProfile(&profile)
{
    m_arrays.resize(profile.m_nCells.size());
    for (size_t i = 0; i < m_arrays.size(); ++i)
        m_arrays[i].InitCells(profile.m_nCells[i], profile.m_strCellDefault);
    // Runs after InitCells, which would overwrite these texts; a default whose type or cell does
    // not exist is dropped silently.
    for (const CCheckProfile::CellDefault& cell : profile.m_cellDefaults)
        SetProtocolValue(*this, cell.nType, cell.nCell, cell.strText);
}

const ProtocolArray* ProtocolData::ArrayOfType(int type) const
{
    // An entry whose array number lies outside the table is passed over and the search goes on, so
    // callers get a valid array or null.
    for (const auto& [mappedType, array] : m_pProfile->m_typeArrays)
        if (mappedType == type && array >= 0 && array < int(m_arrays.size()))
            return &m_arrays[size_t(array)];
    return nullptr;
}

ProtocolArray* ProtocolData::ArrayOfType(int type)
{
    // The cast is sound because this overload runs only on a non-const table.
    return const_cast<ProtocolArray*>(static_cast<const ProtocolData*>(this)->ArrayOfType(type));
}

int SetProtocolValue(ProtocolData& table, int type, int index, const std::string& text)
{
    ProtocolArray* array = table.ArrayOfType(type);
    if (!array || index < 0 || index >= array->nCells)
        return 0;
    array->cells[size_t(index)] = text;
    return 1;
}

int GetProtocolValue(const ProtocolData& table, int type, int index, std::string& text)
{
    const ProtocolArray* array = table.ArrayOfType(type);
    if (!array) {
        if (table.Profile().m_missingType == CCheckProfile::MissingType::blank)
            text.assign(1, ' ');
        return 0;
    }
    if (index < 0 || index >= array->nCells)
        return 0;
    text = array->cells[size_t(index)];
    return 1;
}

plat::Archive& operator>>(plat::Archive& ar, ProtocolArray& array)
{
    for (int i = 0; i < array.nCells; ++i)
        ar >> array.cells[size_t(i)];
    return ar;
}

plat::Archive& operator<<(plat::Archive& ar, const ProtocolArray& array)
{
    for (int i = 0; i < array.nCells; ++i)
        ar << array.cells[size_t(i)];
    return ar;
}

plat::Archive& operator>>(plat::Archive& ar, ProtocolData& table)
{
    // The strings carry no array boundaries: with arrays of 3 and 2 cells, the fourth string lands
    // in cell 0 of the second. The table must therefore have the writer's cell counts before
    // reading.
    for (ProtocolArray& array : table.m_arrays)
        ar >> array;
    return ar;
}

plat::Archive& operator<<(plat::Archive& ar, const ProtocolData& table)
{
    for (const ProtocolArray& array : table.m_arrays)
        ar << array;
    return ar;
}
