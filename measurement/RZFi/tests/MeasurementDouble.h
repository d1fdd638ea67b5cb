// The stand-in for the wizard's measurement dialog in Olvendra's tests and the host's: it
// records what it was given and the meters' time slots while it ran, and answers as a script
// says, changing the settings it hands back when the script asks.
#pragma once

#include "RZFi.h"
#include "tagSetup.h"
#include "platform/ui.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace olvendra {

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

}  // namespace olvendra
