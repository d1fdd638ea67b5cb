// The gain distribution page in a sheet over a recording frame on the manual clock, with a
// receive path whose probe points the scripted answers to the page's prompts move the
// multimeter to: the level search and its three crossings, the three points' cells in mV, the
// level kept at or above 0, the range message, and a picture after a run.
#include "PageProv112.h"

#include "CommandValue.h"
#include "PageFrameTestKit.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace page_prov112_test {

using morvane::CPageProv112;
using pagetest::Sent;

const char* const kPrompts[] = {
    "Подключите ВЧ мультиметр к гнездам ВЫХ и корпус блока ЛФ",
    "Подключите ВЧ мультиметр к гнездам УВЧ и корпус блока ПРМ-1",
    "Подключите ВЧ мультиметр к гнездам ПЧ и корпус блока ПРМ-1",
};

using TestPage = Testable<CPageProv112>;

class PageProv112Test : public PageFrameTest {
protected:
    void SetUp() override
    {
        PageFrameTest::SetUp();
        m_frame.m_setup.m_nTizm[2] = 4688;  // 200 ms
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        m_answerer.SetShownObserver([this](const plat::ShownBox& box) {
            for (int i = 0; i < 3; ++i)
                if (box.text == kPrompts[i])
                    m_gain = m_pointGains[i];
        });
        m_pPage = Made<TestPage>();
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка распределения усиления"), &m_frame);
        m_pPage->m_strCell[0] = "455";
        m_pSheet->AddPage(m_pPage.get());
        ASSERT_TRUE(m_pSheet->CreateModeless("CSheetProv11"));
        m_frame.Take();
    }

    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_levels.push_back(LevelOfParam(s.value));
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_HMult.m_dU = m_gain * (m_levels.empty() ? 0.0 : m_levels.back());
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_U)
            m_frame.m_pribor.m_HMult.m_nRangeU = int(s.value);
    }

    void Run()
    {
        m_pPage->SendCommand(1059);
        for (int ticks = 0; m_pPage->IsRunning() && ticks < 20000; ++ticks)
            m_pPage->OnTimer(m_pPage->m_nTimerId);
    }

    std::unique_ptr<TestPage> m_pPage;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
    double m_gain = 0.5;
    double m_pointGains[3] = {0.9, 8.0, 40.0};
    std::vector<double> m_levels;
};

TEST_F(PageProv112Test, TheSearchEndsAtTheThirdCrossingAndThePointsAreRecordedInMillivolts)
{
    struct Case {
        double gain;
        double lowest, highest;  // of the level found
    };
    // 0.5: the level passes 0.2 V; 100: the first steps back would go below 0.
    for (const Case& c : {Case{0.5, 0.2, 0.2015}, Case{100.0, 0.001, 0.0025}}) {
        SCOPED_TRACE(c.gain);
        m_gain = c.gain;
        m_levels.clear();
        for (const char* prompt : kPrompts)
            m_answerer.Answer(plat::IDOK, prompt);
        Run();
        EXPECT_FALSE(m_pPage->IsRunning());
        EXPECT_EQ(m_answerer.Texts().size() % 3, 0u);
        ASSERT_FALSE(m_levels.empty());
        EXPECT_GE(*std::min_element(m_levels.begin(), m_levels.end()), 0.0);
        const double found = m_levels.back();
        EXPECT_GT(found, c.lowest);
        EXPECT_LT(found, c.highest);
        // The steps: 0.1 V, then 0.01 V and 0.001 V after the crossings.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(m_pPage->m_strCell[size_t(i)], plat::Format("%0.2f", m_pointGains[i - 1] * found * 1000.0)) << i;
        const std::vector<Sent> sent = m_frame.Take();
        EXPECT_EQ(sent.back(), (Sent{UM_RELAYS, CMD_OFF, 0}));
    }
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page112_done.png"));
}

TEST_F(PageProv112Test, AGainTooLowForOneVoltStopsWithTheRangeMessage)
{
    m_gain = 0.05;
    const std::string message =
        "Напряжение на выходе вышло за границы рабочего диапазона (0.000...1.000 В), \nпроверьте правильность подключения";
    m_answerer.Answer(plat::IDOK, message);
    Run();
    EXPECT_FALSE(m_pPage->IsRunning());
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{message});
    // 0.1 V ten times over is a hair below 1 V, and the level travels truncated to the millivolt.
    EXPECT_NEAR(*std::max_element(m_levels.begin(), m_levels.end()), 1.0, 0.0011);
    EXPECT_EQ(m_pPage->m_strCell[1], "не изм.");
}

TEST_F(PageProv112Test, WithoutAFrequencyThePageAsksForItAndStaysStopped)
{
    m_pPage->SetDlgItemText(998, "0");
    m_answerer.Answer(plat::IDOK, "Укажите рабочую частоту проверки в графе частота приема");
    m_pPage->SendCommand(1059);
    EXPECT_FALSE(m_pPage->IsRunning());
    EXPECT_EQ(m_pPage->GetDlgItemText(1059), "Старт");
}

}  // namespace page_prov112_test
