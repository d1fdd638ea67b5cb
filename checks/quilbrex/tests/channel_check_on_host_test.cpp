// Check 137 end to end: Quilbrex against the real host on the emulator's ROR-O receiver, fifty
// times as fast as real time, the user switching the far-end transmitter off and on as the
// pages ask (the profile's sections). The noise page's cells are the profile's floor in the
// voltmeter's bands and its interferer on the 20 Hz grid, its sweep in types 10 to 13 after OK;
// the control signal page's level is the profile's transmitter.
#include "QuilbrexOnHostSetup.h"

#include "PageProv72.h"
#include "PageProv73.h"
#include "TestPicture.h"
#include "platform/resources.h"

#include <cmath>
#include <cstdlib>

namespace channel_check_on_host_test {

using quilbrex::CPageProv72;
using quilbrex::CPageProv73;

double Number(const std::string& text) { return std::atof(text.c_str()); }

class ChannelCheckOnHost : public RorOnHost {
protected:
    void SetUp() override { RunFaster(50); }
    void Header(int index, const std::string& text) { ASSERT_TRUE(SetProtocolValue(m_app.m_protocol, 2, index, text)); }
    // The level (dBm) the selective voltmeter sees of the receiver's line in the band about
    // `centre`, the section selected.
    double LineDbm(const std::string& section, double centre, double width) const
    {
        CDeviceModel device(m_device);
        device.Select(section, 0, DeviceSockets());
        const auto input = device.MeterInput(CWiring::selv1, DeviceSockets());
        return CSelVChannelPage::Dbm(input ? CDeviceCircuit::Level(*input, centre - width / 2, centre + width / 2) : 0.0);
    }
};

TEST_F(ChannelCheckOnHost, NoiseSweepThenTheControlSignal)
{
    StartOn("COM137");
    for (const auto& [cell, text] : {std::pair{10, "100"}, {11, "104"}, {16, "100"}, {17, "3060"}})
        Header(cell, text);
    ASSERT_TRUE(SetProtocolValue(m_app.m_protocol, 5, 161, "-30"));
    m_app.m_pSetup->m_nTizm[3] = 782;  // the voltmeter's shortest metering time, 33 ms
    const std::string off = plat::LoadString(CPageProv72::kTransmitterOff);
    const std::string on = plat::LoadString(CPageProv73::kTransmitterOn);
    m_answerer.SetShownObserver([&](const plat::ShownBox& box) {
        if (box.text == off)
            Select("Дальний передатчик выключен");
        else if (box.text == on)
            Select("Дальний передатчик включен");
    });
    m_answerer.Answer(plat::IDOK, off);
    m_answerer.Answer(plat::IDOK, on);
    RunCheck<CPageProv72>(137, [&](CPageProv72& noise, plat::CPropertySheet& sheet) {
        noise.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return !noise.IsRunning(); }, 240000));
        EXPECT_EQ(noise.m_graph.GetCountPoints(), 201);
        QApplication::processEvents();
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check137_noise_on_host.png"));
        CPageProv73* level = nullptr;
        for (int i = 0; i < sheet.GetPageCount() && !level; ++i)
            level = dynamic_cast<CPageProv73*>(sheet.GetPage(i));
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(level));
        level->SetDlgItemText(CPageProv73::IDC_TX_POWER, "40");
        level->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return !level->IsRunning(); }, 60000));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check137_control_signal_on_host.png"));
    });
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{"CCheckSheet", off, on}));

    const std::string quiet = "Дальний передатчик выключен";
    EXPECT_NEAR(Number(Cell(7, 0)), LineDbm(quiet, 102000, 3100), 0.3) << Cell(7, 0);
    EXPECT_EQ(Cell(7, 1), "101.240") << "the interferer at 101 234 Hz";
    EXPECT_NEAR(Number(Cell(7, 2)), LineDbm(quiet, 101240, 25), 0.3) << Cell(7, 2);
    EXPECT_EQ(Cell(7, 3), "100.00");
    EXPECT_EQ(Cell(7, 4), "104.00");
    // The sweep's 201 points: frequencies in types 10 and 11, levels in 12 and 13.
    EXPECT_EQ(Cell(10, 0), "100000.0000000000");
    EXPECT_EQ(Cell(10, 149), "102980.0000000000");
    EXPECT_EQ(Cell(11, 0), "103000.0000000000");
    EXPECT_EQ(Cell(11, 50), "104000.0000000000");
    EXPECT_EQ(Cell(11, 51), "-9999");
    EXPECT_NEAR(CSelVChannelPage::Dbm(Number(Cell(12, 62))), LineDbm(quiet, 101240, 25), 0.3) << Cell(12, 62);
    EXPECT_NEAR(CSelVChannelPage::Dbm(Number(Cell(12, 0))), LineDbm(quiet, 100000, 25), 0.3) << Cell(12, 0);
    EXPECT_EQ(Cell(13, 51), "-9999");

    const double received = Number(Cell(7, 8));
    EXPECT_NEAR(received, LineDbm("Дальний передатчик включен", 103060, 25), 0.3) << Cell(7, 8);
    EXPECT_NEAR(Number(Cell(7, 9)), 40 - received, 0.0015) << Cell(7, 9);
    EXPECT_NEAR(Number(Cell(7, 10)), received + 30, 0.0015) << Cell(7, 10);
    EXPECT_EQ(Cell(7, 11), "40");
}

}  // namespace channel_check_on_host_test
