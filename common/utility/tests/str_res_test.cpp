// The custom string tables on tables built here: lengths, categories, the table an id chooses
// and the order of the search.
#include "StrRes.h"

#include "platform/resources.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tessaprim;

struct Entry {
    uint16_t id;
    uint8_t length;
    std::string text;  // UTF-8; stored in code page 1251
};

// 53 unread bytes, 1100 entry offsets, then the entries; entries not given point at one
// entry of id 0.
std::vector<uint8_t> Table(const std::map<int, Entry>& entries)
{
    std::vector<uint8_t> out(53 + 4 * CStrRes::entryCount, 0xEE);
    auto put32 = [&out](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = uint8_t(v >> (8 * i));
    };
    auto append = [&out](const Entry& e) {
        const uint32_t at = uint32_t(out.size());
        const std::string text = plat::ToCp1251(e.text);
        out.push_back(uint8_t(e.id)), out.push_back(uint8_t(e.id >> 8)), out.push_back(e.length);
        out.insert(out.end(), text.begin(), text.end());
        out.push_back(0);
        return at;
    };
    const uint32_t end = append({0, 0, "end"});
    for (int i = 0; i < CStrRes::entryCount; ++i)
        put32(53 + 4 * i, end);
    for (const auto& [index, entry] : entries)
        put32(53 + 4 * index, append(entry));
    return out;
}

void RegisterTables()
{
    static const plat::ResourceRegistration registration("strrestests", plat::ModuleKind::program,
        [](plat::ResourceModule& m) {
            m.Resource("STRCOMMRES", "commstres",
                       Table({{0, {5, 4, "Пуск"}},
                              {1, {7, 5, "abcdefg"}},
                              {2, {9, 10, "short"}},
                              {3, {0, 6, "zero"}},     // ends every search in 0-99
                              {4, {11, 6, "hidden"}},
                              {100, {5, 4, "Меню"}},
                              {101, {5, 6, "второй"}},
                              {500, {12, 3, "tab"}},
                              {1000, {20, 8, "common H"}}}));
            m.Resource("STRUSERRES", "userstres",
                       Table({{0, {1000, 6, "user C"}}, {1000, {1005, 6, "user H"}}}));
        });
}

TEST(StrRes, WithoutTablesEveryTextIsEmpty)
{
    EXPECT_EQ(InitStRes(), 0);
    EXPECT_EQ(GetStrRes().GC(5), "");
    EXPECT_EQ(GetStrRes().GH(1005), "");
}

TEST(StrRes, TablesRegisteredAfterTheLibraryAreFoundOnFirstUse)
{
    RegisterTables();
    CStrRes& res = GetStrRes();
    EXPECT_EQ(res.GC(5), "Пуск");
    EXPECT_EQ(res.GM(5), "Меню");  // the first entry of the category with the id
    EXPECT_EQ(res.GT(12), "tab");
    EXPECT_EQ(res.GB(12), "");
    EXPECT_EQ(res.GC(7), "abcde");  // cut to its length
    EXPECT_EQ(res.GC(9), "short");  // shorter than its length: whole
    EXPECT_EQ(res.GC(11), "");      // beyond the entry of id 0
    EXPECT_EQ(res.GC(0), "");
    EXPECT_EQ(res.GH(20), "common H");   // below 1000: the common table's entries 1000-1099
    EXPECT_EQ(res.GC(1000), "user C");   // from 1000: the user table's entries 0-99
    EXPECT_EQ(res.GH(1005), "user H");
    EXPECT_EQ(res.GC(1005), "");
    EXPECT_EQ(InitStRes(), 1);
}

TEST(StrRes, FailedLookupDoesNotRepeatThePreviousText)
{
    RegisterTables();
    CStrRes& res = GetStrRes();
    EXPECT_EQ(res.GC(5), "Пуск");
    EXPECT_EQ(res.GC(999), "");
}

TEST(StrRes, CommonTableAloneAndTablesTooShort)
{
    RegisterTables();
    ASSERT_EQ(InitStRes(), 1);
    const auto common = CStrRes::FR_SYS, user = CStrRes::FR_USER;
    CStrRes::FR_USER.reset();
    CStrRes alone;
    EXPECT_EQ(alone.Setup(), 1);
    EXPECT_EQ(alone.GC(5), "Пуск");
    EXPECT_EQ(alone.GH(1005), "");
    CStrRes::FR_USER = std::vector<uint8_t>(100, 1);  // no room for the entry offsets
    CStrRes broken;
    EXPECT_EQ(broken.Setup(), 0);
    EXPECT_EQ(broken.GC(5), "");  // both tables cleared
    CStrRes::FR_SYS = common, CStrRes::FR_USER = user;
}

// Tables with damaged offsets, bounded and seeded: lookups stay inside the table.
TEST(StrRes, DamagedTablesAreReadSafely)
{
    RegisterTables();
    ASSERT_EQ(InitStRes(), 1);
    const auto common = CStrRes::FR_SYS, user = CStrRes::FR_USER;
    std::mt19937 random(1100);
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> table = *common;
        for (int i = 0; i < 16; ++i)
            table[53 + random() % (4 * CStrRes::entryCount)] = uint8_t(random());
        if (round % 4 == 0)
            table.resize(53 + 4 * CStrRes::entryCount + random() % 64);
        CStrRes::FR_SYS = table;
        CStrRes reader;
        EXPECT_EQ(reader.Setup(), 1);
        for (uint16_t id : {5, 7, 9, 12, 20})
            EXPECT_LE(reader.GC(id).size() + reader.GT(id).size() + reader.GH(id).size(), 3u * 2 * 255);
    }
    CStrRes::FR_SYS = common, CStrRes::FR_USER = user;
}

TEST(StrRes, LookupsFromSeveralThreadsGetTheirOwnTexts)
{
    RegisterTables();
    CStrRes& res = GetStrRes();
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                const bool user = (i + t) % 2 != 0;
                if ((user ? res.GH(1005) : res.GC(7)) != (user ? "user H" : "abcde"))
                    ++wrong[t];
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

}  // namespace
