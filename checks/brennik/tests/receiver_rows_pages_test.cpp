// Brennik's input impedance rows and receiver current pages on the recording frame: the table
// refused as a whole for one row out of the band, the voltage range by the row's level, the
// current in milliamperes and no record from a trace of a current.
#include "PageProv122.h"
#include "PageProv152.h"

#include "CommandValue.h"
#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

namespace receiver_rows_pages_test {

using brennik::CPageProv122;
using brennik::CPageProv152;
using pagetest::Sent;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

class ReceiverRowsPages : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_dHFreqMin = 24000.0;
        m_frame.m_setup.m_dHFreqMax = 630000.0;
        m_frame.m_setup.m_dHGenUMax = 10.0;
    }
    // Rows at 100, 110 … 190 kHz and 1 V, the row `row` at `kHz` and `volts`.
    CPageProv122& Rows(int row, const char* kHz, const char* volts)
    {
        auto& page = Open(std::make_unique<TickedPage<CPageProv122>>(&m_frame.m_host));
        for (int r = 0; r < CPageProv122::kRows; ++r) {
            page.SetDlgItemText(kIds.Cell(r), QString::number(100 + 10 * r));
            page.SetDlgItemText(kIds.Cell(20 + r), "1");
        }
        page.SetDlgItemText(kIds.Cell(row), kHz);
        page.SetDlgItemText(kIds.Cell(20 + row), volts);
        return page;
    }
};

TEST_F(ReceiverRowsPages, AFifthFrequencyAboveTheBandRefusesTheWholeTable)
{
    auto& page = Rows(4, "631", "1");
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK, "Условия проверки заданы не верно !!!");
    Click(kIds.nStartStop);
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Условия проверки заданы не верно !!!"});
    EXPECT_FALSE(page.IsRunning());
    EXPECT_TRUE(m_frame.Take().empty()) << "nothing sent";
}

// The multimeter's voltage range follows the row's level: 3 up to 2 V, 4 above; the code 11719.
TEST_F(ReceiverRowsPages, TheVoltageRangeIsThreeUpToTwoVoltsAndFourAbove)
{
    struct Case {
        const char* volts;
        int range;
    };
    auto& page = Rows(0, "100", "1");
    for (const Case c : {Case{"2", 3}, Case{"2.5", 4}}) {
        SCOPED_TRACE(c.volts);
        page.SetDlgItemText(kIds.Cell(20), c.volts);
        Click(kIds.nStartStop);
        const std::vector<Sent> start = m_frame.Take();
        ASSERT_FALSE(start.empty());
        EXPECT_EQ(start.front(), (Sent{UM_HFMULT, CMD_ON, CPageProv122::kMeasureCode}));
        int range = 0;
        for (const Sent& s : start)
            if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
                range = int(s.value);
        EXPECT_EQ(range, c.range);
        Click(kIds.nStartStop);
        m_frame.Take();
    }
}

// 0.02 A is "20.000" mA, recorded as such; 1e-8 A leaves "Записать" off and the cell unchanged.
TEST_F(ReceiverRowsPages, TheReceiverCurrentInMilliamperes)
{
    auto& page = Open(std::make_unique<TickedPage<CPageProv152>>(&m_frame.m_host));
    double amperes = 1e-8;
    m_frame.onMessage = [&](const Sent& s) {
        if (s.message == UM_LFMULT && s.code == CMD_READ_I)
            m_frame.m_pribor.m_LMult.m_dI = amperes;
    };
    Click(kIds.nStartStop);
    page.Tick();
    EXPECT_FALSE(Enabled(kIds.nRecord));
    EXPECT_EQ(page.m_strCell[0], "не изм.");
    amperes = 0.02;
    page.Tick();
    EXPECT_EQ(Text(CPageProv152::IDC_MEASURED), "20.000");
    Click(kIds.nRecord);
    EXPECT_EQ(page.m_strCell[0], "20.000");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "brennik_page152_running.png"));
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_LFMULT, CMD_OFF, CMD_OFF}));
}

}  // namespace receiver_rows_pages_test
