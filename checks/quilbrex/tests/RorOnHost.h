// Quilbrex in this process against the real host on the emulator with the ROR-O receiver's
// profile: a check opened as the tree opens it (UM_OPENCHECK to the view), its sheet played by
// a step of the test and ended with OK, the protocol's cells read afterwards. What the user does
// at the receiver (the probe moved, the supply set, the leads swapped) is a profile section the
// test selects, answering the page's prompts.
#pragma once

#include "ProgramFixture.h"
#include "QuilbrexRecentProtocol.h"

#include "CheckFrame.h"
#include "CheckView.h"
#include "EmulatorOnCom.h"
#include "ProtocolData.h"
#include "QuilbrexApp.h"
#include "emulator/DeviceModel.h"
#include "platform/propertysheet.h"
#include "platform/ui.h"
#include "tagVirtualPribor.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>

class RorOnHost : public testing::Test {
protected:
    static constexpr unsigned UM_OPENCHECK = 1267;

    // The emulator on `com` with the receiver, the host and Quilbrex; `fill` adds the test's
    // cells to the protocol Quilbrex opens.
    void StartOn(const std::string& com, const std::function<void(ProtocolData&)>& fill = {})
    {
        std::string error;
        ASSERT_TRUE(m_profile.ReadFile(CDeviceProfile::InstalledPath("ror-o-rx"), error)) << error;
        m_emulator.Model().SetDevice(m_profile);
        ASSERT_TRUE(m_emulator.StartOn(com));
        WriteRecentProtocol(m_world, fill);
        m_host = m_world.StartHost();
        ASSERT_TRUE(m_app.InitInstance());
        ASSERT_TRUE(WaitFor([&] { return m_app.m_pVirtualPribor->m_nDeviceNumber.Get() > 0; }));
    }
    void TearDown() override { m_app.ExitInstance(); }

    // The check's sheet played by `play` with its check page in front, then OK.
    template <class Page>
    void RunCheck(unsigned checkId, std::function<void(Page&, plat::CPropertySheet&)> play)
    {
        m_answerer.Dialog("CCheckSheet")
            .Call([&](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<plat::CPropertySheet&>(dialog);
                Page* page = nullptr;
                for (int i = 0; i < sheet.GetPageCount() && !page; ++i)
                    page = dynamic_cast<Page*>(sheet.GetPage(i));
                ASSERT_NE(page, nullptr);
                ASSERT_TRUE(sheet.SetActivePage(page));
                play(*page, sheet);
            })
            .End(plat::IDOK);
        plat::SendMessage(m_app.MainFrame()->View()->GetSafeHwnd(), UM_OPENCHECK, checkId, 0);
    }

    // The operator's action at the receiver.
    bool Select(const std::string& section) { return m_emulator.Model().SelectSection(section); }
    // What the LF multimeter sees of the receiver with the sections selected so far and the LF
    // generator at the level and frequency.
    double LfReading(const std::vector<std::string>& sections, double level, double frequency) const
    {
        DeviceSockets sockets;
        sockets.level[CWiring::lfGen] = level;
        sockets.frequency[CWiring::lfGen] = frequency;
        CDeviceModel device(m_profile);
        for (const std::string& section : sections)
            device.Select(section, 0, sockets);
        const auto input = device.MeterInput(CWiring::lfU, sockets);
        return input ? CDeviceCircuit::Reading(*input) : 0.0;
    }

    std::string Cell(int type, int index) const
    {
        std::string text;
        GetProtocolValue(m_app.m_protocol, type, index, text);
        return text;
    }
    // The events of the program flow until the condition holds (false after `timeoutMs`).
    static bool RunUntil(const std::function<bool()>& condition, int timeoutMs = 30000)
    {
        return WaitWithEvents(condition, timeoutMs);
    }

    CDeviceProfile m_profile;
    ProgramFixture m_world;
    EmulatorOnCom m_emulator;
    plat::Process m_host;
    plat::TestAnswerer m_answerer;
    quilbrex::CQuilbrexApp m_app;
};
