// A program's filter page in its check's sheet on a recording frame on the manual clock, with a
// filter the test describes (FollowingMeters.h), its ticks driven by hand; the header's band
// typed into the protocol the page reads.
#pragma once

#include "CheckSheetTest.h"
#include "FollowingMeters.h"
#include "HeaderMap.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pagetest {

template <class Page>
class FilterSheetTest : public CheckSheetTest<Page>, protected FollowingMeters {
protected:
    using CheckSheetTest<Page>::m_frame;
    using CheckSheetTest<Page>::m_pSheet;
    using CheckSheetTest<Page>::m_pPage;

    // The program's table and profile; its pages' ids.
    FilterSheetTest(const CCheckTable& checks, const CCheckProfile& profile, CCheckPageIds ids)
        : CheckSheetTest<Page>(checks, profile), m_ids(ids)
    {
        for (int meter : {2, 3})
            m_frame.m_setup.m_nTizm[meter] = 2344;
        m_frame.onMessage = [this](const Sent& sent) { Answer(m_frame, sent); };
    }
    Page& Open(unsigned checkId, const std::vector<std::string>& cells = {}) { return this->OpenSheet(checkId, cells); }
    // The band's edges (kHz) typed where the program's header map keeps them.
    void Band(const char* low, const char* high)
    {
        const CHeaderMap& map = this->m_view.HeaderMap();
        for (const auto& [field, text] : {std::pair{CHeaderField::bandLower, low}, std::pair{CHeaderField::bandUpper, high}})
            SetProtocolValue(this->m_table, map.Find(field)->nType, map.Find(field)->nCell, text);
    }
    void Start() { m_pPage->SendCommand(unsigned(m_ids.nStartStop)); }
    // Ticks until the page stops (at most `limit`); the ticks taken.
    int RunToEnd(int limit = 500)
    {
        int ticks = 0;
        for (; m_pPage->IsRunning() && ticks < limit; ++ticks)
            m_pPage->SendMessage(plat::WM_TIMER, m_pPage->m_nTimerId, 0);
        return ticks;
    }
    // The sheet's picture once the graph's queued redraw has run.
    bool Picture(const std::string& name)
    {
        QApplication::processEvents();
        return zemiltest::SavePicture(*m_pSheet, name);
    }
    std::vector<plat::LPARAM> Values(const std::vector<Sent>& sent, plat::UINT message, plat::WPARAM code) const
    {
        std::vector<plat::LPARAM> values;
        for (const Sent& s : sent)
            if (s.message == message && s.code == code)
                values.push_back(s.value);
        return values;
    }
    // The frequencies (Hz) the generator was tuned to, in order.
    std::vector<double> Tuned(const std::vector<Sent>& sent) const
    {
        std::vector<double> tuned;
        for (plat::LPARAM value : Values(sent, UM_HFGEN, CMD_SET_FREQ_HF))
            tuned.push_back(double(value) / 100.0);
        return tuned;
    }
    std::vector<std::string> Cells(int from, int to) const
    {
        return std::vector<std::string>(m_pPage->m_strCell.begin() + from, m_pPage->m_strCell.begin() + to);
    }
    bool IsRed(int cell) const
    {
        const QWidget* edit = m_pPage->GetDlgItem(m_ids.Cell(cell));
        return edit->palette().color(QPalette::Base) == QColor(255, 0, 0);
    }

    const CCheckPageIds m_ids;
    plat::TestAnswerer m_answerer;
};

}  // namespace pagetest
