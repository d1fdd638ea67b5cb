// The live state of the instrument in shared memory: one sub-record per instrument, four
// generator set-ups, the passport values and the name of the last coefficient file.
#pragma once

#include "tagDIGINOUT_W.h"
#include "tagGEN_SETUP.h"
#include "tagHMULT_W.h"
#include "tagLMULT_W.h"
#include "tagMSEC_W.h"
#include "tagOUTPUT_W.h"
#include "tagSELV_W.h"
#include "SharedField.h"

#include <cstddef>

namespace halvorsk {

struct tagVirtualPribor {
    tagVirtualPribor();
    void Init();

    SharedInt m_nAux1;
    SharedInt m_nAux2;
    SharedInt m_nAux3;
    SharedGap<4> m_gap12;
    tagLMULT_W m_LMult;
    tagHMULT_W m_HMult;
    tagSELV_W m_SelV;
    tagDIGINOUT_W m_DigInOut;
    tagMSEC_W m_MSec;
    tagOPERTOK_W m_OperTok;
    tagLGEN_W m_LGen;
    tagHGEN_W m_HGen;
    tagGEN_SETUP m_GenSetup[4];  // [0] HF generator, [1] LF generator
    SharedDouble m_dAux1;
    SharedDouble m_dAux2;
    SharedDouble m_dAux3;
    SharedInt m_nAux4;
    SharedInt m_nAux5;
    SharedDouble m_dAux4;
    SharedDouble m_dAux5;
    SharedInt m_nAux6;
    SharedInt m_nAux7;
    SharedInt m_nOutInfo;  // profile "Pribor_OUT_INFO": 1 opens meters in display mode 2
    SharedInt m_nAux8;
    // Instrument number of the coefficient file last loaded or saved; Init leaves it.
    SharedInt m_nCfgDeviceNumber;
    SharedGap<4> m_gap1356;
    SharedByte m_cFlashOptions;  // first option byte of the passport
    SharedByte m_cFlashZidu;  // first byte of the second flash record
    SharedShort m_sAux1;
    SharedShort m_sAux2;
    SharedGap<2> m_gap1366;
    // From the passport; above 0: an instrument with a valid number is connected.
    SharedInt m_nDeviceNumber;
    SharedInt m_nStateBits;  // passport state word
    SharedInt m_nFlashOptions2;  // second option word, sign-extended
    SharedShort m_nPassportDay;  // passport date
    SharedShort m_nPassportMonth;
    SharedShort m_nPassportYear;
    SharedText<512> m_szCfgFileName;  // loaded coefficient file, base name; "отсутствует" when none
    SharedByte m_cAux1;
    SharedGap<517> m_gap1899;
};

static_assert(offsetof(tagVirtualPribor, m_nAux1) == 0);
static_assert(offsetof(tagVirtualPribor, m_nAux2) == 4);
static_assert(offsetof(tagVirtualPribor, m_nAux3) == 8);
static_assert(offsetof(tagVirtualPribor, m_LMult) == 16);
static_assert(offsetof(tagVirtualPribor, m_HMult) == 128);
static_assert(offsetof(tagVirtualPribor, m_SelV) == 232);
static_assert(offsetof(tagVirtualPribor, m_DigInOut) == 320);
static_assert(offsetof(tagVirtualPribor, m_MSec) == 416);
static_assert(offsetof(tagVirtualPribor, m_OperTok) == 576);
static_assert(offsetof(tagVirtualPribor, m_LGen) == 664);
static_assert(offsetof(tagVirtualPribor, m_HGen) == 752);
static_assert(offsetof(tagVirtualPribor, m_GenSetup) == 840);
static_assert(offsetof(tagVirtualPribor, m_dAux1) == 1288);
static_assert(offsetof(tagVirtualPribor, m_dAux2) == 1296);
static_assert(offsetof(tagVirtualPribor, m_dAux3) == 1304);
static_assert(offsetof(tagVirtualPribor, m_nAux4) == 1312);
static_assert(offsetof(tagVirtualPribor, m_nAux5) == 1316);
static_assert(offsetof(tagVirtualPribor, m_dAux4) == 1320);
static_assert(offsetof(tagVirtualPribor, m_dAux5) == 1328);
static_assert(offsetof(tagVirtualPribor, m_nAux6) == 1336);
static_assert(offsetof(tagVirtualPribor, m_nAux7) == 1340);
static_assert(offsetof(tagVirtualPribor, m_nOutInfo) == 1344);
static_assert(offsetof(tagVirtualPribor, m_nAux8) == 1348);
static_assert(offsetof(tagVirtualPribor, m_nCfgDeviceNumber) == 1352);
static_assert(offsetof(tagVirtualPribor, m_cFlashOptions) == 1360);
static_assert(offsetof(tagVirtualPribor, m_cFlashZidu) == 1361);
static_assert(offsetof(tagVirtualPribor, m_sAux1) == 1362);
static_assert(offsetof(tagVirtualPribor, m_sAux2) == 1364);
static_assert(offsetof(tagVirtualPribor, m_nDeviceNumber) == 1368);
static_assert(offsetof(tagVirtualPribor, m_nStateBits) == 1372);
static_assert(offsetof(tagVirtualPribor, m_nFlashOptions2) == 1376);
static_assert(offsetof(tagVirtualPribor, m_nPassportDay) == 1380);
static_assert(offsetof(tagVirtualPribor, m_nPassportMonth) == 1382);
static_assert(offsetof(tagVirtualPribor, m_nPassportYear) == 1384);
static_assert(offsetof(tagVirtualPribor, m_szCfgFileName) == 1386);
static_assert(offsetof(tagVirtualPribor, m_cAux1) == 1898);
static_assert(sizeof(tagVirtualPribor) == 2416);

}  // namespace halvorsk
