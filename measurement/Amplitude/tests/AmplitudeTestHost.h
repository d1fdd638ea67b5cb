// What Lumbrecht's tests run in: the host application's records with no instrument behind them,
// a stand-in for the wizard's measurement dialog that records what it was given, and a wizard
// run with the plug-in as the resource module, as the host makes it.
#pragma once

#include "Amplitude.h"
#include "MainFrameBase.h"
#include "PluginHost.h"
#include "RecordingFrame.h"
#include "RecordsApp.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lumbrecht {

using measurement::testhost::BoxTexts;
using measurement::testhost::RecordsApp;
using measurement::testhost::Sent;

// The host's frame as the measurement tests record it, every read answered with the generator's
// level itself unless a test gives another reading.
class RecordingFrame : public measurement::testhost::RecordingFrame {
public:
    RecordingFrame()
    {
        m_readingAtLevel = [](plat::UINT, int, double volts) { return volts; };
    }
};

// What the measurement dialog's stand-in was given and the meters' slots while it ran.
struct MeasurementVisit {
    measurement::CMeasureSettings given;
    int step = 0;
    int tizm[6] = {};
};

// Registers the stand-in for the wizard's last state for its lifetime; it answers with the
// scripted results and may change the settings it hands back.
class MeasurementDouble {
public:
    using Change = std::function<void(measurement::CMeasureSettings&)>;

    explicit MeasurementDouble(const halvorsk::tagSetup& setup) : m_setup(setup)
    {
        CAmplitude::RegisterMeasurementDialog(
            [this](QWidget*, const CPluginHost&) { return std::make_unique<Stand>(*this); });
    }
    ~MeasurementDouble() { CAmplitude::RegisterMeasurementDialog({}); }

    void Answer(int result, Change change = {}) { m_answers.push_back({result, std::move(change)}); }
    const std::vector<MeasurementVisit>& Visits() const { return m_visits; }

private:
    class Stand : public measurement::CWizardStep {
    public:
        explicit Stand(MeasurementDouble& d) : m_d(d) {}
        void GiveMembers(const measurement::CMeasureSettings& s, int, int step) override
        {
            m_members = s;
            m_d.m_visits.push_back({s, step});
        }
        int RunModal() override
        {
            for (int i = 0; i < 6; ++i)
                m_d.m_visits.back().tizm[i] = m_d.m_setup.m_nTizm[i];
            if (m_d.m_answers.empty())
                return plat::IDCANCEL;
            auto [result, change] = std::move(m_d.m_answers.front());
            m_d.m_answers.pop_front();
            if (change)
                change(m_members);
            return result;
        }
        void TakeMembers(measurement::CMeasureSettings& s, int&) const override { s = m_members; }

    private:
        MeasurementDouble& m_d;
        measurement::CMeasureSettings m_members;
    };

    const halvorsk::tagSetup& m_setup;
    std::deque<std::pair<int, Change>> m_answers;
    std::vector<MeasurementVisit> m_visits;
};

struct WizardRun {
    plat::ResourceModuleGuard module{"lumbrecht"};
    RecordsApp app;
    CMainFrameBase frame;
    plat::TestAnswerer answerer;
    CAmplitude amplitude;

    CPluginHost Host() { return CPluginHost(app, frame, nullptr, 0); }
    int Go() { return amplitude.Go(Host(), 1); }
};

// The template ids of the dialogs the answerer saw, in order.
inline std::vector<unsigned> DialogsShown(const plat::TestAnswerer& answerer)
{
    std::vector<unsigned> ids;
    for (const plat::ShownBox& box : answerer.Shown())
        if (box.kind == plat::ShownBox::modalDialog)
            ids.push_back(box.templateId);
    return ids;
}

}  // namespace lumbrecht
