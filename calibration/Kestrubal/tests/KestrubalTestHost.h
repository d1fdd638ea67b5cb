// The stand-in host of Kestrubal's tests: the calibration test host whose frame also plays the
// calibrator's port as the host serves it (every text written is kept; a query is answered
// from the last "V" and "K" at once, 1 % high for a number of replies, or not at all), on a
// clock twenty times faster.
#pragma once

#include "BuildTree.h"
#include "CalibratorProtocol.h"
#include "FasterClock.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "calibration/frame/tests/CalibrationTestHost.h"
#include "platform/text.h"

#include <string>
#include <vector>

namespace kestrubaltest {

class CalibratorFrame : public calibtest::TestFrame {
public:
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        calibtest::TestFrame::WindowProc(message, wParam, lParam);
        if (message == UM_SERIAL_OPEN)
            return m_nOpenResult;
        if (message == UM_SERIAL_CLOSE) {
            m_written.push_back("<close>");
            return 0;
        }
        if (message != UM_SERIAL_WRITE)
            return 0;
        const std::string text = reinterpret_cast<const char*>(lParam);
        m_written.push_back(text);
        if (m_nWriteResult)
            return m_nWriteResult;
        if (text[0] == 'V')
            m_dVoltage = kestrubal::CCalibratorProtocol::CommandValue(text);
        else if (text[0] == 'K')
            m_dFrequency = kestrubal::CCalibratorProtocol::CommandValue(text);
        else if (text == "Q" && !m_bSilent)
            m_strCalibratorReply = Reply();
        return 0;
    }
    std::string Reply()
    {
        const double off = m_nRepliesOff > 0 ? 1.01 : 1.0;
        m_nRepliesOff = std::max(0, m_nRepliesOff - 1);
        return plat::Format("%07.2f", m_dVoltage * off).substr(0, 7) + "k" + plat::Format("%05.1f", m_dFrequency);
    }

    int m_nOpenResult = 0;
    int m_nWriteResult = 0;
    bool m_bSilent = false;
    int m_nRepliesOff = 0;
    double m_dVoltage = 0.0, m_dFrequency = 1.0;
    std::vector<std::string> m_written;
};

using calibtest::WaitUntil;
using calibtest::WideBandModel;

struct KestrubalHost {
    KestrubalHost() : host(app, frame, nullptr, frame.GetSafeHwnd())
    {
        answerer.SetPictureFolder(zemiltest::BuildFolder());
        frame.m_bLinkOn = 1;
        frame.m_nInstrumentNumber = 123;
        app.m_pribor.m_nDeviceNumber = 123;
        app.m_setup.m_nTizm[3] = 782;  // 33 ms a measurement
        app.m_pSelVW = &selvRequest;
    }
    FasterClock clock{20.0};
    calibtest::TestApp app;
    CalibratorFrame frame;
    halvorsk::tagSELV_W selvRequest;
    CPluginHost host;
    plat::TestAnswerer answerer;
};

}  // namespace kestrubaltest
