// The amplitude characteristic page in a sheet over a recording frame on the manual clock, with
// a receive path whose D1 picks up at 0.137 V at the receiver input and whose probe points the
// scripted answers to the page's prompts move the multimeter to: the line filter's output
// (0.92), "УВЧ" (× 6.5, clipped at 2.4 V) and "ПЧ" (× 3.2 more, clipped at 5.6 V). The whole
// run's cells against the path worked out, the prompts in order, the graph's points, the
// question of D1 resting at 1, and a picture after a run.
#include "PageProv1112.h"

#include "CommandValue.h"
#include "PageFrameTestKit.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace page_prov1112_test {

using morvane::CPageProv1112;
using pagetest::Sent;

// These texts are compared whole with what the page shows, both to move the probe and to check the
// order of prompts, so they must match the page's wording character for character.
const std::string kToUvch = "Подключите мультиметр к гнезду 'УВЧ' и нажмите OK";
const std::string kToPch = "Подключите мультиметр к гнезду 'ПЧ' и нажмите OK";
const std::string kToOut = "Подключите мультиметр к гнезду 'Вых' блока ЛФ и нажмите OK";
const std::string kQuestion =
    "Начальное состояние D1(Н0) отличается от нач. состояния для ПВЗ-90М.\nПринять это состояние за начальное и продолжить?";
constexpr double kTrip = 0.137;

double LineFilter(double level) { return 0.92 * level; }
// Clips once the input passes 2.4 / (0.92 × 6.5) ≈ 0.401 V.
double HfAmplifier(double level) { return std::min(LineFilter(level) * 6.5, 2.4); }
// Clips earlier, from about 0.293 V at the input, where the previous stage is still linear and
// gives 1.75 V.
double IfStage(double level) { return std::min(HfAmplifier(level) * 3.2, 5.6); }

using TestPage = Testable<CPageProv1112>;

class PageProv1112Test : public PageFrameTest {
protected:
    enum class Probe { input, out, uvch, pch };

    void SetUp() override
    {
        PageFrameTest::SetUp();
        m_frame.m_setup.m_nTizm[2] = 4688;  // 200 ms
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        // Showing a prompt stands for the operator moving the multimeter, so later readings come
        // from the prompted point. The question about D1 matches none of the texts and leaves the
        // probe where it was.
        m_answerer.SetShownObserver([this](const plat::ShownBox& box) {
            if (box.text == kToUvch)
                m_probe = Probe::uvch;
            else if (box.text == kToPch)
                m_probe = Probe::pch;
            else if (box.text == kToOut)
                m_probe = Probe::out;
        });
        m_pPage = Made<TestPage>();
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Амплитудная характеристика"), &m_frame);
        m_pPage->m_strCell[0] = "455";
        m_pSheet->AddPage(m_pPage.get());
        ASSERT_TRUE(m_pSheet->CreateModeless("CSheetProv111"));
        m_frame.Take();
    }

    double Reading() const
    {
        switch (m_probe) {
        case Probe::out:
            return LineFilter(m_level);
        case Probe::uvch:
            return HfAmplifier(m_level);
        case Probe::pch:
            return IfStage(m_level);
        default:
            return m_level;
        }
    }

    // Plays the instruments: a level command is remembered, and each read request puts its result
    // into m_pribor from the last level set and the current probe point.
    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_level = LevelOfParam(s.value);
        // The comparison is inverted when D1 rests at 1, so the pick-up then shows as a change
        // from 1 to 0. The 1e-9 keeps a level of exactly 0.137 V from missing the threshold
        // through rounding.
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
            m_frame.m_pribor.m_DigInOut.m_nInputs = (m_level >= kTrip - 1e-9) != m_restD1 ? 1 : 0;
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_HMult.m_dU = Reading();
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
            m_frame.m_pribor.m_HMult.m_nRangeU = int(s.value);
    }

    // Starts the page and drives its timer by hand. The tick limit ends a run that never stops,
    // which the tests then catch through IsRunning().
    void Run()
    {
        m_pPage->SendCommand(1059);
        for (int ticks = 0; m_pPage->IsRunning() && ticks < 5000; ++ticks)
            m_pPage->OnTimer(m_pPage->m_nTimerId);
    }

    // A cell without a number, such as "не изм.", reads as 0.
    double Cell(int i) const { return std::atof(m_pPage->m_strCell[size_t(i)].c_str()); }

    std::unique_ptr<TestPage> m_pPage;
    // Declared after the page so that it is destroyed first: the sheet holds a bare pointer to the
    // page.
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
    double m_level = 0.0;
    bool m_restD1 = false;
    Probe m_probe = Probe::input;
};

TEST_F(PageProv1112Test, AWholeRunFollowsTheSaturatingStagesAtTheFiveInputPoints)
{
    // Three prompts at the base level, then three for each input point except the last, which
    // needs no return to the line filter: 17 in all.
    std::vector<std::string> prompts = {kToUvch, kToPch, kToOut};
    for (int point = 1; point <= 5; ++point) {
        prompts.push_back(kToUvch);
        prompts.push_back(kToPch);
        if (point < 5)
            prompts.push_back(kToOut);
    }
    for (const std::string& prompt : prompts)
        m_answerer.Answer(plat::IDOK, prompt);
    Run();
    EXPECT_FALSE(m_pPage->IsRunning());
    EXPECT_EQ(m_answerer.Texts(), prompts);

    const double base = Cell(18);
    EXPECT_GE(base, kTrip);
    EXPECT_LE(base, kTrip + 0.0101);
    EXPECT_EQ(m_pPage->m_strCell[17], plat::Format("%0.3f", HfAmplifier(base)));
    EXPECT_EQ(m_pPage->m_strCell[16], plat::Format("%0.3f", IfStage(base)));
    const double targets[] = {3, 6, 10, 14, 20};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // The rise may overshoot its target by up to 0.5 dB, so the stages' expected gains are
        // worked out from the rise in the cell, not from the target.
        const double rise = Cell(10 + i);
        EXPECT_GT(rise, targets[i - 1]);
        EXPECT_LT(rise, targets[i - 1] + 0.5);
        // The generator level that gave that rise at the line filter's output, through the stages.
        const double level = base * std::pow(10.0, rise / 20.0) / 0.92;
        // For a base of 0.14 V, a rise of 6 dB needs about 0.304 V from the generator, where "ПЧ"
        // already clips; 10 dB needs about 0.481 V, where "УВЧ" clips too.
        EXPECT_NEAR(Cell(i), 20.0 * std::log10(HfAmplifier(level) / HfAmplifier(base)), 0.01);
        EXPECT_NEAR(Cell(5 + i), 20.0 * std::log10(IfStage(level) / IfStage(base)), 0.01);
    }
    // The stages clip: "ПЧ" stops rising before the input's last point, "УВЧ" a little later.
    EXPECT_NEAR(Cell(10), 20.0 * std::log10(5.6 / IfStage(base)), 0.01);
    EXPECT_NEAR(Cell(5), 20.0 * std::log10(2.4 / HfAmplifier(base)), 0.01);
    EXPECT_EQ(m_pPage->m_graph.GetCountPoints(), 10);
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page1112_done.png"));
}

TEST_F(PageProv1112Test, D1RestingAtOneIsAskedAboutNoStopsYesTakesItAsTheInitialState)
{
    m_restD1 = true;
    m_answerer.Answer(plat::IDNO, kQuestion);
    Run();
    EXPECT_FALSE(m_pPage->IsRunning());
    // Refusing ends the run before a pick-up level is recorded.
    EXPECT_EQ(m_pPage->m_strCell[18], "не изм.");

    m_answerer.Answer(plat::IDYES, kQuestion);
    // Cancelling the first probe prompt cuts the run short once the pick-up level has been found
    // from the inverted D1.
    m_answerer.Answer(plat::IDCANCEL, kToUvch);
    m_pPage->SendCommand(1059);
    for (int ticks = 0; m_pPage->IsRunning() && m_pPage->m_nPoint < 3 && ticks < 5000; ++ticks)
        m_pPage->OnTimer(m_pPage->m_nTimerId);
    EXPECT_GE(Cell(18), kTrip);
    EXPECT_LE(Cell(18), kTrip + 0.0101);
    EXPECT_EQ(m_answerer.Texts().back(), kToUvch);
}

TEST_F(PageProv1112Test, LeavingTheFrequencyKeepsOrResetsTheCellsAndBringsItIntoTheBand)
{
    // Cell 3 belongs to control 1001, as cell 0 does to 998. Its value is a mark that shows
    // whether leaving the frequency reset the results.
    m_pPage->m_strCell[3] = "4.5";
    m_pPage->SetDlgItemText(1001, "4.5");
    m_pPage->SetDlgItemText(998, "455");
    // The frequency is still 455, so the results stay valid and are kept.
    m_pPage->SendCommand(998, plat::EN_KILLFOCUS);
    EXPECT_EQ(m_pPage->m_strCell[3], "4.5");
    m_pPage->SetDlgItemText(998, "700");
    // A changed frequency discards the results, and 700 is brought down to 600.000.
    m_pPage->SendCommand(998, plat::EN_KILLFOCUS);
    EXPECT_EQ(m_pPage->m_strCell[3], "не изм.");
    EXPECT_EQ(m_pPage->m_strCell[18], "не изм.");
    EXPECT_EQ(m_pPage->m_strCell[0], "600.000");
}

}  // namespace page_prov1112_test
