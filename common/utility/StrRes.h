// Texts from the two custom string tables a program may carry: the common table "commstres"
// of type "STRCOMMRES" and the user table "userstres" of type "STRUSERRES", 1100 entries each
// in seven categories, each read by its own getter. Ids below 1000 are sought in the common
// table, the others in the user table. The library's reader finds the tables on first use, so
// a program that registers them after the library was loaded is served.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tessaprim {

class CStrRes {
public:
    static constexpr int entryCount = 1100;
    static constexpr uint16_t firstUserId = 1000;

    CStrRes();
    virtual ~CStrRes() = default;
    CStrRes(const CStrRes&) = delete;
    CStrRes& operator=(const CStrRes&) = delete;

    // Fills the entry tables from the loaded table bytes; 1, also without the user table;
    // 0 (both tables cleared) when a read fails.
    int Setup();

    // The text (UTF-8) of the entry with that id in the getter's range of entries; empty when
    // there is none.
    std::string GC(uint16_t id) { return GetSR(id, 0); }  // entries 0-99
    std::string GM(uint16_t id) { return GetSR(id, 1); }  // 100-199
    std::string GB(uint16_t id) { return GetSR(id, 2); }  // 200-399
    std::string GW(uint16_t id) { return GetSR(id, 3); }  // 400-499
    std::string GT(uint16_t id) { return GetSR(id, 4); }  // 500-899
    std::string GS(uint16_t id) { return GetSR(id, 5); }  // 900-999
    std::string GH(uint16_t id) { return GetSR(id, 6); }  // 1000-1099

    // The bytes of the two tables as loaded (none when absent).
    static std::optional<std::vector<uint8_t>> FR_SYS;
    static std::optional<std::vector<uint8_t>> FR_USER;

    // Serialises lookups and the loading of the tables.
    std::recursive_mutex& Lock() { return m_lock; }

private:
    using Bytes = std::optional<std::vector<uint8_t>>;
    struct Entry {
        uint16_t id;
        uint8_t length;
        uint32_t offset;  // of the text
    };

    std::string GetSR(uint16_t id, int category);
    std::string GetStr(uint16_t id, int first, int last);
    static void GetPartition(int category, int& first, int& last);
    static int BlockReadSR(const Bytes& table, uint32_t offset, void* target, size_t size);
    static int BlockReadSR(const Bytes& table, uint32_t offset, std::string& target);
    static int ReadTable(const Bytes& table, Entry* entries);
    void ClearArrRes();

    Entry m_sys[entryCount];
    Entry m_user[entryCount];
    bool m_bSys = false;
    bool m_bUser = false;
    std::recursive_mutex m_lock;
    std::string m_result;
};

// Loads the two tables and fills the library's reader; 0 when neither table exists.
int InitStRes();
// The library's reader; it loads the tables on first use.
CStrRes& GetStrRes();

}  // namespace tessaprim
