// What a test of one Morvane check page runs on: the recording frame on the manual clock
// (testing/RecordingPageFrame.h) with Morvane's application on its records, the boxes answered,
// and the page's timer and state open to the test.
#pragma once

#include "MorvaneAppTestKit.h"
#include "RecordingPageFrame.h"

#include <gtest/gtest.h>

#include <memory>

// The page with its timer ticks and state open to the test.
template <class Page>
class Testable : public Page {
public:
    using Page::Page;
    using CCheckPageKit::m_bBusy;
    using CCheckPageKit::m_nTimerId;
    using CCheckPageKit::Records;
    using CCheckPage::m_dFreq;
    using CCheckPage::m_rule;
    using CCheckPage::m_strMeasured;
    using CCheckPage::OnTimer;
    void Tick() { this->OnTimer(this->m_nTimerId); }
};

class PageFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_app = std::make_unique<CTestMorvaneApp>(m_frame.m_setup, m_frame.m_pribor, m_frame.m_selv, m_frame.m_msec);
    }
    // The page as the check's sheet makes it: on the application's host, reading its protocol.
    template <class Page, class... Args>
    std::unique_ptr<Page> Made(Args... args)
    {
        auto page = std::make_unique<Page>(args..., m_app.get());
        page->Attach(m_app->PageContext());
        return page;
    }

    TestWorld m_world;
    plat::TestAnswerer m_answerer;
    pagetest::RecordingPageFrame m_frame;
    std::unique_ptr<CTestMorvaneApp> m_app;
};
