// Check 140 of Quilbrex opened as the tree opens it, against the real host on the emulator with
// the ROR-O receiver profile (its warning contact D1 open from 0.255 V up near the control
// frequency, closed below it as the warning stands), the sheet played by the answerer: the test
// frequency on the generator, the sensitivity set by the up-down's arrows and kept by "Дальше",
// the descent from 500 mV ending at the profile's warning level, the unfilled band refused, the
// unwired contact searched down to nothing.
#include "QuilbrexOnHostSetup.h"

#include "CheckSheet.h"
#include "PageProv102.h"
#include "TestPicture.h"
#include "TestTimeScale.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

namespace check140_on_host_test {

using Page = quilbrex::CPageProv102;
const std::string kPressStart = "Нажмите \"Пуск\"";

double Number(const Page& page, int id) { return std::atof(page.GetDlgItemText(id).toStdString().c_str()); }

class Check140OnHost : public RorOnHost {
protected:
    void SetUp() override
    {
        m_timeScale.emplace("0.2");
        ASSERT_NO_FATAL_FAILURE(StartOn("COM140"));
        Header("100");
        // The HF multimeter set to 100 ms: its voltage, measured every other cycle beside the
        // frequency, is that of the new level well within the page's 0.5 s after a step.
        m_app.m_pSetup->m_nTizm[2] = 2344;
    }
    void TearDown() override
    {
        RorOnHost::TearDown();
        m_timeScale.reset();
    }
    // The program's events flow until the condition holds; false after 20 s.
    static bool RunUntil(const std::function<bool()>& condition) { return WaitWithEvents(condition, 20000); }

    void Header(const std::string& band) { ASSERT_TRUE(SetProtocolValue(m_app.m_protocol, 2, 10, band)); }
    std::string Cell(int index) const
    {
        std::string text;
        GetProtocolValue(m_app.m_protocol, 10, index, text);
        return text;
    }
    double GeneratorFrequency() { return m_emulator.Model().SourceFrequency(CWiring::hfGen); }
    double GeneratorLevel() { return m_emulator.Model().SourceLevel(CWiring::hfGen); }

    // The user presses "Пуск" on the receiver and OK a moment later, when the host's scan of
    // the binary inputs has seen the contact; `unwired` leaves the contact's wire off D1 first.
    void AnswerPressStart(bool unwired = false)
    {
        m_answerer.SetShownObserver([this, unwired](const plat::ShownBox& box) {
            if (box.text != kPressStart)
                return;
            if (unwired)
                m_emulator.Model().SelectSection("D1 не подключен");
            if (!RunUntilCarriedOut({CKernelCommand::cmdReadInputs}, 2))
                ADD_FAILURE() << "the host's scan read no binary inputs";
        });
        m_answerer.Answer(plat::IDOK, kPressStart);
    }
    // Check 140 opened, its page shown and played by `play`, the sheet ended with `end`.
    void RunCheck(const std::function<void(Page&, plat::CPropertySheet&)>& play, int end = plat::IDOK)
    {
        m_answerer.Dialog("CCheckSheet")
            .Call([&](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<plat::CPropertySheet&>(dialog);
                for (int i = 0; i < sheet.GetPageCount(); ++i)
                    if (auto* page = dynamic_cast<Page*>(sheet.GetPage(i))) {
                        sheet.SetActivePage(page);
                        play(*page, sheet);
                        return;
                    }
                ADD_FAILURE() << "check 140's sheet has no sensitivity page";
            })
            .End(end);
        plat::SendMessage(m_app.MainFrame()->View()->GetSafeHwnd(), UM_OPENCHECK, 140, 0);
    }
    // The user clicks the up-down's upper or lower arrow.
    static void ClickSpin(Page& page, bool up)
    {
        const auto arrows = page.GetDlgItem(Page::IDC_LEVEL_SPIN)->findChildren<QToolButton*>();
        ASSERT_EQ(arrows.size(), 2);
        arrows[up ? 0 : 1]->click();
    }
    std::optional<TestTimeScale> m_timeScale;
};

TEST_F(Check140OnHost, SensitivityByHandThenTheDescentToTheProfilesWarningLevel)
{
    std::string readingAtNext;
    AnswerPressStart();
    RunCheck([&](Page& page, plat::CPropertySheet& sheet) {
        page.SendCommand(Page::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        EXPECT_TRUE(WaitFor([&] { return std::fabs(GeneratorFrequency() - 103060) < 1; })) << GeneratorFrequency();
        page.SetDlgItemText(Page::IDC_LEVEL, "200");
        for (bool up : {true, true, false})
            ClickSpin(page, up);
        EXPECT_EQ(page.GetDlgItemText(Page::IDC_LEVEL), "201");
        EXPECT_TRUE(RunUntil([&] { return std::fabs(Number(page, Page::IDC_READING) - 201) < 1.5; }))
            << page.GetDlgItemText(Page::IDC_READING).toStdString();
        readingAtNext = page.GetDlgItemText(Page::IDC_READING).toStdString();
        page.SendCommand(Page::IDC_NEXT);
        bool pictured = false;
        EXPECT_TRUE(RunUntil([&] {
            if (!pictured && page.IsRunning() && Number(page, Page::IDC_LEVEL) <= 400 && Number(page, Page::IDC_LEVEL) > 0)
                pictured = zemiltest::SavePicture(sheet, "quilbrex_check140_descent.png");
            return !page.IsRunning();
        }));
        EXPECT_TRUE(pictured);
    });
    EXPECT_NEAR(std::atof(Cell(0).c_str()), std::atof(readingAtNext.c_str()), 0.0051) << Cell(0);
    // 0.26 V still holds D1, 0.25 V is the first level below 0.255 V; the HF generator puts
    // it out within its small-level look-up's 0.5 % above the level asked for.
    const double warning = std::atof(Cell(1).c_str());
    EXPECT_GE(warning, 250.0) << Cell(1);
    EXPECT_LE(warning, 250.0 * 1.005) << Cell(1);
    EXPECT_EQ(Cell(1), plat::Format("%0.2f", warning));
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{"CCheckSheet", kPressStart}));
    EXPECT_TRUE(WaitFor([&] { return GeneratorLevel() == 0.0; })) << GeneratorLevel();
}

TEST_F(Check140OnHost, AnUnfilledBandIsRefusedWithoutACommand)
{
    Header("T11");
    m_answerer.Answer(plat::IDOK, plat::LoadString(32862));
    RunCheck([&](Page& page, plat::CPropertySheet&) {
        page.SendCommand(Page::IDC_START_STOP);
        EXPECT_FALSE(page.IsRunning());
    }, plat::IDCANCEL);
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
    EXPECT_EQ(GeneratorFrequency(), 0.0) << "nothing reached the generator";
}

// The warning contact's wire left off D1 when the user presses "Пуск": the free input reads 1,
// as an open contact with no warning, at every level of the descent from 500 mV, until at 0 V
// 32861 ends the run and the page switches everything off, cell 1 unchanged.
TEST_F(Check140OnHost, AnUnwiredWarningContactEndsTheDescentAtNothing)
{
    AnswerPressStart(true);
    const std::string unchanged = plat::LoadString(32861);
    m_answerer.Answer(plat::IDOK, unchanged);
    RunCheck([&](Page& page, plat::CPropertySheet&) {
        page.CheckDlgButton(Page::IDC_MEASURE_SENSITIVITY, 0);
        page.SendCommand(Page::IDC_START_STOP);
        EXPECT_TRUE(RunUntil([&] { return !page.IsRunning(); }));
        EXPECT_TRUE(page.GetDlgItem(Page::IDC_START_STOP)->isEnabled());
    });
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{"CCheckSheet", kPressStart, unchanged}));
    EXPECT_EQ(Cell(1), "T2");
    EXPECT_TRUE(WaitFor([&] { return GeneratorLevel() == 0.0; })) << GeneratorLevel();
}

}  // namespace check140_on_host_test
