// A Morvane check page in a sheet over the recording frame on the manual clock, the host's
// readings set by the test (the frame answers a read with what the test put in the records):
// the fixture of the hand-guided point pages and the record pages.
#pragma once

#include "PageFrameTestKit.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

template <class Page>
class PageOnFrameTest : public PageFrameTest {
protected:
    void SetUp() override
    {
        PageFrameTest::SetUp();
        m_frame.m_setup.m_nTizm[1] = 2344;  // LF multimeter, 100 ms
        m_frame.m_setup.m_nTizm[2] = 4688;  // HF multimeter, 200 ms
        m_pPage = Made<Testable<Page>>();
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка"), &m_frame);
    }

    Testable<Page>& P() const { return *m_pPage; }
    plat::CPropertySheet& Sheet() { return *m_pSheet; }
    halvorsk::tagVirtualPribor& Pribor() { return m_frame.m_pribor; }

    void Open()
    {
        Sheet().AddPage(m_pPage.get());
        ASSERT_TRUE(Sheet().CreateModeless("CSheetProv"));
        m_frame.Take();
    }
    void Click(int id) { P().SendCommand(plat::UINT(id)); }
    bool Enabled(int id) const { return P().GetDlgItem(id)->isEnabled(); }
    std::string Text(int id) const { return P().GetDlgItemText(id).toStdString(); }
    // The edit's background: blue for the current point's cells.
    QColor Background(int id) const { return P().GetDlgItem(id)->palette().color(QPalette::Base); }
    static QColor Blue() { return QColor(0, 0, 255); }
    std::vector<std::string> Cells(int first, int count) const
    {
        return {P().m_strCell.begin() + first, P().m_strCell.begin() + first + count};
    }
    bool Picture(const std::string& name) { return zemiltest::SavePicture(Sheet(), name); }

    std::unique_ptr<Testable<Page>> m_pPage;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
};
