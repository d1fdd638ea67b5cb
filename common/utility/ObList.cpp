// The list of object pointers and its archive form.
#include "ObList.h"

#include "platform/archive.h"

#include <iterator>
#include <set>

namespace tessaprim {

IMPLEMENT_SERIAL(CObList, CObject, 0)

void CObList::Serialize(plat::Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<uint32_t>(size()));
        for (plat::CObject* object : *this)
            ar.WriteObject(object);
        return;
    }
    size_t keep = size();
    try {
        for (uint32_t count = ar.ReadCount(1); count > 0; --count)
            push_back(ar.ReadObject());
    } catch (...) {
        DeleteTail(keep);
        throw;
    }
}

// An object read twice stands in the list twice (a back reference); it is deleted once.
void CObList::DeleteTail(size_t keep)
{
    iterator first = std::next(begin(), keep);
    std::set<plat::CObject*> unique(first, end());
    for (plat::CObject* object : unique)
        delete object;
    erase(first, end());
}

}  // namespace tessaprim
