// Morvane's transmitter residual voltage and control block checks from its tree against the
// real host on the emulator with the ПВЗ-90 profile, the operator's moves being the profile's
// sections: the residual voltage under relay K1 as the selective voltmeter reads it, the АПК
// delay from the release of the block's "Пуск" button, the start input block's pickup and
// drop-out voltages on the DC source and its return delay after relay 0, with pictures of
// each page during and after its run.
#include "BuildTree.h"
#include "MorvaneOnHostSetup.h"

#include "PageProv81.h"
#include "PageProv91.h"
#include "PageProv92.h"
#include "PageProv93.h"
#include "TestPicture.h"
#include "TestTimeScale.h"
#include "platform/clock.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

namespace morvane_transmitter_stop_test {

const std::string kResidual = "Остаточное напряжение";
const std::string kApk = "УПР АПК", kStartButton = "УПР кнопка Пуск";
const std::string kStartBlock = "БИ ПУСКА", kStartBlockOnRelay = "БИ ПУСКА через реле 0";

double Number(const std::string& text) { return std::atof(text.c_str()); }
double Number(const plat::CDialog& page, int id) { return Number(page.GetDlgItemText(id).toStdString()); }

// The lines of a section of the profile.
const std::vector<device::Line>& SectionLines(const std::string& section)
{
    static CDeviceProfile profile = [] {
        CDeviceProfile read;
        std::string error;
        read.ReadFile(zemiltest::InBuildTree(PVZ90_PROFILE), error);
        return read;
    }();
    static const std::vector<device::Line> none;
    const CDeviceProfile::Layer* layer = profile.Section(section);
    return layer ? layer->lines : none;
}

template <class Kind>
Kind LineOf(const std::string& section)
{
    for (const device::Line& line : SectionLines(section))
        if (const auto* kind = std::get_if<Kind>(&line.kind))
            return *kind;
    return Kind{};
}

// The transmitter's level while relay K1 stops it.
double ResidualLevel()
{
    for (const device::Line& line : SectionLines(kResidual))
        if (const auto* tx = std::get_if<device::Transmitter>(&line.kind); tx && tx->when.relay == 0 && tx->when.whileOn)
            return tx->level;
    return -1;
}

// One count of the stop-watch, ms (the 6 MHz clock over 256).
constexpr double kCountMs = 256.0 / 6000.0;

// A left click on an indicator, as the user gives it.
void Click(QWidget& indicator)
{
    const QPointF at(indicator.width() / 2.0, indicator.height() / 2.0);
    QMouseEvent e(QEvent::MouseButtonPress, at, indicator.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&indicator, &e);
}

// The events flow for `ms` of system time.
void Pass(int64_t ms)
{
    const int64_t until = plat::SystemClock().Now() + ms;
    MorvaneOnHost::RunUntil([&] { return plat::SystemClock().Now() >= until; });
}

// The page started; once `running` holds, its picture taken and `then` done; the run to its
// end and the picture after.
void RunPage(plat::CPropertySheet& sheet, CFirstLinePage& page, const std::string& name,
             const std::function<bool()>& running, const std::function<void()>& then = {})
{
    page.SendCommand(1059);
    EXPECT_TRUE(MorvaneOnHost::RunUntil(running, 120000)) << name;
    EXPECT_TRUE(page.IsRunning()) << name;
    EXPECT_TRUE(zemiltest::SavePicture(sheet, name + "_on_host_running.png"));
    if (then)
        then();
    EXPECT_TRUE(MorvaneOnHost::RunUntil([&] { return !page.IsRunning(); }, 120000)) << name;
    EXPECT_TRUE(zemiltest::SavePicture(sheet, name + "_on_host_done.png"));
}

class MorvaneTransmitterStop : public testing::Test {
protected:
    void SetUp() override
    {
        m_timeScale.emplace("0.2");
        ASSERT_EQ(m_morvane.Start("COM67", [](ProtocolData& table) { table.m_arrays.at(0).cells.at(8) = "455"; }), "");
    }
    void TearDown() override { m_timeScale.reset(); }

    MorvaneOnHost m_morvane;
    std::optional<TestTimeScale> m_timeScale;
};

// K1 opened starts the transmitter, closed again stops it: the voltmeter on its most sensitive
// range then reads what remains, recorded in millivolts.
TEST_F(MorvaneTransmitterStop, TheResidualVoltageIsTheProfilesLevelWhileK1StopsTheTransmitter)
{
    const double running = LineOf<device::Transmitter>(kResidual).level;
    const double residual = ResidualLevel();
    ASSERT_GT(residual, 0.0);
    ASSERT_TRUE(m_morvane.Select(kResidual));
    m_morvane.RunFromTree(138, [&](plat::CPropertySheet& sheet) {
        auto* page = MorvaneOnHost::ShowPage<morvane::CPageProv81>(sheet);
        ASSERT_TRUE(page);
        page->SendCommand(1059);
        Click(page->m_contactK1);
        EXPECT_TRUE(MorvaneOnHost::RunUntil([&] { return std::fabs(Number(*page, 1112) - running) < 0.05; }))
            << page->GetDlgItemText(1112).toStdString();
        EXPECT_FALSE(page->GetDlgItem(1058)->isEnabled());
        Click(page->m_contactK1);
        EXPECT_TRUE(MorvaneOnHost::RunUntil([&] { return std::fabs(Number(*page, 1112) - residual) < 0.0002; }))
            << page->GetDlgItemText(1112).toStdString();
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "morvane_page81_on_host_running.png"));
        page->SendCommand(1058);
        page->SendCommand(1059);
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "morvane_page81_on_host_done.png"));
    });
    EXPECT_NEAR(Number(m_morvane.Cell(8, 0)), residual * 1000.0, 0.01) << m_morvane.Cell(8, 0);
    EXPECT_EQ(m_morvane.Boxes(), std::vector<std::string>{"CCheckSheet"});  // the sheet, no message
}

// Check 139 page by page, as the wiring of each page asks.
TEST_F(MorvaneTransmitterStop, TheControlBlockPagesRecordTheProfilesDelaysAndVoltages)
{
    const double apkDelay = double(LineOf<device::Follower>(kApk).delays.dropMs);
    const device::Contact block = LineOf<device::Contact>(kStartBlock);
    const double returnDelay = double(LineOf<device::Contact>(kStartBlockOnRelay).delays.dropMs);
    ASSERT_GT(apkDelay, 0.0);
    ASSERT_GT(block.trip, block.release);
    m_morvane.RunFromTree(139, [&](plat::CPropertySheet& sheet) {
        // The button held, the stop-watch armed, the button let go.
        auto* apk = MorvaneOnHost::ShowPage<morvane::CPageProv91>(sheet);
        ASSERT_TRUE(apk);
        ASSERT_TRUE(m_morvane.Select(kApk));
        ASSERT_TRUE(m_morvane.Select(kStartButton));
        Pass(10 * int64_t(apkDelay));
        const int64_t armed = plat::SystemClock().Now() + 200;
        RunPage(sheet, *apk, "morvane_page91", [&] { return plat::SystemClock().Now() >= armed; },
                [&] { EXPECT_TRUE(m_morvane.Select("-" + kStartButton)); });
        ASSERT_TRUE(m_morvane.Select("-" + kApk));

        auto* voltages = MorvaneOnHost::ShowPage<morvane::CPageProv92>(sheet);
        ASSERT_TRUE(voltages);
        ASSERT_TRUE(m_morvane.Select(kStartBlock));
        RunPage(sheet, *voltages, "morvane_page92", [&] { return voltages->m_nPoint == 2; });
        ASSERT_TRUE(m_morvane.Select("-" + kStartBlock));

        auto* back = MorvaneOnHost::ShowPage<morvane::CPageProv93>(sheet);
        ASSERT_TRUE(back);
        ASSERT_TRUE(m_morvane.Select(kStartBlockOnRelay));
        RunPage(sheet, *back, "morvane_page93", [&] { return back->m_phase == morvane::CPageProv93::Phase::poll; });
    });
    EXPECT_NEAR(Number(m_morvane.Cell(9, 0)), apkDelay, kCountMs) << m_morvane.Cell(9, 0);
    // The level moves by 0.1 V at the end of each pass: D1 changes within a step past its level;
    // the multimeter's reading may still be the step before's, to the meter's error.
    constexpr double kMeterError = 0.03;
    EXPECT_NEAR(Number(m_morvane.Cell(9, 1)), block.trip, 0.1 + kMeterError) << m_morvane.Cell(9, 1);
    EXPECT_NEAR(Number(m_morvane.Cell(9, 2)), block.release, 0.1 + kMeterError) << m_morvane.Cell(9, 2);
    EXPECT_NEAR(Number(m_morvane.Cell(9, 3)), returnDelay, kCountMs) << m_morvane.Cell(9, 3);
    EXPECT_EQ(m_morvane.Boxes(), std::vector<std::string>{"CCheckSheet"});  // the sheet, no message
}

}  // namespace morvane_transmitter_stop_test
