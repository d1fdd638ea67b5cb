// What the measurement plug-ins' tests run their dialogs in: a host application that offers
// only its records (no instrument behind it), and the texts of the boxes a test answerer saw.
#pragma once

#include "HollcarnAppBase.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"
#include "tagMSEC_W.h"
#include "platform/ui.h"

#include <string>
#include <vector>

namespace measurement::testhost {

// The host application's records; the coefficient files are none of the wizard's business.
class RecordsApp : public CHollcarnAppBase {
public:
    RecordsApp()
    {
        m_pSetup = &m_setup;
        m_pVirtualPribor = &m_pribor;
        m_pSelVW = &m_selVW;
        m_pMSecW = &m_msecW;
        m_pribor.m_nOutInfo = 0;  // the records' constructors write nothing: levels in volts
    }
    int LoadCoefficientFile(std::string&, int, int) override { return 0; }
    int SaveCoefficientFile(std::string&, int, int, int, int) override { return 0; }

    // The newer model: the HF and selective-voltmeter bands reach 2.5 MHz.
    void NewerModel()
    {
        m_setup.m_bNewHF25 = 1;
        m_setup.m_dHFreqMax = 2500000.0;
        m_setup.m_dSelVFreqMax = 2500000.0;
    }

    halvorsk::tagSetup m_setup;
    halvorsk::tagVirtualPribor m_pribor;
    halvorsk::tagSELV_W m_selVW;
    halvorsk::tagMSEC_W m_msecW;
};

// The texts of the message boxes the answerer saw, in order.
inline std::vector<std::string> BoxTexts(const plat::TestAnswerer& answerer)
{
    std::vector<std::string> texts;
    for (const plat::ShownBox& box : answerer.Shown())
        if (box.kind == plat::ShownBox::messageBox)
            texts.push_back(box.text);
    return texts;
}

}  // namespace measurement::testhost
