// The HF cable and channel checks of Morvane from its tree against the real host on the
// emulator with the ПВЗ-90 profile: at each prompt the user rebuilds the circuit or starts a
// transmitter (the profile's section) and types what was measured at the far end; the cells
// are the profile's transmitter into the cable's impedance, or the far-end level at the
// selective voltmeter, worked out by hand with the typed values.
#include "MorvaneOnHostSetup.h"

#include "PageProv272.h"
#include "PageProv282.h"
#include "PageProv292.h"
#include "PageProv293.h"
#include "TestPicture.h"
#include "TestTimeScale.h"
#include "platform/thread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

double Number(const std::string& text) { return std::atof(text.c_str()); }

class MorvaneChannelChecks : public testing::Test {
protected:
    void SetUp() override
    {
        // Twice real time: the selective voltmeter's reading of the far end must come round
        // within the page's waits on a loaded machine, as the wire keeps its own pace.
        m_timeScale.emplace("0.5");
        ASSERT_EQ(m_morvane.Start("COM91", [](ProtocolData& table) { SetProtocolValue(table, 2, 9, "455"); }), "");
    }
    void TearDown() override { m_timeScale.reset(); }

    // Start, then at each pause the user's moves at the device and the far-end values typed
    // (`act` with the pause's number) and "Дальше"; until the page stops itself. `watch` runs
    // while the page works.
    template <class Page>
    void Run(Page& page, int pauses, const std::string& picture, const std::function<void(int)>& act = {},
             const std::function<void()>& watch = [] {})
    {
        page.SendCommand(1059);
        for (int pause = 0; pause < pauses; ++pause) {
            ASSERT_TRUE(MorvaneOnHost::RunUntil([&] {
                watch();
                return page.Stages().Paused();
            })) << pause;
            act(pause);
            if (pause == 0) {
                EXPECT_TRUE(zemiltest::SavePicture(*page.GetParentSheet(), picture + "_running.png"));
            }
            page.SendCommand(morvane::CChannelPowerPage::IDC_NEXT);
        }
        EXPECT_TRUE(MorvaneOnHost::RunUntil([&] { return !page.IsRunning(); }, 60000));
        EXPECT_TRUE(zemiltest::SavePicture(*page.GetParentSheet(), picture + "_done.png"));
    }
    void ExpectCells(int type, int first, const std::vector<double>& expected, double tolerance)
    {
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(Number(m_morvane.Cell(type, first + int(i))), expected[i], tolerance)
                << "cell " << first + int(i) << ": " << m_morvane.Cell(type, first + int(i));
    }

    MorvaneOnHost m_morvane;
    std::optional<TestTimeScale> m_timeScale;
};

// Without the filter 40 V into 80 Ω: 0.5 A, 20 W; the typed 30 V on 75 Ω is 12 W, 2.22 dB.
// With it 38 V into 95 Ω: 0.4 A, 15.2 W; 25 V on 75 Ω is 8.33 W, 2.61 dB.
TEST_F(MorvaneChannelChecks, Check161WorksOutTheCableAttenuationWithoutAndWithTheFilter)
{
    m_morvane.AnswerBox("Соберите схему без ФП и Сэ");
    m_morvane.AnswerBox("Соберите схему с  ФП и Сэ");
    m_morvane.RunFromTree(161, [&](plat::CPropertySheet& sheet) {
        auto* page = MorvaneOnHost::ShowPage<morvane::CPageProv272>(sheet);
        ASSERT_TRUE(page);
        Run(*page, 2, "morvane_check161", [&](int pause) {
            if (pause == 0) {
                EXPECT_TRUE(m_morvane.Select("ВЧ кабель без ФП"));
                page->SetDlgItemText(1003, "30");
                page->SetDlgItemText(1004, "75");
                return;
            }
            page->SetDlgItemText(1010, "25");
            page->SetDlgItemText(1011, "75");
        }, [&] {
            // The user rebuilds the circuit with the filter as the results without it come in.
            if (page->GetDlgItemText(1000) != "не изм.")
                m_morvane.Select("ВЧ кабель с ФП");
        });
    });
    ExpectCells(31, 0, {500.0, 40.0, 20.0}, 0.06);
    EXPECT_EQ(m_morvane.Cell(31, 3), "12.00");
    ExpectCells(31, 4, {2.22}, 0.01);
    ExpectCells(31, 7, {400.0, 38.0, 15.2}, 0.06);
    EXPECT_EQ(m_morvane.Cell(31, 10), "8.33");
    ExpectCells(31, 11, {2.61}, 0.01);
    EXPECT_NE(m_morvane.ShownPage().find("ВЧ кабель с ФП"), std::string::npos);
}

// 42 V into 84 Ω: 0.5 A, 21 W (43.22 dBm, above the 20 W of 455 kHz), Zк 84 Ω within 50–100.
TEST_F(MorvaneChannelChecks, Check162FindsTheCablesInputImpedanceWithinItsNorm)
{
    m_morvane.AnswerBox("Запустите передатчик, затем нажмите Ok.");
    // The user starts the transmitter before answering.
    m_morvane.WhileBoxShows([&](const std::string&) { m_morvane.Select("Zвх ВЧ кабеля"); });
    m_morvane.RunFromTree(162, [&](plat::CPropertySheet& sheet) {
        auto* page = MorvaneOnHost::ShowPage<morvane::CPageProv282>(sheet);
        ASSERT_TRUE(page);
        Run(*page, 0, "morvane_check162");
    });
    ExpectCells(32, 0, {500.0, 42.0, 21.0}, 0.06);
    ExpectCells(32, 3, {43.22}, 0.01);
    EXPECT_EQ(m_morvane.Cell(32, 4), "в допуске");
    ExpectCells(32, 5, {84.0}, 0.1);
    EXPECT_EQ(m_morvane.Cell(32, 6), "в допуске");
}

// Own transmitter: 40 V into 100 Ω, 0.4 A, 16 W; the far end's 2.5 V on 75 Ω is 0.083 W,
// 22.83 dB. Far-end transmitter: the typed 400 mA at 40 V, 16 W; 2.2 V at the selective
// voltmeter on 75 Ω is 0.065 W, 23.94 dB.
TEST_F(MorvaneChannelChecks, Check163WorksOutTheChannelAttenuationFromEitherEnd)
{
    m_morvane.AnswerBox("Uпрм и Zк на другом конце линии");
    m_morvane.AnswerBox("Uпрд, Iпрд и Zк на другом конце линии");
    m_morvane.RunFromTree(163, [&](plat::CPropertySheet& sheet) {
        auto* own = MorvaneOnHost::ShowPage<morvane::CPageProv292>(sheet);
        ASSERT_TRUE(own);
        Run(*own, 1, "morvane_check163_own", [&](int) {
            EXPECT_TRUE(m_morvane.Select("ВЧ канал, свой прд"));
            own->SetDlgItemText(1003, "2.5");
        });
        auto* far = MorvaneOnHost::ShowPage<morvane::CPageProv293>(sheet);
        ASSERT_TRUE(far);
        Run(*far, 1, "morvane_check163_far", [&](int) {
            EXPECT_TRUE(m_morvane.Select("ВЧ канал, прд другого конца"));
            far->SetDlgItemText(998, "400");
            far->SetDlgItemText(999, "40");
            // Typing the far end's values takes the user a few seconds: the host's scan of the
            // selective voltmeter, whose last value the page's reading takes, comes round meanwhile.
            plat::SleepWithMessages(3000);
        });
    });
    ExpectCells(33, 0, {400.0, 40.0, 16.0, 0.08}, 0.06);
    ExpectCells(33, 4, {22.83}, 0.02);
    EXPECT_EQ(m_morvane.Cell(33, 7), "75");
    EXPECT_EQ(m_morvane.Cell(33, 8), "400");
    EXPECT_EQ(m_morvane.Cell(33, 10), "16.00");
    ExpectCells(33, 11, {0.06, 23.94, 2.2}, 0.02);
    EXPECT_EQ(m_morvane.Cell(33, 15), "75");
}

}  // namespace
