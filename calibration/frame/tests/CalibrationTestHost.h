// The host a calibration test runs its pieces in: the application's records and the coefficient
// write it is asked for, a frame window that answers the meter reads from a queue of readings
// (then from the source the operator set) and keeps every instrument message it got, and the
// picture folder of the answerer.
#pragma once

#include "PluginHost.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <QApplication>

#include <cstdlib>
#include <deque>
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
    }
    int LoadCoefficientFile(std::string&, int, int) override { return 0; }
    int SaveCoefficientFile(std::string& name, int ask, int version, int quiet, int backup) override
    {
        m_saves.push_back({name, ask, version, quiet, backup});
        return m_nSaveResult;
    }

    halvorsk::tagSetup m_setup;
    halvorsk::tagVirtualPribor m_pribor;
    std::vector<SaveCall> m_saves;
    int m_nSaveResult = 1;
};

using Sent = std::tuple<plat::UINT, plat::WPARAM, plat::LPARAM>;

class TestFrame : public plat::Window, public CMainFrameBase {
public:
    TestFrame() { Create("TestFrame", "frame"); }
    ~TestFrame() override { DestroyWindow(); }

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        m_sent.emplace_back(message, wParam, lParam);
        if (wParam != CMD_READ_U && wParam != CMD_READ_I && wParam != CMD_POLL)
            return 0;
        if (!m_readings.empty()) {
            Store(message, int(wParam), m_readings.front());
            m_readings.pop_front();
        } else if (m_source) {
            Store(message, int(wParam), *m_source);
        }
        return 0;
    }

    std::deque<double> m_readings;
    std::optional<double> m_source;
    std::vector<Sent> m_sent;

private:
    void Store(plat::UINT message, int code, double value)
    {
        if (message == UM_SELV)
            (code == CMD_POLL ? m_dSelVPoll : m_dSelVLevel) = value;
        else if (message == UM_LFMULT)
            (code == CMD_READ_I ? m_dLfI : m_dLfU) = value;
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

// The host of one test: application, frame and the answerer playing the user.
struct TestHost {
    TestHost() : host(app, frame, nullptr, frame.GetSafeHwnd())
    {
        answerer.SetPictureFolder(ZEMIL_PICTURE_DIR);
    }
    TestApp app;
    TestFrame frame;
    CPluginHost host;
    plat::TestAnswerer answerer;
};

}  // namespace calibtest
