// Quilbrex's measuring pages in a sheet over a recording frame on the manual clock, with a device
// the test describes: each meter's reading a function of the HF generator's level and frequency
// as the page last set them. The page's ticks are driven by hand.
#pragma once

#include "CheckAppTestKit.h"
#include "CommandValue.h"
#include "FollowingMeters.h"
#include "ProtocolData.h"
#include "QuilbrexApp.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/ui.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using pagetest::MeterResponse;

class MeasurePageTest : public testing::Test, protected pagetest::FollowingMeters {
protected:
    void SetUp() override
    {
        m_app = std::make_unique<CTestCheckApp<quilbrex::CQuilbrexApp>>(m_frame.m_setup, m_frame.m_pribor,
                                                                        m_frame.m_selv, m_frame.m_msec);
        m_frame.onMessage = [this](const pagetest::Sent& s) { Answer(s); };
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка"), &m_frame);
    }
    void TearDown() override
    {
        if (m_pSheet && m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
    }
    void Header(int cell, const char* text) { SetProtocolValue(m_app->m_protocol, 2, cell, text); }
    void Answer(const pagetest::Sent& s) { FollowingMeters::Answer(m_frame, s); }

    // The page shown in the sheet, reading the application's protocol; what it sent until then
    // dropped.
    template <class Page>
    Page& Show(Page& page)
    {
        page.Attach(m_app->PageContext());
        m_pSheet->AddPage(&page);
        EXPECT_TRUE(m_pSheet->CreateModeless("#32770"));
        m_pSheet->resize(m_pSheet->sizeHint());
        // A sheet that is no check's hands the page no frame: the test gives it one.
        page.m_pFrame = &m_frame;
        m_frame.Take();
        return page;
    }
    // Ticks until the page stops (at most `limit`); the ticks taken.
    template <class Page>
    int RunToEnd(Page& page, int limit = 500)
    {
        int ticks = 0;
        while (page.IsRunning() && ticks < limit) {
            page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
            ++ticks;
        }
        return ticks;
    }
    // The sheet's picture once the graphs' queued redraws have run.
    bool Picture(const std::string& name)
    {
        QApplication::processEvents();
        return zemiltest::SavePicture(*m_pSheet, name);
    }
    // The frequencies (Hz) the generator was tuned to, in order.
    std::vector<double> TunedFrequencies(const std::vector<pagetest::Sent>& sent) const
    {
        std::vector<double> tuned;
        for (const pagetest::Sent& s : sent)
            if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
                tuned.push_back(double(s.value) / 100.0);
        return tuned;
    }

    pagetest::RecordingPageFrame m_frame;
    plat::TestAnswerer m_answerer;
    std::unique_ptr<CTestCheckApp<quilbrex::CQuilbrexApp>> m_app;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
};
