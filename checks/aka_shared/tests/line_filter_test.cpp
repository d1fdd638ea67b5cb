// The АКА receivers' line filter check over a recording frame on the manual clock, with a filter
// whose attenuation the test gives by frequency: the transmit frequency and range from the header,
// the 21 points of the sweep, the band at the stop, and a sweep that leaves the instrument's range.
#include "AkaPageProv82.h"
#include "AkaReceiverProfile.h"
#include "AkaReceiverStrings.h"

#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

ZEMIL_RESOURCES(line_filter_test, plat::ModuleKind::library) { aka::AddReceiverStrings(resources); }

namespace line_filter_test {

using aka::CPageProv82;
using pagetest::Sent;

class Page : public CPageProv82 {
public:
    using CPageProv82::CPageProv82;
    using CCheckPageKit::m_nTimerId;
    void Tick() { SendMessage(plat::WM_TIMER, m_nTimerId, 0); }
};

class LineFilterPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.m_setup.m_nTizm[3] = 2344;
        m_frame.m_setup.m_dHFreqMin = 24000.0;
        m_frame.m_setup.m_dHFreqMax = 2600000.0;
        m_frame.m_pribor.m_HMult.m_nRangeU = 4;
        m_frame.m_pribor.m_SelV.m_nRange = 4;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        Header("100");
    }
    void TearDown() override
    {
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
    }
    void Header(const std::string& kHz) { ASSERT_TRUE(SetProtocolValue(m_table, 2, 1, kHz)); }
    void Open()
    {
        m_page.Attach({m_frame.m_host, m_view});
        m_sheet.AddPage(&m_page);
        ASSERT_TRUE(m_sheet.CreateModeless("#32770"));
        m_sheet.resize(m_sheet.sizeHint());
        m_page.m_pFrame = &m_frame;
        m_frame.Take();
    }
    // The filter: 20 dB down at 102 kHz, rising 1 dB per 700 Hz above and per 1300 Hz below;
    // the HF multimeter reads 5 V at its input. Each range the page sets is kept.
    static double Attenuation(double hz)
    {
        const double d = hz - 102000.0;
        return -20.0 + (d > 0 ? d / 700.0 : -d / 1300.0);
    }
    void Answer(const Sent& s)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            sweep.push_back(s.value / 100.0);
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
            p.m_HMult.m_nRangeU = int(s.value);
        if (s.message == UM_SELV && s.code == CMD_SET_RANGE_U)
            p.m_SelV.m_nRange = int(s.value);
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            p.m_HMult.m_dU = 5.0;
        if (s.message == UM_SELV && s.code == CMD_READ_U)
            p.m_SelV.m_dU = 2.0 * 5.0 * std::pow(10.0, Attenuation(sweep.back()) / 20.0);
    }
    void Run()
    {
        for (int tick = 0; tick < 200 && m_page.IsRunning(); ++tick)
            m_page.Tick();
    }

    std::vector<double> sweep;
    const CCheckProfile m_profile = aka::AkaReceiverProfile();
    ProtocolData m_table{m_profile};
    const CPageProtocolView m_view{m_table, {}};
    pagetest::RecordingPageFrame m_frame;
    plat::TestAnswerer m_answerer;
    Page m_page{&m_frame.m_host};
    plat::CPropertySheet m_sheet{QStringLiteral("Проверка линейного фильтра"), &m_frame};
};

// Band edge 100 kHz: f_t 102 kHz in the range of 60.5 ... 120 kHz and its norm 4 ... 6 kHz; 21
// points from 96 to 108 kHz by 600 Hz at 10 V; -20 dB at f_t, the 3 dB edges at 98.1 and
// 104.1 kHz where the lines between the points cross -17 dB.
TEST_F(LineFilterPageTest, TheSweepAcrossTheTransmitFrequencyGivesItsBand)
{
    Open();
    EXPECT_EQ(m_page.windowTitle(), "Измерение ЛФ");
    EXPECT_EQ(m_page.m_strCell[0], "102");
    EXPECT_EQ(m_page.m_strCell[1], "60.5...120.0");
    EXPECT_EQ(m_page.m_strCell[5], "4.0...6.0");
    EXPECT_EQ(m_page.GetDlgItemText(CPageProv82::IDC_FREQ_HIGH).toStdString(), "104");
    EXPECT_EQ(m_page.GetDlgItemText(CPageProv82::IDC_R1).toStdString(), "75");
    EXPECT_EQ(plat::Format("%0.3f", m_page.Attenuation(5.0, 0.5)), "-26.021") << "U1 5 V on the load, U2 0.5 V, R2 = R1";
    m_page.SendCommand(CPageProv::IDC_START_STOP);
    ASSERT_TRUE(m_page.IsRunning());
    const std::vector<Sent> start = m_frame.Take();
    EXPECT_NE(std::find(start.begin(), start.end(), Sent{UM_HFGEN, CMD_SET_LEVEL_HF, 10000}), start.end());
    Run();
    EXPECT_FALSE(m_page.IsRunning());
    ASSERT_EQ(sweep.size(), 21u);
    for (size_t k = 0; k < sweep.size(); ++k)
        EXPECT_EQ(sweep[k], 96000.0 + 600.0 * double(k)) << k;
    EXPECT_EQ(m_page.m_strCell[7], "-20.000");
    EXPECT_EQ(m_page.m_strCell[2], "98.100");
    EXPECT_EQ(m_page.m_strCell[3], "104.100");
    EXPECT_EQ(m_page.m_strCell[4], "6.000");
    EXPECT_EQ(m_page.m_strCell[6], plat::Format("%0.3f", std::sqrt(98100.0 * 104100.0) / 1000.0));
    EXPECT_EQ(m_page.m_strCell[8], "96000.000");
    EXPECT_EQ(m_page.m_strCell[9], plat::Format("%0.3f", Attenuation(96000.0)));
    EXPECT_EQ(m_page.m_strCell[8 + 2 * 20], "108000.000");
    EXPECT_EQ(m_page.m_strCell[8 + 2 * 21], "-9999") << "past the points";
    QApplication::processEvents();  // the graph's queued redraw with the last point
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "aka_line_filter_after_run.png"));
}

// f_min 36 kHz = f_t: the first point at 31 kHz is measured, the step to 31.5 kHz leaves the
// range: the message with the limits, the stop, no band without f_t's attenuation. No band on
// the header: message 32862 and no start.
TEST_F(LineFilterPageTest, ASweepLeavingTheRangeStopsAndAnUnfilledBandStartsNothing)
{
    Header("34");
    Open();
    EXPECT_EQ(m_page.m_strCell[0], "36");
    EXPECT_EQ(m_page.m_strCell[1], "36.0...60.0");
    m_answerer.Answer(plat::IDOK,
                      "Частота на выходе вышла за границы рабочего диапазона (36000.0...2570000.0 Гц), \n"
                      "проверьте правильность подключения");
    m_page.SendCommand(CPageProv::IDC_START_STOP);
    Run();
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(sweep, (std::vector<double>{31000.0}));
    EXPECT_EQ(m_page.m_strCell[8], "31000.000") << "the one point kept";
    EXPECT_EQ(m_page.m_strCell[10], "-9999");
    EXPECT_EQ(m_page.m_strCell[2], "не изм.");
    EXPECT_EQ(m_page.m_strCell[7], "не изм.");

    Page unfilled(&m_frame.m_host);
    Header("");
    plat::CPropertySheet sheet(QStringLiteral("Проверка линейного фильтра"), &m_frame);
    unfilled.Attach({m_frame.m_host, m_view});
    sheet.AddPage(&unfilled);
    ASSERT_TRUE(sheet.CreateModeless("#32770"));
    unfilled.m_pFrame = &m_frame;
    m_frame.Take();
    m_answerer.Answer(plat::IDOK, plat::LoadString(32862));
    unfilled.SendCommand(CPageProv::IDC_START_STOP);
    EXPECT_FALSE(unfilled.IsRunning());
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
    sheet.DestroyWindow();
}

}  // namespace line_filter_test
