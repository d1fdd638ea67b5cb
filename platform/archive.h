// Binary archive byte-compatible with the class library's archive of the Windows program:
// little-endian numbers, strings with the 1/3/7-byte length prefix (code page 1251 on the
// wire, UTF-8 here; the Unicode marker form is accepted on reading), element counts, raw
// blocks and the object form (class tags with schema and name, back references).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

// Raised on a short or malformed read; callers turn it into the message the system shows.
class ArchiveError : public std::runtime_error {
public:
    enum Cause { endOfFile, badClass, badSchema, badIndex, badString };
    ArchiveError(Cause cause, const std::string& what) : std::runtime_error(what), m_cause(cause) {}
    Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

class Archive {
public:
    enum Mode { store, load };

    // A storing archive that collects bytes in its own buffer.
    Archive();
    // A loading archive over bytes (the archive keeps a copy).
    explicit Archive(std::vector<uint8_t> bytes);

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    // Storing: what has been written so far. Loading: the whole input.
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    // Loading: bytes not read yet.
    size_t Remaining() const { return m_bytes.size() - m_pos; }

    void Write(const void* data, size_t size);
    void Read(void* data, size_t size);  // throws ArchiveError(endOfFile) when short

    void WriteCount(uint32_t count);  // 16-bit, or 0xFFFF and 32-bit
    uint32_t ReadCount();

    // Strings: UTF-8 here, code page 1251 in the archive.
    void WriteString(const std::string& utf8);
    std::string ReadString();

    Archive& operator<<(int8_t v);
    Archive& operator<<(uint8_t v);
    Archive& operator<<(int16_t v);
    Archive& operator<<(uint16_t v);
    Archive& operator<<(int32_t v);
    Archive& operator<<(uint32_t v);
    Archive& operator<<(int64_t v);
    Archive& operator<<(uint64_t v);
    Archive& operator<<(float v);
    Archive& operator<<(double v);
    Archive& operator<<(const std::string& utf8) { WriteString(utf8); return *this; }

    Archive& operator>>(int8_t& v);
    Archive& operator>>(uint8_t& v);
    Archive& operator>>(int16_t& v);
    Archive& operator>>(uint16_t& v);
    Archive& operator>>(int32_t& v);
    Archive& operator>>(uint32_t& v);
    Archive& operator>>(int64_t& v);
    Archive& operator>>(uint64_t& v);
    Archive& operator>>(float& v);
    Archive& operator>>(double& v);
    Archive& operator>>(std::string& utf8) { utf8 = ReadString(); return *this; }

private:
    template <typename T> Archive& put(T v);
    template <typename T> Archive& get(T& v);

    Mode m_mode;
    std::vector<uint8_t> m_bytes;
    size_t m_pos = 0;
};

}  // namespace plat
