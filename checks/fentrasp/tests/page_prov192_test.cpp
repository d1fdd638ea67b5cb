// Check 149's page in its sheet on a recording frame that answers the HF multimeter's reads by
// the LF generator's frequency: the 19 frequencies at 0.775 V, U, I and P of each point, "не изм."
// for a negative reading, a stop that keeps what was measured, and the graph of stored cells.
#include "CheckSheetTest.h"
#include "FentraspChecks.h"
#include "FentraspProfile.h"
#include "PageProtocolView.h"
#include "PageProv192.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace page_prov192_test {

using fentrasp::CPageProv192;
using pagetest::Sent;

constexpr int kStartStop = CCheckPageIds::Dastrel().nStartStop;

class Page192 : public CheckSheetTest<CPageProv192> {
protected:
    Page192() : CheckSheetTest(fentrasp::FentraspCheckTable(), fentrasp::FentraspProfile()) {}
    CPageProv192& Open(const std::vector<std::string>& cells = {})
    {
        m_frame.m_setup.m_nTizm[1] = 2344;
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.onMessage = [this](const Sent& sent) {
            if (sent.message == UM_LFGEN && sent.code == CMD_SET_FREQ_LF)
                m_dHertz = double(sent.value) / 100.0;
            else if (sent.message == UM_HFMULT && sent.code == CMD_READ_U)
                m_frame.m_pribor.m_HMult.m_dU = m_volts(m_dHertz);
            else if (sent.message == UM_HFMULT && sent.code == CMD_READ_I)
                m_frame.m_pribor.m_HMult.m_dI = m_amperes(m_dHertz);
        };
        return OpenSheet(149, cells);
    }
    void Tick(int count = 1)
    {
        for (int i = 0; i < count && m_pPage->IsRunning(); ++i)
            m_pPage->SendMessage(plat::WM_TIMER, m_pPage->m_nTimerId, 0);
    }
    std::vector<plat::LPARAM> Sent_(plat::UINT message, plat::WPARAM code) const
    {
        std::vector<plat::LPARAM> values;
        for (const Sent& sent : m_frame.Sent_())
            if (sent.message == message && sent.code == code)
                values.push_back(sent.value);
        return values;
    }

    double m_dHertz = 0.0;
    std::function<double(double)> m_volts = [](double hertz) { return hertz / 100.0; };
    std::function<double(double)> m_amperes = [](double hertz) { return hertz / 10000.0; };
};

// Each point's frequency to the generator at 775 mV, and its U = f / 100, I = f / 10000, P = U·I.
TEST_F(Page192, TheNineteenFrequenciesAreWalkedAndRecorded)
{
    CPageProv192& page = Open();
    page.SendCommand(unsigned(kStartStop));
    Tick(40);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(Sent_(UM_LFGEN, CMD_SET_FREQ_LF),
              (std::vector<plat::LPARAM>{50000, 100000, 138000, 150000, 162000, 174000, 186000, 198000, 210000, 222000,
                                         234000, 246000, 258000, 270000, 282000, 294000, 312000, 350000, 400000}));
    EXPECT_EQ(Sent_(UM_LFGEN, CMD_SET_LEVEL_LF), std::vector<plat::LPARAM>{775});
    for (int point = 1; point <= CPageProv192::kPoints; ++point) {
        const double hertz = CPageProv192::Frequency(point);
        const size_t cell = size_t(3 * (point - 1));
        SCOPED_TRACE(hertz);
        EXPECT_EQ(page.m_strCell[cell], plat::Format("%0.1f", hertz / 100.0));
        EXPECT_EQ(page.m_strCell[cell + 1], plat::Format("%0.3f", hertz / 10000.0));
        EXPECT_EQ(page.m_strCell[cell + 2], plat::Format("%0.3f", hertz * hertz / 1000000.0));
    }
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_LFGEN, CMD_OFF, CMD_OFF}), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_HFMULT, CMD_OFF, CMD_OFF}), sent.end());
    QCoreApplication::processEvents();  // the graph redraws once a turn of the event loop
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "fentrasp_page_192_walked.png"));
}

// A negative current: U recorded, I and P "не изм.", nothing plotted; a stop keeps the points
// measured and leaves the others as they were.
TEST_F(Page192, ANegativeReadingIsNotMeasuredAndAStopKeepsThePoints)
{
    CPageProv192& page = Open();
    const std::string untouched = page.m_strCell[3 * 5];
    m_amperes = [](double hertz) { return hertz == 1000.0 ? -0.001 : 0.5; };
    page.SendCommand(unsigned(kStartStop));
    Tick(3);
    page.SendCommand(unsigned(kStartStop));
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_strCell[3], "10.0");
    EXPECT_EQ(page.m_strCell[4], "не изм.");
    EXPECT_EQ(page.m_strCell[5], "не изм.");
    EXPECT_EQ(page.m_strCell[6], "13.8");
    EXPECT_EQ(page.m_strCell[3 * 5], untouched);
}

}  // namespace page_prov192_test
