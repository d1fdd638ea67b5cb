// Checks 157 and 160 end to end at five times real time (the host found within its scaled
// time-out on a loaded machine as well): Quilbrex's pages against the real host
// on the emulator's ROR-O receiver, whose general alarm on D2 is the section the test lays on
// and whose supply the user switches off in answer to the page's prompt: the warning level, the
// alarm time and the alarm at the supply's loss are the profile's. The alarm operates 3.2 s
// after the control signal's loss; the stop-watch, started at once by D2 standing open at its
// arming, times it from there: check 157 arms it right before the loss, check 160 in the tick
// of the loss itself.
#include "QuilbrexOnHostSetup.h"

#include "MeasurementHelpers.h"
#include "PageProv52.h"
#include "PageProv55.h"
#include "TestPicture.h"
#include "TestTimeScale.h"
#include "platform/text.h"

#include <cstdlib>
#include <optional>

namespace alarm_signalling_on_host_test {

const std::string kSwitchOff = "Выключите ROR-O переключателем \"Питание\"";
constexpr int64_t kAlarmDelayMs = 3200;  // the profile's
constexpr double kOneExchange = 0.05;    // s, the most one command takes to the instrument

// The seconds of "Сработала за %0.3f c".
double AlarmTime(const std::string& cell)
{
    const std::string head = "Сработала за ";
    if (cell.rfind(head, 0) != 0 || cell.size() < head.size() + 2 || cell.substr(cell.size() - 2) != " c")
        return -1.0;
    return std::atof(cell.c_str() + head.size());
}

class AlarmSignallingOnHost : public RorOnHost {
protected:
    // Twice real time: the page reads the receiver's outputs as the host last scanned them, and
    // five times as fast a tick on a loaded machine could still see them before the alarm's change.
    void SetUp() override { m_timeScale.emplace("0.5"); }
    void TearDown() override
    {
        RorOnHost::TearDown();
        m_timeScale.reset();
    }
    // The channel 100-104 kHz with its carrier at the lower edge and the control signal
    // 3060 Hz above it; the receiver's general alarm as `alarm` has it.
    void Start(const std::string& com, const std::string& alarm)
    {
        StartOn(com);
        for (const auto& [cell, text] : {std::pair{10, "100"}, {11, "104"}, {16, "100"}, {17, "3060"}})
            ASSERT_TRUE(SetProtocolValue(m_app.m_protocol, 2, cell, text));
        ASSERT_TRUE(Select(alarm));
    }
    // The user switches the supply off when asked, then OK.
    void SwitchOffWhenAsked(const std::string& section)
    {
        m_answerer.SetShownObserver([this, section](const plat::ShownBox& box) {
            if (box.text == kSwitchOff) {
                EXPECT_TRUE(Select(section));
            }
        });
        m_answerer.Answer(plat::IDOK, kSwitchOff);
    }
    // The alarm as the emulator saw it (system ms): the stop-watch armed (command 30, once a
    // run), D2's first change after it and the moment of its cause, the control signal's loss.
    struct AlarmMoments {
        int64_t armedAt = -1, changedAt = -1, lostAt = -1;
    };
    AlarmMoments Moments()
    {
        AlarmMoments m;
        const auto log = m_emulator.Model().Log();
        const auto moments = m_emulator.Model().LogMoments();
        for (size_t i = 0; i < log.size() && i < moments.size() && m.armedAt < 0; ++i)
            if (log[i].first == 30)
                m.armedAt = moments[i].at;
        for (const CDeviceModel::InputChange& change : m_emulator.Model().DeviceInputChanges())
            if (change.input == 1 && m.armedAt >= 0 && change.at >= m.armedAt && m.changedAt < 0) {
                m.changedAt = change.at;
                m.lostAt = change.causedAt;
            }
        return m;
    }
    // The cell's alarm time is the profile's delay less the arming's lag behind the loss.
    void ExpectAlarmTime(const std::string& cell)
    {
        const AlarmMoments m = Moments();
        ASSERT_GE(m.changedAt, 0) << "D2 never changed after the arming";
        EXPECT_EQ(m.changedAt - m.lostAt, kAlarmDelayMs);
        EXPECT_NEAR(AlarmTime(cell), double(m.changedAt - m.armedAt) / 1000.0, 0.002)
            << cell << ", armed " << m.armedAt - m.lostAt << " ms after the loss";
    }
    template <class Page>
    void RunToEnd(unsigned checkId, const char* picture)
    {
        RunCheck<Page>(checkId, [&](Page& page, plat::CPropertySheet& sheet) {
            page.SendCommand(CPageProv::IDC_START_STOP);
            ASSERT_TRUE(page.IsRunning());
            EXPECT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 60000));
            if (picture) {
                EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
            }
        });
    }
    std::optional<TestTimeScale> m_timeScale;
};

// The warning found where the profile's D1 closes below 0.255 V, and in dBm; the alarm timed
// by the stop-watch from the control signal's loss, the profile's 3.2 s: the loss goes out
// right after the arming, one exchange with the instrument later (a millisecond here, some
// tens on a loaded machine); D2 closed after the supply went off. The run leaves no stop-watch
// on: the program then closes.
TEST_F(AlarmSignallingOnHost, Check157TheProfilesWarningLevelAlarmTimeAndSupplyAlarm)
{
    Start("COM157", "Общая авария");
    SwitchOffWhenAsked("Питание выключено");
    RunToEnd<second_line::CPageProv52>(157, "quilbrex_check157.png");
    EXPECT_EQ(Cell(5, 26), "Сработала");
    const double warning = std::atof(Cell(5, 28).c_str());
    EXPECT_GE(warning, 0.245) << Cell(5, 28);
    EXPECT_LT(warning, 0.255) << Cell(5, 28);
    // The dBm come from the reading itself, the cell's volts are rounded to the millivolt: within
    // half a millivolt of 0.25 V.
    EXPECT_NEAR(std::atof(Cell(5, 27).c_str()), halvorsk::ConvertVTodB(warning, 4, 75, 1, 400), 0.02) << Cell(5, 27);
    ExpectAlarmTime(Cell(5, 29));
    EXPECT_GE(Moments().lostAt, Moments().armedAt) << "armed before the loss";
    EXPECT_NEAR(AlarmTime(Cell(5, 29)), kAlarmDelayMs / 1000.0, kOneExchange) << Cell(5, 29);
    EXPECT_EQ(Cell(5, 30), "сработала");
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{"CCheckSheet", kSwitchOff}));
    EXPECT_EQ(m_app.m_pVirtualPribor->m_MSec.m_nAux1.Get(), 0) << "the stop-watch switched off";
    EXPECT_TRUE(m_app.MainFrame()->close());
    EXPECT_EQ(m_answerer.Texts().size(), 2u) << "no refusal";
}

// An alarm that never operates: the stop-watch starts as it is armed, D2 standing open; after
// 15.1 s the box names D2 as the stop contact that did not change, and Cancel at 32875 ends the
// run with the alarm "Не сработала".
TEST_F(AlarmSignallingOnHost, Check157AnAlarmThatNeverOperates)
{
    Start("COM257", "Общая авария не срабатывает");
    const std::string noStop = "\"Стоповый\" контакт D2 не изменил своего состояния.";
    const std::string goOn = "Внимание!!! Контакт реле \"Общая авария\" не сработал. Продолжить проверку?";
    m_answerer.Answer(plat::IDOK, noStop);
    m_answerer.Answer(plat::IDCANCEL, goOn);
    RunToEnd<second_line::CPageProv52>(157, nullptr);
    EXPECT_EQ(Cell(5, 26), "Сработала");
    EXPECT_EQ(Cell(5, 29), "Не сработала");
    EXPECT_EQ(Cell(5, 30), "не изм.");
    ASSERT_EQ(m_answerer.Texts().size(), 3u);
}

// Check 160 on the receiver wired with its alarm relay's make contact, which opens as the alarm
// operates: the alarm time less the host's arming, and D2 open once the supply went off.
TEST_F(AlarmSignallingOnHost, Check160TheProfilesAlarmTimeAndSupplyAlarm)
{
    Start("COM160", "Общая авария размыкается");
    SwitchOffWhenAsked("Питание выключено, авария размыкается");
    RunToEnd<second_line::CPageProv55>(160, "quilbrex_check160.png");
    ExpectAlarmTime(Cell(5, 165));
    EXPECT_LT(Moments().armedAt - Moments().lostAt, 500) << "armed in the tick of the loss";
    EXPECT_EQ(Cell(5, 166), "Сработала");
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{"CCheckSheet", kSwitchOff}));
}

}  // namespace alarm_signalling_on_host_test
