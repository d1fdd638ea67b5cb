// The loaders of the library's archive forms on a seeded set of cut and mutated inputs: every
// input either loads or raises plat::ArchiveError, and a failed load keeps the old content.
#include "ArrayThreeComplex.h"
#include "BitArray.h"
#include "ConfigKeys.h"
#include "ObListSorted.h"

#include "platform/archive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>

namespace tessaprim {
namespace {

using Bytes = std::vector<uint8_t>;

// Cuts, flipped bytes and overwritten counts of a valid input.
std::vector<Bytes> Mutations(const Bytes& valid, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<Bytes> inputs;
    for (size_t length = 0; length < valid.size(); ++length)
        inputs.emplace_back(valid.begin(), valid.begin() + length);
    for (int i = 0; i < 500; ++i) {
        Bytes input = valid;
        for (int flips = 1 + random() % 3; flips > 0; --flips)
            input[random() % input.size()] = static_cast<uint8_t>(random());
        inputs.push_back(input);
    }
    return inputs;
}

// Loads each input into a fresh object that already holds something; a failure must leave
// what it held.
template <typename T>
void ExpectLoadsOrFailsWhole(const Bytes& valid, const std::function<void(T&)>& fill,
                             const std::function<size_t(const T&)>& content)
{
    for (const Bytes& input : Mutations(valid, 14)) {
        T object(0);
        fill(object);
        size_t before = content(object);
        plat::Archive ar(input);
        try {
            object.Serialize(ar);
        } catch (const plat::ArchiveError&) {
            ASSERT_EQ(content(object), before) << input.size() << " bytes";
        }
    }
}

TEST(ArchiveMutations, KeyTableBitSetAndSamples)
{
    CConfigKeys keys(3);
    plat::Archive keysOut;
    keys.Serialize(keysOut);
    ExpectLoadsOrFailsWhole<CConfigKeys>(
        keysOut.Bytes(), [](CConfigKeys& k) { k.resize(1); },
        [](const CConfigKeys& k) { return k.size(); });

    CBitArray bits(3);
    plat::Archive bitsOut;
    bits.Serialize(bitsOut);
    ExpectLoadsOrFailsWhole<CBitArray>(
        bitsOut.Bytes(), [](CBitArray& b) { b.SetBit(100, 1); },
        [](const CBitArray& b) { return b.size(); });

    CArrayThreeComplex samples(0);
    samples.AddThC(SThreeComplex());
    samples.AddThC(SThreeComplex());
    plat::Archive samplesOut;
    samples.Serialize(samplesOut);
    ExpectLoadsOrFailsWhole<CArrayThreeComplex>(
        samplesOut.Bytes(), [](CArrayThreeComplex& s) { s.AddThC(SThreeComplex()); },
        [](const CArrayThreeComplex& s) { return s.size(); });
}

class CWord : public CObject {
    DECLARE_SERIAL(CWord)

public:
    void Serialize(plat::Archive& ar) override
    {
        if (ar.IsStoring())
            ar << word;
        else
            ar >> word;
    }
    uint16_t word = 0;
};

IMPLEMENT_SERIAL(CWord, CObject, 0)

TEST(ArchiveMutations, SortedList)
{
    CWord a, b;
    CObListSorted list;
    list.push_back(&a);
    list.push_back(&b);
    list.push_back(&a);
    plat::Archive out;
    out.WriteObject(&list);
    for (const Bytes& input : Mutations(out.Bytes(), 15)) {
        plat::Archive ar(input);
        try {
            std::unique_ptr<CObject> loaded(ar.ReadObject());
            if (auto* sorted = dynamic_cast<CObListSorted*>(loaded.get())) {
                std::set<CObject*> unique(sorted->begin(), sorted->end());
                for (CObject* element : unique)
                    if (element != sorted)
                        delete element;
            }
        } catch (const plat::ArchiveError&) {
        }
    }
}

// Counts the live objects of the classes below.
struct Live {
    Live() { ++count; }
    Live(const Live&) { ++count; }
    ~Live() { --count; }
    static inline int count = 0;
};

class CCountedWord : public CWord {
    DECLARE_SERIAL(CCountedWord)
    Live m_live;
};

class CCountedList : public CObList {
    DECLARE_SERIAL(CCountedList)
    Live m_live;
};

IMPLEMENT_SERIAL(CCountedWord, CWord, 0)
IMPLEMENT_SERIAL(CCountedList, CObList, 0)

// A list cut anywhere frees every object it read exactly once: those inside a list read
// completely, and an object that a failing inner list refers back to only by its first owner.
TEST(ArchiveMutations, CutListsFreeEveryObjectTheyReadOnce)
{
    CCountedWord first, referred, last;
    CCountedList inner, referring, outer;
    inner.push_back(&last);
    referring.push_back(&referred);
    referring.push_back(&first);
    referring.push_back(&last);
    outer.push_back(&referred);
    outer.push_back(&inner);
    outer.push_back(&referring);
    plat::Archive out;
    out.WriteObject(&first);
    out.WriteObject(&outer);
    const Bytes whole = out.Bytes();
    const int written = Live::count;
    for (size_t length = 0; length < whole.size(); ++length) {
        plat::Archive ar(Bytes(whole.begin(), whole.begin() + length));
        std::unique_ptr<CObject> read;
        try {
            read.reset(ar.ReadObject());
            ar.ReadObject();
            ADD_FAILURE() << "a cut at " << length << " was read whole";
        } catch (const plat::ArchiveError&) {
        }
        read.reset();
        EXPECT_EQ(Live::count, written) << "objects left behind or freed twice, cut at " << length;
    }
}

}  // namespace
}  // namespace tessaprim
