// The check protocol: the program's arrays of text cells, reached by protocol type (a check's
// CheckId - 130) through the program's type map, and their form in the protocol file.
#pragma once

#include "CheckProfile.h"
#include "ProtocolArray.h"

#include <string>
#include <vector>

namespace plat {
class Archive;
}

class ProtocolData {
public:
    // A fresh table of the profile's arrays, every cell at its default text.
    explicit ProtocolData(const CCheckProfile& profile);

    // The array the type addresses; null for a type that addresses none.
    ProtocolArray* ArrayOfType(int type);
    const ProtocolArray* ArrayOfType(int type) const;
    const CCheckProfile& Profile() const { return *m_pProfile; }

    std::vector<ProtocolArray> m_arrays;

private:
    const CCheckProfile* m_pProfile;
};

// Cell `index` of the type's array := text; 1, or 0 with nothing changed for a type that
// addresses no array or an index outside the cells in use.
int SetProtocolValue(ProtocolData& table, int type, int index, const std::string& text);
// text := cell `index` of the type's array; 1, or 0 with text as the profile says for a type
// that addresses no array, or left as it is for an index outside the cells in use.
int GetProtocolValue(const ProtocolData& table, int type, int index, std::string& text);

// The cells in use of each array, in order, as archive strings; nothing counts them, the
// reader takes the number of cells it already has.
plat::Archive& operator>>(plat::Archive& ar, ProtocolArray& array);
plat::Archive& operator<<(plat::Archive& ar, const ProtocolArray& array);
plat::Archive& operator>>(plat::Archive& ar, ProtocolData& table);
plat::Archive& operator<<(plat::Archive& ar, const ProtocolData& table);
