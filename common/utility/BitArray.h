// A set of small non-negative numbers held as bits in a byte array, serving as an allocator of
// numbers from 1 up: bit 0 is reserved. Bit n lives in byte n / 8 under the mask 0x80 >> n % 8.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {
class Archive;
}

namespace tessaprim {

class CBitArray : public std::vector<uint8_t> {
public:
    // With a byte count of 1 or more the set is sized and initialised.
    explicit CBitArray(int byteCount = 2048);

    void ProvideSize(int byteCount);
    void Clear();
    void Init();
    // Negative numbers lie outside the set: they are ignored, and read as clear.
    void SetBit(int number, int value);
    void ClearBit(int number);
    // The bit's mask value when set (0x80 for the first bit of a byte), 0 otherwise.
    int GetBit(int number) const;
    int GetFirstFreeNumber() const;
    int GetLastBusyByte() const;
    int IsIntersect(const CBitArray& other) const;
    void Union(const CBitArray& other);
    int IsEmpty() const { return nLastBit < 1; }

    // The byte count in the archive's count form, then the bytes; nLastBit is not archived
    // and keeps its value on loading.
    void Serialize(plat::Archive& ar);

    int nLastBit = -1;  // highest number set since the last clear

private:
    uint8_t ByteAt(int index) const;
};

// The union of both sets.
CBitArray operator+(const CBitArray& a, const CBitArray& b);

}  // namespace tessaprim
