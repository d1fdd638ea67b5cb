// Level and frequency arithmetic of the HF and LF generators and the DC source: corrections
// with the calibration records, the two level words of a level, and the small-level look-ups
// in the tables of measured word pairs.
#pragma once

#include "tagCALIBR_K1_K2_Uout.h"
#include "tagHGEN.h"
#include "tagLGEN.h"
#include "tagOPERTOK.h"
#include "tagSetup.h"
#include "tagZGEN.h"

#include <vector>

// The two level words: the fine word and the coarse (attenuator) word.
struct DacWords {
    long fine = 0;
    long coarse = 0;
    bool operator==(const DacWords&) const = default;
};

class CGeneratorLevels {
public:
    using PointList = std::vector<halvorsk::CCALIBR_K1_K2_Uout>;

    CGeneratorLevels(const halvorsk::tagSetup& setup, const halvorsk::tagZGEN& zgen,
                     const halvorsk::tagHGEN& hgen, const halvorsk::tagLGEN& lgen,
                     const halvorsk::tagOPERTOK& opertok, const PointList& lfPoints,
                     const PointList& hfPoints);

    // Level corrections in place; a negative level becomes 0; return 1.
    int CorrectDcSourceLevel(double& level) const;
    int CorrectLfGeneratorLevel(double& level, int outputRange, double lfFreq) const;
    int CorrectHfGeneratorLevel(double hfFreq, double& level) const;
    // Reference-oscillator factors in place; return 0.
    int CorrectHfGeneratorFrequency(double& freq) const;
    int CorrectLfGeneratorFrequency(double& freq) const;

    // The words of level L at full scale X: coarse within lo..hi, fine at most fmax.
    static DacWords LevelToDacWords(double L, double X, long lo = 0, long hi = 255,
                                    long fmax = 255);
    // The HF generator's words; the old model compensates the fine word for frequency F.
    DacWords HfLevelToDacWords(double L, double X, double F) const;
    // Words of an LF level below 0.3 V (LF frequency lfFreq) and an HF level below 0.4 V.
    DacWords LfSmallLevelWords(double L, int outputRange, double lfFreq) const;
    DacWords HfSmallLevelWords(double F, double L) const;

private:
    const halvorsk::tagCALIBR& HGenCurve(int record) const;
    const halvorsk::tagCALIBR& LGenCurve(int record) const;

    const halvorsk::tagSetup& m_setup;
    const halvorsk::tagZGEN& m_zgen;
    const halvorsk::tagHGEN& m_hgen;
    const halvorsk::tagLGEN& m_lgen;
    const halvorsk::tagOPERTOK& m_opertok;
    const PointList& m_lfPoints;
    const PointList& m_hfPoints;
};
