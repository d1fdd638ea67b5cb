// Complex numbers in rectangular form and their guarded arithmetic.
#include "Complex.h"

#include "Angles.h"
#include "FComplex.h"
#include "Polar.h"
#include "Rounding.h"

#include "platform/archive.h"

#include <cmath>

namespace tessaprim {

namespace {

// Below this a squared modulus counts as zero and a quotient saturates.
constexpr double tiny = 1e-50;

}  // namespace

Complex::Complex(double modulus, double angle, int)
    : re(modulus * std::cos(angle)), im(modulus * std::sin(angle))
{
}

Complex::Complex(const Polar& value) : Complex(value.Mod(), value.Ang(0), 0) {}

Complex::Complex(const FComplex& value) : re(value.re), im(value.im) {}

// The parts are judged one by one, not by the modulus, and the comparison is strict: with a limit
// of 0.5, (0.5, 0.4) becomes (0.5, 0).
void Complex::SetEx(const Complex& source, double limit)
{
    re = std::fabs(source.re) < limit ? 0.0 : source.re;
    im = std::fabs(source.im) < limit ? 0.0 : source.im;
}

Complex& Complex::operator=(double value)
{
    re = value;
    im = 0;
    return *this;
}

Complex& Complex::operator+=(const Complex& value)
{
    re += value.re;
    im += value.im;
    return *this;
}

Complex& Complex::operator-=(const Complex& value)
{
    re -= value.re;
    im -= value.im;
    return *this;
}

Complex& Complex::operator+=(double value)
{
    re += value;
    return *this;
}

Complex& Complex::operator-=(double value)
{
    re -= value;
    return *this;
}

Complex& Complex::operator*=(const Complex& value)
{
    // The whole product is built in a temporary before the assignment, so both formulas see the
    // old parts, even in z *= z.
    return *this = *this * value;
}

Complex& Complex::operator*=(double value)
{
    re *= value;
    im *= value;
    return *this;
}

// There is no guard here: a value of 0 gives infinities or NaN, unlike division by a Complex,
// which saturates.
Complex& Complex::operator/=(double value)
{
    re /= value;
    im /= value;
    return *this;
}

// The same guarded quotient as the binary operator, so that dividing in place by zero
// saturates instead of producing infinities.
Complex& Complex::operator/=(const Complex& divisor)
{
    return *this = *this / divisor;
}

void Complex::Serialize(plat::Archive& ar)
{
    if (ar.IsStoring()) {
        ar << re << im;
        return;
    }
    // Both parts go into locals first, so a read that throws leaves the number unchanged instead
    // of half replaced.
    double r, i;
    ar >> r >> i;
    re = r;
    im = i;
}

void Complex::FSerialize(plat::Archive& ar)
{
    if (ar.IsStoring()) {
        // The parts pass through float, so a number stored this way and read back keeps only about
        // seven significant digits.
        ar << DoubleToFloat(re) << DoubleToFloat(im);
        return;
    }
    float r, i;
    ar >> r >> i;
    re = r;
    im = i;
}

double real(const Complex& value)
{
    return value.re;
}

double imag(const Complex& value)
{
    return value.im;
}

Complex conj(const Complex& value)
{
    return {value.re, -value.im};
}

double abs(const Complex& value)
{
    // The squares overflow to infinity for parts beyond about 1e154 and vanish for very small
    // ones; norm() avoids both through hypot.
    return std::sqrt(value.re * value.re + value.im * value.im);
}

double norm(const Complex& value)
{
    return std::hypot(value.re, value.im);
}

double arg(const Complex& value)
{
    // Both parts have to be below the limit; a number with just one tiny part still gets its angle
    // from atan2, in the range -pi to pi.
    if (std::fabs(value.re) < tiny && std::fabs(value.im) < tiny)
        return PI_2;
    return std::atan2(value.im, value.re);
}

Complex PtoC(double modulus, double angle)
{
    return {modulus * std::cos(angle), modulus * std::sin(angle)};
}

Complex polar(double modulus, double angle)
{
    return PtoC(modulus, angle);
}

Complex operator+(const Complex& a, const Complex& b)
{
    return {a.re + b.re, a.im + b.im};
}

Complex operator-(const Complex& a, const Complex& b)
{
    return {a.re - b.re, a.im - b.im};
}

Complex operator*(const Complex& a, const Complex& b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// A divisor of (nearly) zero saturates: a nonzero dividend gives a real part of 1e100, a zero
// one gives 0.
Complex operator/(const Complex& a, const Complex& b)
{
    // The quotient is a times the conjugate of b, over the squared modulus of b: n is that square
    // and p the real part of the product.
    double n = b.re * b.re + b.im * b.im;
    double p = a.re * b.re + a.im * b.im;
    // A squared modulus below 1e-50 means a divisor modulus below 1e-25. For 1 / 0, n becomes
    // 1e-50 and p 1e50, so the real part is 1e100 and the imaginary part 0. The sign of the
    // dividend does not survive: -1 / 0 also gives +1e100.
    if (n < tiny) {
        n = tiny;
        if (norm(a) > tiny)
            p = 1e50;
    }
    return {p / n, (a.im * b.re - a.re * b.im) / n};
}

Complex operator+(const Complex& a, double b)
{
    return {a.re + b, a.im};
}

Complex operator+(double a, const Complex& b)
{
    return {a + b.re, b.im};
}

Complex operator-(const Complex& a, double b)
{
    return {a.re - b, a.im};
}

Complex operator-(double a, const Complex& b)
{
    return {a - b.re, -b.im};
}

Complex operator*(const Complex& a, double b)
{
    return {a.re * b, a.im * b};
}

Complex operator*(double a, const Complex& b)
{
    return {a * b.re, a * b.im};
}

Complex operator/(const Complex& a, double b)
{
    return {a.re / b, a.im / b};
}

Complex operator/(double a, const Complex& b)
{
    // Going through the complex quotient brings its guard along: 5 / 0 gives 1e100 and 0 / 0 gives
    // 0.
    return Complex(a, 0) / b;
}

int operator==(const Complex& a, const Complex& b)
{
    // The comparison is exact, without a tolerance, so results that differ only by rounding are
    // unequal.
    return a.re == b.re && a.im == b.im;
}

int operator!=(const Complex& a, const Complex& b)
{
    return !(a == b);
}

}  // namespace tessaprim
