// The sorted object list: search, ordered insert, duplicates and the archive's object form.
#include "ObListSorted.h"

#include "platform/archive.h"

#include <gtest/gtest.h>

#include <memory>

namespace tessaprim {
namespace {

using Bytes = std::vector<uint8_t>;

class CNumber : public plat::CObject {
    DECLARE_SERIAL(CNumber)

public:
    explicit CNumber(int32_t key = 0) : key(key) {}
    void Serialize(plat::Archive& ar) override
    {
        if (ar.IsStoring())
            ar << key;
        else
            ar >> key;
    }

    int32_t key;
};

IMPLEMENT_SERIAL(CNumber, CObject, 1)

// A list of numbers in the order of their keys.
class CNumberList : public CObListSorted {
public:
    int Compare(const void* a, const void* b) const override
    {
        return *static_cast<const int32_t*>(a) - *static_cast<const int32_t*>(b);
    }
    const void* KeyOf(const plat::CObject* element) const override
    {
        return &static_cast<const CNumber*>(element)->key;
    }
};

// Owns the numbers a test puts into a list.
struct Numbers {
    CNumber* operator()(int32_t key)
    {
        owned.push_back(std::make_unique<CNumber>(key));
        return owned.back().get();
    }
    std::vector<std::unique_ptr<CNumber>> owned;
};

std::vector<int32_t> Keys(const CObList& list)
{
    std::vector<int32_t> keys;
    for (plat::CObject* object : list)
        keys.push_back(static_cast<CNumber*>(object)->key);
    return keys;
}

TEST(ObListSorted, SearchGivesThePlaceOfTheKey)
{
    Numbers n;
    CNumberList list;
    int index = 7;
    int32_t key = 5;
    EXPECT_EQ(list.Search(&key, index), 0);
    EXPECT_EQ(index, 0);
    for (int32_t k : {20, 30, 10})
        list.Insert(n(k));
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{10, 20, 30}));

    struct Case {
        int32_t key;
        int found, index;
    } cases[] = {{25, 0, 1}, {5, 0, -1}, {35, 0, 2}, {20, 1, 1}, {10, 1, 0}, {30, 1, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(list.Search(&c.key, index), c.found) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }
    CNumber* middle = n(25);
    list.Insert(middle);
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{10, 20, 25, 30}));
    EXPECT_EQ(list.GetIndex(middle), 2);
    EXPECT_EQ(list.GetIndex(n(25)), -1);  // an equal key is not the element
    list.Insert(n(5));
    list.Insert(n(35));
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{5, 10, 20, 25, 30, 35}));
}

TEST(ObListSorted, DuplicatesAreRefusedUnlessAllowed)
{
    Numbers n;
    CNumberList list;
    for (int32_t k : {10, 20, 30})
        list.Insert(n(k));
    EXPECT_EQ(list.Insert(n(20)), list.end());
    EXPECT_EQ(list.size(), 3u);
    list.bDuplicates = 1;
    CNumber* second = n(20);
    auto position = list.Insert(second);
    ASSERT_NE(position, list.end());
    EXPECT_EQ(*position, second);
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{10, 20, 20, 30}));
    EXPECT_EQ(list.GetIndex(second), 2);

    // The base class has every key equal: one element, then refusals.
    CObListSorted base;
    EXPECT_NE(base.Insert(n(1)), base.end());
    EXPECT_EQ(base.Insert(n(2)), base.end());
    EXPECT_EQ(base.Insert(n(3)), base.end());
    EXPECT_EQ(base.size(), 1u);
}

TEST(ObListSortedArchive, ObjectFormBytesAndRoundTrip)
{
    Numbers n;
    CObListSorted list;
    list.push_back(n(10));
    list.push_back(n(20));
    list.push_back(list.front());  // the same object again
    list.bDuplicates = 1;
    plat::Archive out;
    out.WriteObject(&list);
    Bytes name = {'C', 'O', 'b', 'L', 'i', 's', 't', 'S', 'o', 'r', 't', 'e', 'd'};
    // Tags number the classes and objects in the order written: 1 the list's class, 2 the
    // list, 3 the numbers' class, 4 and 5 the numbers.
    Bytes expected = {0xFF, 0xFF, 0x00, 0x00, 0x0D, 0x00};  // new class, schema 0, name
    expected.insert(expected.end(), name.begin(), name.end());
    Bytes rest = {0x03, 0x00,                                       // three elements
                  0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00, 'C', 'N', 'u', 'm', 'b', 'e', 'r',
                  0x0A, 0x00, 0x00, 0x00,                           // first number
                  0x03, 0x80, 0x14, 0x00, 0x00, 0x00,               // class 3 again, 20
                  0x04, 0x00,                                       // object 4: the first
                  0x01};                                            // duplicates allowed
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(out.Bytes(), expected);

    plat::Archive in(out.Bytes());
    std::unique_ptr<CObListSorted> loaded(in.ReadObject<CObListSorted>());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->bDuplicates, 1);
    ASSERT_EQ(Keys(*loaded), (std::vector<int32_t>{10, 20, 10}));
    EXPECT_EQ(loaded->front(), loaded->back());
    delete *std::next(loaded->begin());
    delete loaded->front();
}

TEST(ObListSortedArchive, DamagedInputLeavesTheListAsItWas)
{
    Numbers n;
    CObListSorted list;
    list.push_back(n(10));
    list.push_back(n(20));
    plat::Archive out;
    list.Serialize(out);
    const Bytes& bytes = out.Bytes();

    CObListSorted target;
    target.push_back(n(1));
    // Cut inside the second number, and just before the duplicates byte.
    for (size_t length : {bytes.size() - 4, bytes.size() - 1}) {
        plat::Archive cut(Bytes(bytes.begin(), bytes.begin() + length));
        EXPECT_THROW(target.Serialize(cut), plat::ArchiveError) << length;
        EXPECT_EQ(Keys(target), std::vector<int32_t>{1});
        EXPECT_EQ(target.bDuplicates, 0);
    }
}

// A list that holds itself and then ends early, and lists nested past any real file: both are
// refused as damaged, and the list being read is freed once, not used after.
TEST(ObListArchive, SelfReferenceAndEndlessNestingAreRefused)
{
    const Bytes head = {0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00, 'C', 'O', 'b', 'L', 'i', 's', 't'};
    Bytes selfReferring = head;
    selfReferring.insert(selfReferring.end(), {0x02, 0x00,    // two elements
                                               0x02, 0x00});  // object 2: the list itself
    ASSERT_EQ(selfReferring.size(), 17u);
    Bytes nested = head;
    while (nested.size() < 400000)
        nested.insert(nested.end(), {0x01, 0x00, 0x01, 0x80});  // one element: a new list
    for (const Bytes* input : {&selfReferring, &nested}) {
        plat::Archive ar(*input);
        try {
            delete ar.ReadObject();
            ADD_FAILURE() << input->size() << " bytes loaded";
        } catch (const plat::ArchiveError& e) {
            EXPECT_EQ(e.cause(), plat::ArchiveError::badIndex) << input->size() << " bytes";
        }
    }
}

}  // namespace
}  // namespace tessaprim
