// Complex numbers in modulus-and-angle form.
#include "Polar.h"

#include "Angles.h"
#include "Complex.h"

#include <algorithm>
#include <cmath>

namespace tessaprim {

// Converts between real-and-imaginary and modulus-and-angle form, and does sums and differences by
// way of Complex. The unused int sets this constructor apart from the one taking a modulus and an
// angle.
Polar::Polar(double re, double im, int) : Polar(Complex(re, im)) {}

// The angle of a modulus that vanishes or overflows means nothing and is taken as 0.
Polar::Polar(const Complex& value) : mod(norm(value))
{
    if (mod >= 1e-7 && mod <= 1e35)
        ang = arg(value);
}

double Polar::Ang(int digits) const
{
    if (digits <= 0)
        return ang;
    // With digits = 3, a modulus below 0.001 reports angle 0.
    return mod >= std::pow(10.0, -digits) && mod <= 1e10 ? ang : 0.0;
}

void Polar::AngGtoR()
{
    ang = GtoR(ang);
}

void Polar::AngRtoG()
{
    ang = RtoG(ang);
}

Polar CtoP(double re, double im)
{
    return Polar(re, im, 0);
}

Polar complex(double re, double im)
{
    return CtoP(re, im);
}

Polar operator+(const Polar& a, const Polar& b)
{
    Complex sum = Complex(a) + Complex(b);
    return {norm(sum), arg(sum)};
}

Polar operator-(const Polar& a, const Polar& b)
{
    Complex difference = Complex(a) - Complex(b);
    return {norm(difference), arg(difference)};
}

Polar operator/(const Polar& a, const Polar& b)
{
    // The floor on the divisor avoids dividing by zero; quotients above 1e10 become 1e9 and those
    // below 1e-15 become 0, both with angle 0.
    double q = a.mod / std::max(b.mod, 1e-20);
    if (q > 1e10)
        return {1e9, 0};
    if (q < 1e-15)
        return {0, 0};
    return Polar(Complex(a) / Complex(b));
}

}  // namespace tessaprim
