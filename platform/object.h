// The class library's object base: run-time class information (name, schema, base class,
// creation by name) for the classes that are archived as objects or asked for their class.
//
//     class CObListSorted : public CObList {
//         DECLARE_SERIAL(CObListSorted)
//     ...
//     IMPLEMENT_SERIAL(CObListSorted, CObList, 0)
#pragma once

#include <cstdint>

namespace plat {

class Archive;
class CObject;

// A schema with this bit set accepts any schema on loading; the object reads the file's
// schema with Archive::GetObjectSchema.
constexpr unsigned VERSIONABLE_SCHEMA = 0x80000000u;

// Run-time information of one class; a static member of the class that registers itself
// under its name for creation on loading.
struct CRuntimeClass {
    CRuntimeClass(const char* name, int size, unsigned schema, CObject* (*create)(),
                  const CRuntimeClass* base);
    ~CRuntimeClass();
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    // A new object of the class, or null when it cannot be created by name.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    // The registered class of this name (compared with case), or null.
    static const CRuntimeClass* FromName(const char* name);

    const char* m_lpszClassName;
    int m_nObjectSize;
    unsigned m_wSchema;  // 0xFFFF: not archivable
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(Archive& archive);
    bool IsKindOf(const CRuntimeClass* cls) const;

    static const CRuntimeClass classCObject;
};

}  // namespace plat

#define RUNTIME_CLASS(name) (&name::class##name)

#define DECLARE_DYNAMIC(name)                                                                     \
public:                                                                                           \
    static const ::plat::CRuntimeClass class##name;                                               \
    static const ::plat::CRuntimeClass* StaticClass() { return &class##name; }                    \
    const ::plat::CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(name)                                                                   \
    DECLARE_DYNAMIC(name)                                                                         \
    static ::plat::CObject* CreateObject();

#define DECLARE_SERIAL(name) DECLARE_DYNCREATE(name)

#define ZEMIL_IMPLEMENT_RUNTIMECLASS(name, base, schema, create)                                  \
    const ::plat::CRuntimeClass name::class##name(#name, static_cast<int>(sizeof(name)), schema,  \
                                                  create, RUNTIME_CLASS(base));                   \
    const ::plat::CRuntimeClass* name::GetRuntimeClass() const { return RUNTIME_CLASS(name); }

#define IMPLEMENT_DYNAMIC(name, base) ZEMIL_IMPLEMENT_RUNTIMECLASS(name, base, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(name, base)                                                           \
    ::plat::CObject* name::CreateObject() { return new name; }                                    \
    ZEMIL_IMPLEMENT_RUNTIMECLASS(name, base, 0xFFFF, name::CreateObject)

#define IMPLEMENT_SERIAL(name, base, schema)                                                      \
    ::plat::CObject* name::CreateObject() { return new name; }                                    \
    ZEMIL_IMPLEMENT_RUNTIMECLASS(name, base, schema, name::CreateObject)
