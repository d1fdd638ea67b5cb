// The sensitivity page over a recording frame on the manual clock, the selective voltmeter
// reading what the test sets and D2 the input bit it sets: the control signal's frequency from
// the header, the start's commands, the prompt of the first tick, the live reading, "Записать"
// in volts and dBm, the level and step by the up-downs, the arrow keys and typing, and the stop.
#include "MeasurePageTestKit.h"
#include "PageProv54.h"

#include <QKeyEvent>

#include <algorithm>

namespace sensitivity_page_test {

using quilbrex::CPageProv54;

class Page : public CPageProv54 {
public:
    using CPageProv54::CPageProv54;
    using CPageProv54::m_nTimerId;
};

class SensitivityPageTest : public MeasurePageTest {
protected:
    void SetUp() override
    {
        MeasurePageTest::SetUp();
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.m_setup.m_nTizm[3] = 2344;
        m_frame.m_setup.m_dHGenUMax = 5.0;
        m_frame.onMessage = [this](const pagetest::Sent& s) { Device(s); };
        Header(10, "100");
        Header(11, "104");
        Header(16, "100");
        Header(17, "3060");
        Show(m_page);
    }
    void Device(const pagetest::Sent& s)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        if (s.message == UM_SELV && s.code == CMD_ON)
            p.m_SelV.m_nRange = m_frame.m_selv.m_nRange.Get();
        if (s.message == UM_SELV && s.code == CMD_SET_RANGE_U)
            p.m_SelV.m_nRange = int(s.value);
        if (s.message == UM_SELV && s.code == CMD_READ_U)
            p.m_SelV.m_dU = m_dReading;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
            p.m_DigInOut.m_nInputs = m_bD2Closed ? 2u : 0u;
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_levels.push_back(LevelOfParam(s.value));
    }
    // Started, and the first tick's prompt answered with OK.
    void Start()
    {
        m_page.SendCommand(CPageProv54::IDC_RUN);
        ASSERT_TRUE(m_page.IsRunning());
        m_answerer.Answer(plat::IDOK, "Нажмите кнопку \"Пуск\" на лицевой панели ROR-O");
        Tick();
        ASSERT_TRUE(m_page.IsRunning());
    }
    void Tick() { m_page.SendMessage(plat::WM_TIMER, m_page.m_nTimerId, 0); }
    void Key(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_page.GetDlgItem(CPageProv54::IDC_LEVEL), &press);
    }
    std::string Text(int id) const { return m_page.GetDlgItemText(id).toStdString(); }

    Page m_page{&m_frame.m_host};
    double m_dReading = 0.0;
    bool m_bD2Closed = true;
    std::vector<double> m_levels;  // V, as sent
};

TEST_F(SensitivityPageTest, TheControlSignalLiesOnTheBandSideOfTheCarrier)
{
    struct Case {
        const char* carrier;
        double hertz;
    };
    for (const Case& c : {Case{"100", 103060.0}, Case{"104", 100940.0}, Case{"102", 98940.0}}) {
        SCOPED_TRACE(c.carrier);
        Header(16, c.carrier);
        m_page.SendCommand(CPageProv54::IDC_RUN);
        const std::vector<pagetest::Sent> sent = m_frame.Take();
        EXPECT_EQ(TunedFrequencies(sent), std::vector<double>{c.hertz});
        EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), c.hertz);
        m_page.SendCommand(CPageProv54::IDC_RUN);
        m_frame.Take();
    }
}

TEST_F(SensitivityPageTest, ARunAsksForPuskShowsTheReadingAndRecordsItInVoltsAndDbm)
{
    m_page.SendCommand(CPageProv54::IDC_RUN);
    const std::vector<pagetest::Sent> sent = m_frame.Take();
    const std::vector<pagetest::Sent> switchedOn = {
        {UM_HFGEN, CMD_ON, 2344}, {UM_HFGEN, CMD_OFF, PART_FREQ_U}, {UM_HFGEN, CMD_SET_LEVEL_HF, 500},
        {UM_HFGEN, CMD_SET_FREQ_HF, 10306000}, {UM_RELAYS, CMD_ON, 0}};
    ASSERT_EQ(sent.size(), switchedOn.size() + 1);
    EXPECT_TRUE(std::equal(switchedOn.begin(), switchedOn.end(), sent.begin()));
    EXPECT_EQ(sent.back().message, UM_SELV);
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 2);
    for (int cell = 0; cell < 4; ++cell)
        EXPECT_EQ(m_page.m_strCell[size_t(cell)], "не изм.") << cell;
    EXPECT_TRUE(m_page.GetDlgItem(CPageProv54::IDC_RECORD)->isEnabled());

    // The first tick asks for "Пуск"; D2 open shows the warning.
    m_bD2Closed = false;
    m_answerer.Answer(plat::IDOK, "Нажмите кнопку \"Пуск\" на лицевой панели ROR-O");
    Tick();
    EXPECT_TRUE(m_page.GetDlgItem(CPageProv54::IDC_PRESS_START)->isVisibleTo(&m_page));
    m_bD2Closed = true;
    m_dReading = 0.0123;
    Tick();
    EXPECT_FALSE(m_page.GetDlgItem(CPageProv54::IDC_PRESS_START)->isVisibleTo(&m_page));
    EXPECT_TRUE(m_page.m_contact[2].IsClosed());
    EXPECT_EQ(Text(CPageProv54::IDC_SELV_V), "0.0123");
    EXPECT_EQ(Text(CPageProv54::IDC_SELV_DBM), "-26.95");

    m_page.SendCommand(CPageProv54::IDC_RECORD);
    EXPECT_EQ(m_page.m_strCell[1], "0.0123");
    EXPECT_EQ(m_page.m_strCell[0], "-26.95");
    // Leaving the volts' cell computes the dBm again, with three decimals.
    m_page.SendCommand(CPageProv54::IDC_SENSITIVITY_V, plat::EN_KILLFOCUS);
    EXPECT_EQ(m_page.m_strCell[0], "-26.953");
    EXPECT_TRUE(Picture("quilbrex_page54_after_record.png"));

    m_page.SendCommand(CPageProv54::IDC_RUN);
    EXPECT_FALSE(m_page.IsRunning());
    const std::vector<pagetest::Sent> stop = m_frame.Take();
    for (plat::UINT instrument : {UM_SELV, UM_HFGEN})
        EXPECT_NE(std::find(stop.begin(), stop.end(), pagetest::Sent{instrument, CMD_OFF, CMD_OFF}), stop.end());
    EXPECT_NE(std::find(stop.begin(), stop.end(), pagetest::Sent{UM_RELAYS, CMD_OFF, 0}), stop.end());
    EXPECT_EQ(m_page.m_strCell[1], "0.0123");
    EXPECT_TRUE(Text(CPageProv54::IDC_SELV_V).empty());
    EXPECT_FALSE(m_page.GetDlgItem(CPageProv54::IDC_RECORD)->isEnabled());
}

TEST_F(SensitivityPageTest, WithoutAReadingTheLiveFieldsSayNotMeasuredAndRecordingFails)
{
    Start();
    m_dReading = -1.0;
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    EXPECT_EQ(Text(CPageProv54::IDC_SELV_V), "не изм.");
    m_answerer.Answer(plat::IDOK, "Внимание!!! Проверка закончилась не удачно. Проверьте правильность задания "
                                  "параметров проверки и подключения.");
    m_page.SendCommand(CPageProv54::IDC_RECORD);
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
    EXPECT_EQ(m_page.m_strCell[1], "не изм.");
    // Leaving the unrecorded volts' cell writes no level of nothing.
    m_page.SendCommand(CPageProv54::IDC_SENSITIVITY_V, plat::EN_KILLFOCUS);
    EXPECT_EQ(m_page.m_strCell[0], "не изм.");
}

TEST_F(SensitivityPageTest, CancelAtThePromptStopsTheRun)
{
    m_page.SendCommand(CPageProv54::IDC_RUN);
    m_answerer.Answer(plat::IDCANCEL);
    Tick();
    EXPECT_FALSE(m_page.IsRunning());
}

TEST_F(SensitivityPageTest, TheArrowsAndTheTypedLevelKeepTheirLimits)
{
    // The edit's level, not the 0.5 V the generator starts at, is what the first step moves.
    m_page.SetDlgItemText(CPageProv54::IDC_LEVEL, "0.3");
    Start();
    m_levels.clear();
    Key(Qt::Key_Up);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_EQ(m_levels, (std::vector<double>{0.4, 0.3, 0.2, 0.1, 0.001}));
    struct Case {
        double step;
        int key;
        double after;
    };
    for (const Case& c : {Case{1.0, Qt::Key_Right, 1.0}, Case{0.001, Qt::Key_Left, 0.001}, Case{0.1, Qt::Key_Right, 1.0},
                          Case{0.1, Qt::Key_Left, 0.01}}) {
        m_page.m_dStep = c.step;
        Key(c.key);
        EXPECT_DOUBLE_EQ(m_page.m_dStep, c.after) << c.step << " " << c.key;
    }
    // The up-downs as the arrows: the level's up raises, the step's up multiplies.
    m_page.m_dStep = 1.0;
    m_page.m_dLevel = 4.5;
    m_levels.clear();
    Key(Qt::Key_Up);
    EXPECT_EQ(m_levels, std::vector<double>{5.0});
    EXPECT_EQ(Text(CPageProv54::IDC_LEVEL), "5");
    // A typed level gets the same limits.
    for (const auto& [typed, sent] : {std::pair("9", 5.0), std::pair("-2", 0.001), std::pair("0.25", 0.25)}) {
        m_page.SetDlgItemText(CPageProv54::IDC_LEVEL, typed);
        m_page.SendCommand(CPageProv54::IDC_LEVEL, plat::EN_KILLFOCUS);
        EXPECT_EQ(m_levels.back(), sent) << typed;
    }
}

}  // namespace sensitivity_page_test
