// What Olvendra's tests run the wizard in: the one application object, a host that offers
// only its records (no instrument behind it), and a measurement dialog that records what it was
// given and answers as a script says.
#pragma once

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

inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "olvendra_tests";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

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

// The measurement dialog's stand-in: keeps what it was given and the meter slots while it ran,
// answers with the next result and may change the settings it hands back.
struct MeasurementVisit {
    measurement::CMeasureSettings given;
    int mode = 0;
    int step = 0;
    int tizm[6] = {};
};

class RecordingMeasurement : public measurement::CWizardStep {
public:
    struct Script {
        const halvorsk::tagSetup* setup = nullptr;
        std::deque<std::pair<int, std::function<void(measurement::CMeasureSettings&)>>> answers;
        std::vector<MeasurementVisit> visits;
    };
    explicit RecordingMeasurement(Script& script) : m_script(script) {}

    void GiveMembers(const measurement::CMeasureSettings& s, int mode, int step) override
    {
        m_members = s;
        m_script.visits.push_back({s, mode, step});
    }
    int RunModal() override
    {
        for (int i = 0; i < 6; ++i)
            m_script.visits.back().tizm[i] = m_script.setup->m_nTizm[i];
        if (m_script.answers.empty())
            return plat::IDCANCEL;
        auto [result, change] = m_script.answers.front();
        m_script.answers.pop_front();
        if (change)
            change(m_members);
        return result;
    }
    void TakeMembers(measurement::CMeasureSettings& s, int&) const override { s = m_members; }

private:
    Script& m_script;
    measurement::CMeasureSettings m_members;
};

// Registers the stand-in for the wizard's last state for its lifetime.
class MeasurementDouble {
public:
    explicit MeasurementDouble(const halvorsk::tagSetup& setup)
    {
        m_script.setup = &setup;
        CRZFi::RegisterMeasurementDialog([this](QWidget*, const CPluginHost&) {
            return std::make_unique<RecordingMeasurement>(m_script);
        });
    }
    ~MeasurementDouble() { CRZFi::RegisterMeasurementDialog({}); }

    void Answer(int result, std::function<void(measurement::CMeasureSettings&)> change = {})
    {
        m_script.answers.push_back({result, std::move(change)});
    }
    const std::vector<MeasurementVisit>& Visits() const { return m_script.visits; }

private:
    RecordingMeasurement::Script m_script;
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

    WizardRun() { App(); }
    int Go() { return rzfi.Go(CPluginHost(app, frame, nullptr, 0), 1); }
};

}  // namespace olvendra
