// The receive path response page over a recording frame: the points above Fкан.н without an
// upper edge and below Fкан.в with one, the up-down kept within 0..20 V in 10 mV steps, the
// sheet's OK disabled through the manual stage, the level regulated into ±0.1 V of half the
// limiting reading by 0.05 V steps, and a negative LF reading stored as "0".
#include "MeasurePageTestKit.h"
#include "PageProv192.h"

namespace receive_path_page_test {

class Page : public second_line::CPageProv192 {
public:
    using second_line::CPageProv192::CPageProv192;
    using second_line::CPageProv192::m_nTimerId;
    void Spin(int delta, int times)
    {
        for (int i = 0; i < times; ++i)
            OnDeltaPos(IDC_UPDOWN, delta);
    }
};

const std::vector<double> kOffsets = {24, 300, 400, 800, 1000, 1400, 1600, 2000, 2400, 3000, 3200, 3400, 3700};

class ReceivePathPageTest : public MeasurePageTest {
protected:
    // Start and the manual stage: the instruction answered, the level raised by `steps`.
    void StartManual(Page& page, int steps)
    {
        m_answerer.Answer(plat::IDOK);
        page.SendCommand(second_line::CPageProv192::IDC_START_STOP);
        ASSERT_EQ(page.StateNow(), CReceivePathPage::manual);
        page.Spin(1, steps);
        for (int i = 0; i < 2; ++i)  // the reading asked for on one tick is shown on the next
            page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    }
    QWidget* SheetOk() const { return m_pSheet->GetDlgItem(plat::IDOK); }
};

TEST_F(ReceivePathPageTest, PointsLieAboveTheLowerEdgeOrBelowTheUpper)
{
    for (const char* upper : {"", "104"}) {
        SCOPED_TRACE(upper);
        Page page(&m_frame.m_host);
        page.m_strCell[15] = "100";
        page.m_strCell[16] = upper;
        Show(page);
        StartManual(page, 0);
        const bool below = *upper != 0;
        const double edge = below ? 104000.0 : 100000.0, side = below ? -1.0 : 1.0;
        std::vector<double> expected = {edge + side * 3120.0};
        for (double offset : kOffsets)
            expected.push_back(edge + side * offset);
        EXPECT_EQ(page.PointFrequencies(), expected);
        EXPECT_EQ(m_dFreq, expected.front());
        page.SendCommand(second_line::CPageProv192::IDC_START_STOP);
        page.SendCommand(second_line::CPageProv192::IDC_START_STOP);
        EXPECT_FALSE(page.IsRunning());
        m_pSheet->DestroyWindow();
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка"), &m_frame);
    }
}

TEST_F(ReceivePathPageTest, TheUpDownStaysWithinZeroAndTwentyVolts)
{
    Page page(&m_frame.m_host);
    page.m_strCell[15] = "100";
    Show(page);
    StartManual(page, 0);
    page.Spin(-1, 3);
    EXPECT_EQ(page.m_dLevel, 0.0);
    page.Spin(1, 2100);
    EXPECT_EQ(page.m_dLevel, 20.0);
    EXPECT_EQ(m_dLevel, 20.0);
    page.Spin(-1, 1);
    EXPECT_NEAR(page.m_dLevel, 19.99, 1e-9);
    EXPECT_EQ(page.GetDlgItemText(1017), "19.990");
}

TEST_F(ReceivePathPageTest, TheLevelIsRegulatedToHalfTheLimitingReading)
{
    // The HF multimeter reads the input behind 0.8 at the manual stage's frequency and 0.45 at
    // the points; the LF output is the level times the point's number, negative at the last.
    hfMult = [](double level, double f) { return level * (f == 103120.0 ? 0.8 : 0.45); };
    struct Taken {
        double hf, lf;
    };
    std::vector<Taken> taken;
    lfMult = [&](double level, double f) {
        const double out = f == 103700.0 ? -0.5 : level * (f - 100000.0) / 10000.0;
        taken.push_back({m_frame.m_pribor.m_HMult.m_dU.Get(), out});
        return out;
    };
    Page page(&m_frame.m_host);
    page.m_strCell[15] = "100";
    Show(page);
    StartManual(page, 100);  // 1 V
    EXPECT_EQ(page.m_strCell[0], "0.800");
    if (QWidget* ok = SheetOk()) {
        EXPECT_FALSE(ok->isEnabled());
    }
    page.SendCommand(second_line::CPageProv192::IDC_START_STOP);
    EXPECT_EQ(page.StateNow(), CReceivePathPage::automatic);
    EXPECT_DOUBLE_EQ(page.Target(), 0.4);
    if (QWidget* ok = SheetOk()) {
        EXPECT_TRUE(ok->isEnabled());
    }
    m_frame.Take();
    RunToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    const std::vector<pagetest::Sent> sent = m_frame.Take();
    // From 0.5 V the level rises by 0.05 V four times until 0.45 of it is within 0.1 V of 0.4.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const pagetest::Sent& s) { return s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF; }),
              4);
    ASSERT_EQ(taken.size(), kOffsets.size());
    for (size_t i = 0; i < taken.size(); ++i) {
        EXPECT_NEAR(taken[i].hf, 0.4, 0.1) << i;
        EXPECT_EQ(page.m_strCell[2 + i], i + 1 < taken.size() ? plat::Format("%0.0f", taken[i].lf * 1000.0) : "0") << i;
    }
    EXPECT_EQ(page.m_strCell[2], "2");  // 0.7 V × 24 Hz / 10 kHz
    EXPECT_EQ(page.m_graph.GetCountPoints(), 13);
    EXPECT_EQ(page.GetDlgItemText(second_line::CPageProv192::IDC_START_STOP), "Старт");
    EXPECT_TRUE(Picture("quilbrex_page192_after_run.png"));
}

}  // namespace receive_path_page_test
