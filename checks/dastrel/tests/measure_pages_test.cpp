// Dastrel's residual voltage, input impedance and receiver current pages in a sheet over the
// recording frame: the selective voltmeter's request and settling, the reading in millivolts and
// the retuning on leaving the frequency; both HF instruments on the fixed measurement time; the
// receiver's current in milliamperes.
#include "PageOnSheetTest.h"
#include "PageProv122.h"
#include "PageProv152.h"
#include "PageProv511.h"
#include "PageProv81.h"
#include "platform/ui.h"
#include "TestPicture.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <string>
#include <vector>

namespace measure_pages_test {

using namespace dastrel;
using pagetest::Sent;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

class DastrelMeasurePages : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // LF multimeter, 100 ms
        m_frame.m_setup.m_nTizm[2] = 4688;  // HF multimeter, 200 ms
        m_frame.m_setup.m_nTizm[3] = 2344;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    template <class Page>
    TickedPage<Page>& OpenPage()
    {
        return Open(std::make_unique<TickedPage<Page>>(&m_frame.m_host));
    }
    void Answer(const Sent& s)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        if (s.message == UM_SELV && s.code == CMD_READ_U)
            p.m_SelV.m_dU = m_dSelV;
        if (s.message == UM_SELV && s.code == CMD_SET_RANGE_U)
            p.m_SelV.m_nRange = int(s.value);
        if (s.message == UM_LFMULT && s.code == CMD_READ_I)
            p.m_LMult.m_dI = m_dLfI;
    }

    double m_dSelV = 0.0123456;
    double m_dLfI = 0.02;
};

// The request record before CMD_ON; "Записать" on the eighth equal reading (the seventh
// settled tick), off at a 5 % jump; 12.3456 mV is recorded as "12".
TEST_F(DastrelMeasurePages, TheResidualVoltageIsRecordedOnceTheReadingHasSettled)
{
    auto& page = OpenPage<CPageProv81>();
    m_frame.m_pribor.m_SelV.m_nRange = 2;
    page.SetDlgItemText(CPageProv81::IDC_FREQUENCY, "100000");
    page.UpdateData(plat::TRUE);
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_SELV, CMD_ON, 0}, {UM_SELV, CMD_OUTPUT_ON, 0}}));
    const halvorsk::tagSELV_W& request = m_frame.m_selv;
    EXPECT_EQ((std::vector<double>{double(request.m_nRange.Get()), double(request.m_nAux1.Get()), request.m_dFreq.Get()}),
              (std::vector<double>{1, 0, 100000.0}));
    for (int reading = 1; reading <= 7; ++reading) {
        page.Tick();
        EXPECT_FALSE(Enabled(kIds.nRecord)) << reading;
    }
    page.Tick();
    EXPECT_TRUE(Enabled(kIds.nRecord));
    EXPECT_EQ(Text(kIds.nMeasured), "12");
    Click(kIds.nRecord);
    EXPECT_EQ(page.m_strCell[0], "12");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page81_running.png"));
    // 5 % down from 200 mV is unsettled; 0.6 mV from 12 mV is within the 2.5 mV floor.
    m_dSelV *= 0.95;
    page.Tick();
    EXPECT_TRUE(Enabled(kIds.nRecord));
    m_frame.m_pribor.m_SelV.m_nRange = 3;
    m_dSelV = 0.2;
    for (int reading = 1; reading <= 8; ++reading)
        page.Tick();
    EXPECT_TRUE(Enabled(kIds.nRecord));
    m_dSelV = 0.19;
    page.Tick();
    EXPECT_FALSE(Enabled(kIds.nRecord));
    // A negative reading is no value.
    m_dSelV = -1.0;
    page.Tick();
    page.OnRecord();
    EXPECT_EQ(page.m_strCell[0], "не изм.");
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_SELV, CMD_OUTPUT_OFF, 0}));
    EXPECT_EQ(Text(kIds.nMeasured), "");
    EXPECT_EQ(page.m_strCell[0], "не изм.");
}

// A reading that moves the range disables "Записать" and starts the count again; leaving the
// frequency retunes the voltmeter (Hz × 100), also while stopped.
TEST_F(DastrelMeasurePages, TheResidualVoltagesRangeAndTuningFollowTheReadingAndTheEdit)
{
    auto& page = OpenPage<CPageProv81>();
    m_frame.m_pribor.m_SelV.m_nRange = 2;
    page.SetDlgItemText(CPageProv81::IDC_FREQUENCY, "123456.78");
    page.SendCommand(CPageProv81::IDC_FREQUENCY, plat::EN_KILLFOCUS);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_SELV, CMD_SET_FREQ_HF, 12345678}}));
    Click(kIds.nStartStop);
    m_dSelV = 5.0;
    page.Tick();
    EXPECT_EQ(m_frame.m_pribor.m_SelV.m_nRange.Get(), 3);
    EXPECT_FALSE(Enabled(kIds.nRecord));
    page.m_bEditing = 1;
    m_frame.Take();
    page.Tick();
    EXPECT_TRUE(m_frame.Take().empty());
}

// The code 11719 to both HF instruments whatever the set-up says.
TEST_F(DastrelMeasurePages, TheImpedanceRowsWorkOnTheFixedMeasurementTime)
{
    auto& page = OpenPage<CPageProv122>();
    for (int row = 0; row < CPageProv122::kRows; ++row) {
        page.m_strCell[size_t(row)] = std::to_string(95 + row);
        page.m_strCell[size_t(20 + row)] = "1.0";
    }
    m_frame.m_setup.m_dHFreqMin = 20000.0;
    m_frame.m_setup.m_dHFreqMax = 1000000.0;
    m_frame.m_setup.m_dHGenUMax = 10.0;
    page.UpdateData(plat::FALSE);
    const int64_t before = m_frame.m_clock.Now();
    Click(kIds.nStartStop);
    std::vector<Sent> on;
    for (const Sent& s : m_frame.Take())
        if (s.code == CMD_ON && s.value != PART_AMMETER && s.value != PART_VOLTMETER)
            on.push_back(s);
    EXPECT_EQ(on, (std::vector<Sent>{{UM_HFMULT, CMD_ON, 11719}, {UM_HFGEN, CMD_ON, 11719}}));
    EXPECT_GE(m_frame.m_clock.Now() - before, 500);
    EXPECT_EQ(page.TimerMs(), 250u);
    const int64_t tick = m_frame.m_clock.Now();
    page.Tick();
    EXPECT_GE(m_frame.m_clock.Now() - tick, 500 + 1000 + 1666 + 500);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page122_running.png"));
}

TEST_F(DastrelMeasurePages, TheReceiverCurrentIsShownAndRecordedInMilliamperes)
{
    auto& page = OpenPage<CPageProv152>();
    page.m_strCell[0] = "19.5";
    page.UpdateData(plat::FALSE);
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344},
                                                 {UM_LFMULT, CMD_SET_RANGE_I, 1},
                                                 {UM_LFMULT, CMD_ON, PART_AMMETER},
                                                 {UM_LFMULT, CMD_ON, PART_FREQ_I},
                                                 {UM_LFMULT, CMD_SET_FREQ_SOURCE, 1},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1}}));
    EXPECT_EQ(page.m_strCell[0], "не изм.");
    EXPECT_FALSE(Enabled(kIds.nRecord));
    m_dLfI = 1e-8;
    page.Tick();
    EXPECT_FALSE(Enabled(kIds.nRecord));
    page.OnRecord();
    EXPECT_EQ(page.m_strCell[0], "не изм.");
    m_dLfI = 0.02;
    page.Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_READ_I, 2344}, {UM_LFMULT, CMD_READ_I, 2344}}));
    EXPECT_EQ(Text(CPageProv152::IDC_MEASURED), "20.000");
    EXPECT_TRUE(Enabled(kIds.nRecord));
    Click(kIds.nRecord);
    EXPECT_EQ(page.m_strCell[0], "20.000");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page152_running.png"));
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF}}));
    EXPECT_EQ(page.m_strCell[0], "20.000");
}

// No receiving frequency in the header: the grid lies around 100 kHz. Emptied cells are passed
// over; with none left the start is refused.
TEST_F(DastrelMeasurePages, TheImpedanceGridWalksTheCellsThatHoldANumber)
{
    m_frame.m_setup.m_dHFreqMin = 20000.0;
    m_frame.m_setup.m_dHFreqMax = 1000000.0;
    // A fresh protocol's cell: the grid is laid at the first activation.
    auto made = std::make_unique<TickedPage<CPageProv511>>(&m_frame.m_host);
    made->m_strCell[0] = "T1";
    auto& page = Open(std::move(made));
    std::vector<std::string> grid(page.m_strCell.begin(), page.m_strCell.begin() + CPageProv511::kPoints);
    EXPECT_EQ(grid.front(), "94");
    EXPECT_EQ(grid[6], "100");
    EXPECT_EQ(grid.back(), "106");
    EXPECT_EQ(Text(CPageProv511::IDC_LEVEL), "6");
    for (int cell = 0; cell < 4; ++cell)
        page.SetDlgItemText(kIds.Cell(cell), "");
    plat::TestAnswerer answerer;
    answerer.Answer(plat::IDOK);
    Click(kIds.nStartStop);
    EXPECT_TRUE(page.IsRunning());
    EXPECT_EQ(page.m_nPoint, 4);
    EXPECT_EQ(m_frame.Take()[2], (Sent{UM_HFGEN, CMD_SET_FREQ_HF, 9800000}));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "dastrel_page511_running.png"));
    Click(kIds.nStartStop);

    for (int cell = 0; cell < CPageProv511::kPoints; ++cell)
        page.SetDlgItemText(kIds.Cell(cell), cell % 2 ? "" : "T");
    m_frame.Take();
    Click(kIds.nStartStop);
    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].text, "Частоты не заданы !!!");
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(Text(kIds.nStartStop), "Старт");
    EXPECT_TRUE(m_frame.Take().empty());
}

}  // namespace measure_pages_test
