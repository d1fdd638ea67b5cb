// A set of small numbers held as bits.
#include "BitArray.h"

#include "platform/archive.h"

#include <algorithm>

namespace tessaprim {

namespace {

// Number 10 gives 0x80 >> 2 = 0x20. The number must not be negative; the callers check that first.
uint8_t Mask(int number)
{
    return static_cast<uint8_t>(0x80 >> number % 8);
}

}  // namespace

CBitArray::CBitArray(int byteCount)
{
    if (byteCount >= 1)
        ProvideSize(byteCount);
}

// Drops the old contents. A count of 0 or less still ends with one byte, because Init sets bit 0
// and SetBit grows the array.
void CBitArray::ProvideSize(int byteCount)
{
    nLastBit = -1;
    resize(std::max(byteCount, 0));
    Init();
}

// Keeps the byte count but frees bit 0 too; Init is the one that reserves it again.
void CBitArray::Clear()
{
    nLastBit = -1;
    std::fill(begin(), end(), 0);
}

void CBitArray::Init()
{
    Clear();
    SetBit(0, 1);
}

// Grows the array to reach the number, even when the bit is only being cleared. Clearing never
// lowers nLastBit, so it is an upper mark and IsEmpty stays 0 after the last number is freed.
void CBitArray::SetBit(int number, int value)
{
    if (number < 0)
        return;
    size_t index = number / 8;
    if (index >= size())
        resize(index + 1);
    if (value) {
        (*this)[index] |= Mask(number);
        nLastBit = std::max(nLastBit, number);
    } else {
        (*this)[index] &= ~Mask(number);
    }
}

void CBitArray::ClearBit(int number)
{
    if (number >= 0 && static_cast<size_t>(number / 8) < size())
        (*this)[number / 8] &= ~Mask(number);
}

int CBitArray::GetBit(int number) const
{
    if (number < 0)
        return 0;
    return ByteAt(number / 8) & Mask(number);
}

// Bytes 0xFF, 0xE0 give 8 + 3 = 11. When all bits are taken the result is the first number past
// the end, for which SetBit makes room. The number is not reserved here.
int CBitArray::GetFirstFreeNumber() const
{
    for (size_t index = 0; index < size(); ++index) {
        uint8_t byte = (*this)[index];
        if (byte == 0xFF)
            continue;
        int bit = 0;
        while (byte & (0x80 >> bit))
            ++bit;
        return static_cast<int>(index) * 8 + bit;
    }
    return static_cast<int>(size()) * 8;
}

int CBitArray::GetLastBusyByte() const
{
    // With nothing set, -1 / 8 truncates to 0, so the result is a usable index.
    return nLastBit / 8;
}

// Bit 0 is everybody's reserved number and does not count as shared.
int CBitArray::IsIntersect(const CBitArray& other) const
{
    if (ByteAt(0) & other.ByteAt(0) & 0x7F)
        return 1;
    // Last numbers 20 and 100 give bytes 2 and 12, so only bytes 1 and 2 are compared.
    int last = std::min(GetLastBusyByte(), other.GetLastBusyByte());
    for (int index = 1; index <= last; ++index) {
        if (ByteAt(index) & other.ByteAt(index))
            return 1;
    }
    return 0;
}

void CBitArray::Union(const CBitArray& other)
{
    int last = std::max(GetLastBusyByte(), other.GetLastBusyByte());
    // This set must hold every byte up to last, as the loop indexes it directly; a shorter other
    // set reads as 0 through ByteAt.
    if (static_cast<size_t>(last) >= size())
        resize(last + 1);
    for (int index = 0; index <= last; ++index)
        (*this)[index] |= other.ByteAt(index);
    nLastBit = std::max(nLastBit, other.nLastBit);
}

void CBitArray::Serialize(plat::Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<uint32_t>(size()));
        ar.Write(data(), size());
        return;
    }
    std::vector<uint8_t> bytes(ar.ReadCount(1));
    ar.Read(bytes.data(), bytes.size());
    swap(bytes);
}

// A byte past the end reads as 0: after loading a shorter archive the highest number may
// point beyond the bytes.
uint8_t CBitArray::ByteAt(int index) const
{
    return static_cast<size_t>(index) < size() ? (*this)[index] : 0;
}

CBitArray operator+(const CBitArray& a, const CBitArray& b)
{
    CBitArray sum = a;
    sum.Union(b);
    return sum;
}

}  // namespace tessaprim
