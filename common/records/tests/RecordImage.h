// Test support: records built in memory of a chosen fill byte (as in a fresh or a reused
// mapping), their bytes, and expected images written out as byte spans over a fill.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <utility>
#include <vector>

namespace halvorsk::test {

using Bytes = std::vector<uint8_t>;

struct Span {
    size_t offset;
    Bytes bytes;
};

inline Bytes Image(size_t size, uint8_t fill, std::initializer_list<Span> spans)
{
    Bytes image(size, fill);
    for (const Span& span : spans)
        std::memcpy(image.data() + span.offset, span.bytes.data(), span.bytes.size());
    return image;
}

inline Bytes Repeat(const Bytes& bytes, int times)
{
    Bytes out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

template <typename R>
Bytes BytesOf(const R& record)
{
    Bytes out(sizeof(R));
    std::memcpy(out.data(), &record, sizeof(R));
    return out;
}

// A record constructed in place over memory filled with one byte value.
template <typename R>
class InMemory {
public:
    explicit InMemory(uint8_t fill)
    {
        std::memset(m_storage, fill, sizeof(R));
        m_record = new (m_storage) R;
    }
    InMemory(const InMemory&) = delete;
    InMemory& operator=(const InMemory&) = delete;
    ~InMemory() { m_record->~R(); }

    R& operator*() { return *m_record; }
    R* operator->() { return m_record; }
    Bytes bytes() const { return BytesOf(*m_record); }

private:
    alignas(R) unsigned char m_storage[sizeof(R)];
    R* m_record;
};

}  // namespace halvorsk::test
