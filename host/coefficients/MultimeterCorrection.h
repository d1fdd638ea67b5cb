// Corrections of the HF and LF multimeters' readings with their calibration curves, and of the
// meters' frequencies with the reference-oscillator factor.
#pragma once

#include "tagCALIBR.h"
#include "tagHMULT.h"
#include "tagLMULT.h"
#include "tagLMULT_DC.h"
#include "tagSetup.h"
#include "tagZGEN.h"

// Each correction takes the value in place and returns 1 when it corrected it, 0 when the range
// has no calibration (the value is left as it is).
class CMultimeterCorrection {
public:
    CMultimeterCorrection(const halvorsk::tagSetup& setup, const halvorsk::tagHMULT& hmult,
                          const halvorsk::tagLMULT& lmult, const halvorsk::tagLMULT_DC& lmultDc,
                          const halvorsk::tagZGEN& zgen);

    // range 1..5; variant 1 folds the reading and the curve into the tenfold scale first.
    int CorrectHfMultimeterU(double& value, int range, int variant) const;
    // range 1..2.
    int CorrectHfMultimeterI(double& value, int range) const;
    // range 1..4; dcMode 0 (AC) or 1 (DC), status the channel's polarity bit.
    int CorrectLfMultimeterU(double& value, int range, int dcMode, int status) const;
    // range 1..2.
    int CorrectLfMultimeterI(double& value, int range, int dcMode, int status) const;
    // The meters' reference-oscillator factor; returns 0.
    int CorrectMeterFrequency(double& value) const;

    // The five-point correction of value against the curve of full scale fs; fold is the HF
    // voltmeter's variant folding.
    static double FivePoint(const halvorsk::tagCALIBR& curve, const halvorsk::tagSetup& setup,
                            double fs, double value, bool fold);

private:
    int CorrectLf(double& value, int record, double fs, int dcMode, int status) const;

    const halvorsk::tagSetup& m_setup;
    const halvorsk::tagHMULT& m_hmult;
    const halvorsk::tagLMULT& m_lmult;
    const halvorsk::tagLMULT_DC& m_lmultDc;
    const halvorsk::tagZGEN& m_zgen;
};
