// Checks 139 and 135 end to end: Yarvendel against the real host on the emulator's ROR-O
// transmitter. The power of the control signal and of each ticked command on the internal load
// is the profile's, the commands' only with the amplifier's drive; the transit input's ten
// levels follow the profile's response.
#include "YarvendelOnHostSetup.h"

#include "CommandList.h"
#include "PageProv51.h"
#include "PageProv91.h"
#include "TestPicture.h"
#include "emulator/DeviceCircuit.h"
#include "platform/text.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace output_power_on_host_test {

using yarvendel::CPageProv51;
using yarvendel::CPageProv91;

class OutputPowerOnHost : public YarvendelOnHost {
protected:
    void SetUp() override { RunFaster(50); }
    static double Dbm(double volts) { return 10.0 * std::log10(volts * volts / 75.0 / 0.001); }
};

// The profile's control signal 5.477 V and command 8.66 V, both into 75 Ω.
TEST_F(OutputPowerOnHost, EveryTickedRowReadsTheProfilesPower)
{
    StartOn("COM139", [](ProtocolData& table) {
        for (const auto& [cell, text] : {std::pair{19, "26"}, {20, "30"}, {22, "9"}, {26, "5 - ВЧТО-М"}})
            SetProtocolValue(table, 2, cell, text);
    });
    Select("Команды на нагрузке 75 Ом");
    for (int command : {1, 5})
        m_answerer.Answer(plat::IDOK, plat::Format(CPageProv91::kConnectPrompt, command));
    RunCheck<CPageProv91>(139, [&](CPageProv91& page, plat::CPropertySheet& sheet) {
        for (int row : {2, 3, 4})
            page.List()->SetCheck(row, plat::FALSE);
        ASSERT_TRUE(PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "yarvendel_check139_on_host.png"));
    });
    const struct {
        int row;
        double volts;
    } rows[] = {{0, 5.477}, {1, 8.66}, {5, 8.66}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const std::string power = Cell(9, 4 * r.row + 2);
        EXPECT_NEAR(std::atof(power.c_str()), Dbm(r.volts), 0.05) << power;
        EXPECT_NEAR(std::atof(Cell(9, 4 * r.row + 1).c_str()), r.volts, 0.01);
        EXPECT_EQ(Cell(9, 4 * r.row + 3), "в допуске");
    }
    EXPECT_EQ(Cell(9, 4 * 2 + 2), "не изм") << "an unticked command is skipped";
    EXPECT_GT(Dbm(8.66) - Dbm(5.477), 3.9) << "without the drive a command would read the control signal";
}

// The transit input at half the generator's 3 V, less at the top of the band.
TEST_F(OutputPowerOnHost, TheTransitInputsLevelsFollowTheResponse)
{
    StartOn("COM135");
    Select("Вход \"Транзит\"");
    double generator = 0.0;  // V, as the instrument puts it out for the 3 V asked
    RunCheck<CPageProv51>(135, [&](CPageProv51& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return (generator = SourceLevel(CWiring::lfGen)) > 0; }));
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 240000));
        QCoreApplication::processEvents();  // the graph's queued replot
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "yarvendel_check135_on_host.png"));
    });
    const device::Points response = {{200, 1.0}, {1000, 1.0}, {2000, 0.97}, {3800, 0.89}};
    double lowest = 1e9, highest = -1e9;
    for (int j = 0; j < CPageProv51::kPoints; ++j) {
        const double hertz = 200.0 + 400.0 * j;
        const double level = CPageProv51::Level(generator * 0.5 * CDeviceCircuit::OnLogFrequency(response, hertz));
        SCOPED_TRACE(hertz);
        EXPECT_EQ(Cell(5, 3 * j), plat::Format("%0.2f", hertz));
        EXPECT_NEAR(std::atof(Cell(5, 3 * j + 2).c_str()), level, 0.01);
        lowest = std::min(lowest, level);
        highest = std::max(highest, level);
    }
    EXPECT_NEAR(std::atof(Cell(5, 30).c_str()), highest - lowest, 0.011);
    EXPECT_EQ(Cell(5, 36), "в допуске");
    EXPECT_EQ(Cell(5, 35), "3.00");
    EXPECT_NEAR(generator, 3.0, 0.01);
}

}  // namespace output_power_on_host_test
