// Settings and limits of the instrument, kept by the host in shared memory: measurement-time
// codes, clocks, output and band bounds, display precision, window and graph key names.
#pragma once

#include "SharedField.h"

#include <cstddef>

namespace halvorsk {

struct tagSetup {
    tagSetup();
    void Init();

    // Measurement times as sample counts: [1] LF, [2] HF multimeter, [3] selective voltmeter.
    SharedInt m_nTizm[6];
    SharedDouble m_dMetrFactor;  // scale of meter readings
    SharedDouble m_dClockFreq;  // synthesis and frequency-measurement clock, Hz
    SharedDouble m_dTimerClockFreq;  // millisecond timer clock, Hz
    SharedGap<40> m_gap48;
    SharedDouble m_dAux1;
    SharedDouble m_dAux2;  // master-oscillator adjustment step (x 1/100)
    SharedDouble m_dHGenUMin;  // HF generator output bounds, V
    SharedDouble m_dHGenUMax;
    SharedDouble m_dHFreqMin;  // HF band, Hz
    SharedDouble m_dHFreqMax;
    SharedDouble m_dAux3;  // copies of the HF generator bounds
    SharedDouble m_dAux4;
    SharedDouble m_dSelVFreqMin;  // selective-voltmeter band, Hz
    SharedDouble m_dSelVFreqMax;
    SharedDouble m_dLGenUMin;  // LF generator output bounds, V
    SharedDouble m_dLGenUMax;
    SharedDouble m_dAux5;  // LF generator low output range, V
    SharedDouble m_dAux6;
    SharedDouble m_dLFreqMin;  // LF band, Hz
    SharedDouble m_dLFreqMax;
    SharedDouble m_dOperTokUMin;  // DC source bounds, V
    SharedDouble m_dOperTokUMax;
    SharedDouble m_dAux7;
    SharedDouble m_dAux8;
    SharedByte m_bHMultOption;  // HF multimeter option from the passport
    SharedGap<7> m_gap249;
    SharedDouble m_dAux9;
    SharedDouble m_dAux10;
    SharedDouble m_dHMultFreqMin;  // HF multimeter frequency range, Hz
    SharedDouble m_dHMultFreqMax;
    SharedDouble m_dAux11;
    SharedDouble m_dAux12;
    SharedDouble m_dAux13;
    SharedDouble m_dAux14;
    SharedDouble m_dAux15;
    SharedDouble m_dAux16;
    // Display precision: [0] generators, [1] LF multimeter, [2] selective voltmeter and HF
    // multimeter, [3] all of them.
    SharedInt m_nIndicatorDigits[4];
    SharedDouble m_dDangerU[3];  // dangerous-voltage thresholds: DC source, HF generator, LF generator
    SharedText<32> m_szWndKey[12];  // window key names; [10] the coefficient file key
    SharedDouble m_dLGenCalibFreq[5];  // calibration frequencies, Hz
    SharedDouble m_dHGenCalibFreq[5];
    SharedDouble m_dSelVCalibFreq[5];
    SharedText<32> m_szGraphKey[10];  // graph and set-up window names
    SharedDouble m_dCalibPart[5];  // range fractions of the calibration points
    SharedInt m_nAux1;
    SharedInt m_nAux2;
    SharedDouble m_dAux17;
    SharedDouble m_dAux18;
    SharedInt m_nAux3;
    SharedInt m_nAux4;
    SharedInt m_nAux5;
    SharedInt m_nAux6;
    SharedByte m_cAux1;
    SharedByte m_cAux2;
    SharedShort m_sAux1;
    SharedShort m_sAux2;
    SharedGap<2> m_gap1286;
    SharedInt m_nMassFreqMax[9];  // frequency readings averaged: [0] LF, [1] HF, [2] selective voltmeter
    SharedInt m_bNewHF25;  // model with the wide HF band
    SharedInt m_bNewHF25_2Freq;  // two-frequency HF generator
    SharedInt m_nDebugOption;  // debug switch from the profile
    SharedInt m_nAux7;
    SharedGap<4> m_gap1340;
    SharedDouble m_dAux19;
    SharedDouble m_dAux20;
    SharedInt m_nAux8;
    SharedInt m_nAux9;
    SharedInt m_bSinchro;  // synchronisation with the mains
    SharedInt m_bAnadigma;  // programmable analog prefilter
    SharedByte m_cAux3;
    SharedByte m_cAux4;
    SharedShort m_sAux3;
    SharedShort m_sAux4;
    SharedGap<2> m_gap1382;
};

static_assert(offsetof(tagSetup, m_nTizm) == 0);
static_assert(offsetof(tagSetup, m_dMetrFactor) == 24);
static_assert(offsetof(tagSetup, m_dClockFreq) == 32);
static_assert(offsetof(tagSetup, m_dTimerClockFreq) == 40);
static_assert(offsetof(tagSetup, m_dAux1) == 88);
static_assert(offsetof(tagSetup, m_dAux2) == 96);
static_assert(offsetof(tagSetup, m_dHGenUMin) == 104);
static_assert(offsetof(tagSetup, m_dHGenUMax) == 112);
static_assert(offsetof(tagSetup, m_dHFreqMin) == 120);
static_assert(offsetof(tagSetup, m_dHFreqMax) == 128);
static_assert(offsetof(tagSetup, m_dAux3) == 136);
static_assert(offsetof(tagSetup, m_dAux4) == 144);
static_assert(offsetof(tagSetup, m_dSelVFreqMin) == 152);
static_assert(offsetof(tagSetup, m_dSelVFreqMax) == 160);
static_assert(offsetof(tagSetup, m_dLGenUMin) == 168);
static_assert(offsetof(tagSetup, m_dLGenUMax) == 176);
static_assert(offsetof(tagSetup, m_dAux5) == 184);
static_assert(offsetof(tagSetup, m_dAux6) == 192);
static_assert(offsetof(tagSetup, m_dLFreqMin) == 200);
static_assert(offsetof(tagSetup, m_dLFreqMax) == 208);
static_assert(offsetof(tagSetup, m_dOperTokUMin) == 216);
static_assert(offsetof(tagSetup, m_dOperTokUMax) == 224);
static_assert(offsetof(tagSetup, m_dAux7) == 232);
static_assert(offsetof(tagSetup, m_dAux8) == 240);
static_assert(offsetof(tagSetup, m_bHMultOption) == 248);
static_assert(offsetof(tagSetup, m_dAux9) == 256);
static_assert(offsetof(tagSetup, m_dAux10) == 264);
static_assert(offsetof(tagSetup, m_dHMultFreqMin) == 272);
static_assert(offsetof(tagSetup, m_dHMultFreqMax) == 280);
static_assert(offsetof(tagSetup, m_dAux11) == 288);
static_assert(offsetof(tagSetup, m_dAux12) == 296);
static_assert(offsetof(tagSetup, m_dAux13) == 304);
static_assert(offsetof(tagSetup, m_dAux14) == 312);
static_assert(offsetof(tagSetup, m_dAux15) == 320);
static_assert(offsetof(tagSetup, m_dAux16) == 328);
static_assert(offsetof(tagSetup, m_nIndicatorDigits) == 336);
static_assert(offsetof(tagSetup, m_dDangerU) == 352);
static_assert(offsetof(tagSetup, m_szWndKey) == 376);
static_assert(offsetof(tagSetup, m_dLGenCalibFreq) == 760);
static_assert(offsetof(tagSetup, m_dHGenCalibFreq) == 800);
static_assert(offsetof(tagSetup, m_dSelVCalibFreq) == 840);
static_assert(offsetof(tagSetup, m_szGraphKey) == 880);
static_assert(offsetof(tagSetup, m_dCalibPart) == 1200);
static_assert(offsetof(tagSetup, m_nAux1) == 1240);
static_assert(offsetof(tagSetup, m_nAux2) == 1244);
static_assert(offsetof(tagSetup, m_dAux17) == 1248);
static_assert(offsetof(tagSetup, m_dAux18) == 1256);
static_assert(offsetof(tagSetup, m_nAux3) == 1264);
static_assert(offsetof(tagSetup, m_nAux4) == 1268);
static_assert(offsetof(tagSetup, m_nAux5) == 1272);
static_assert(offsetof(tagSetup, m_nAux6) == 1276);
static_assert(offsetof(tagSetup, m_cAux1) == 1280);
static_assert(offsetof(tagSetup, m_cAux2) == 1281);
static_assert(offsetof(tagSetup, m_sAux1) == 1282);
static_assert(offsetof(tagSetup, m_sAux2) == 1284);
static_assert(offsetof(tagSetup, m_nMassFreqMax) == 1288);
static_assert(offsetof(tagSetup, m_bNewHF25) == 1324);
static_assert(offsetof(tagSetup, m_bNewHF25_2Freq) == 1328);
static_assert(offsetof(tagSetup, m_nDebugOption) == 1332);
static_assert(offsetof(tagSetup, m_nAux7) == 1336);
static_assert(offsetof(tagSetup, m_dAux19) == 1344);
static_assert(offsetof(tagSetup, m_dAux20) == 1352);
static_assert(offsetof(tagSetup, m_nAux8) == 1360);
static_assert(offsetof(tagSetup, m_nAux9) == 1364);
static_assert(offsetof(tagSetup, m_bSinchro) == 1368);
static_assert(offsetof(tagSetup, m_bAnadigma) == 1372);
static_assert(offsetof(tagSetup, m_cAux3) == 1376);
static_assert(offsetof(tagSetup, m_cAux4) == 1377);
static_assert(offsetof(tagSetup, m_sAux3) == 1378);
static_assert(offsetof(tagSetup, m_sAux4) == 1380);
static_assert(sizeof(tagSetup) == 1384);

}  // namespace halvorsk
