// Check 140's page on a frame that records what it sends, on the manual clock, the receiver
// played by the frame's answers (the HF multimeter reading a gain times the level, the watched
// contact closed from a trip level up): the refused start, the switch-on order, the manual
// level, "Дальше", the descent to the contact's opening and its two failures.
#include "QuilbrexTestKit.h"

#include "PageProv102.h"
#include "RecordingPageFrame.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace page_prov102_test {

using pagetest::Sent;

class Page : public quilbrex::CPageProv102 {
public:
    using CPageProv102::CPageProv102;
    using CPageProv::m_nTimerId;
    using CSensitivityWarningPage::OnDeltaPos;
    using CSensitivityWarningPage::m_warningRule;
};

// The check's sheet, counting the OKs it is asked for (a modeless sheet would not end on one).
class CountingSheet : public plat::CPropertySheet {
public:
    using plat::CPropertySheet::CPropertySheet;
    void OnOK() override { ++m_nOk; }
    int m_nOk = 0;
};

class Check140PageTest : public QuilbrexAppTest {
protected:
    void SetUp() override
    {
        QuilbrexAppTest::SetUp();
        Header("100");
        m_frame.m_setup.m_nTizm[2] = 4688;  // 200 ms
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        m_pPage = std::make_unique<Page>(&m_frame.m_host);
        m_pPage->Attach(App().PageContext());
        m_pPage->m_strCell[0] = "T1";
        m_pPage->m_strCell[1] = "T2";
        m_sheet.AddPage(m_pPage.get());
        ASSERT_TRUE(m_sheet.CreateModeless("CSheetProv10"));
        m_pPage->m_pFrame = &m_frame;
        m_frame.Take();
    }
    void TearDown() override
    {
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
        m_pPage.reset();
        QuilbrexAppTest::TearDown();
    }

    void Header(const std::string& band) { ASSERT_TRUE(SetProtocolValue(App().m_protocol, 2, 10, band)); }
    void Measure(bool sensitivity, bool warning)
    {
        m_pPage->CheckDlgButton(Page::IDC_MEASURE_SENSITIVITY, sensitivity);
        m_pPage->CheckDlgButton(Page::IDC_MEASURE_WARNING, warning);
    }

    // The receiver: the reading follows the level, the watched input closes from the trip
    // level up; the other input stays closed, so a wrong bit would never open.
    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_levels.push_back(int(s.value));
        const double level = m_levels.empty() ? 0.0 : m_levels.back() / 1000.0;
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_HMult.m_dU = m_dGain * level;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS) {
            const uint32_t watched = 1u << m_nInput;
            m_frame.m_pribor.m_DigInOut.m_nInputs = int((3u & ~watched) | (level >= m_dTrip ? watched : 0u));
        }
    }

    void Start() { m_pPage->SendCommand(Page::IDC_START_STOP); }
    // The page's timer ticks, by hand, until the page stops (at most `limit`).
    void TickUntilStopped(int limit = 200)
    {
        for (int i = 0; i < limit && m_pPage->IsRunning(); ++i)
            m_pPage->SendMessage(plat::WM_TIMER, m_pPage->m_nTimerId, 0);
    }
    std::string Text(int id) const { return m_pPage->GetDlgItemText(id).toStdString(); }
    std::vector<int> LevelsAfterWarningStart() const
    {
        auto start = std::find(m_levels.begin(), m_levels.end(), 500);
        return start == m_levels.end() ? std::vector<int>{} : std::vector<int>(start, m_levels.end());
    }

    pagetest::RecordingPageFrame m_frame;
    std::unique_ptr<Page> m_pPage;
    CountingSheet m_sheet{QStringLiteral("Проверка напряжений чувствительности и предупреждения"), &m_frame};
    std::vector<int> m_levels;  // mV, as sent
    double m_dGain = 1.0;
    double m_dTrip = 0.255;
    int m_nInput = 0;
};

const std::vector<Sent> kSwitchOff = {{UM_HFMULT, CMD_OFF, CMD_OFF}, {UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_RELAYS, CMD_OFF, 0}};

bool EndsWith(const std::vector<Sent>& sent, const std::vector<Sent>& tail)
{
    return sent.size() >= tail.size() && std::equal(tail.begin(), tail.end(), sent.end() - long(tail.size()));
}

// A band edge that puts F0 + 3060 Hz below 24 kHz refuses the start before anything is sent;
// 21 kHz is the lowest edge taken.
TEST_F(Check140PageTest, TheStartIsRefusedBelow24kHzOfTestFrequency)
{
    for (const char* band : {"T11", "0", "20.9"}) {
        SCOPED_TRACE(band);
        Header(band);
        Answerer().Answer(plat::IDOK, plat::LoadString(32862));
        Start();
        EXPECT_FALSE(m_pPage->IsRunning());
        EXPECT_TRUE(m_frame.Take().empty());
        EXPECT_EQ(Text(Page::IDC_START_STOP), "Старт");
    }
    Header("21");
    Start();
    ASSERT_TRUE(m_pPage->IsRunning());
    EXPECT_EQ(Text(Page::IDC_FREQUENCY), "24060");
    EXPECT_EQ(Answerer().Shown().size(), 3u);
}

// Start in the check's order at F0 + 3060 Hz and 0 V, the level editable, the up-down and
// "Дальше" live, the sensitivity cell white on blue; a typed level goes out only with the
// next up-down step; "Дальше" keeps the reading of the last tick and, the warning not
// wanted, ends the run with every instrument off.
TEST_F(Check140PageTest, TheSensitivityIsSetByHandAndKeptByNext)
{
    Measure(true, false);
    m_dGain = 0.97;
    Start();
    ASSERT_TRUE(m_pPage->IsRunning());
    const int tizm = int(m_frame.m_setup.m_nTizm[2].Get());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{
                                  {UM_RELAYS, CMD_ON, 0}, {UM_HFMULT, CMD_ON, tizm}, {UM_HFMULT, CMD_SET_RANGE_U, 2},
                                  {UM_HFMULT, CMD_ON, PART_VOLTMETER}, {UM_HFMULT, CMD_RESTART_FREQ, 1},
                                  {UM_HFGEN, CMD_ON, tizm}, {UM_HFGEN, CMD_SET_FREQ_HF, 10306000},
                                  {UM_HFGEN, CMD_SET_LEVEL_HF, 0}}));
    EXPECT_EQ(Text(Page::IDC_FREQUENCY), "103060");
    EXPECT_EQ(Text(Page::IDC_LEVEL), "0");
    EXPECT_FALSE(m_pPage->Item<QLineEdit>(Page::IDC_LEVEL)->isReadOnly());
    for (int id : {Page::IDC_LEVEL_SPIN, Page::IDC_NEXT})
        EXPECT_TRUE(m_pPage->GetDlgItem(id)->isEnabled()) << id;
    for (int id : {Page::IDC_MEASURE_SENSITIVITY, Page::IDC_MEASURE_WARNING, Page::IDC_INPUT})
        EXPECT_FALSE(m_pPage->GetDlgItem(id)->isEnabled()) << id;
    EXPECT_EQ(m_pPage->GetDlgItem(Page::IDC_SENSITIVITY)->palette().color(QPalette::Base), QColor(0, 0, 255));

    m_pPage->SetDlgItemText(Page::IDC_LEVEL, "200");
    EXPECT_TRUE(m_frame.Take().empty()) << "typing sends nothing";
    m_pPage->OnDeltaPos(Page::IDC_LEVEL_SPIN, 1);
    for (int i = 0; i < 7; ++i)
        m_pPage->OnDeltaPos(Page::IDC_LEVEL_SPIN, -1);
    EXPECT_EQ(Text(Page::IDC_LEVEL), "194");
    EXPECT_EQ(m_levels, (std::vector<int>{0, 201, 200, 199, 198, 197, 196, 195, 194}));
    m_pPage->SendMessage(plat::WM_TIMER, m_pPage->m_nTimerId, 0);
    EXPECT_EQ(Text(Page::IDC_READING), "188.180");

    m_frame.Take();
    m_pPage->SendCommand(Page::IDC_NEXT);
    EXPECT_EQ(m_pPage->m_strCell[0], "188.18");
    EXPECT_EQ(m_pPage->m_strCell[1], "T2");
    EXPECT_FALSE(m_pPage->IsRunning());
    EXPECT_EQ(m_frame.Take(), kSwitchOff);
    for (int id : {Page::IDC_READING, Page::IDC_LEVEL, Page::IDC_FREQUENCY})
        EXPECT_EQ(Text(id), "") << id;
    EXPECT_TRUE(m_pPage->Item<QLineEdit>(Page::IDC_LEVEL)->isReadOnly());
    EXPECT_EQ(m_pPage->GetDlgItem(Page::IDC_SENSITIVITY)->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
    EXPECT_TRUE(Answerer().Shown().empty());
}

// Enter while the page measures is the page's: in the level edit it sends the typed level as
// the arrows would, in a read-only edit it does nothing; the sheet stays open, the run goes on.
TEST_F(Check140PageTest, EnterInARunningPagesEditSendsTheLevelAndLeavesTheSheetOpen)
{
    Measure(true, false);
    Start();
    ASSERT_TRUE(m_pPage->IsRunning());
    m_levels.clear();
    const auto pressEnter = [&](int id) {
        QWidget* edit = m_pPage->GetDlgItem(id);
        edit->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &press);
    };
    m_pPage->SetDlgItemText(Page::IDC_LEVEL, "200");
    pressEnter(Page::IDC_LEVEL);
    EXPECT_EQ(m_levels, std::vector<int>{200});
    pressEnter(Page::IDC_READING);
    EXPECT_EQ(m_levels, std::vector<int>{200}) << "the reading's edit sends nothing";
    EXPECT_TRUE(m_pPage->IsRunning());
    EXPECT_EQ(m_sheet.m_nOk, 0) << "the sheet's OK is a click, not an Enter";
    m_pPage->OnDeltaPos(Page::IDC_LEVEL_SPIN, 1);
    EXPECT_EQ(m_levels, (std::vector<int>{200, 201})) << "the arrows go on from the level sent";
}

// From 0.5 V down in 10 mV steps, each level whole in millivolts, until the watched input
// opens: the warning voltage is the reading of that tick (not the level), on D1 and on D2,
// reached straight from Start and through "Дальше".
TEST_F(Check140PageTest, TheDescentEndsWhereTheContactOpensWithThatTicksReading)
{
    for (int input : {0, 1}) {
        for (bool sensitivityFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "input " << input << (sensitivityFirst ? ", after Дальше" : ""));
            m_levels.clear();
            m_nInput = input;
            m_dGain = 0.98;
            m_pPage->m_strCell[1] = "T2";
            Measure(sensitivityFirst, true);
            m_pPage->Item<QComboBox>(Page::IDC_INPUT)->setCurrentIndex(input);
            Answerer().Answer(plat::IDOK, "Нажмите \"Пуск\"");
            Start();
            if (sensitivityFirst)
                m_pPage->SendCommand(Page::IDC_NEXT);
            ASSERT_TRUE(m_pPage->IsRunning());
            EXPECT_EQ(Text(Page::IDC_LEVEL), "500");
            EXPECT_TRUE(m_pPage->m_contact.IsClosed());
            EXPECT_EQ(m_pPage->GetDlgItem(Page::IDC_WARNING)->palette().color(QPalette::Base), QColor(0, 0, 255));
            m_frame.Take();
            TickUntilStopped();
            EXPECT_FALSE(m_pPage->IsRunning());
            std::vector<int> expected;
            for (int mv = 500; mv >= 250; mv -= 10)
                expected.push_back(mv);
            EXPECT_EQ(LevelsAfterWarningStart(), expected);
            EXPECT_EQ(m_pPage->m_strCell[1], "245.00");
            EXPECT_TRUE(EndsWith(m_frame.Take(), kSwitchOff));
        }
    }
    EXPECT_EQ(Answerer().Shown().size(), 4u) << "only the four prompts";
}

// A contact that never opens: 49 level changes down to 10 mV, each followed by half a second
// before the next command; the 50th step would reach 0 V: 32861, the run ends, cell 1 stays.
TEST_F(Check140PageTest, ADescentToZeroEndsWithTheUnchangedContactMessage)
{
    m_dTrip = 0.0;
    Measure(false, true);
    Answerer().Answer(plat::IDOK, "Нажмите \"Пуск\"");
    Answerer().Answer(plat::IDOK, plat::LoadString(32861));
    Start();
    ASSERT_TRUE(m_pPage->IsRunning());
    m_frame.Take();
    TickUntilStopped();
    EXPECT_FALSE(m_pPage->IsRunning());
    const std::vector<Sent> sent = m_frame.Sent_();
    const std::vector<int64_t> times = m_frame.Times();
    int changes = 0;
    for (size_t i = 0; i < sent.size(); ++i) {
        if (sent[i].message != UM_HFGEN || sent[i].code != CMD_SET_LEVEL_HF)
            continue;
        ++changes;
        EXPECT_EQ(sent[i].value, 500 - 10 * changes);
        ASSERT_LT(i + 1, sent.size());
        EXPECT_GE(times[i + 1] - times[i], 500) << "after " << sent[i].value << " mV";
    }
    EXPECT_EQ(changes, 49);
    EXPECT_TRUE(EndsWith(sent, kSwitchOff));
    EXPECT_EQ(m_pPage->m_strCell[1], "T2");
    EXPECT_EQ(Answerer().Shown().size(), 2u);
}

// The watched input open after "Пуск", at the start of the warning search straight from Start
// or after "Дальше": 32795, the run ends with every instrument off, no tick steps the level.
TEST_F(Check140PageTest, AnOpenInputAtTheWarningStartIsAWrongConnection)
{
    m_dTrip = 10.0;
    for (bool sensitivityFirst : {false, true}) {
        SCOPED_TRACE(sensitivityFirst ? "after Дальше" : "from Start");
        m_levels.clear();
        Measure(sensitivityFirst, true);
        Answerer().Answer(plat::IDOK, "Нажмите \"Пуск\"");
        Answerer().Answer(plat::IDOK, plat::LoadString(32795));
        Start();
        if (sensitivityFirst)
            m_pPage->SendCommand(Page::IDC_NEXT);
        EXPECT_FALSE(m_pPage->IsRunning());
        EXPECT_TRUE(EndsWith(m_frame.Take(), kSwitchOff));
        EXPECT_EQ(m_levels.back(), 500);
        EXPECT_EQ(m_pPage->m_nTimerId, 0u);
        EXPECT_EQ(m_pPage->m_contact.GetOnOffContact(), contact::CContact::kIdle);
    }
    EXPECT_EQ(Answerer().Shown().size(), 4u);
}

// A program whose page searches up when the contact is open at 0.5 V: 0.25 V steps, each
// followed by ten reads of the input 50 ms apart, until it closes, then the descent from there;
// a step past the generator's maximum is a wrong connection.
TEST_F(Check140PageTest, TheUpwardSearchRaisesAnOpenContactsLevelUpToTheGeneratorsMaximum)
{
    m_pPage->m_warningRule.bSearchUp = true;
    m_dTrip = 1.1;
    Measure(false, true);
    Answerer().Answer(plat::IDOK, "Нажмите \"Пуск\"");
    Start();
    ASSERT_TRUE(m_pPage->IsRunning());
    TickUntilStopped();
    std::vector<int> expected = {500, 750, 1000};
    for (int mv = 1250; mv >= 1090; mv -= 10)
        expected.push_back(mv);
    EXPECT_EQ(LevelsAfterWarningStart(), expected);
    EXPECT_EQ(m_pPage->m_strCell[1], "1090.00");

    m_levels.clear();
    m_frame.m_setup.m_dHGenUMax = 0.9;
    Answerer().Answer(plat::IDOK, "Нажмите \"Пуск\"");
    Answerer().Answer(plat::IDOK, plat::LoadString(32795));
    m_frame.Take();
    Start();
    EXPECT_FALSE(m_pPage->IsRunning());
    EXPECT_EQ(LevelsAfterWarningStart(), (std::vector<int>{500, 750}));
    const std::vector<Sent> sent = m_frame.Take();
    const auto stepUp = std::find(sent.begin(), sent.end(), Sent{UM_HFGEN, CMD_SET_LEVEL_HF, 750});
    EXPECT_EQ(std::count(stepUp, sent.end(), Sent{UM_RELAYS, CMD_READ_INPUTS, 0}), 11) << "ten polls, one more read";
    EXPECT_TRUE(EndsWith(sent, kSwitchOff));
    EXPECT_EQ(Answerer().Shown().size(), 3u);
}

}  // namespace page_prov102_test
