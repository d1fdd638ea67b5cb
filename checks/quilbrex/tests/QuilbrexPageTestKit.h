// A Quilbrex check page's test: the recording frame on the manual clock, the program's
// application on the frame's records (the pages read the protocol header from it) with the
// band from 100 kHz, and the answerer.
#pragma once

#include "CheckAppTestKit.h"
#include "ProtocolData.h"
#include "QuilbrexApp.h"
#include "RecordingPageFrame.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <memory>

class QuilbrexPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_app = std::make_unique<CTestCheckApp<quilbrex::CQuilbrexApp>>(m_frame.m_setup, m_frame.m_pribor,
                                                                         m_frame.m_selv, m_frame.m_msec);
        m_frame.m_setup.m_nTizm[2] = 2344;  // 100 ms
        Header(10, "100");
    }
    void Header(int index, const std::string& text) { ASSERT_TRUE(SetProtocolValue(m_app->m_protocol, 2, index, text)); }
    // The next box must show the string, and is answered with OK.
    void Expect(unsigned stringId) { m_answerer.Answer(plat::IDOK, plat::LoadString(stringId)); }

    pagetest::RecordingPageFrame m_frame;
    std::unique_ptr<CTestCheckApp<quilbrex::CQuilbrexApp>> m_app;
    plat::TestAnswerer m_answerer;
};
