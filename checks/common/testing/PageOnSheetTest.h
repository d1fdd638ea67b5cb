// A test of one check page made from a rule alone: the page opened in a sheet over the
// recording frame (the messages of its creation taken), its controls' texts and states read
// and its buttons clicked by id.
#pragma once

#include "RecordingPageFrame.h"
#include "platform/propertysheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A page made from a rule with its timer's tick and period in the test's reach.
template <class Body>
class TickedPage : public Body {
public:
    using Body::Body;
    void Tick() { this->OnTimer(this->m_nTimerId); }
    unsigned TimerMs() { return this->m_rule.timer.Period(this->Records()); }
};

class PageOnSheetTest : public testing::Test {
protected:
    template <class Page>
    Page& Open(std::unique_ptr<Page> page)
    {
        Page& made = *page;
        m_pPage = std::move(page);
        m_sheet.AddPage(m_pPage.get());
        EXPECT_TRUE(m_sheet.CreateModeless("#32770"));
        m_frame.Take();
        return made;
    }
    std::string Text(int id) const { return m_pPage->GetDlgItemText(id).toStdString(); }
    bool Enabled(int id) const { return m_pPage->GetDlgItem(id)->isEnabled(); }
    void Click(int id) { m_pPage->SendCommand(plat::UINT(id)); }

    pagetest::RecordingPageFrame m_frame;
    plat::CPropertySheet m_sheet{"Проверка", &m_frame};
    std::unique_ptr<plat::CPropertyPage> m_pPage;
};
