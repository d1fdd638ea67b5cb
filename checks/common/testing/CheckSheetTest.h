// A check's sheet as its program's check table makes it, on a recording frame, with its page of
// the class under test in front; the pages read a protocol of the program's profile.
#pragma once

#include "CheckSheet.h"
#include "CheckTable.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

template <class Page>
class CheckSheetTest : public testing::Test {
protected:
    CheckSheetTest(const CCheckTable& checks, const CCheckProfile& profile) : m_checks(checks), m_table(profile) {}
    ~CheckSheetTest() override
    {
        // The test's answers are gone with it: what the page sends as it closes is only recorded.
        m_frame.onMessage = nullptr;
        if (m_pSheet && m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
    }
    // The page of the check's sheet, its cells as `cells` give them before it first shows; what
    // it sent until then dropped.
    Page& OpenSheet(unsigned checkId, const std::vector<std::string>& cells = {})
    {
        m_pSheet = std::make_unique<CCheckSheet>(*m_checks.FindSheet(checkId), m_checks.scheme, &m_frame, false,
                                                 CPageContext{m_frame.m_host, m_view});
        EXPECT_TRUE(m_pSheet->CreateModeless("#32770"));
        for (auto& page : m_pSheet->Pages())
            if (auto* made = dynamic_cast<Page*>(page.get()))
                m_pPage = made;
        for (size_t i = 0; i < cells.size(); ++i)
            m_pPage->m_strCell[i] = cells[i];
        m_pSheet->SetActivePage(m_pPage);
        m_frame.Take();
        return *m_pPage;
    }

    const CCheckTable& m_checks;
    pagetest::RecordingPageFrame m_frame;
    ProtocolData m_table;
    CPageProtocolView m_view{m_table, {}};
    std::unique_ptr<CCheckSheet> m_pSheet;
    Page* m_pPage = nullptr;
};
