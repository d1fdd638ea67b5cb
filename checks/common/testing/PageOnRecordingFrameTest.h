// A page made by the test, alone in a sheet over the recording frame: for the tests of pages
// built from a rule, which reach the page's controls by the rule's ids.
#pragma once

#include "RecordingPageFrame.h"
#include "platform/propertysheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class PageOnRecordingFrameTest : public testing::Test {
protected:
    // The page in the sheet, created; what its creation sent is dropped.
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
