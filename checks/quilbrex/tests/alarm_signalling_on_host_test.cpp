// Checks 157 and 160 end to end at five times real time (the host found within its scaled
// time-out on a loaded machine as well): Quilbrex's pages against the real host
// on the emulator's ROR-O receiver, whose general alarm on D2 is the section the test lays on
// and whose supply the user switches off in answer to the page's prompt: the warning level, the
// alarm time and the alarm at the supply's loss are the profile's.
#include "QuilbrexOnHostSetup.h"

#include "MeasurementHelpers.h"
#include "PageProv52.h"
#include "PageProv55.h"
#include "TestPicture.h"
#include "platform/text.h"

#include <cstdlib>

namespace {

const std::string kSwitchOff = "Выключите ROR-O переключателем \"Питание\"";
constexpr const char* kAlarmTime = "Сработала за 3.200 c";  // the profile's 3.2 s

class AlarmSignallingOnHost : public RorOnHost {
protected:
    void SetUp() override { setenv("ZEMIL_TIME_SCALE", "0.2", 1); }
    void TearDown() override
    {
        RorOnHost::TearDown();
        unsetenv("ZEMIL_TIME_SCALE");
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
            if (box.text == kSwitchOff)
                EXPECT_TRUE(Select(section));
        });
        m_answerer.Answer(plat::IDOK, kSwitchOff);
    }
    template <class Page>
    void RunToEnd(unsigned checkId, const char* picture)
    {
        RunCheck<Page>(checkId, [&](Page& page, plat::CPropertySheet& sheet) {
            page.SendCommand(CPageProv::IDC_START_STOP);
            ASSERT_TRUE(page.IsRunning());
            EXPECT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 60000));
            if (picture)
                EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
        });
    }
};

// The warning found where the profile's D1 lets go below 0.255 V, and in dBm;
// the alarm timed by the stop-watch; D2 open after the supply went off.
TEST_F(AlarmSignallingOnHost, Check157TheProfilesWarningLevelAlarmTimeAndSupplyAlarm)
{
    Start("COM157", "Общая авария");
    SwitchOffWhenAsked("Питание выключено");
    RunToEnd<CPageProv52>(157, "quilbrex_check157.png");
    EXPECT_EQ(Cell(5, 26), "Сработала");
    const double warning = std::atof(Cell(5, 28).c_str());
    EXPECT_GE(warning, 0.245) << Cell(5, 28);
    EXPECT_LT(warning, 0.255) << Cell(5, 28);
    // The dBm come from the reading itself, the cell's volts are rounded to the millivolt: within
    // half a millivolt of 0.25 V.
    EXPECT_NEAR(std::atof(Cell(5, 27).c_str()), halvorsk::ConvertVTodB(warning, 4, 75, 1, 400), 0.02) << Cell(5, 27);
    EXPECT_EQ(Cell(5, 29), kAlarmTime);
    EXPECT_EQ(Cell(5, 30), "сработала");
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{"CCheckSheet", kSwitchOff}));
}

// An alarm that never operates: after 15.1 s the box names D2 as the start contact that did
// not change, and Cancel at 32875 ends the run with the alarm "Не сработала".
TEST_F(AlarmSignallingOnHost, Check157AnAlarmThatNeverOperates)
{
    Start("COM257", "Общая авария не срабатывает");
    const std::string noStart = "\"Стартовый\" контакт D2 не изменил своего состояния.";
    const std::string goOn = "Внимание!!! Контакт реле \"Общая авария\" не сработал. Продолжить проверку?";
    m_answerer.Answer(plat::IDOK, noStart);
    m_answerer.Answer(plat::IDCANCEL, goOn);
    RunToEnd<CPageProv52>(157, nullptr);
    EXPECT_EQ(Cell(5, 26), "Сработала");
    EXPECT_EQ(Cell(5, 29), "Не сработала");
    EXPECT_EQ(Cell(5, 30), "не изм.");
    ASSERT_EQ(m_answerer.Texts().size(), 3u);
}

// Check 160 on the receiver whose alarm contact closes: the same alarm time, and D2 closed
// once the supply went off.
TEST_F(AlarmSignallingOnHost, Check160TheProfilesAlarmTimeAndSupplyAlarm)
{
    Start("COM160", "Общая авария замыкается");
    SwitchOffWhenAsked("Питание выключено, авария замыкается");
    RunToEnd<CPageProv55>(160, "quilbrex_check160.png");
    EXPECT_EQ(Cell(5, 165), kAlarmTime);
    EXPECT_EQ(Cell(5, 166), "Сработала");
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{"CCheckSheet", kSwitchOff}));
}

}  // namespace
