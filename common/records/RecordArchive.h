// Helpers of the records' archive operators: shared fields in and out by value, and arrays of
// sub-records in the fixed order a record's archive form gives them (not their memory order).
#pragma once

#include "SharedField.h"
#include "platform/archive.h"

#include <initializer_list>

namespace halvorsk {

template <typename T>
plat::Archive& operator<<(plat::Archive& ar, const SharedField<T>& field)
{
    return ar << field.Get();
}

template <typename T>
plat::Archive& operator>>(plat::Archive& ar, SharedField<T>& field)
{
    T value;
    ar >> value;
    field = value;
    return ar;
}

template <typename T>
void StoreInOrder(plat::Archive& ar, const T* items, std::initializer_list<int> order)
{
    for (int i : order)
        ar << items[i];
}

// Each item read overwrites its entry at once, so a short archive leaves the entries read
// before the end loaded.
template <typename T>
void LoadInOrder(plat::Archive& ar, T* items, std::initializer_list<int> order)
{
    for (int i : order)
        ar >> items[i];
}

}  // namespace halvorsk
