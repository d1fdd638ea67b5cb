// Three-phase operations on arrays of three values: symmetrical components and back, a
// symmetrical set from one phasor, phase-to-earth and phase-to-phase loop impedances, copies
// and form conversions, inverting a current's direction, packing a fault code.
// A phase array is in the order A, B, C; a sequence array in the order 1, 2, 0. Most
// operations have a current (I) and a voltage (U) name for the same thing.
#pragma once

#include "Complex.h"
#include "Polar.h"

#include <cstdint>

namespace tessaprim {

Complex GetIA(const Complex seq[3]);
Complex GetIB(const Complex seq[3]);
Complex GetIC(const Complex seq[3]);
Complex GetI1(const Complex ph[3]);
Complex GetI2(const Complex ph[3]);
Complex GetI0(const Complex ph[3]);
// A positive-sequence set whose phase A is v.
void FrmI3Ph(Complex v, Complex out[3]);

inline Complex GetUA(const Complex seq[3]) { return GetIA(seq); }
inline Complex GetUB(const Complex seq[3]) { return GetIB(seq); }
inline Complex GetUC(const Complex seq[3]) { return GetIC(seq); }
inline Complex GetU1(const Complex ph[3]) { return GetI1(ph); }
inline Complex GetU2(const Complex ph[3]) { return GetI2(ph); }
inline Complex GetU0(const Complex ph[3]) { return GetI0(ph); }
inline void FrmU3Ph(Complex v, Complex out[3]) { FrmI3Ph(v, out); }

void GetUI1(const Complex U[3], const Complex I[3], Complex& u, Complex& i);
void GetUI2(const Complex U[3], const Complex I[3], Complex& u, Complex& i);
void GetUI0(const Complex U[3], const Complex I[3], Complex& u, Complex& i);

void IPhasestoSeq(Complex values[3]);
void ISeqtoPhases(Complex values[3]);
inline void UPhasestoSeq(Complex values[3]) { IPhasestoSeq(values); }
inline void USeqtoPhases(Complex values[3]) { ISeqtoPhases(values); }
void UI_PhtoSeq(Complex U[3], Complex I[3]);
void UI_SeqtoPh(Complex U[3], Complex I[3]);

// Phase-to-earth loops compensated by the current C with the factor (kr - 1) + j*kx.
void GetPhasesZ(const Complex U[3], const Complex I[3], Complex C, float kr, float kx,
                Complex Z[3]);
// Phase-to-earth loops compensated by the currents' own zero sequence with (k.re - 1) + j*k.im.
void GetPhZ(const Complex U[3], const Complex I[3], Complex k, Complex Z[3]);
// Loops A-B, B-C, C-A.
void GetPhPhZ(const Complex U[3], const Complex I[3], Complex Z[3]);
inline void GetPhasePhaseZ(const Complex U[3], const Complex I[3], Complex Z[3])
{
    GetPhPhZ(U, I, Z);
}
void GetPhPhU(const Complex U[3], Complex out[3]);
int GetNextIndex(int i);

void C3copytoC3(const Complex source[3], Complex target[3]);
void P3copytoP3(const Polar source[3], Polar target[3]);
void C3convertP3(const Complex source[3], Polar target[3]);
void P3convertC3(const Polar source[3], Complex target[3]);
void P3_RtoG(Polar values[3]);
void P3_GtoR(Polar values[3]);

void InvertI(Complex& value);
void InvertI(Complex values[3]);
void InvertI(Polar& value);  // pi added to the angle, which is not brought back into range
void InvertI(Polar values[3]);

// (code mod 3) in bits 8-9, the code's low byte in bits 0-7.
long GetTypeFaultEx(uint16_t code);

}  // namespace tessaprim
