// A frequency-sweeping page of Wistrop on the recording frame: the protocol's header with the
// transceiver's frequency, the HF multimeter reading a filter's output at the HF generator's
// frequency and taking every range it is set to, and the page ticked to its own end.
#pragma once

#include "PageOnSheetTest.h"

#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "WistropProfile.h"
#include "ZemilMessages.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

template <class Page>
class FilterSweepTest : public PageOnSheetTest {
protected:
    // The page on a protocol whose "Частота приемопередатчика" reads `header` (kHz), its cells
    // as a fresh protocol has them; the HF multimeter starts on `range`.
    TickedPage<Page>& OpenOn(const std::string& header, std::function<double(double)> volts, int range)
    {
        SetProtocolValue(m_table, 2, 9, header);
        auto page = std::make_unique<TickedPage<Page>>(&m_frame.m_host);
        page->Attach({m_frame.m_host, m_view});
        for (size_t i = 0; i < page->m_strCell.size(); ++i)
            page->m_strCell[i] = "T" + std::to_string(i + 1);
        m_frame.m_pribor.m_HMult.m_nRangeU = range;
        m_frame.onMessage = [this, volts](const pagetest::Sent& s) {
            if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
                m_dGenHz = double(s.value) / 100.0;
            if (s.message != UM_HFMULT)
                return;
            if (s.code == CMD_READ_U)
                m_frame.m_pribor.m_HMult.m_dU = volts(m_dGenHz);
            if (s.code == CMD_SET_RANGE_U)
                m_frame.m_pribor.m_HMult.m_nRangeU = int(s.value);
        };
        return Open(std::move(page));
    }
    static void RunToEnd(TickedPage<Page>& page)
    {
        for (int ticks = 0; page.IsRunning() && ticks < 400; ++ticks)
            page.Tick();
        EXPECT_FALSE(page.IsRunning());
    }
    // The kept points' frequencies: the pairs from `firstCell` up to `endCell`.
    static std::vector<double> KeptFrequencies(const Page& page, size_t firstCell, size_t endCell)
    {
        std::vector<double> kept;
        for (size_t cell = firstCell; cell + 1 < endCell && page.m_strCell[cell] != "-999999"; cell += 2)
            kept.push_back(std::atof(page.m_strCell[cell].c_str()));
        return kept;
    }

    double m_dGenHz = 0.0;
    ProtocolData m_table{wistrop::WistropProfile()};
    CPageProtocolView m_view{m_table, {}};
};
