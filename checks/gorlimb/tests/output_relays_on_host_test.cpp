// Check 140 runs end to end: Gorlimb's output relays page against the real host on the emulator's
// DODO-DUVU receiver, whose command relays on D3 … D16 close 12 ms after their tone and open 25 ms
// after it goes, each within 29 Hz of its tone, while the control channel's contact on D1 stands
// open at 3120 Hz only.
#include "GorlimbOnHostSetup.h"

#include "PageProv102.h"
#include "TestPicture.h"
#include "emulator/InstrumentModel.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <cmath>
#include <cstdlib>

namespace output_relays_on_host_test {

using gorlimb::CPageProv102;
constexpr int kStep = 9;

class GorlimbOutputRelays : public GorlimbOnHost {
protected:
    // Twenty times as fast as real time, the host too; the meters' measurement time (which paces
    // the page) 100 ms.
    void Start(const std::string& com)
    {
        RunFaster(20);
        ASSERT_NO_FATAL_FAILURE(StartOn(com));
        m_app.m_pSetup->m_nTizm[1] = 2344;
    }
    // The rows ticked (0-based) run to their end, the sheet pictured.
    void Run(std::initializer_list<int> rows, const std::string& picture)
    {
        RunCheck<CPageProv102>(140, [&](CPageProv102& page, plat::CPropertySheet& sheet) {
            page.SendCommand(CPageProv102::IDC_NONE);
            for (int row : rows)
                page.CheckDlgButton(CPageProv102::IDC_FIRST_ROW + row, 1);
            page.SendCommand(unsigned(CPageProv102::IDC_FIRST_ROW + *rows.begin()));
            page.SendCommand(CPageProv::IDC_START_STOP);
            ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 120000));
            if (!picture.empty()) {
                EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
            }
        });
    }
    // A delay of the profile as the stop-watch counts it, every 256 clocks, and the page shows it.
    static std::string Shown(int64_t ms)
    {
        const double count = std::llround(double(ms) * CInstrumentModel::kWatchHz / 1000.0);
        return plat::Format("%0.1f", count * 256.0 / CInstrumentModel::kCountHz * 1000.0);
    }
    void ExpectSwitchedOff()
    {
        EXPECT_EQ(SourceLevel(CWiring::lfGen), 0.0);
        EXPECT_EQ(Pribor().m_DigInOut.m_bScan.Get(), 0) << "the binary inputs' scanning";
        EXPECT_EQ(Pribor().m_MSec.m_nAux1.Get(), 0) << "the stop-watch";
    }
};

// Commands 1 and 14 with the defaults (D1 starts, D3 and D16 stop): each relay's 12 and 25 ms,
// and its band's edges the first frequencies outside at 1 Hz, 30 Hz either side of its tone; the
// rows not ticked keep their cells. The host answers a read of the inputs with what its scanning
// read last: on a loaded machine a read 0.2 s after a step may still see the frequency before it,
// and an edge then lies 1 Hz further out, never further in.
TEST_F(GorlimbOutputRelays, EachRelaysDelaysAndBandAreTheProfiles)
{
    ASSERT_NO_FATAL_FAILURE(Start("COM1401"));
    Run({0, 13}, "gorlimb_check140.png");
    for (int row : {0, 13}) {
        SCOPED_TRACE(row + 1);
        const double tone = CPageProv102::RowFrequency(row);
        EXPECT_EQ(Cell(kStep, CPageProv102::Cell(row, 0)), Shown(12));
        EXPECT_EQ(Cell(kStep, CPageProv102::Cell(row, 1)), Shown(25));
        const double lower = std::atof(Cell(kStep, CPageProv102::Cell(row, 2)).c_str());
        const double upper = std::atof(Cell(kStep, CPageProv102::Cell(row, 4)).c_str());
        EXPECT_GE(lower, tone - 31.0);
        EXPECT_LE(lower, tone - 30.0);
        EXPECT_GE(upper, tone + 30.0);
        EXPECT_LE(upper, tone + 31.0);
        EXPECT_EQ(Cell(kStep, CPageProv102::Cell(row, 3)), plat::Format("%0.0f", (lower + upper) / 2.0));
    }
    EXPECT_EQ(Cell(kStep, 5), "T6");
    ExpectSwitchedOff();
    EXPECT_EQ(Boxes().size(), 1u) << "the sheet alone";
}

// Command 1's relay stuck open: 2 s after the tone, 1133 names D3 and the run stops with what it
// showed last.
TEST_F(GorlimbOutputRelays, ARelayThatNeverOperatesIsNamed)
{
    ASSERT_NO_FATAL_FAILURE(Start("COM1402"));
    ASSERT_TRUE(Select("Реле команды 1 не срабатывает"));
    AnswerBox(plat::Format(plat::LoadString(CPageProv102::kNoStop).c_str(), 3));
    Run({0}, "");
    EXPECT_GT(std::atof(Cell(kStep, 0).c_str()), 1000.0) << "the time since the start, shown last: " << Cell(kStep, 0);
    EXPECT_EQ(Cell(kStep, 1), "T2");
    ExpectSwitchedOff();
}

// A relay that closes a second after its tone has its operate delay measured, but still stands
// open when the page looks at it before the lower edge, 0.2 s after the tone: "Неверная схема
// подключения".
TEST_F(GorlimbOutputRelays, ARelayOpenAtTheNominalFrequencyIsAWrongConnection)
{
    ASSERT_NO_FATAL_FAILURE(Start("COM1403"));
    ASSERT_TRUE(Select("Реле команды 1 срабатывает через 1 с"));
    AnswerBox(plat::LoadString(CPageProv102::kWrongConnection));
    Run({0}, "");
    EXPECT_EQ(Cell(kStep, 0), Shown(1000));
    EXPECT_EQ(Cell(kStep, 1), Shown(25));
    EXPECT_EQ(Cell(kStep, 2), "T3");
    ExpectSwitchedOff();
}

}  // namespace output_relays_on_host_test
