// Checks 142, 143 and 144 end to end: the HF cable and channel pages against the real host on
// the emulator's ПВЗЛ; at each prompt the user rebuilds the circuit or starts a transmitter (the
// profile's section) and types what was measured at the far end; the cells are the sections'
// transmitter into its load, or the far end's level at the selective voltmeter, worked out by
// hand with the typed values.
#include "WistropOnHostSetup.h"

#include "PageProv122.h"
#include "PageProv132.h"
#include "PageProv142.h"
#include "PageProv143.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace channel_on_host_test {

constexpr int kNext = 1176;

double Number(const std::string& text) { return std::atof(text.c_str()); }

class ChannelOnHost : public PvzlOnHost {
protected:
    void SetUp() override { RunFaster(20); }

    // Start, then at each pause the user's moves (`act` with the pause's number) and "Дальше",
    // until the page stops itself; `watch` runs while the page works.
    template <class Page>
    static void Play(Page& page, int pauses, const std::function<void(int)>& act = {},
                     const std::function<void()>& watch = [] {})
    {
        page.SendCommand(CPageProv::IDC_START_STOP);
        for (int pause = 0; pause < pauses; ++pause) {
            ASSERT_TRUE(RunUntil([&] {
                watch();
                return page.Stages().Paused();
            })) << pause;
            act(pause);
            page.SendCommand(kNext);
        }
        EXPECT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 60000));
    }
    void ExpectCells(int type, int first, const std::vector<double>& expected, double tolerance)
    {
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(Number(Cell(type, first + int(i))), expected[i], tolerance)
                << "cell " << first + int(i) << ": " << Cell(type, first + int(i));
    }
};

// Without the filter 16 V into 80 Ω: 0.2 A, 3.2 W; the typed 15 V on 75 Ω is 3.0 W, 0.28 dB.
// With it 14 V into 70 Ω: 0.2 A, 2.8 W; 13 V on 75 Ω is 2.25 W, 0.94 dB.
TEST_F(ChannelOnHost, Check142WorksOutTheCableAttenuationWithoutAndWithTheFilter)
{
    StartOn("COM3242");
    AnswerBox(plat::LoadString(wistrop::CPageProv122::IDS_WITHOUT_FILTER));
    AnswerBox(plat::LoadString(wistrop::CPageProv122::IDS_WITH_FILTER));
    RunCheck<wistrop::CPageProv122>(142, [&](wistrop::CPageProv122& page, plat::CPropertySheet& sheet) {
        Play(page, 2, [&](int pause) {
            if (pause == 0) {
                EXPECT_TRUE(Select("кабель без ФП"));
                page.SetDlgItemText(1005, "15");
                page.SetDlgItemText(1006, "75");
                return;
            }
            page.SetDlgItemText(1012, "13");
            page.SetDlgItemText(1013, "75");
        }, [&] {
            // The user rebuilds the circuit with the filter as the results without it come in.
            if (page.GetDlgItemText(1000) != "не изм.")
                Select("кабель с ФП");
        });
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "wistrop_sheet_142_run.png"));
    });
    ExpectCells(12, 0, {200.0, 16.0, 3.2}, 0.01);
    EXPECT_EQ(Cell(12, 3), "3.00");
    ExpectCells(12, 4, {0.28}, 0.01);
    ExpectCells(12, 7, {200.0, 14.0, 2.8}, 0.01);
    EXPECT_EQ(Cell(12, 10), "2.25");
    ExpectCells(12, 11, {0.94}, 0.01);
}

// 16 V into 100 Ω: 0.16 A, 2.56 W (34.08 dBm, at least 2 W), Zк 100 Ω within 50–150.
TEST_F(ChannelOnHost, Check143FindsTheCablesInputImpedanceWithinItsNorm)
{
    StartOn("COM3243");
    AnswerBox(plat::LoadString(wistrop::CPageProv132::IDS_START_TRANSMITTER));
    // The user starts the transmitter before answering.
    WhileBoxShows([&](const std::string&) { Select("Zвх кабеля"); });
    RunCheck<wistrop::CPageProv132>(143, [&](wistrop::CPageProv132& page, plat::CPropertySheet& sheet) {
        Play(page, 0);
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "wistrop_sheet_143_run.png"));
    });
    ExpectCells(13, 0, {160.0, 16.0, 2.56, 34.08}, 0.01);
    EXPECT_EQ(Cell(13, 4), "в допуске");
    ExpectCells(13, 5, {100.0}, 0.01);
    EXPECT_EQ(Cell(13, 6), "в допуске");
}

// Own transmitter: 15 V into 75 Ω, 0.2 A, 3 W; the far end's 1.5 V on 75 Ω is 0.03 W, 20 dB.
// Far-end transmitter: the typed 200 mA at 15 V, 3 W; 1.5 V at the selective voltmeter on the
// 75 Ω a fresh protocol shows, 0.03 W, 20 dB.
TEST_F(ChannelOnHost, Check144WorksOutTheChannelAttenuationFromEitherEnd)
{
    StartOn("COM3244");
    AnswerBox(plat::LoadString(wistrop::CPageProv142::IDS_FAR_END_RECEIVER));
    AnswerBox(plat::LoadString(wistrop::CPageProv143::IDS_FAR_END_TRANSMITTER));
    RunCheck(144, [&](plat::CPropertySheet& sheet) {
        auto* own = PvzlOnHost::ShowPage<wistrop::CPageProv142>(sheet);
        ASSERT_TRUE(own);
        Play(*own, 1, [&](int) {
            EXPECT_TRUE(Select("свой канал"));
            own->SetDlgItemText(1005, "1.5");
            own->SetDlgItemText(1007, "75");
        });
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "wistrop_sheet_144_own_run.png"));
        auto* far = PvzlOnHost::ShowPage<wistrop::CPageProv143>(sheet);
        ASSERT_TRUE(far);
        EXPECT_EQ(far->GetDlgItemText(1007), "75");
        // The far end's crew starts its transmitter before the check begins.
        EXPECT_TRUE(Select("-свой канал"));
        EXPECT_TRUE(Select("прд на другом конце"));
        Play(*far, 1, [&](int) {
            far->SetDlgItemText(1000, "200");
            far->SetDlgItemText(1001, "15");
        });
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "wistrop_sheet_144_far_run.png"));
    });
    ExpectCells(14, 0, {200.0, 15.0, 3.0, 0.03, 20.0, 1.5}, 0.01);
    EXPECT_EQ(Cell(14, 7), "75");
    EXPECT_EQ(Cell(14, 8), "200");
    EXPECT_EQ(Cell(14, 10), "3.00");
    ExpectCells(14, 11, {0.03, 20.0, 1.5}, 0.01);
    EXPECT_EQ(Cell(14, 15), "75");
}

}  // namespace channel_on_host_test
