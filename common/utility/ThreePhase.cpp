// Three-phase operations: symmetrical components, loop impedances, conversions.
#include "ThreePhase.h"

#include "Angles.h"

namespace tessaprim {

namespace {

// The 120-degree rotation operator and its square, with the seven-decimal sine the
// protection computations were tuned with.
const Complex a(-0.5, 0.8660254);
// Written out rather than computed as a * a, so that it is the exact conjugate of a; the rounded
// sine would leave the product's real part slightly off -0.5.
const Complex a2(-0.5, -0.8660254);

// Below this both a loop's voltage and current difference count as absent.
constexpr double noLoop = 1e-5;

// Z[i] = U[i] / (I[i] + compensation) for the three phase-to-earth loops.
void LoopZ(const Complex U[3], const Complex I[3], const Complex& compensation, Complex Z[3])
{
    for (int i = 0; i < 3; ++i)
        Z[i] = U[i] / (I[i] + compensation);
}

}  // namespace

Complex GetIA(const Complex seq[3])
{
    return seq[0] + seq[1] + seq[2];
}

Complex GetIB(const Complex seq[3])
{
    // In a positive-sequence set B stands at a2 times phase A, in a negative-sequence set at a
    // times it; the zero sequence is the same in all three phases and is added unrotated.
    return a2 * seq[0] + a * seq[1] + seq[2];
}

Complex GetIC(const Complex seq[3])
{
    return a * seq[0] + a2 * seq[1] + seq[2];
}

Complex GetI1(const Complex ph[3])
{
    // Turning B by a and C by a2 brings the positive-sequence parts of all three phases onto phase
    // A, where they add up to three times the component, while the other two sequences cancel. For
    // the set v, a2 * v, a * v the sum is 3v, and the division gives v.
    return (ph[0] + a * ph[1] + a2 * ph[2]) / 3.0;
}

Complex GetI2(const Complex ph[3])
{
    return (ph[0] + a2 * ph[1] + a * ph[2]) / 3.0;
}

Complex GetI0(const Complex ph[3])
{
    return (ph[0] + ph[1] + ph[2]) / 3.0;
}

void FrmI3Ph(Complex v, Complex out[3])
{
    out[0] = v;
    out[1] = a2 * v;
    out[2] = a * v;
}

void GetUI1(const Complex U[3], const Complex I[3], Complex& u, Complex& i)
{
    u = GetI1(U);
    i = GetI1(I);
}

void GetUI2(const Complex U[3], const Complex I[3], Complex& u, Complex& i)
{
    u = GetI2(U);
    i = GetI2(I);
}

void GetUI0(const Complex U[3], const Complex I[3], Complex& u, Complex& i)
{
    u = GetI0(U);
    i = GetI0(I);
}

void IPhasestoSeq(Complex values[3])
{
    // All three components are computed before anything is written back, because each getter reads
    // all three original values.
    Complex seq[3] = {GetI1(values), GetI2(values), GetI0(values)};
    C3copytoC3(seq, values);
}

void ISeqtoPhases(Complex values[3])
{
    Complex ph[3] = {GetIA(values), GetIB(values), GetIC(values)};
    C3copytoC3(ph, values);
}

void UI_PhtoSeq(Complex U[3], Complex I[3])
{
    UPhasestoSeq(U);
    IPhasestoSeq(I);
}

void UI_SeqtoPh(Complex U[3], Complex I[3])
{
    USeqtoPhases(U);
    ISeqtoPhases(I);
}

void GetPhasesZ(const Complex U[3], const Complex I[3], Complex C, float kr, float kx,
                Complex Z[3])
{
    // The factor is reduced by one because the loop's own current is already in LoopZ's
    // denominator; kr = 1 with kx = 0 therefore means no compensation.
    LoopZ(U, I, Complex(kr - 1.0, kx) * C, Z);
}

void GetPhZ(const Complex U[3], const Complex I[3], Complex k, Complex Z[3])
{
    LoopZ(U, I, Complex(k.re - 1.0, k.im) * GetI0(I), Z);
}

void GetPhPhZ(const Complex U[3], const Complex I[3], Complex Z[3])
{
    for (int i = 0; i < 3; ++i) {
        int j = GetNextIndex(i);
        Complex dU = U[i] - U[j];
        Complex dI = I[i] - I[j];
        Z[i] = dU / dI;
        // With both differences this small the quotient is only noise, so it is scaled down a
        // million times; one small difference alone leaves the result as divided.
        if (norm(dU) < noLoop && norm(dI) < noLoop)
            Z[i] *= 1e-6;
    }
}

void GetPhPhU(const Complex U[3], Complex out[3])
{
    // The differences are gathered in a local array, so out may be the same array as U.
    Complex loops[3];
    for (int i = 0; i < 3; ++i)
        loops[i] = U[i] - U[GetNextIndex(i)];
    C3copytoC3(loops, out);
}

int GetNextIndex(int i)
{
    // Steps through 0, 1, 2 and back to 0; i must be one of these, since the result is used as an
    // array index.
    return i == 2 ? 0 : i + 1;
}

void C3copytoC3(const Complex source[3], Complex target[3])
{
    for (int i = 0; i < 3; ++i)
        target[i] = source[i];
}

void P3copytoP3(const Polar source[3], Polar target[3])
{
    for (int i = 0; i < 3; ++i)
        target[i] = source[i];
}

void C3convertP3(const Complex source[3], Polar target[3])
{
    for (int i = 0; i < 3; ++i)
        target[i] = Polar(source[i]);
}

void P3convertC3(const Polar source[3], Complex target[3])
{
    for (int i = 0; i < 3; ++i)
        target[i] = Complex(source[i]);
}

void P3_RtoG(Polar values[3])
{
    for (int i = 0; i < 3; ++i)
        values[i].AngRtoG();
}

void P3_GtoR(Polar values[3])
{
    for (int i = 0; i < 3; ++i)
        values[i].AngGtoR();
}

void InvertI(Complex& value)
{
    value = -value;
}

void InvertI(Complex values[3])
{
    for (int i = 0; i < 3; ++i)
        InvertI(values[i]);
}

void InvertI(Polar& value)
{
    value.ang += PI;
}

void InvertI(Polar values[3])
{
    for (int i = 0; i < 3; ++i)
        InvertI(values[i]);
}

long GetTypeFaultEx(uint16_t code)
{
    // The remainder is taken from the whole 16-bit code, not from its low byte: code 260 gives 260
    // % 3 = 2 and low byte 4, so 2 * 256 + 4 = 516.
    return (code % 3) * 256L + (code & 0xFF);
}

}  // namespace tessaprim
