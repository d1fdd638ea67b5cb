// Fuzz target of archived object lists: any input either loads a list, freed here with what it
// holds, or raises ArchiveError.
#include "ObListSorted.h"

#include "platform/archive.h"

#include <cstddef>
#include <cstdint>
#include <set>

namespace {

// A list holds only objects read completely before it, so freeing follows no cycle.
void Free(plat::CObject* object, std::set<plat::CObject*>& freed)
{
    if (!object || !freed.insert(object).second)
        return;
    if (auto* list = dynamic_cast<tessaprim::CObList*>(object))
        for (plat::CObject* element : *list)
            Free(element, freed);
    delete object;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    plat::Archive ar(std::vector<uint8_t>(data, data + size));
    try {
        std::set<plat::CObject*> freed;
        Free(ar.ReadObject(), freed);
    } catch (const plat::ArchiveError&) {
    }
    return 0;
}
