// Check 136 end to end: the supply units' voltages page against the real host on the
// emulator's ПВЗЛ, the user's probe on each socket's section in turn, relay output 1 holding
// the transmitter off at the odd positions and letting it start at the even ones, and open
// again once the sheet is closed in the middle of a run.
#include "WistropOnHostSetup.h"

#include "PageProv61.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace supply_voltages_on_host_test {

using wistrop::CPageProv61;
using P = CPageProv61;

class SupplyVoltagesOnHost : public PvzlOnHost {
protected:
    void SetUp() override { RunFaster(20); }
};

// Every position read and recorded: the voltage not started, then started, per socket;
// OK stores them at type 6. Stopped, the relay is open again.
TEST_F(SupplyVoltagesOnHost, EverySocketNotStartedAndStarted)
{
    struct Socket {
        const char* section;
        double notStarted, started;
    };
    const Socket sockets[] = {{"ПК ±24 В", 24.1, 23.8}, {"ПК ±9 В", 9.05, 8.95},   {"ПП ±24 В", 24.3, 24.0},
                              {"ПП +5 В", 5.02, 4.98},  {"ПП -5 В", 5.05, 4.97},   {"ПП ±30 В", 32.0, 31.5},
                              {"ПП ±120 В", 110.0, 108.5}};
    StartOn("COM3136");
    std::vector<std::string> cells;
    RunCheck<CPageProv61>(136, [&](CPageProv61& page, plat::CPropertySheet& sheet) {
        page.SendCommand(P::IDC_START_STOP);
        for (int position = 1; position <= P::kCells; ++position) {
            const Socket& socket = sockets[(position - 1) / 2];
            SCOPED_TRACE(position);
            if (position % 2 == 1) {
                ASSERT_TRUE(Select(socket.section));
            }
            if (position > 1)
                page.SendCommand(P::IDC_NEXT);
            const double expected = position % 2 == 1 ? socket.notStarted : socket.started;
            ASSERT_TRUE(RunUntil([&] {
                return std::fabs(std::atof(page.GetDlgItemText(P::IDC_READING).toStdString().c_str()) - expected) < 0.01;
            })) << "read " << page.GetDlgItemText(P::IDC_READING).toStdString() << ", not " << expected;
            page.SendCommand(P::IDC_RECORD);
            if (position == 13) {
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "wistrop_sheet_136_run.png"));
            }
        }
        page.SendCommand(P::IDC_START_STOP);
        cells = page.m_strCell;
    });
    ASSERT_GE(cells.size(), size_t(P::kCells));
    for (int position = 1; position <= P::kCells; ++position) {
        const Socket& socket = sockets[(position - 1) / 2];
        EXPECT_NEAR(std::atof(cells[size_t(position - 1)].c_str()), position % 2 == 1 ? socket.notStarted : socket.started,
                    0.01)
            << position;
    }
    const std::vector<std::string> stored = Cells(6);
    ASSERT_GE(stored.size(), size_t(P::kCells));
    EXPECT_EQ(std::vector<std::string>(stored.begin(), stored.begin() + P::kCells),
              std::vector<std::string>(cells.begin(), cells.begin() + P::kCells))
        << "OK stored the cells at type 6";
}

// The sheet cancelled while position 1 holds relay output 1 closed: the page's close opens it.
TEST_F(SupplyVoltagesOnHost, ClosingTheSheetMidRunLeavesTheRelayOff)
{
    StartOn("COM3137");
    const auto relaysOn = [this] {
        return m_app.m_pVirtualPribor->m_DigInOut.m_nAux3.Get() != 0 || m_app.m_pVirtualPribor->m_DigInOut.m_nAux4.Get() != 0;
    };
    RunCheck<CPageProv61>(136, [&](CPageProv61& page, plat::CPropertySheet&) {
        ASSERT_TRUE(Select("ПК ±24 В"));
        page.SendCommand(P::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        EXPECT_TRUE(RunUntil(relaysOn)) << "position 1 holds the transmitter off";
    }, plat::IDCANCEL);
    EXPECT_TRUE(RunUntil([&] { return !relaysOn(); })) << "relay output 1 left closed";
}

}  // namespace supply_voltages_on_host_test
