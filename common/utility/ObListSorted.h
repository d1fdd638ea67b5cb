// A list of objects kept in the order of a key, with a binary search and an ordered insert
// that can refuse duplicates. A list for real use derives from it and gives Compare and
// KeyOf; the base keeps every key equal.
#pragma once

#include "ObList.h"

namespace tessaprim {

class CObListSorted : public CObList {
    DECLARE_SERIAL(CObListSorted)

public:
    // Negative when the first key sorts before the second, 0 when equal, positive after.
    virtual int Compare(const void* key1, const void* key2) const;
    virtual const void* KeyOf(const plat::CObject* element) const;

    // 1 when an element with an equal key is there (index: its position); otherwise 0 and
    // the index is the last element sorting before the key (-1: none; 0 for an empty list).
    int Search(const void* key, int& index) const;
    // The new element's position, or end() when it was refused as a duplicate.
    POSITION Insert(plat::CObject* element);
    // The position from 0 of that very element; -1 when the list does not hold it.
    int GetIndex(const plat::CObject* element) const;

    // The list's archive form, then one byte of bDuplicates.
    void Serialize(plat::Archive& ar) override;

    int bDuplicates = 0;  // elements with equal keys may be inserted
};

}  // namespace tessaprim
