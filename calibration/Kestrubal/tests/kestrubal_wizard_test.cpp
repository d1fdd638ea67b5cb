// Kestrubal's Go on the stand-in host: the calibrator's port and notices around the wizard
// (cancel at the first step, a port that fails to open or to be written), step 1's toggles
// and mask in both directions, an instrument not connected, and "Стоп всех калибровок"; the
// steps pictured.
#include "CalibrationLog.h"
#include "Kestrubal.h"
#include "KestrubalIds.h"
#include "KestrubalTestHost.h"
#include "Kestrubalstep1.h"
#include "Kestrubalstep3_1.h"

#include "Wait.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kestrubal;

// Most tests here script the boxes and dialogs in the order Go will show them, let Go run to its
// end, and then compare what reached the port and the log. The port record begins with the command
// R sent before the wizard and ends with the <close> mark. The limits step is also run alone
// through DoModal, to check its ticks and mask. The constructor deletes the log of instrument 123,
// so each test reads only its own lines.
class KestrubalWizard : public testing::Test {
protected:
    KestrubalWizard() { std::filesystem::remove(CCalibrationLog(123).Path()); }
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const plat::ShownBox& box : m_test.answerer.Shown())
            if (box.kind != plat::ShownBox::modalDialog)
                texts.push_back(box.text.substr(0, box.text.find('\n')));
        return texts;
    }
    // Decoded from code page 1251, so that the Russian literals in the tests can be searched for
    // in it.
    std::string Log() const
    {
        return plat::FromCp1251(plat::ReadRegularFile(CCalibrationLog(123).Path(), 1 << 20));
    }

    plat::ResourceModuleGuard m_module{"kestrubal"};
    kestrubaltest::KestrubalHost m_test;
};

TEST_F(KestrubalWizard, CancelAtTheFirstStepClosesThePortAfterTheNotices)
{
    m_test.answerer.Answer(plat::IDYES, "идёт начальная инициализация калибратора");
    m_test.answerer.Dialog(IDD_STEP0).End(plat::IDCANCEL, "dialog_1208.png");
    m_test.answerer.Answer(plat::IDYES, "Подождите, пожалуйста");
    CKestrubal kestrubal;
    EXPECT_EQ(kestrubal.Go(m_test.host), 0);
    // Cancelling before any run leaves just the command sent ahead of the wizard and the closing
    // of the port.
    EXPECT_EQ(m_test.frame.m_written, (std::vector<std::string>{"R", "<close>"}));
    // Entry 0 is the notice about the initialisation, so the first step's dialog is entry 1.
    EXPECT_EQ(m_test.answerer.Shown()[1].caption, "Шаг 1 из ...");
}

TEST_F(KestrubalWizard, APortThatCannotBeOpenedOrWrittenEndsGoBeforeTheWizard)
{
    // A result other than 0 means the port did not open: no R is written, yet the port is still
    // closed.
    m_test.frame.m_nOpenResult = 1;
    m_test.answerer.Answer(plat::IDYES, "Подождите, пожалуйста");
    CKestrubal().Go(m_test.host);
    EXPECT_EQ(m_test.frame.m_written, (std::vector<std::string>{"<close>"}));

    // A second host keeps the records of the two failures apart.
    kestrubaltest::KestrubalHost failing;
    failing.frame.m_nWriteResult = 1;
    failing.answerer.Answer(plat::IDYES, "Ошибка при записи в COM порт !!!");
    CKestrubal().Go(failing.host);
    // The R that failed is still recorded, as the attempt was made. No dialog is scripted, because
    // Go must end before the wizard.
    EXPECT_EQ(failing.frame.m_written, (std::vector<std::string>{"R", "<close>"}));
    ASSERT_EQ(failing.answerer.Shown().size(), 1u);
    // The error box carries a time limit of 15 seconds.
    EXPECT_EQ(failing.answerer.Shown()[0].timeoutMs, 15000u);
}

TEST_F(KestrubalWizard, LimitsStepTogglesItsColumnsAndBuildsTheMaskBothWays)
{
    CKestrubalstep1 step;
    step.m_nStep = 2;
    std::string caption;
    std::vector<int> afterOff, afterOn;
    // Column 1 covers controls 5 to 8, which all go off at once. Ticking control 6 afterwards
    // brings back that one alone, and control 0 is then cleared by itself.
    m_test.answerer.Dialog(IDD_STEP1)
        .Call([&](plat::CDialog& d) { caption = d.windowTitle().toStdString(); })
        .Check(IDC_COLUMN + 1, 0)
        .Call([&](plat::CDialog& d) {
            for (int i = 0; i < 16; ++i)
                afterOff.push_back(d.IsDlgButtonChecked(IDC_LIMIT + i));
        })
        .Check(IDC_LIMIT + 6, 1)
        .Check(IDC_LIMIT, 0)
        .Click(IDC_CONNECT)
        .End(IDC_BACK, "dialog_1200.png");
    EXPECT_EQ(step.DoModal(), plat::IDOK);
    EXPECT_EQ(caption, "Настройка параметров калибровки селективного вольтметра, Шаг 2 из ...");
    EXPECT_EQ(afterOff, (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(step.m_bBack, 1);
    // Bits 0, 5, 7 and 8 are missing, which gives 0xFE5E; bit 6 is set again because its control
    // was ticked after the column was cleared.
    EXPECT_EQ(step.m_nLimitMask, 0xFFFFu & ~(1u << 0) & ~(1u << 5) & ~(1u << 7) & ~(1u << 8));
    EXPECT_EQ(CKestrubalstep1::LimitOfBit(9), 9);
    EXPECT_EQ(CKestrubalstep1::ModeOfBit(8), 2);

    CKestrubalstep1 none;
    plat::DialogScript& script = m_test.answerer.Dialog(IDD_STEP1);
    for (int column = 0; column < 4; ++column)
        script.Check(IDC_COLUMN + column, 0);
    script.End(plat::IDOK);
    EXPECT_EQ(none.DoModal(), plat::IDOK);
    // OK accepts a step with nothing ticked and returns an empty mask.
    EXPECT_EQ(none.m_nLimitMask, 0u);
    EXPECT_EQ(none.m_bBack, 0);
}

// Step 1 with only bits 7 and 8 ("1 В" and "1 В широкополосник") ticked.
void OnlyTheOneVoltLimits(plat::DialogScript& script)
{
    // The step opens with everything ticked, so the columns are cleared first; in the other order
    // the clearing would remove the two ticks again. The bits named above count from 1, so bit 7
    // is control IDC_LIMIT + 6.
    for (int column = 0; column < 4; ++column)
        script.Check(IDC_COLUMN + column, 0);
    script.Check(IDC_LIMIT + 6, 1).Check(IDC_LIMIT + 7, 1);
}

TEST_F(KestrubalWizard, WithoutTheInstrumentTheRunLogsItAndGoesBackToTheLimits)
{
    // With the link off the run shows its message and the wizard returns to the limits. No run
    // dialog is scripted, since none may open.
    m_test.frame.m_bLinkOn = 0;
    m_test.answerer.Answer(plat::IDYES);  // the calibrator's initialisation
    m_test.answerer.Dialog(IDD_STEP0).End(plat::IDOK);
    m_test.answerer.Dialog(IDD_STEP1).End(plat::IDOK);
    m_test.answerer.Answer(plat::IDYES, "Земил не подключен !!!");
    std::string caption;
    m_test.answerer.Dialog(IDD_STEP1)
        .Call([&](plat::CDialog& d) { caption = d.windowTitle().toStdString(); })
        .End(plat::IDCANCEL);
    m_test.answerer.Answer(plat::IDYES);
    CKestrubal().Go(m_test.host);
    EXPECT_NE(caption.find("Шаг 2 из"), std::string::npos) << caption;
    const std::string log = Log();
    const std::string dash = "------------------------------------------------ \r\n";
    // Searching backwards from position 0 can match only at the start, so this tests that the log
    // begins with the heading.
    EXPECT_EQ(log.rfind("\r\n[Автоматическая калибровка с помощью калибратора Н5-3]\r\n[Номер Земила - 123 ]\r\nначало ", 0), 0u)
        << log;
    // The two dashed lines follow each other directly: nothing was calibrated between the message
    // and the end.
    EXPECT_NE(log.find("Земил не подключен !!!\r\n" + dash + dash + "окончание калибровки "), std::string::npos) << log;
}

TEST_F(KestrubalWizard, StopOfAllCalibrationsEndsTheRunWithItsLogLine)
{
    m_test.frame.m_source = 0.5;
    m_test.answerer.Answer(plat::IDYES);
    m_test.answerer.Dialog(IDD_STEP0).End(plat::IDOK);
    plat::DialogScript& limits = m_test.answerer.Dialog(IDD_STEP1);
    OnlyTheOneVoltLimits(limits);
    limits.End(plat::IDOK);
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN)
        .Call([this](plat::CDialog&) {
            // The first command is the R sent before the wizard, so waiting for a second makes
            // sure the run is already talking to the calibrator when the stop is clicked.
            EXPECT_TRUE(kestrubaltest::WaitUntil([this] { return m_test.frame.m_written.size() >= 2; }));
        })
        .Click(calibframe::IDC_RUN_STOP_ALL)
        .EndsItself();
    m_test.answerer.Answer(plat::IDYES, "Подождите, пожалуйста");
    m_test.answerer.Dialog(IDD_STEP1).End(plat::IDCANCEL);
    m_test.answerer.Answer(plat::IDYES);
    CKestrubal().Go(m_test.host);
    const std::string log = Log();
    EXPECT_NE(log.find("калибровка 1 В \r\nначало "), std::string::npos) << log;
    EXPECT_NE(log.find("Выход по заявке пользователя \r\n"), std::string::npos) << log;
    // Two limits were ticked, so the absence of the second shows that the stop ended the whole run
    // and not just the current limit.
    EXPECT_EQ(log.find("калибровка 1 В широкополосник"), std::string::npos) << log;
    // The stopped run still leads to one save.
    EXPECT_EQ(m_test.app.m_saves.size(), 1u);
}

}  // namespace
