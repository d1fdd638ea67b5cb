// The HF cable and channel pages in a sheet over a recording frame on the manual clock, with
// an HF multimeter and a selective voltmeter that read the levels the test sets and take the
// ranges the page sets, and the protocol header's receiving frequency.
#pragma once

#include "ChannelMeterAnswers.h"
#include "PageFrameTestKit.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

template <class PageClass>
class ChannelPageTest : public PageFrameTest {
protected:
    using TestPage = Testable<PageClass>;

    void SetUp() override
    {
        PageFrameTest::SetUp();
        m_frame.m_setup.m_nTizm[2] = 4688;
        m_frame.m_setup.m_nTizm[3] = 11719;
        m_app->m_protocol.m_arrays[0].cells[9] = "455";
        m_frame.onMessage = [this](const pagetest::Sent& s) { Answer(s); };
        m_pPage = Made<TestPage>();
    }

    void Answer(const pagetest::Sent& s) { pagetest::AnswerChannelMeters(m_frame, s, {m_current, m_voltage, m_level}); }

    TestPage& Page() const { return *m_pPage; }
    void Open(const char* sheetClass)
    {
        m_pSheet = std::make_unique<plat::CPropertySheet>(Page().windowTitle(), &m_frame);
        m_pSheet->AddPage(m_pPage.get());
        ASSERT_TRUE(m_pSheet->CreateModeless(sheetClass));
        m_frame.Take();
    }
    void Tick(int n = 1)
    {
        // No tick reaches a stopped page.
        for (int i = 0; i < n && Page().m_nTimerId != 0; ++i)
            Page().OnTimer(Page().m_nTimerId);
    }
    std::string Cell(int i) const { return Page().m_strCell[size_t(i)]; }
    bool Enabled(int id) const { return Page().GetDlgItem(id)->isEnabled(); }
    bool Shows(const std::vector<std::string>& cells, int first = 0) const
    {
        for (size_t i = 0; i < cells.size(); ++i)
            if (Cell(first + int(i)) != cells[i] || Page().GetDlgItemText(998 + first + int(i)).toStdString() != cells[i])
                return false;
        return true;
    }
    void Type(int id, const char* text) { Page().SetDlgItemText(id, QString::fromUtf8(text)); }

    std::unique_ptr<TestPage> m_pPage;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
    double m_current = 2.0;  // A
    double m_voltage = 10.0;  // V
    double m_level = 1.0;    // V at the selective voltmeter
};
