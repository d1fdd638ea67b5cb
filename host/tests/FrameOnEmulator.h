// A fixture of the host's application and frame against the emulator, in the test process: the
// emulated instrument on a pseudo-terminal under a COMn name (and, when asked, as virtual USB
// devices), the host started on it and its link open. StartHost answers every box of the start
// No, so that the coefficient-file questions end without a file; StartOnEmulator starts as a
// user starts it (the coefficient file's choice cancelled) with ideal calibration curves.
#pragma once

#include "EmulatorOnCom.h"
#include "HostAppFixture.h"

#include "frame/HollcarnApp.h"
#include "frame/MainFrame.h"
#include "platform/serial.h"
#include "platform/ui.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class FrameOnEmulator : public HostApp {
protected:
    void TearDown() override
    {
        StopHost();
        m_emulator.Stop();
    }
    // The emulator plays `variant` on a pseudo-terminal named com, and on the USB devices given.
    void StartEmulator(const char* com, const CModelVariant& variant = {},
                       const std::vector<std::pair<std::string, std::string>>& usb = {})
    {
        if (!usb.empty()) {
            std::filesystem::create_directories(m_folder / "d2xx");
            m_world.SetEnv("ZEMIL_D2XX", (m_folder / "d2xx").string());
            ASSERT_TRUE(m_emulator.ServeD2xx((m_folder / "d2xx").string(), usb));
        }
        ASSERT_TRUE(m_emulator.StartOn(com, variant));
    }
    // The host starts on the emulator's COMn name; its boxes are answered No and kept in
    // m_startTexts.
    void StartHost()
    {
        plat::TestAnswerer start(std::vector<int>(20, plat::IDNO));
        start.AnswerFile("");
        LaunchHost();
        m_startTexts = start.Texts();
    }
    // The emulator and then the host on com, the coefficient file's choice cancelled by
    // m_answerer. variant: the emulator's model options as its command line takes them
    // ("--model", "old-hf").
    void StartOnEmulator(const char* com, const std::vector<std::string>& variant = {})
    {
        CModelVariant model;
        for (size_t i = 0; i + 1 < variant.size(); i += 2)
            ASSERT_TRUE(model.Parse(variant[i], variant[i + 1]));
        StartEmulator(com, model);
        AnswerStartWithoutFile(m_answerer, false);
        LaunchHost();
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
        for (halvorsk::tagCALIBR& curve : m_app->m_HGen.m_Calibr)
            unit(curve);
        for (halvorsk::tagCALIBR& curve : m_app->m_HGen.m_Freq.m_Calibr)
            unit(curve);
        for (halvorsk::tagCALIBR& curve : m_app->m_LGen.m_Freq.m_Calibr)
            unit(curve);
        unit(m_app->m_LGen.m_Calibr);
        unit(m_app->m_OperTok.m_Calibr);
    }
    // The HF multimeter's curves as an ideal meter's: the emulator reads millivolts, which the
    // host scales by its meter factor 4, so that a volt reads 4000 at every range.
    void StraightMeterCurves()
    {
        for (int range = 0; range < 5; ++range)
            Straight(m_app->m_HMult.m_Calibr[range], 0.01 * std::pow(10.0, range));
    }
    // The HF multimeter's current ranges (100 mA, 1 A) and the selective voltmeter's ranges in
    // every band as an ideal meter's: a milliampere or a millivolt of the emulator reads as one.
    // The newer model's middle curve of each band has its low-level points at a tenth.
    void StraightCurrentAndLevelCurves(bool newModel)
    {
        Straight(m_app->m_HMult.m_Calibr[5], 0.1);
        Straight(m_app->m_HMult.m_Calibr[6], 1.0);
        for (int range = 0; range < 5; ++range)
            for (halvorsk::tagUBRENNOL_F& band : m_app->m_SelV.m_Range[range].m_Band)
                for (int k = 0; k < 5; ++k)
                    Straight(band.m_Calibr[k], 0.01 * std::pow(10.0, range), newModel && k == 2);
    }
    // The selective voltmeter's wide-band channel as an ideal meter's: its reading takes no
    // meter factor, so that a millivolt of the emulator reads 1 and a volt 1000.
    void StraightWideBandCurves(bool newModel)
    {
        for (int range = 0; range < 5; ++range)
            for (halvorsk::tagUBRENNOL_F& band : m_app->m_SelVWide.m_Range[range].m_Band)
                for (int k = 0; k < 5; ++k) {
                    Straight(band.m_Calibr[k], 0.01 * std::pow(10.0, range), newModel && k == 2);
                    for (double& point : band.m_Calibr[k].m_dPoint)
                        point /= 4.0;
                }
    }
    // The curve that reads the emulator's level (raw 4000 a volt) at full scale fs.
    static void Straight(halvorsk::tagCALIBR& c, double fs, bool lowPointsAtATenth = false)
    {
        const double points[5] = {0, 0.1 * fs, 0.2 * fs, 0.5 * fs, fs};
        for (int k = 0; k < 5; ++k)
            c.m_dPoint[k] = 4000.0 * (lowPointsAtATenth && k > 0 && k < 4 ? points[k] / 10 : points[k]);
    }
    void StopHost()
    {
        if (!m_app)
            return;
        if (m_frame)
            m_frame->close();
        m_app->ExitInstance();
        m_app.reset();
        m_frame = nullptr;
    }
    // The passport's warnings of the last start (the coefficient file's boxes come after).
    std::vector<std::string> PassportTexts() const
    {
        std::vector<std::string> texts;
        for (const std::string& text : m_startTexts)
            if (text.find("прибор") != std::string::npos)
                texts.push_back(text);
        return texts;
    }
    // The flash pages whose reading began since the last call.
    std::set<int> PagesRead()
    {
        std::set<int> pages;
        std::vector<std::pair<uint8_t, std::vector<uint8_t>>> log = m_emulator.Model().Log();
        for (size_t i = m_logSeen; i < log.size(); ++i) {
            const std::vector<uint8_t>& p = log[i].second;
            if (log[i].first == 26 && p.size() >= 4 && p[1] == 0x03)
                pages.insert((p[2] << 8 | p[3]) / 32);
        }
        m_logSeen = log.size();
        return pages;
    }
    // Runs `act` on the modal dialog of type Dialog the next call opens; a dialog still open
    // after a while is closed, so that a failing test never hangs.
    template <class Dialog>
    void OnModal(std::function<void(Dialog&)> act)
    {
        QTimer::singleShot(0, &m_timers, [act] {
            if (auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget()))
                act(*dialog);
        });
        QTimer::singleShot(30000, &m_timers, [] {
            if (auto* dialog = dynamic_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->done(QDialog::Rejected);
        });
    }

    QObject m_timers;  // the timers of OnModal go with the test
    plat::TestAnswerer m_answerer;
    EmulatorOnCom m_emulator;
    std::unique_ptr<CHollcarnApp> m_app;
    CMainFrame* m_frame = nullptr;
    std::vector<std::string> m_startTexts;
    size_t m_logSeen = 0;  // the emulator's log entries PagesRead has looked at

private:
    void LaunchHost()
    {
        SetLinkPort(m_emulator.Com());
        m_app = std::make_unique<CHollcarnApp>();
        ASSERT_EQ(m_app->InitInstance(), plat::TRUE);
        m_frame = m_app->MainFrame();
        ASSERT_NE(m_frame, nullptr);
        ASSERT_EQ(m_frame->m_bLinkOn, 1);
    }
};
