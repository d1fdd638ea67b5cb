// Defaults of the instrument's live state record.
#include "tagVirtualPribor.h"

namespace halvorsk {

namespace {
// "отсутствует": no coefficient file is loaded.
const char* const kNoCfgFile = "отсутствует";
}  // namespace

// The members' own constructors run the sub-records' Init in the order of Init below; the
// fields outside the sub-records stay as the memory had them.
tagVirtualPribor::tagVirtualPribor()
{
}

void tagVirtualPribor::Init()
{
    m_LMult.Init();
    m_HMult.Init();
    m_SelV.Init();
    m_DigInOut.Init();
    m_MSec.Init();
    m_OperTok.Init();
    m_LGen.Init();
    m_HGen.Init();
    for (auto& setup : m_GenSetup)
        setup.Init();

    m_nDeviceNumber = 0;
    m_nStateBits = 0;
    m_nFlashOptions2 = 0;
    m_nPassportDay = 0;
    m_nPassportMonth = 0;
    m_nPassportYear = 0;
    m_cFlashOptions = 0;
    m_cFlashZidu = 0;
    m_szCfgFileName.SetText(kNoCfgFile);
    m_cAux1 = 50;

    m_nAux1 = 0;
    m_nAux2 = 0;
    m_nAux3 = 0;
    m_dAux1 = 0.0;
    m_dAux2 = 0.0;
    m_dAux3 = 0.0;
    m_nAux4 = 0;
    m_nAux5 = 0;
    m_dAux4 = 0.0;
    m_dAux5 = 0.0;
    m_nAux6 = 0;
    m_nAux7 = 0;
    m_nOutInfo = 0;
    m_nAux8 = 0;
    m_sAux1 = 0;
    m_sAux2 = 0;
}

}  // namespace halvorsk
