// One sample of a three-phase quantity: three complex phase values and a real value that
// travels with them; archived as a compact 22-byte record.
#pragma once

#include "Complex.h"

namespace plat {
class Archive;
}

namespace tessaprim {

struct SThreeComplex {
    // Size of the archived record: per phase a float modulus and a 16-bit angle code in
    // 1/10000 radian, then the value as a float.
    static constexpr int recordSize = 22;

    // Writes or reads one record, as the archive's direction says.
    void Serialize(plat::Archive& ar);

    Complex phase[3];
    double dValue = 0;
};

}  // namespace tessaprim
