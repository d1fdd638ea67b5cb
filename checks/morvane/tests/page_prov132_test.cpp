// The line filter attenuation page in a sheet over a recording frame on the manual clock, with a
// filter whose attenuation, 3 dB at F, rises linearly by 1 dB a kilohertz below F and 1.5 dB
// above it (so its 3 dB points lie 3 kHz below and 2 kHz above F): the one-way and two-way
// sweeps' frequencies, the kept curve, the band found, the bad readings, the working range's
// end, the reset of a changed frequency, and a picture after a run.
#include "PageProv132.h"

#include "CommandValue.h"
#include "PageFrameTestKit.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace page_prov132_test {

using morvane::CPageProv132;
using pagetest::Sent;

using TestPage = Testable<CPageProv132>;

// The frame's onMessage hook passes what the page sends to Answer, which keeps the last generator
// level and frequency and writes the readings the page then picks up from the frame's m_pribor. A
// test sets the filter's parameters, calls Open, presses a sweep button and drives the timer by
// hand, then checks the page's cells and the messages got from Take.
class PageProv132Test : public PageFrameTest {
protected:
    void SetUp() override
    {
        PageFrameTest::SetUp();
        m_frame.m_setup.m_nTizm[2] = 4688;  // 200 ms
        // Both entries get the value that the start test later expects in the CMD_ON messages and
        // in m_selv.m_nAux4.
        m_frame.m_setup.m_nTizm[3] = 4688;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Затухание ЛФ"), &m_frame);
    }

    // R2 equal to R1 of the 60.5...120 kHz range: the attenuation is 20·lg(U2 / 2U1).
    TestPage& Open(const char* kHz, const char* r2 = "56")
    {
        // The cells are filled before the page joins the sheet, so the window comes up on these
        // texts as it would on a stored protocol.
        m_pPage = Made<TestPage>();
        m_pPage->m_strCell[0] = kHz;
        m_pPage->m_strCell[CPageProv132::kR2Cell] = r2;
        m_pSheet->AddPage(m_pPage.get());
        // EXPECT stands here because gtest's ASSERT macros return without a value and can't be
        // used in a function that returns a reference.
        EXPECT_TRUE(m_pSheet->CreateModeless("CSheetProv13"));
        // Drops whatever was sent while opening, so that the next Take starts with the sweep's own
        // commands.
        m_frame.Take();
        return *m_pPage;
    }

    // The distance from F is taken in kHz and the slopes are in dB per kHz. 97 kHz gives 3 + 3 ·
    // 1.0 = 6 dB and 102 kHz gives 3 + 2 · 1.5 = 6 dB, the two points where the curve stands 3 dB
    // above its value at F.
    double Attenuation(double f) const
    {
        const double off = (f - m_centre) / 1000.0;
        return 3.0 + (off < 0 ? -off * m_lowerSlope : off * m_upperSlope);
    }

    // A reading is worked out from the level and frequency stored by earlier messages, so a read
    // sent before the generator is set would see the zeros they start with.
    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_level = LevelOfParam(s.value);
        // The parameter counts hundredths of a hertz: 10000000 is 100000 Hz.
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_freq = double(s.value) / 100.0;
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_HMult.m_dU = m_level;
        if (s.message == UM_SELV && s.code == CMD_READ_U) {
            // The post-decrement yields the count before it drops, so the test is true exactly
            // m_badReadings times; the check in front of it keeps the counter from going below
            // zero.
            const bool bad = m_badReadings > 0 && m_badReadings--;
            // Takes off the 10·lg(R2 / R1) that the page adds, with R1 fixed at 56. For m_r2 = 560
            // that is 10 dB: at F the filter gives 3 - 10 = -7 dB, and U2 = 2 · 5 · 10^(-7/20) =
            // 4.47 V.
            const double dB = Attenuation(m_freq) + 10.0 * std::log10(56.0 / m_r2);
            m_frame.m_pribor.m_SelV.m_dU = bad ? 2.0 : 2.0 * m_level * std::pow(10.0, dB / 20.0);
        }
        // CMD_ON carries 0 for this meter; its range is taken from m_selv, which the page must
        // therefore have filled before sending the message.
        if (s.message == UM_SELV && s.code == CMD_ON)
            m_frame.m_pribor.m_SelV.m_nRange = m_frame.m_selv.m_nRange.Get();
        // A range set by command is written back beside the readings, so that the range found
        // there agrees with the last command. The next branch does the same for the second meter.
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
            m_frame.m_pribor.m_HMult.m_nRangeU = int(s.value);
        if (s.message == UM_SELV && s.code == CMD_SET_RANGE_U)
            m_frame.m_pribor.m_SelV.m_nRange = int(s.value);
    }

    // The limit of 500 ticks ends the loop if a sweep never stops; the IsRunning check in the test
    // then fails instead of the test hanging.
    void RunToEnd()
    {
        for (int ticks = 0; m_pPage->IsRunning() && ticks < 500; ++ticks)
            m_pPage->OnTimer(m_pPage->m_nTimerId);
    }

    // Keeps the order of sending and any repeats, so comparing with a list checks the path of the
    // sweep and not just the set of its points.
    static std::vector<double> Frequencies(const std::vector<Sent>& sent, plat::UINT meter)
    {
        std::vector<double> hz;
        for (const Sent& s : sent)
            if (s.message == meter && s.code == CMD_SET_FREQ_HF)
                hz.push_back(double(s.value) / 100.0);
        return hz;
    }

    // 550 Hz is a tenth of the 5500 Hz width used at 100 kHz, so k = -7 gives 96150 Hz. The values
    // are whole hertz, which doubles hold exactly, and the lists can be compared with ==.
    static std::vector<double> Steps(std::initializer_list<int> ks, double centre = 100000.0)
    {
        std::vector<double> hz;
        for (int k : ks)
            hz.push_back(centre + 550.0 * k);
        return hz;
    }

    // The sheet holds a plain pointer to the page. Members are destroyed in reverse order, so with
    // the page declared first the sheet goes while its page still exists.
    std::unique_ptr<TestPage> m_pPage;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
    double m_level = 0.0, m_freq = 0.0, m_centre = 100000.0, m_lowerSlope = 1.0, m_upperSlope = 1.5;
    double m_r2 = 56.0;  // the R2 the filter's U2 is worked out for
    int m_badReadings = 0;
};

TEST_F(PageProv132Test, TheOneWaySweepTakesFAsTheReferenceThenFifteenPointsAndFindsTheThreeDecibelBand)
{
    TestPage& page = Open("100");
    EXPECT_EQ(page.m_strCell[1], "60.5...120.0");
    EXPECT_EQ(page.m_strCell[5], "4.5...5.5");
    EXPECT_EQ(page.GetDlgItemText(CPageProv132::IDC_R1), "56.000");
    page.SendCommand(CPageProv132::IDC_ONE_WAY);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, 4688},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 4},
                                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_HFGEN, CMD_ON, 4688},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 10000000},
                                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 5000},
                                                 {UM_SELV, CMD_ON, 0}}));
    // The second meter's settings don't travel in the message, so they are checked in the shared
    // m_selv structure.
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 4);
    EXPECT_EQ(m_frame.m_selv.m_nAux1.Get(), 0);
    EXPECT_EQ(m_frame.m_selv.m_dFreq.Get(), 100000.0);
    EXPECT_EQ(m_frame.m_selv.m_nAux4.Get(), 4688);
    EXPECT_FALSE(page.GetDlgItem(CPageProv132::IDC_TWO_WAY)->isEnabled());
    RunToEnd();
    EXPECT_FALSE(page.IsRunning());
    const std::vector<Sent> sent = m_frame.Take();
    const std::vector<double> expected = Steps({-7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7});
    // The reading at F itself is missing from this list because its frequency went out with the
    // start commands, already taken above.
    EXPECT_EQ(Frequencies(sent, UM_HFGEN), expected);
    EXPECT_EQ(Frequencies(sent, UM_SELV), expected);
    EXPECT_EQ(page.m_graph.GetCountPoints(), 15);
    // The curve is stored in pairs from cell 7: point i has its frequency in cell 7 + 2i and its
    // attenuation in the next one. Fifteen points end at cell 36, and "-9999" fills the rest up to
    // cell 98; cell 99 is R2.
    EXPECT_EQ(page.m_strCell[7], "96150.000");
    EXPECT_EQ(page.m_strCell[8], plat::Format("%0.3f", Attenuation(96150.0)));
    EXPECT_EQ(page.m_strCell[7 + 2 * 14], "103850.000");
    EXPECT_EQ(page.m_strCell[7 + 2 * 15], "-9999");
    EXPECT_EQ(page.m_strCell[98], "-9999");
    EXPECT_EQ(page.m_strCell[99], "56.000");
    // The edges lie between sweep points, 97 kHz between 96.7 and 97.25 and 102 kHz between 101.65
    // and 102.2, so these cells check the interpolation as well.
    EXPECT_EQ(page.m_strCell[2], "97.000");
    EXPECT_EQ(page.m_strCell[3], "102.000");
    EXPECT_EQ(page.m_strCell[4], "5.000");
    // The middle of the band is the geometric mean, 99.469 kHz here, not the arithmetic 99.5.
    EXPECT_EQ(page.m_strCell[6], plat::Format("%0.3f", std::sqrt(97000.0 * 102000.0) / 1000.0));
    EXPECT_EQ(page.GetDlgItemText(CPageProv132::IDC_ONE_WAY), "Старт");
    EXPECT_TRUE(page.GetDlgItem(CPageProv132::IDC_TWO_WAY)->isEnabled());
    const std::vector<Sent> off = {{UM_HFMULT, CMD_OFF, CMD_OFF}, {UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_SELV, CMD_OFF, CMD_OFF}};
    EXPECT_EQ(std::vector<Sent>(sent.end() - 3, sent.end()), off);
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page132_one_way.png"));
}

TEST_F(PageProv132Test, TheTwoWaySweepTurnsPastTheUpperReachAndEndsPastTheLowerOne)
{
    TestPage& page = Open("100");
    page.SendCommand(CPageProv132::IDC_TWO_WAY);
    EXPECT_EQ(page.GetDlgItemText(CPageProv132::IDC_TWO_WAY), "Стоп");
    EXPECT_EQ(page.GetDlgItemText(CPageProv132::IDC_ONE_WAY), "Старт");
    EXPECT_FALSE(page.GetDlgItem(CPageProv132::IDC_ONE_WAY)->isEnabled());
    // The other button does nothing while a sweep runs.
    page.SendCommand(CPageProv132::IDC_ONE_WAY);
    EXPECT_TRUE(page.IsRunning());
    m_frame.Take();
    RunToEnd();
    const std::vector<Sent> sent = m_frame.Take();
    // The eighth step, 4400 Hz, is the first beyond 0.7 of the width (3850 Hz) and is still
    // measured. After the turn the sweep goes on from F - 550 without measuring F again.
    EXPECT_EQ(Frequencies(sent, UM_HFGEN), Steps({1, 2, 3, 4, 5, 6, 7, 8, -1, -2, -3, -4, -5, -6, -7, -8}));
    const auto turn = std::find(sent.begin(), sent.end(), Sent{UM_HFMULT, CMD_SET_RANGE_U, 5});
    // Must be an ASSERT: with no such message the list below would be empty and front() on it
    // undefined.
    ASSERT_NE(turn, sent.end());
    EXPECT_EQ(Frequencies(std::vector<Sent>(turn, sent.end()), UM_HFGEN).front(), 100000.0 - 550.0);
    // Sixteen steps and the reading at F, which this sweep stores as its first point.
    EXPECT_EQ(page.m_graph.GetCountPoints(), 17);
    EXPECT_EQ(page.m_strCell[7], "100000.000");
    EXPECT_EQ(page.m_strCell[8], "3.000");
    EXPECT_EQ(page.m_strCell[7 + 2 * 16], "95600.000");
    EXPECT_EQ(page.m_strCell[2], "97.000");
    EXPECT_EQ(page.m_strCell[3], "102.000");
    EXPECT_EQ(page.GetDlgItemText(CPageProv132::IDC_TWO_WAY), "Старт");
    EXPECT_TRUE(page.GetDlgItem(CPageProv132::IDC_ONE_WAY)->isEnabled());
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page132_two_way.png"));
}

TEST_F(PageProv132Test, ANegativeAttenuationIsRetriedUntilTheTenthBadReadingIsTaken)
{
    struct Case {
        int bad;
        const char* reference;  // the attenuation A0 the band is found from
    };
    // With R2 ten times R1 the readings stay on one range; a bad U2 of 2 V gives
    // 20·lg(2 / 10) + 10 = -3.979 dB.
    m_r2 = 560.0;
    // With nine bad readings the tenth is the first good one and gives 3 dB; with ten, the tenth
    // is itself bad and is taken as it is.
    const Case cases[] = {{9, "3.000"}, {10, "-3.979"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        // The old sheet is replaced before Open replaces m_pPage, so it never outlives the page it
        // points to.
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Затухание ЛФ"), &m_frame);
        TestPage& page = Open("100", "560");
        m_badReadings = c.bad;
        // The two-way sweep is used because it stores the reference at F in cell 8; the one-way
        // sweep has its lowest frequency there.
        page.SendCommand(CPageProv132::IDC_TWO_WAY);
        for (int tick = 0; tick < 9; ++tick)
            page.OnTimer(page.m_nTimerId);
        EXPECT_EQ(page.m_graph.GetCountPoints(), 0);
        page.OnTimer(page.m_nTimerId);
        ASSERT_EQ(page.m_graph.GetCountPoints(), 1);
        EXPECT_EQ(page.m_strCell[8], c.reference);
        page.SendCommand(CPageProv132::IDC_TWO_WAY);
    }
}

TEST_F(PageProv132Test, NoThreeDecibelRiseOnOneSideLeavesTheBandUnmeasured)
{
    m_upperSlope = 0.1;  // 0.39 dB at F + 0.7·W
    TestPage& page = Open("100");
    page.SendCommand(CPageProv132::IDC_ONE_WAY);
    RunToEnd();
    // The lower side does reach its 3 dB at 97 kHz, yet that edge is left unmeasured too: the band
    // needs both sides.
    for (int cell : {2, 3, 4, 6})
        EXPECT_EQ(page.m_strCell[size_t(cell)], "не изм.") << cell;
    EXPECT_EQ(page.m_strCell[5], "4.5...5.5");
}

TEST_F(PageProv132Test, AChangedFrequencyResetsTheCurveTheSameKeepsItAndAStoredCurveIsDrawnAgain)
{
    TestPage& page = Open("100");
    page.SendCommand(CPageProv132::IDC_ONE_WAY);
    RunToEnd();
    ASSERT_EQ(page.m_strCell[3], "102.000");
    // 0.000005 kHz is 0.005 Hz, a change small enough to count as the same frequency.
    page.SetDlgItemText(998, "100.000005");
    page.SendCommand(998, plat::EN_KILLFOCUS);
    EXPECT_EQ(page.m_strCell[3], "102.000");
    EXPECT_EQ(page.m_strCell[7], "96150.000");
    // Copied before the frequency changes, while the cells still hold the finished curve.
    const std::vector<std::string> kept(page.m_strCell.begin(), page.m_strCell.end());
    page.SetDlgItemText(998, "250");
    page.SendCommand(998, plat::EN_KILLFOCUS);
    EXPECT_EQ(page.m_strCell[1], "120.5...300.0");
    EXPECT_EQ(page.GetDlgItemText(CPageProv132::IDC_R1), "22.300");
    EXPECT_EQ(page.m_strCell[3], "не изм.");
    // Stops short of cell 99, since R2 isn't part of the curve and outlasts the reset.
    for (int i = 7; i < 99; ++i)
        EXPECT_EQ(page.m_strCell[size_t(i)], "-9999") << i;
    EXPECT_EQ(page.m_strCell[99], "56.000");

    m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Затухание ЛФ"), &m_frame);
    // This destroys the page that the reference page names, so from here on the test goes through
    // m_pPage.
    m_pPage = Made<TestPage>();
    std::copy(kept.begin(), kept.end(), m_pPage->m_strCell.begin());
    m_pSheet->AddPage(m_pPage.get());
    ASSERT_TRUE(m_pSheet->CreateModeless("CSheetProv13"));
    EXPECT_EQ(m_pPage->m_graph.GetCountPoints(), 15);
    EXPECT_EQ(m_pPage->m_strCell[3], "102.000");
}

TEST_F(PageProv132Test, AFreshProtocolTakesFFromTheHeaderAndR2Of75)
{
    // Has to be set before Open, where the page takes its frequency from the header. "T1" and
    // "T100" aren't numbers, and the page replaces both.
    m_app->m_protocol.m_arrays[0].cells[8] = "100";
    TestPage& page = Open("T1", "T100");
    // The edit shows the header's frequency with two decimals, and the cell is read back from it.
    EXPECT_EQ(page.m_strCell[0], "100.00");
    EXPECT_EQ(page.m_strCell[99], "75.000");
    EXPECT_EQ(page.m_strCell[7], "-9999");
    EXPECT_EQ(page.m_strCell[2], "не изм.");
    page.SendCommand(CPageProv132::IDC_ONE_WAY);
    RunToEnd();
    // With R2 75 Ω and R1 56 Ω the attenuation is 10·lg(75 / 56) dB higher.
    EXPECT_EQ(page.m_strCell[8], plat::Format("%0.3f", Attenuation(96150.0) + 10.0 * std::log10(75.0 / 56.0)));
}

TEST_F(PageProv132Test, ASweepPastTheWorkingRangeStopsWithTheMessage)
{
    const double top = double(m_frame.m_setup.m_dHFreqMax) - 30000.0;
    // The steps reach 2750, 5500 and 8250 Hz, and the third exceeds the 8000 Hz left below the
    // top. F and two steps fit in the range.
    m_centre = top - 8000.0;  // three steps of W / 10 = 2750 Hz pass the top
    m_answerer.Answer(plat::IDOK, "Частота на выходе вышла за границы рабочего диапазона");
    TestPage& page = Open(plat::Format("%0.3f", m_centre / 1000.0).c_str());
    page.SendCommand(CPageProv132::IDC_TWO_WAY);
    RunToEnd();
    EXPECT_FALSE(page.IsRunning());
    ASSERT_EQ(m_answerer.Texts().size(), 1u);
    EXPECT_EQ(m_answerer.Texts()[0],
              plat::Format("Частота на выходе вышла за границы рабочего диапазона (%0.1f...%0.1f Гц), "
                           "\nпроверьте правильность подключения",
                           double(m_frame.m_setup.m_dHFreqMin) + 12000.0, top));
    // The points up to the range's end were kept.
    EXPECT_GT(page.m_graph.GetCountPoints(), 1);
}

}  // namespace page_prov132_test
