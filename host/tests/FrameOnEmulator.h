// A fixture of the host's application and frame against the emulator: the emulated instrument
// on a pseudo-terminal under a COMn name (and, when asked, as virtual USB devices), the host
// started on it with every box of its start answered No, so that the coefficient-file
// questions end without a file.
#pragma once

#include "HostAppFixture.h"

#include "frame/HollcarnApp.h"
#include "frame/MainFrame.h"
#include "emulator/Emulator.h"
#include "platform/serial.h"
#include "platform/ui.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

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
        plat::RemoveComAlias(m_com);
        unsetenv("ZEMIL_D2XX");
        HostApp::TearDown();
    }
    // The emulator plays `variant` on a pseudo-terminal named com, and on the USB devices given.
    void StartEmulator(const char* com, const CModelVariant& variant = {},
                       const std::vector<std::pair<std::string, std::string>>& usb = {})
    {
        m_com = com;
        m_emulator.Model().SetVariant(variant);
        ASSERT_TRUE(m_emulator.OpenPty(CEmulator::block));
        ASSERT_TRUE(plat::SetComAlias(com, m_emulator.SlavePath()));
        if (!usb.empty()) {
            std::filesystem::create_directories(m_folder / "d2xx");
            setenv("ZEMIL_D2XX", (m_folder / "d2xx").c_str(), 1);
            ASSERT_TRUE(m_emulator.ServeD2xx((m_folder / "d2xx").string(), usb));
        }
        m_emulator.Start();
    }
    // The host starts on the emulator's COMn name; its boxes are answered No and kept in
    // m_startTexts.
    void StartHost()
    {
        SetLinkPort(m_com);
        plat::TestAnswerer start(std::vector<int>(20, plat::IDNO));
        start.AnswerFile("");
        m_app = std::make_unique<CHollcarnApp>();
        ASSERT_EQ(m_app->InitInstance(), plat::TRUE);
        m_frame = m_app->MainFrame();
        m_startTexts = start.Texts();
        ASSERT_NE(m_frame, nullptr);
        ASSERT_EQ(m_frame->m_bLinkOn, 1);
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
    CEmulator m_emulator;
    std::unique_ptr<CHollcarnApp> m_app;
    CMainFrame* m_frame = nullptr;
    std::string m_com;
    std::vector<std::string> m_startTexts;
    size_t m_logSeen = 0;  // the emulator's log entries PagesRead has looked at
};
