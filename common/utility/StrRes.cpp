// The reader of the custom string tables.
#include "StrRes.h"

#include "platform/resources.h"
#include "platform/text.h"

#include <cstring>

namespace tessaprim {

namespace {

// Reads texts from two binary tables. InitStRes loads the table bytes into the static members,
// Setup turns their offset lists into entry arrays, and each getter searches its range of entries
// for an id and converts the text found. One recursive lock covers loading and lookup, because
// these steps call each other while holding it.
constexpr uint32_t OFFSETS_AT = 53;

}  // namespace

std::optional<std::vector<uint8_t>> CStrRes::FR_SYS;
std::optional<std::vector<uint8_t>> CStrRes::FR_USER;

CStrRes::CStrRes() { ClearArrRes(); }

void CStrRes::ClearArrRes()
{
    std::memset(m_sys, 0, sizeof m_sys);
    std::memset(m_user, 0, sizeof m_user);
}

int CStrRes::BlockReadSR(const Bytes& table, uint32_t offset, void* target, size_t size)
{
    // The offset is tested first, so the subtraction cannot wrap below zero.
    if (!table || !target || offset > table->size() || size > table->size() - offset)
        return 0;
    std::memcpy(target, table->data() + offset, size);
    return 1;
}

int CStrRes::BlockReadSR(const Bytes& table, uint32_t offset, std::string& target)
{
    if (!table || offset > table->size())
        return 0;
    const auto* begin = reinterpret_cast<const char*>(table->data()) + offset;
    // The search for the end stops at the table's last byte, so an unterminated text stays in
    // bounds.
    target.assign(begin, strnlen(begin, table->size() - offset));
    return 1;
}

// An entry whose head lies outside the table stays empty (id 0), which ends every search there.
int CStrRes::ReadTable(const Bytes& table, Entry* entries)
{
    uint8_t offsets[entryCount * 4];
    if (!BlockReadSR(table, OFFSETS_AT, offsets, sizeof offsets))
        return 0;
    for (int i = 0; i < entryCount; ++i) {
        // Offsets are little-endian: the bytes 16, 1, 0, 0 give 272.
        const uint32_t at = uint32_t(offsets[4 * i]) | uint32_t(offsets[4 * i + 1]) << 8 |
                            uint32_t(offsets[4 * i + 2]) << 16 | uint32_t(offsets[4 * i + 3]) << 24;
        uint8_t head[3];
        // The first test keeps at + 3, the start of the text after its three-byte head, from
        // wrapping.
        if (at > UINT32_MAX - 3 || !BlockReadSR(table, at, head, sizeof head))
            entries[i] = {};
        else
            entries[i] = {uint16_t(head[0] | head[1] << 8), head[2], at + 3};
    }
    return 1;
}

int CStrRes::Setup()
{
    std::lock_guard lock(m_lock);
    // Until a table has been read in full its flag stays false, and GetStr answers with an empty
    // text.
    m_bSys = m_bUser = false;
    if (FR_SYS) {
        if (!ReadTable(FR_SYS, m_sys)) {
            ClearArrRes();
            return 0;
        }
        m_bSys = true;
    }
    if (FR_USER) {
        if (!ReadTable(FR_USER, m_user)) {
            ClearArrRes();
            // A bad user table also withdraws the common one read just before, since its entries
            // have been cleared as well.
            m_bSys = false;
            return 0;
        }
        m_bUser = true;
    }
    return 1;
}

void CStrRes::GetPartition(int category, int& first, int& last)
{
    // These are positions in the entry array, not ids; an id is found by searching its category's
    // range.
    static const int ranges[7][2] = {{0, 99}, {100, 199}, {200, 399}, {400, 499},
                                     {500, 899}, {900, 999}, {1000, 1099}};
    first = ranges[category][0], last = ranges[category][1];
}

std::string CStrRes::GetSR(uint16_t id, int category)
{
    int first = 0, last = 0;
    GetPartition(category, first, last);
    return GetStr(id, first, last);
}

std::string CStrRes::GetStr(uint16_t id, int first, int last)
{
    std::lock_guard lock(m_lock);
    m_result.clear();
    // The id alone picks the table, whatever category is asked for.
    const bool user = id >= firstUserId;
    if (!(user ? m_bUser : m_bSys))
        return m_result;
    const Entry* table = user ? m_user : m_sys;
    for (int i = first; i <= last; ++i) {
        // Id 0 marks an unused entry, so a category's entries have to be filled from its start
        // without gaps.
        if (table[i].id == 0)
            break;
        if (table[i].id == id) {
            BlockReadSR(user ? FR_USER : FR_SYS, table[i].offset, m_result);
            // The length counts bytes of the single-byte code page, so the cut must come before
            // the conversion to UTF-8, where a Russian letter takes two.
            if (m_result.size() > table[i].length)
                m_result.resize(table[i].length);
            m_result = plat::FromCp1251(m_result);
            break;
        }
    }
    return m_result;
}

static CStrRes& LibraryStrRes()
{
    static CStrRes* reader = new CStrRes;  // lives until the library goes
    return *reader;
}

int InitStRes()
{
    CStrRes& reader = LibraryStrRes();
    // Setup takes the same lock again below, which works because the mutex is recursive.
    std::lock_guard lock(reader.Lock());
    bool loaded = false;
    // When a resource is not found, the bytes from an earlier load stay in place.
    if (auto common = plat::LoadResource("STRCOMMRES", "commstres")) {
        CStrRes::FR_SYS = std::move(common);
        loaded = true;
    }
    if (auto user = plat::LoadResource("STRUSERRES", "userstres")) {
        CStrRes::FR_USER = std::move(user);
        loaded = true;
    }
    return loaded ? reader.Setup() : 0;
}

CStrRes& GetStrRes()
{
    CStrRes& reader = LibraryStrRes();
    std::lock_guard lock(reader.Lock());
    // Checked under the lock, so two threads cannot both load. While neither table has been found,
    // each call tries again.
    if (!CStrRes::FR_SYS && !CStrRes::FR_USER)
        InitStRes();
    return reader;
}

}  // namespace tessaprim
