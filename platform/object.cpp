// The registry of run-time classes by name, and the object base's class queries.
#include "platform/object.h"

#include <iterator>
#include <map>
#include <mutex>
#include <string>

namespace plat {

namespace {

// Keeps one process-wide map from class names to run-time class descriptors, entered by their
// constructors and removed by their destructors. Access to the map holds the mutex, while
// derivation queries take no lock: they follow the base pointers and compare addresses, not names.
struct ClassRegistry {
    std::mutex mutex;
    std::multimap<std::string, const CRuntimeClass*> byName;
};

ClassRegistry& Classes()
{
    static ClassRegistry* registry = new ClassRegistry;  // outlives every library's classes
    return *registry;
}

}  // namespace

CRuntimeClass::CRuntimeClass(const char* name, int size, unsigned schema, CObject* (*create)(),
                             const CRuntimeClass* base)
    : m_lpszClassName(name), m_nObjectSize(size), m_wSchema(schema), m_pfnCreateObject(create),
      m_pBaseClass(base)
{
    ClassRegistry& registry = Classes();
    std::lock_guard lock(registry.mutex);
    // The map copies the name as its key, but the object keeps the caller's pointer, which the
    // destructor reads again, so the string must outlive the object.
    registry.byName.emplace(name, this);
}

CRuntimeClass::~CRuntimeClass()
{
    ClassRegistry& registry = Classes();
    std::lock_guard lock(registry.mutex);
    auto [first, last] = registry.byName.equal_range(m_lpszClassName);
    // Other descriptors may share the name, so the entry is matched by address. Erasing
    // invalidates the iterator, hence the break.
    for (auto it = first; it != last; ++it)
        if (it->second == this) {
            registry.byName.erase(it);
            break;
        }
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // The walk starts at the class itself, so a class counts as derived from itself.
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass)
        if (cls == base)
            return true;
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* name)
{
    ClassRegistry& registry = Classes();
    std::lock_guard lock(registry.mutex);
    // The latest registration wins when a name is registered twice.
    auto [first, last] = registry.byName.equal_range(name);
    // A multimap inserts equal keys at the end of their range, so the last entry is the newest.
    return first == last ? nullptr : std::prev(last)->second;
}

const CRuntimeClass CObject::classCObject("CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr);

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(Archive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

}  // namespace plat
