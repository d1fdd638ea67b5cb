// The calibration records the host application holds and the coefficient file carries: the
// instrument handlers correct with them and the calibration plug-ins read and fill them.
#pragma once

#include "tagCALIBR_FREQ.h"
#include "tagCALIBR_K1_K2_Uout.h"
#include "tagHGEN.h"
#include "tagHMULT.h"
#include "tagLGEN.h"
#include "tagLMULT.h"
#include "tagLMULT_DC.h"
#include "tagOPERTOK.h"
#include "tagSELV.h"
#include "tagZGEN.h"

#include <vector>

struct CCoefficientRecords {
    halvorsk::tagHMULT m_HMult;
    halvorsk::tagLMULT m_LMult;
    halvorsk::tagSELV m_SelV;      // the selective voltmeter; the plug-ins' record
    halvorsk::tagSELV m_SelVWide;  // the wideband voltmeter, used only inside the host
    halvorsk::tagHGEN m_HGen;
    halvorsk::tagLGEN m_LGen;
    halvorsk::tagOPERTOK m_OperTok;
    halvorsk::tagZGEN m_ZGen;
    halvorsk::tagLMULT_DC m_LMultDC;
    halvorsk::tagLGEN_FREQ m_LGenFreq;
    halvorsk::tagHGEN_FREQ m_HGenFreq;
    halvorsk::tagSELV_FREQ m_SelVFreq;
    // LF generator calibration points; the other level-word arrays are not carried by the file.
    std::vector<halvorsk::CCALIBR_K1_K2_Uout> m_arrLGenPoints;

    // Every record but the calibration points back to its defaults.
    void ResetRecords()
    {
        std::vector<halvorsk::CCALIBR_K1_K2_Uout> points = std::move(m_arrLGenPoints);
        *this = CCoefficientRecords();
        m_arrLGenPoints = std::move(points);
    }
};
