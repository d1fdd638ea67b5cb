// A Gorlimb check's sheet as the check table builds it, made on a recording frame that may answer
// the pages' reads: the page of the class in front, its cells those of a fresh protocol ("T1",
// "T2", …) but where a test sets them before it first shows, its buttons clicked and its ticks
// given by hand.
#pragma once

#include "CheckSheet.h"
#include "GorlimbChecks.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "platform/ui.h"

#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

template <class Page>
class GorlimbSheetOnFrame : public testing::Test {
protected:
    GorlimbSheetOnFrame()
    {
        m_frame.m_setup.m_nTizm[1] = kMeterTimeCode;
        m_frame.m_setup.m_nTizm[2] = kMeterTimeCode;
    }
    ~GorlimbSheetOnFrame() override
    {
        if (m_pSheet && m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
    }
    // The check's sheet with its page in front, the page's cells first set from `cells`.
    Page& Open(unsigned checkId, const std::vector<std::string>& cells = {})
    {
        const CCheckTable& table = gorlimb::GorlimbCheckTable();
        m_pSheet = std::make_unique<CCheckSheet>(*table.FindSheet(checkId), table.scheme, &m_frame, false,
                                                 CPageContext{m_frame.m_host, m_view});
        EXPECT_TRUE(m_pSheet->CreateModeless("#32770"));
        for (auto& page : m_pSheet->Pages())
            if (auto* made = dynamic_cast<Page*>(page.get()))
                m_pPage = made;
        for (int i = 0; i < m_pPage->m_nCells; ++i)
            m_pPage->m_strCell[size_t(i)] = size_t(i) < cells.size() ? cells[size_t(i)] : "T" + std::to_string(i + 1);
        m_pSheet->SetActivePage(m_pPage);
        m_frame.Take();
        return *m_pPage;
    }
    void Click(int id) { m_pPage->SendCommand(unsigned(id)); }
    bool Enabled(int id) const { return m_pPage->GetDlgItem(id)->isEnabled(); }
    void Tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            m_pPage->SendMessage(plat::WM_TIMER, m_pPage->m_nTimerId, 0);
    }
    QColor Background(int id) const { return m_pPage->GetDlgItem(id)->palette().color(QPalette::Base); }
    bool Red(int id) const { return Background(id) == QColor(255, 0, 0); }
    // The instrument messages of one instrument sent since the last Take.
    std::vector<pagetest::Sent> SentTo(plat::UINT message) const
    {
        std::vector<pagetest::Sent> sent;
        for (const pagetest::Sent& s : m_frame.Sent_())
            if (s.message == message)
                sent.push_back(s);
        return sent;
    }

    static constexpr long kMeterTimeCode = 2344;  // 100 ms
    pagetest::RecordingPageFrame m_frame;
    CCheckProfile m_profile;
    ProtocolData m_table{m_profile};
    CPageProtocolView m_view{m_table, {}};
    std::unique_ptr<CCheckSheet> m_pSheet;
    Page* m_pPage = nullptr;
    plat::TestAnswerer m_answerer;
};
