// Checks 156 and 159 opened as the tree opens them, against the real host on the emulator with
// the ROR-O receiver's profile, the answerer playing the user. Check 156: the 13 resistances
// are the profile's input impedance at their frequencies, and of those outside 45-125 Ω only
// the ones inside the band turn red. Check 159: the level the user settles on by the arrow
// keys is what "Записать" keeps, in volts and in dBm.
#include "QuilbrexOnHostSetup.h"

#include "MeasurementHelpers.h"
#include "PageProv51.h"
#include "PageProv54.h"
#include "TestPicture.h"
#include "TestTimeScale.h"
#include "emulator/DeviceCircuit.h"
#include "platform/text.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <variant>

namespace input_resistance_on_host_test {

using quilbrex::CPageProv51;
using quilbrex::CPageProv54;

double Number(const std::string& text) { return std::atof(text.c_str()); }

class MainSheetOnHost : public RorOnHost {
protected:
    void SetUp() override { m_timeScale.emplace("0.2", true); }
    void TearDown() override
    {
        RorOnHost::TearDown();
        m_timeScale.reset();
    }

    // The receiver input's impedance in the profile at f.
    double ProfileImpedance(double hertz) const
    {
        for (const device::Line& line : m_device.Layers().front().lines)
            if (const auto* load = std::get_if<device::Load>(&line.kind); load && line.target == "hf-i")
                return CDeviceCircuit::OnLogFrequency(load->points, hertz);
        return 0.0;
    }
    std::optional<TestTimeScale> m_timeScale;
};

TEST_F(MainSheetOnHost, Check156ResistancesAreTheProfilesImpedanceRedOnlyInTheBand)
{
    StartOn("COM86", [](ProtocolData& table) { SetProtocolValue(table, 2, 10, "100"); });
    std::vector<bool> red(26, false);
    RunCheck<CPageProv51>(156, [&](CPageProv51& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv51::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 240000));
        for (int i = 0; i < 26; ++i)
            red[size_t(i)] = page.GetDlgItem(1000 + i)->palette().color(QPalette::Base) == QColor(255, 0, 0);
        QApplication::processEvents();
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check156_on_host.png"));
    });
    for (int k = 0; k < 13; ++k) {
        const double hertz = 1000.0 * Number(Cell(5, k));
        EXPECT_EQ(hertz, 96000.0 + 1000.0 * k);
        const double z = ProfileImpedance(hertz);
        const double r = Number(Cell(5, 13 + k));
        EXPECT_NEAR(r, z, 0.01 * z) << hertz << ": " << Cell(5, 13 + k);
        const bool inBand = k >= 4 && k <= 8;
        EXPECT_EQ(red[size_t(13 + k)], inBand && (r < 45.0 || r > 125.0)) << hertz << ": " << r;
    }
    // The profile has the upper band edge out of norm, and points out of norm on both sides.
    EXPECT_TRUE(red[13 + 8]);
    EXPECT_EQ(std::count(red.begin(), red.end(), true), 1);
    EXPECT_EQ(m_emulator.Model().SourceLevel(CWiring::hfGen), 0.0);
}

TEST_F(MainSheetOnHost, Check159RecordsTheLevelSetByTheArrows)
{
    StartOn("COM87", [](ProtocolData& table) {
        SetProtocolValue(table, 2, 10, "100");
        SetProtocolValue(table, 2, 16, "100");
        SetProtocolValue(table, 2, 17, "3060");
    });
    const std::string prompt = "Нажмите кнопку \"Пуск\" на лицевой панели ROR-O";
    m_answerer.Answer(plat::IDOK, prompt);
    RunCheck<CPageProv54>(159, [&](CPageProv54& page, plat::CPropertySheet& sheet) {
        const auto reading = [&] { return Number(page.GetDlgItemText(CPageProv54::IDC_SELV_V).toStdString()); };
        page.SendCommand(CPageProv54::IDC_RUN);
        ASSERT_TRUE(page.IsRunning());
        // The generator starts at 0.5 V; one step of 0.1 V up from the 0.5 V of the level's field.
        ASSERT_TRUE(RunUntil([&] { return std::abs(reading() - 0.5) < 0.005; }));
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(page.GetDlgItem(CPageProv54::IDC_LEVEL), &up);
        ASSERT_TRUE(RunUntil([&] { return std::abs(reading() - 0.6) < 0.005; }));
        page.SendCommand(CPageProv54::IDC_RECORD);
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check159_on_host.png"));
        page.SendCommand(CPageProv54::IDC_RUN);
    });
    const double volts = Number(Cell(5, 162));
    EXPECT_NEAR(volts, 0.6, 0.005) << Cell(5, 162);
    EXPECT_EQ(Cell(5, 161), plat::Format("%0.2f", halvorsk::ConvertVTodB(volts, 4, 75, 1, 400)));
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{"CCheckSheet", prompt}));
    EXPECT_EQ(m_emulator.Model().SourceLevel(CWiring::hfGen), 0.0);
}

}  // namespace input_resistance_on_host_test
