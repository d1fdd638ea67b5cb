// The archived record of a three-phase sample.
#include "ThreeComplex.h"

#include "Angles.h"
#include "Polar.h"
#include "Rounding.h"

#include "platform/archive.h"

#include <cmath>
#include <cstdint>

namespace tessaprim {

namespace {

void StorePhase(plat::Archive& ar, const Complex& phase)
{
    Polar p(phase);
    float mod = DoubleToFloat(p.mod);
    // A modulus the float cannot hold to within 1.0 keeps no angle.
    uint16_t code = 0;
    if (std::fabs(mod - p.mod) <= 1.0)
        code = static_cast<uint16_t>(AbsAngle(p.ang) * 10000);
    ar << mod << code;
}

Complex LoadPhase(plat::Archive& ar)
{
    float mod;
    uint16_t code;
    ar >> mod >> code;
    return Complex(mod, code / 10000.0, 0);
}

}  // namespace

void SThreeComplex::Serialize(plat::Archive& ar)
{
    if (ar.IsStoring()) {
        for (const Complex& p : phase)
            StorePhase(ar, p);
        ar << DoubleToFloat(dValue);
    } else {
        for (Complex& p : phase)
            p = LoadPhase(ar);
        float value;
        ar >> value;
        dValue = value;
    }
}

}  // namespace tessaprim
