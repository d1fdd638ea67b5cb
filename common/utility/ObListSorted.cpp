// The sorted list of objects.
#include "ObListSorted.h"

#include "platform/archive.h"

#include <iterator>

namespace tessaprim {

// Keeps objects in key order through a binary search that Insert uses to find its place. Derived
// classes supply Compare and KeyOf, and the order holds only if elements enter through Insert.
IMPLEMENT_SERIAL(CObListSorted, CObList, 0)

int CObListSorted::Compare(const void*, const void*) const
{
    return 0;
}

const void* CObListSorted::KeyOf(const plat::CObject* element) const
{
    return element;
}

// Every probe walks the list from its head: comparisons, not steps, are what costs.
int CObListSorted::Search(const void* key, int& index) const
{
    int lo = 0;
    int hi = static_cast<int>(size()) - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = Compare(key, KeyOf(*std::next(begin(), mid)));
        if (c == 0) {
            index = mid;
            return 1;
        }
        if (c < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    // After a miss, hi is the last element before the key: with keys 10, 20, 30 and key 25 it ends
    // at 1.
    index = empty() ? 0 : hi;
    return 0;
}

CObListSorted::POSITION CObListSorted::Insert(plat::CObject* element)
{
    int index;
    if (Search(KeyOf(element), index) && !bDuplicates)
        return end();
    // An empty list also reports index 0, so it is tested separately; stepping to index + 1 would
    // pass its end.
    if (empty() || index < 0)
        return insert(begin(), element);
    return insert(std::next(begin(), index + 1), element);
}

int CObListSorted::GetIndex(const plat::CObject* element) const
{
    int index = 0;
    for (const plat::CObject* object : *this) {
        if (object == element)
            return index;
        ++index;
    }
    return -1;
}

void CObListSorted::Serialize(plat::Archive& ar)
{
    if (ar.IsStoring()) {
        CObList::Serialize(ar);
        ar << static_cast<uint8_t>(bDuplicates);
        return;
    }
    const size_t keep = size();
    // Taken before the base load, so a failure on the flag byte removes the objects too.
    const size_t mark = ar.ObjectMark();
    CObList::Serialize(ar);
    uint8_t duplicates;
    try {
        ar >> duplicates;
    } catch (...) {
        DropTail(ar, keep, mark);
        throw;
    }
    bDuplicates = duplicates;
}

}  // namespace tessaprim
