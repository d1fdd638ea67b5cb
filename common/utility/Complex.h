// Complex numbers in rectangular form for the arithmetic of alternating quantities (phasors),
// with the library's guards: division saturates instead of overflowing and the argument of
// zero is defined.
#pragma once

namespace plat {
class Archive;
}

namespace tessaprim {

class FComplex;
class Polar;

class Complex {
public:
    Complex() = default;
    Complex(double re, double im) : re(re), im(im) {}
    // From modulus and angle; the int only selects this form.
    Complex(double modulus, double angle, int);
    explicit Complex(const Polar& value);
    explicit Complex(const FComplex& value);
    explicit Complex(const Complex* value) : Complex(*value) {}

    double Re() const { return re; }
    double Im() const { return im; }
    void SetRe(double value) { re = value; }
    void SetIm(double value) { im = value; }
    // Copies the source with every part whose magnitude is below the limit made 0.
    void SetEx(const Complex& source, double limit);

    Complex operator+() const { return *this; }
    Complex operator-() const { return {-re, -im}; }
    Complex& operator=(double value);
    Complex& operator+=(const Complex& value);
    Complex& operator-=(const Complex& value);
    Complex& operator+=(double value);
    Complex& operator-=(double value);
    Complex& operator*=(const Complex& value);
    Complex& operator*=(double value);
    Complex& operator/=(double value);
    Complex& operator/=(const Complex& divisor);

    // Two doubles, re then im.
    void Serialize(plat::Archive& ar);
    // Two floats kept between 1e-35 and 1e35 in magnitude.
    void FSerialize(plat::Archive& ar);

    double re = 0;
    double im = 0;
};

double real(const Complex& value);
double imag(const Complex& value);
Complex conj(const Complex& value);
double abs(const Complex& value);
double norm(const Complex& value);  // the modulus (by hypot), not its square
double arg(const Complex& value);   // pi/2 for zero
Complex PtoC(double modulus, double angle);
Complex polar(double modulus, double angle);

Complex operator+(const Complex& a, const Complex& b);
Complex operator-(const Complex& a, const Complex& b);
Complex operator*(const Complex& a, const Complex& b);
Complex operator/(const Complex& a, const Complex& b);
Complex operator+(const Complex& a, double b);
Complex operator+(double a, const Complex& b);
Complex operator-(const Complex& a, double b);
Complex operator-(double a, const Complex& b);
Complex operator*(const Complex& a, double b);
Complex operator*(double a, const Complex& b);
Complex operator/(const Complex& a, double b);
Complex operator/(double a, const Complex& b);
int operator==(const Complex& a, const Complex& b);
int operator!=(const Complex& a, const Complex& b);

}  // namespace tessaprim
