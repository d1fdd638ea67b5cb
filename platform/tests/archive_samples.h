// Small archivable classes and a reader that walks an archive of them, shared by the
// archive tests and the archive fuzz target. Include it from one source per executable.
#pragma once

#include "platform/archive.h"

#include <set>
#include <string>
#include <vector>

namespace archive_samples {

using plat::CObject;

// Counts its live instances, so a run can free whatever a failed read left behind.
class CLive : public CObject {
public:
    CLive() { Instances().insert(this); }
    ~CLive() override { Instances().erase(this); }
    static std::set<CLive*>& Instances()
    {
        static std::set<CLive*> instances;
        return instances;
    }
};

// Frees, when it goes, every object made while it lived (what reads created).
class FreeLoaded {
public:
    ~FreeLoaded()
    {
        std::vector<CLive*> loaded;
        for (CLive* object : CLive::Instances())
            if (!m_before.count(object))
                loaded.push_back(object);
        for (CLive* object : loaded)
            delete object;
    }

private:
    std::set<CLive*> m_before = CLive::Instances();
};

// A value: one int32.
class CPointZ : public CLive {
    DECLARE_SERIAL(CPointZ)
public:
    int32_t m_x = 0;
    void Serialize(plat::Archive& ar) override
    {
        if (ar.IsStoring())
            ar << m_x;
        else
            ar >> m_x;
    }
};

// A node: a name and two objects (null, new, or referred to again), not owned.
class CNodeZ : public CLive {
    DECLARE_SERIAL(CNodeZ)
public:
    std::string m_name;
    CObject* m_left = nullptr;
    CObject* m_right = nullptr;
    void Serialize(plat::Archive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_name << m_left << m_right;
        } else {
            ar >> m_name >> m_left >> m_right;
        }
    }
};

IMPLEMENT_SERIAL(CPointZ, CObject, 1)
IMPLEMENT_SERIAL(CNodeZ, CObject, 2)

// Reads what a typical loader reads: a count, that many objects, strings and numbers.
inline void ReadSample(plat::Archive& ar)
{
    uint32_t count = ar.ReadCount(2);
    for (uint32_t i = 0; i < count; ++i)
        ar.ReadObject();
    std::string text = ar.ReadString();
    double value;
    int16_t word;
    ar >> value >> word;
    ar.ReadObject(RUNTIME_CLASS(CNodeZ));
}

}  // namespace archive_samples
