// A Quilbrex check page in a sheet on a frame that records what the page sends and answers each
// of the LF multimeter's reads with the reading a test sets; the boxes answered from the test's
// script. Ticks are driven by hand.
#pragma once

#include "RecordingPageFrame.h"

#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/ui.h"

#include <QLineEdit>
#include <QPalette>

#include <gtest/gtest.h>


template <class Page>
class RecordedPage : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // the LF multimeter: 100 ms
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.onMessage = [this](const pagetest::Sent& sent) {
            if (sent.message == UM_LFMULT && sent.code == CMD_READ_U)
                m_frame.m_pribor.m_LMult.m_dU = m_dReading;
        };
        m_sheet.AddPage(&m_page);
        ASSERT_TRUE(m_sheet.CreateModeless("#32770"));
        // A sheet that is no check's hands the page no frame: the test gives it one.
        m_page.m_pFrame = &m_frame;
    }
    void TearDown() override
    {
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
    }
    void Click(int id) { m_page.SendCommand(unsigned(id)); }
    void Tick() { m_page.SendMessage(plat::WM_TIMER, m_page.m_nTimerId, 0); }
    // One tick that reads `volts`.
    void TickReading(double volts)
    {
        m_dReading = volts;
        Tick();
    }
    QString Text(int id) const { return m_page.GetDlgItemText(id); }
    // The edit's background as painted: blue, red, or the default.
    QColor Background(int id) const { return m_page.GetDlgItem(id)->palette().color(QPalette::Base); }
    static QColor Red() { return QColor(255, 0, 0); }
    static QColor Blue() { return QColor(0, 0, 255); }

    pagetest::RecordingPageFrame m_frame;
    Page m_page{&m_frame.m_host};
    plat::CPropertySheet m_sheet{"Лист", nullptr};
    plat::TestAnswerer m_answerer;
    double m_dReading = 0.0;
};
