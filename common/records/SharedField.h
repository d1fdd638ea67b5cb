// One field of a record that several processes read and write in shared memory without a lock.
//
// Every access is one atomic operation of the field's own width through std::atomic_ref: a
// store can't be torn, and a value can't be kept in a register across a wait, since each read
// is a fresh atomic load. Stores are release and loads acquire, so a writer that fills the
// parameters of a request before its flag is seen in that order; on x86 both are plain moves.
// Lock-free atomics are address-free, which is what makes them valid across processes.
//
// The wrapper holds nothing but the value, so a record keeps its exact layout, stays
// standard-layout (offsetof works) and lives in a mapping or a file image as it is. Its default
// constructor writes nothing: the record's Init decides what is set and what is left alone.
// Copies go field by field, each an atomic load and store, which makes a record copy complete
// (gaps included) yet never a torn or racy byte copy; for that reason the live records are not
// trivially copyable. There is one writer per field, so the compound assignments are a load
// and a store, not read-modify-write operations.
#pragma once

#include "platform/text.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace halvorsk {

template <typename T>
class SharedField {
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(std::atomic_ref<T>::is_always_lock_free, "a shared field must be lock-free");
    static_assert(alignof(T) >= std::atomic_ref<T>::required_alignment);

public:
    SharedField() {}
    SharedField(const SharedField& other) { Set(other.Get()); }
    SharedField& operator=(const SharedField& other) { Set(other.Get()); return *this; }
    SharedField& operator=(T value) { Set(value); return *this; }

    T Get() const { return std::atomic_ref<T>(m_value).load(std::memory_order_acquire); }
    void Set(T value) { std::atomic_ref<T>(m_value).store(value, std::memory_order_release); }
    operator T() const { return Get(); }

    SharedField& operator+=(T d) { Set(Get() + d); return *this; }
    SharedField& operator-=(T d) { Set(Get() - d); return *this; }
    SharedField& operator|=(T d) requires std::is_integral_v<T> { Set(Get() | d); return *this; }
    SharedField& operator&=(T d) requires std::is_integral_v<T> { Set(Get() & d); return *this; }
    SharedField& operator++() { Set(Get() + 1); return *this; }
    SharedField& operator--() { Set(Get() - 1); return *this; }

private:
    // mutable: atomic_ref needs a non-const reference even to load; a load never writes.
    mutable T m_value;
};

// A zero-terminated text of at most N-1 bytes in code page 1251, each byte a shared field.
// Text/SetText speak UTF-8 and convert; Cp1251/SetCp1251 move the bytes as they are. A set
// clears the bytes after the text, so no tail of a longer earlier text stays in the record.
template <size_t N>
class SharedText {
public:
    SharedText() {}

    std::string Cp1251() const;
    void SetCp1251(const std::string& bytes);
    std::string Text() const;
    void SetText(const std::string& utf8);

private:
    SharedField<char> m_c[N];
};

// A stretch of bytes the record reserves: nobody writes it but a copy of the record.
template <size_t N>
struct SharedGap {
    SharedGap() {}
    SharedField<unsigned char> m_b[N];
};

template <size_t N>
std::string SharedText<N>::Cp1251() const
{
    std::string bytes;
    for (size_t i = 0; i < N; ++i) {
        const char c = m_c[i];
        if (c == '\0')
            break;
        bytes += c;
    }
    return bytes;
}

template <size_t N>
void SharedText<N>::SetCp1251(const std::string& bytes)
{
    const size_t n = bytes.size() < N ? bytes.size() : N - 1;
    for (size_t i = 0; i < N; ++i)
        m_c[i] = i < n ? bytes[i] : '\0';
}

template <size_t N>
std::string SharedText<N>::Text() const
{
    return plat::FromCp1251(Cp1251());
}

template <size_t N>
void SharedText<N>::SetText(const std::string& utf8)
{
    SetCp1251(plat::ToCp1251(utf8));
}

using SharedInt = SharedField<int32_t>;
using SharedShort = SharedField<int16_t>;
using SharedByte = SharedField<int8_t>;
using SharedDouble = SharedField<double>;

}  // namespace halvorsk
