// Defaults of the settings and limits record.
#include "tagSetup.h"

namespace halvorsk {

namespace {
// The windows' class names without the leading C; entry 10 names the coefficient file's key.
const char* const kWndKey[12] = {"MultimetrN", "Multimetr", "FACGen", "DCGen", "NGen", "DigInOut",
                                 "MSec", "SelectV", "Abstract_AFC", "Attention", "Option", "ZGen"};
// Init passes all ten entries to SetText; a size left larger than the list would leave null
// pointers at the end.
const char* const kGraphKey[10] = {"table for zhf", "character achh for zhf", "properties grf",
                                   "setup RZFI", "setup AFC", "setup ampl", "setup panor",
                                   "setup 1", "setup 2", "setup 3"};
}  // namespace

tagSetup::tagSetup()
{
    Init();
}

// Overwrites every field except the gaps, also on a record already in use, so values taken from
// the profile or the passport have to be applied after this call.
void tagSetup::Init()
{
    for (auto& v : m_nTizm)
        v = 4688;
    m_dMetrFactor = 4.0;
    m_dClockFreq = 24000000.0;
    m_dTimerClockFreq = 6000000.0;
    m_dAux1 = 0.01;
    m_dAux2 = 0.0001;
    m_dHGenUMin = 0.0;
    m_dHGenUMax = 10.0;
    m_dHFreqMin = 24000.0;
    m_dHFreqMax = 630000.0;
    // The four copies start equal to the HF generator bounds and the HF band set just above.
    m_dAux3 = m_dHGenUMin;
    m_dAux4 = m_dHGenUMax;
    // These are copies of the values, not links: a later change to the HF band does not move the
    // selective voltmeter's band.
    m_dSelVFreqMin = m_dHFreqMin;
    m_dSelVFreqMax = m_dHFreqMax;
    m_dLGenUMin = 0.0;
    m_dLGenUMax = 75.0;
    m_dAux5 = 0.0;
    m_dAux6 = 5.0;
    m_dLFreqMin = 0.0;
    // The LF band ends where the HF band begins, so 24000 Hz lies within both.
    m_dLFreqMax = 24000.0;
    m_dOperTokUMin = 0.0;
    m_dOperTokUMax = 250.0;
    m_dAux7 = 0.0;
    m_dAux8 = 100.0;
    m_bHMultOption = 0;
    m_dAux9 = 0.0;
    m_dAux10 = 1.0;
    m_dHMultFreqMin = 24000.0;
    m_dHMultFreqMax = 2500000.0;
    m_dAux11 = 0.0;
    m_dAux12 = 100.0;
    m_dAux13 = 0.0;
    m_dAux14 = 1.0;
    m_dAux15 = 0.0;
    m_dAux16 = 30000.0;
    m_nIndicatorDigits[0] = 7;
    m_nIndicatorDigits[1] = 5;
    m_nIndicatorDigits[2] = 6;
    m_nIndicatorDigits[3] = 3;
    // With the default bounds the DC source (250 V) and the LF generator (75 V) can pass their
    // thresholds, while the HF generator (10 V) stays below its own.
    m_dDangerU[0] = 60.0;
    m_dDangerU[1] = 30.0;
    m_dDangerU[2] = 30.0;
    m_dLGenCalibFreq[0] = 50.0;
    m_dLGenCalibFreq[1] = 10000.0;
    m_dLGenCalibFreq[2] = 24000.0;
    // Only three LF entries hold a calibration frequency; the zeros mean this table does not rise
    // to its end as the next two do.
    m_dLGenCalibFreq[3] = 0.0;
    m_dLGenCalibFreq[4] = 0.0;
    m_dHGenCalibFreq[0] = 24000.0;
    m_dHGenCalibFreq[1] = 70000.0;
    m_dHGenCalibFreq[2] = 200000.0;
    m_dHGenCalibFreq[3] = 450000.0;
    m_dHGenCalibFreq[4] = 630000.0;
    // These points lie inside the default band of 24000 to 630000 Hz, whereas the HF generator's
    // points include both of its band edges.
    m_dSelVCalibFreq[0] = 50000.0;
    m_dSelVCalibFreq[1] = 250000.0;
    m_dSelVCalibFreq[2] = 400000.0;
    m_dSelVCalibFreq[3] = 500000.0;
    m_dSelVCalibFreq[4] = 600000.0;
    for (int i = 0; i < 12; ++i)
        m_szWndKey[i].SetText(kWndKey[i]);
    for (int i = 0; i < 10; ++i)
        m_szGraphKey[i].SetText(kGraphKey[i]);
    // Fractions of full range: on a 10 V range the points fall at 0, 1, 2, 5 and 10 V.
    m_dCalibPart[0] = 0.0;
    m_dCalibPart[1] = 0.1;
    m_dCalibPart[2] = 0.2;
    m_dCalibPart[3] = 0.5;
    m_dCalibPart[4] = 1.0;
    m_nAux1 = 0;
    m_nAux2 = 0;
    m_dAux17 = 0.0;
    m_dAux18 = 0.0;
    m_nAux3 = 0;
    m_nAux4 = 0;
    m_nAux5 = 0;
    m_nAux6 = 0;
    m_cAux1 = 0;
    m_cAux2 = 0;
    m_sAux1 = 0;
    m_sAux2 = 0;
    for (auto& v : m_nMassFreqMax)
        v = 3;
    m_bNewHF25 = 0;
    m_bNewHF25_2Freq = 0;
    m_nDebugOption = 0;
    m_nAux7 = 0;
    m_dAux19 = 0.0;
    m_dAux20 = 0.0;
    m_nAux8 = 0;
    m_nAux9 = 0;
    m_bSinchro = 0;
    m_bAnadigma = 0;
    m_cAux3 = 0;
    m_cAux4 = 0;
    m_sAux3 = 0;
    m_sAux4 = 0;
}

}  // namespace halvorsk
