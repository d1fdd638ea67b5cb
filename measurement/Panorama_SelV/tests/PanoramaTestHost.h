// What Zintobar's tests run the wizard in: the records-only host of either model, the plug-in
// the resource module as the host makes it, and the answerer playing the user.
#pragma once

#include "MainFrameBase.h"
#include "Panorama_SelV.h"
#include "PluginHost.h"
#include "RecordsApp.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <functional>
#include <string>
#include <vector>

namespace zintobar {

// The newer model: the HF band to 2.5 MHz, the selective voltmeter from 0.3 kHz.
inline void NewerModel(halvorsk::tagSetup& setup)
{
    setup.m_bNewHF25 = 1;
    setup.m_dHFreqMax = 2500000.0;
    setup.m_dSelVFreqMin = 300.0;
    setup.m_dSelVFreqMax = 2500000.0;
}

struct WizardRun {
    plat::ResourceModuleGuard module{"zintobar"};
    measurement::testhost::RecordsApp app;
    CMainFrameBase frame;
    plat::TestAnswerer answerer;
    CPanorama_SelV panorama;

    int Go() { return panorama.Go(CPluginHost(app, frame, nullptr, 0), 1); }
};

// The templates of the dialogs the answerer saw, in order.
inline std::vector<unsigned> DialogsShown(const plat::TestAnswerer& answerer)
{
    std::vector<unsigned> ids;
    for (const plat::ShownBox& box : answerer.Shown())
        if (box.kind == plat::ShownBox::modalDialog)
            ids.push_back(box.templateId);
    return ids;
}

// The caption and the texts of the controls of a dialog when the answerer reached it.
struct Seen {
    std::string caption;
    std::vector<std::string> fields;
};

inline std::function<void(plat::CDialog&)> Record(Seen& seen, std::vector<int> ids)
{
    return [&seen, ids](plat::CDialog& d) {
        seen.caption = d.windowTitle().toStdString();
        seen.fields.clear();
        for (int id : ids)
            seen.fields.push_back(d.GetDlgItemText(id).toStdString());
    };
}

}  // namespace zintobar
