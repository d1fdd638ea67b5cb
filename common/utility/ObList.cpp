// The list of object pointers and its archive form.
#include "ObList.h"

#include "platform/archive.h"

#include <iterator>

namespace tessaprim {

// Stores a list as a count and its objects, and appends on loading, undoing a partial load if
// reading throws.
IMPLEMENT_SERIAL(CObList, CObject, 0)

void CObList::Serialize(plat::Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<uint32_t>(size()));
        for (plat::CObject* object : *this)
            ar.WriteObject(object);
        return;
    }
    // Both marks are taken before the first read, so the rollback spares earlier elements.
    const size_t keep = size();
    const size_t mark = ar.ObjectMark();
    try {
        for (uint32_t count = ar.ReadCount(1); count > 0; --count)
            push_back(ar.ReadObject());
    } catch (...) {
        DropTail(ar, keep, mark);
        throw;
    }
}

void CObList::DropTail(plat::Archive& ar, size_t keep, size_t mark)
{
    // The pointers go first, so the list never holds deleted objects.
    erase(std::next(begin(), keep), end());
    ar.DeleteObjectsSince(mark);
}

}  // namespace tessaprim
