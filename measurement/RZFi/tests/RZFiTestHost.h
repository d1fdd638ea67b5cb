// What Olvendra's tests run the wizard in: a host that offers only its records (no instrument
// behind it).
#pragma once

#include "MeasurementDouble.h"
#include "PluginHost.h"
#include "RZFi.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <QApplication>

#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace olvendra {

// The host application's records; the coefficient files are none of the wizard's business.
class RecordsApp : public CHollcarnAppBase {
public:
    RecordsApp()
    {
        m_pSetup = &m_setup;
        m_pVirtualPribor = &m_pribor;
        m_pSelVW = &m_selVW;
        m_pMSecW = &m_msecW;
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

// A wizard run on the records: the host, the frame standing in for the host's frame, and the
// plug-in the resource module, as the host makes it.
struct WizardRun {
    plat::ResourceModuleGuard module{"olvendra"};
    RecordsApp app;
    CMainFrameBase frame;
    plat::TestAnswerer answerer;
    CRZFi rzfi;

    int Go() { return rzfi.Go(CPluginHost(app, frame, nullptr, 0), 1); }
};

}  // namespace olvendra
