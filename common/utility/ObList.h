// The class library's list of object pointers with its archive form: the element count, then
// every object in the archive's object form. The list does not own the objects.
#pragma once

#include "platform/object.h"

#include <cstddef>
#include <list>

namespace tessaprim {

using plat::CObject;

class CObList : public plat::CObject, public std::list<plat::CObject*> {
    DECLARE_SERIAL(CObList)

public:
    using POSITION = iterator;

    // Loading appends the objects read, which the caller then owns. A damaged archive raises
    // plat::ArchiveError; the objects read before it are deleted and the list stays as it was.
    void Serialize(plat::Archive& ar) override;

protected:
    // Removes the objects after the first `keep` ones and deletes what the archive made for
    // them since `mark` (see plat::Archive::DeleteObjectsSince).
    void DropTail(plat::Archive& ar, size_t keep, size_t mark);
};

}  // namespace tessaprim
