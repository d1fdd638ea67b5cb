// Complex numbers in modulus-and-angle form. Converting from rectangular form forces the angle
// to 0 for vanishing or huge moduli, and division saturates.
#pragma once

namespace tessaprim {

class Complex;

class Polar {
public:
    Polar() = default;
    // The given fields, unchecked.
    Polar(double mod, double ang) : mod(mod), ang(ang) {}
    // The polar form of re + j*im; the int only selects this form.
    Polar(double re, double im, int);
    explicit Polar(const Complex& value);

    double Mod() const { return mod; }
    // The angle; with digits above 0 only while the modulus lies from 10^-digits to 1e10.
    double Ang(int digits) const;
    void AngGtoR();
    void AngRtoG();

    double mod = 0;
    double ang = 0;  // radians unless converted with AngRtoG
};

Polar CtoP(double re, double im);
Polar complex(double re, double im);

Polar operator+(const Polar& a, const Polar& b);
Polar operator-(const Polar& a, const Polar& b);
Polar operator/(const Polar& a, const Polar& b);

}  // namespace tessaprim
