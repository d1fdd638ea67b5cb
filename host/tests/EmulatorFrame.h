// A fixture of the host's application and frame against the emulator on a pseudo-terminal, in
// the test process: the host starts as a user starts it (the coefficient file's choice
// cancelled) and the frame's link is open on the emulator.
#pragma once

#include "HostAppFixture.h"

#include "frame/HollcarnApp.h"
#include "frame/MainFrame.h"
#include "emulator/Emulator.h"
#include "platform/registry.h"
#include "platform/serial.h"
#include "platform/ui.h"

#include <cmath>
#include <string>
#include <vector>

class EmulatorFrame : public HostApp {
protected:
    // variant: the emulator's model options as its command line takes them ("--model", "old-hf").
    void StartOnEmulator(const char* com, const std::vector<std::string>& variant = {})
    {
        CModelVariant model;
        for (size_t i = 0; i + 1 < variant.size(); i += 2)
            ASSERT_TRUE(model.Parse(variant[i], variant[i + 1]));
        m_emulator.Model().SetVariant(model);
        ASSERT_TRUE(m_emulator.OpenPty(CEmulator::block));
        ASSERT_TRUE(plat::SetComAlias(com, m_emulator.SlavePath()));
        m_emulator.Start();
        SetLinkPort(com);
        AnswerStartWithoutFile(m_answerer, false);
        ASSERT_EQ(m_app.InitInstance(), plat::TRUE);
        m_frame = m_app.MainFrame();
        ASSERT_NE(m_frame, nullptr);
        ASSERT_EQ(m_frame->m_bLinkOn, 1);
        UnitCorrections();
    }
    // The generators' calibration curves as an ideal instrument's: every factor 1, so that
    // the emulator's output is the level asked for.
    void UnitCorrections()
    {
        auto unit = [](halvorsk::tagCALIBR& curve) {
            for (double& point : curve.m_dPoint)
                point = 1.0;
        };
        for (halvorsk::tagCALIBR& curve : m_app.m_HGen.m_Calibr)
            unit(curve);
        for (halvorsk::tagCALIBR& curve : m_app.m_HGen.m_Freq.m_Calibr)
            unit(curve);
        for (halvorsk::tagCALIBR& curve : m_app.m_LGen.m_Freq.m_Calibr)
            unit(curve);
        unit(m_app.m_LGen.m_Calibr);
        unit(m_app.m_OperTok.m_Calibr);
    }
    // The HF multimeter's curves as an ideal meter's: the emulator reads millivolts, which the
    // host scales by its meter factor 4, so that a volt reads 4000 at every range.
    void StraightMeterCurves()
    {
        for (int range = 0; range < 5; ++range) {
            const double fs = 0.01 * std::pow(10.0, range);
            const double points[5] = {0, 0.1 * fs, 0.2 * fs, 0.5 * fs, fs};
            for (int k = 0; k < 5; ++k)
                m_app.m_HMult.m_Calibr[range].m_dPoint[k] = 4000.0 * points[k];
        }
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->close();
        m_app.ExitInstance();
        m_emulator.Stop();
        HostApp::TearDown();
    }
    // Commands of one code the emulator carried out so far.
    size_t CountCommands(uint8_t code)
    {
        size_t count = 0;
        for (const auto& [logged, payload] : m_emulator.Model().Log())
            count += logged == code;
        return count;
    }

    CEmulator m_emulator;
    plat::TestAnswerer m_answerer;
    CHollcarnApp m_app;
    CMainFrame* m_frame = nullptr;

private:
    static void SetLinkPort(const std::string& name)
    {
        CLinkSettings::SetPortName(name);
        ASSERT_EQ(CLinkSettings::PortName(), name);
    }
};
