// The host a calibration test runs its pieces in: the application's records and the coefficient
// write it is asked for, a frame window that answers the meter reads from a queue of readings
// (then from its meter, which sees the level and frequency the instrument's source was last
// set to, or from the source the operator set) and keeps every instrument message it got, and
// the picture folder of the answerer.
#pragma once

#include "BuildTree.h"
#include "PluginHost.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/ui.h"

#include <QApplication>

#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace calibtest {

struct SaveCall {
    std::string name;
    int ask, version, quiet, backup;
};

class TestApp : public CHollcarnAppBase {
public:
    TestApp()
    {
        m_pSetup = &m_setup;
        m_pVirtualPribor = &m_pribor;
        m_pSelVW = &m_selvRequest;
    }
    int LoadCoefficientFile(std::string&, int, int) override { return 0; }
    int SaveCoefficientFile(std::string& name, int ask, int version, int quiet, int backup) override
    {
        m_saves.push_back({name, ask, version, quiet, backup});
        return m_nSaveResult;
    }
    int OnCoefficientsSaved(int value) override
    {
        m_coefficientsSaved.push_back(value);
        return 0;
    }

    halvorsk::tagSetup m_setup;
    halvorsk::tagVirtualPribor m_pribor;
    halvorsk::tagSELV_W m_selvRequest;
    std::vector<SaveCall> m_saves;
    int m_nSaveResult = 1;
    std::vector<int> m_coefficientsSaved;  // the values OnCoefficientsSaved was called with
};

using Sent = std::tuple<plat::UINT, plat::WPARAM, plat::LPARAM>;

class TestFrame : public plat::Window, public CMainFrameBase {
public:
    TestFrame() { Create("TestFrame", "frame"); }
    ~TestFrame() override { DestroyWindow(); }

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        m_sent.emplace_back(message, wParam, lParam);
        FollowSource(message, int(wParam), lParam);
        if (wParam != CMD_READ_U && wParam != CMD_READ_I && wParam != CMD_POLL)
            return 0;
        if (!m_readings.empty()) {
            Store(message, int(wParam), m_readings.front());
            m_readings.pop_front();
        } else if (m_meter) {
            if (std::optional<double> value = m_meter(m_dSourceLevel, m_dSourceFrequency))
                Store(message, int(wParam), *value);
        } else if (m_source) {
            Store(message, int(wParam), *m_source);
        }
        return 0;
    }

    std::deque<double> m_readings;
    // What a meter reads of the source's level (V) and frequency (Hz); nothing: no new value.
    std::function<std::optional<double>(double level, double frequency)> m_meter;
    std::optional<double> m_source;
    std::vector<Sent> m_sent;
    double m_dSourceLevel = 0.0, m_dSourceFrequency = 0.0;

private:
    void FollowSource(plat::UINT message, int code, plat::LPARAM lParam)
    {
        if (message != UM_LFGEN && message != UM_HFGEN && message != UM_DCSOURCE)
            return;
        if (code == CMD_SET_LEVEL_LF || code == CMD_SET_LEVEL_HF || code == CMD_SET_LEVEL_DC)
            m_dSourceLevel = double(lParam) / 1000.0;
        else if (code == CMD_SET_FREQ_LF || code == CMD_SET_FREQ_HF)
            m_dSourceFrequency = double(lParam) / 100.0;
    }
    void Store(plat::UINT message, int code, double value)
    {
        if (message == UM_SELV)
            (code == CMD_POLL ? m_dSelVPoll : m_dSelVLevel) = value;
        else if (message == UM_LFMULT)
            (code == CMD_READ_I ? m_dLfI : m_dLfU) = value;
        else if (message == UM_HFMULT)
            (code == CMD_READ_I ? m_dHfI : m_dHfU) = value;
    }
};

// The texts of the message boxes the answerer was shown (the dialogs left out).
inline std::vector<std::string> BoxTexts(const plat::TestAnswerer& answerer)
{
    std::vector<std::string> texts;
    for (const plat::ShownBox& box : answerer.Shown())
        if (box.kind == plat::ShownBox::messageBox)
            texts.push_back(box.text);
    return texts;
}

// Pumps until the condition holds; false after a minute, so that a failing test never hangs.
template <class Condition>
bool WaitUntil(Condition condition)
{
    const int64_t giveUp = plat::RealMilliseconds() + 60000;
    while (!condition()) {
        if (plat::RealMilliseconds() > giveUp)
            return false;
        halvorsk::Wait(0.01);
    }
    return true;
}

// The calibration frequencies of the wide-band model.
inline void WideBandModel(halvorsk::tagSetup& setup)
{
    setup.m_bNewHF25 = 1;
    const double frequencies[5] = {5000, 500000, 1400000, 2000000, 2500000};
    for (int r = 0; r < 5; ++r)
        setup.m_dSelVCalibFreq[r] = frequencies[r];
    setup.m_dHFreqMax = 2500000;
}

// The host of one test: application, frame and the answerer playing the user.
struct TestHost {
    TestHost() : host(app, frame, nullptr, frame.GetSafeHwnd())
    {
        answerer.SetPictureFolder(zemiltest::BuildFolder());
    }
    TestApp app;
    TestFrame frame;
    CPluginHost host;
    plat::TestAnswerer answerer;
};

}  // namespace calibtest
