// Level correction of the selective voltmeter by range, band and frequency (with the
// prefilter's gain when it is on), its tuning-frequency factor and the kernel's range thresholds.
#pragma once

#include "tagSELV.h"
#include "tagSetup.h"
#include "tagZGEN.h"

#include <string>
#include <vector>

class CSelVCorrection {
public:
    // levelSet corrects the level readings (set 0), pollSet the second detector's (set 1);
    // prefilterGain: the prefilter's gain from 24 kHz in 1 kHz steps (empty: a gain of 1).
    CSelVCorrection(const halvorsk::tagSetup& setup, const halvorsk::tagZGEN& zgen,
                    const halvorsk::tagSELV& levelSet, const halvorsk::tagSELV& pollSet,
                    const std::vector<double>& prefilterGain);

    // The level in place for range type 1..6 and set 0 or 1; band, recordRange and freq are the
    // voltmeter's band, range and tuning frequency (Hz). 1 corrected, 0 unknown range or band.
    int CorrectSelectiveVoltmeterLevel(double& value, int rangeType, int set, int band,
                                       int recordRange, double freq) const;
    // The level of a reading: with the prefilter on, the range below, the prefilter's gain and
    // the ratio of the two ranges' full-scale points.
    void CorrectLevel(double& value, int recordRange, int band, double freq, bool prefilter) const;
    // In place: times the meters' factor on the new model, divided by it on the old one.
    void CorrectSelVTuningFrequency(double& freq) const;
    // The prefilter's gain at freq (Hz).
    double PrefilterGain(double freq) const;
    // Threshold i of the kernel's selective-voltmeter state, i = 0..4.
    double RangeThreshold(int i) const;

    // The prefilter's gains from the file (by default "prefilter_gain.txt" of the data
    // folder); empty when it can't be read.
    static std::vector<double> LoadPrefilterGain(const std::string& path = std::string());

private:
    bool ChoosePoints(const halvorsk::tagUBRENNOL_F& F, int set, int recordRange, double freq,
                      double* x, double* e, bool& extra) const;

    const halvorsk::tagSetup& m_setup;
    const halvorsk::tagZGEN& m_zgen;
    const halvorsk::tagSELV* m_selv[2];
    const std::vector<double>& m_prefilterGain;
};
