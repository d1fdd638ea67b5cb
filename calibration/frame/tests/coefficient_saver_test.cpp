// Saving the coefficients: the record checks' questions, the user's file or a dated one, the
// saved flag as the write's result and the unsaved question with the host's restore request;
// leaving a run step: "Выход" asks, "Назад" and Enter ask only under the rule of asking on OK,
// and without it Enter leaves the run step open.
#include "CalibrationRunStep.h"
#include "CalibrationTestHost.h"
#include "CoefficientSaver.h"
#include "platform/dialogtemplate.h"
#include "RegistryHelpers.h"

#include <gtest/gtest.h>

namespace {

using calibframe::CCoefficientSaver;
using calibframe::kUnsavedQuestion;

// A fresh host, a passing record and a zero mark count stand ready for each test. The rules read
// the fixture's members when they are called, so a test can change the record's state even after
// the saver is built.
class Saver : public testing::Test {
protected:
    calibtest::TestHost m_test;
    bool m_bRecordGood = true;
    int m_nMarks = 0;
    // The two lambdas with a capture hold the fixture's address, so a saver given these rules must
    // not outlive the test body. The first part pairs a check with the question shown when it
    // returns false; the second is the marking that SavesTheRegisteredFileThroughTheUsersChoice
    // expects once per good save.
    calibframe::SaveRules Rules()
    {
        return {{{[this] { return m_bRecordGood; },
                 [] { return std::string("Калибровка по переменному напряжению прошла неудачно."); }}},
                [this] { ++m_nMarks; }};
    }
};

TEST_F(Saver, SavesTheRegisteredFileThroughTheUsersChoice)
{
    // The name goes into the registry before the saver exists, so it is there whether it is read
    // at construction or at the save.
    halvorsk::SaveCfgFileNameToReestor("software\\Talvirex\\Zemil KLD", "Option", "c:\\cfg\\17_a.cfg");
    CCoefficientSaver saver(m_test.host, Rules());
    // Raised on purpose: the 0 expected further down then proves that a good save withdraws the
    // restore request.
    m_test.frame.m_bRestoreCoefficients = 1;
    EXPECT_TRUE(saver.Save());
    ASSERT_EQ(m_test.app.m_saves.size(), 1u);
    const calibtest::SaveCall& call = m_test.app.m_saves[0];
    EXPECT_EQ(call.name, "c:\\cfg\\17_a.cfg");
    // The four flags are compared as one tuple in the order ask, version, quiet, backup. With a
    // registered name only ask is set, so the user still confirms the file.
    EXPECT_EQ(std::tie(call.ask, call.version, call.quiet, call.backup), std::make_tuple(1, 0, 0, 0));
    EXPECT_EQ(saver.m_bSaved, 1);
    EXPECT_EQ(m_nMarks, 1);
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 0);
    EXPECT_TRUE(m_test.answerer.Shown().empty());
}

TEST_F(Saver, ADatedNameIsWrittenWithoutAsking)
{
    calibframe::SaveRules rules = Rules();
    // Supplying a name here switches the saver from the user's choice to a write under exactly
    // this name.
    rules.datedName = [] { return std::string("c:\\auto_cfg\\17\\17_dated.cfg"); };
    CCoefficientSaver saver(m_test.host, rules);
    EXPECT_TRUE(saver.Save());
    ASSERT_EQ(m_test.app.m_saves.size(), 1u);
    const calibtest::SaveCall& call = m_test.app.m_saves[0];
    EXPECT_EQ(call.name, "c:\\auto_cfg\\17\\17_dated.cfg");
    // The reverse of the registered case: ask is 0 and quiet is 1.
    EXPECT_EQ(std::tie(call.ask, call.version, call.quiet, call.backup), std::make_tuple(0, 0, 1, 0));
}

TEST_F(Saver, AFailedCheckAsksAndNoWritesNothing)
{
    m_bRecordGood = false;
    CCoefficientSaver saver(m_test.host, Rules());
    // Answers are queued ahead and used in order. The first Save gets No and stops before the
    // write; the second gets Yes and writes although the check still fails, which is why one save
    // and two questions are counted.
    m_test.answerer.Answer(plat::IDNO);
    m_test.answerer.Answer(plat::IDYES);
    EXPECT_FALSE(saver.Save());
    EXPECT_TRUE(m_test.app.m_saves.empty());
    EXPECT_TRUE(saver.Save());
    EXPECT_EQ(m_test.app.m_saves.size(), 1u);
    ASSERT_EQ(m_test.answerer.Texts().size(), 2u);
    EXPECT_EQ(m_test.answerer.Texts()[0], "Калибровка по переменному напряжению прошла неудачно.");
}

TEST_F(Saver, UnsavedChangesAskOnceAndCancelOrAFailedWriteRestores)
{
    struct Case {
        int answer;
        int writeResult;
        int restore;
    };
    // Cancel asks the host to restore without any write, OK with a write result of 0 asks for it
    // too, and OK with a result of 1 leaves the request at 0.
    for (const Case c : {Case{plat::IDCANCEL, 1, 1}, Case{plat::IDOK, 0, 1}, Case{plat::IDOK, 1, 0}}) {
        calibtest::TestHost test;
        test.app.m_nSaveResult = c.writeResult;
        // Empty rules bring no record checks, so the unsaved question is the one box that can
        // appear and the count of 1 below is exact.
        CCoefficientSaver saver(test.host, {});
        EXPECT_FALSE(saver.AskWhenUnsaved());  // nothing changed yet
        saver.MarkChanged();
        test.answerer.Answer(c.answer);
        // The result says that the question was put, not how it ended: it is true for Cancel, for
        // a failed write and for a good one.
        EXPECT_TRUE(saver.AskWhenUnsaved());
        EXPECT_FALSE(saver.AskWhenUnsaved());  // asked once
        EXPECT_EQ(test.frame.m_bRestoreCoefficients, c.restore) << c.answer << " " << c.writeResult;
        const std::vector<plat::ShownBox> shown = test.answerer.Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, kUnsavedQuestion);
        EXPECT_EQ(shown[0].type, plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION);
    }
}

TEST_F(Saver, ACancelledFileDialogLeavesTheChangesUnsaved)
{
    // A write result of 0 is what the saver sees when the user closes the file dialog without a
    // choice.
    m_test.app.m_nSaveResult = 0;
    CCoefficientSaver saver(m_test.host, Rules());
    saver.MarkChanged();
    EXPECT_FALSE(saver.Save());
    EXPECT_EQ(saver.m_bSaved, 0);
    // The failed save left the flag at 0, so the question must still come up; its answer has to be
    // queued before the call.
    m_test.answerer.Answer(plat::IDCANCEL);
    EXPECT_TRUE(saver.AskWhenUnsaved());
}

// Adds 1 for a message box and 0 for an entry of another kind, so the tests below count questions
// alone.
size_t Questions(const plat::TestAnswerer& answerer)
{
    size_t n = 0;
    for (const plat::ShownBox& box : answerer.Shown())
        n += box.kind == plat::ShownBox::messageBox;
    return n;
}

// A run step with "Назад" (1101), "Сохранить" (1171) and "Выход".
class RunStep : public calibframe::CCalibrationRunStep {
public:
    using CCalibrationRunStep::CCalibrationRunStep;

protected:
    // The identifiers 1101 and 1171 must be the ones the tests pass to the constructor, or the
    // step's buttons would not match its handling.
    void BuildTemplate() override
    {
        plat::BuildDialogTemplate(*this, {120, 30, {
            {plat::DialogControl::button, 1101, {6, 8, 34, 14}, "Назад"},
            {plat::DialogControl::button, 1171, {44, 8, 34, 14}, "Сохранить"},
            {plat::DialogControl::button, plat::IDCANCEL, {82, 8, 34, 14}, "Выход"},
        }});
    }
};

TEST(RunStepLeaving, TheUnsavedQuestionOnExitAlwaysAndOnOkByTheRule)
{
    struct Case {
        bool askOnOk;
        int press;          // IDOK: Enter, 1101: "Назад", IDCANCEL: "Выход"
        int result;         // of DoModal
        bool enterIgnored;  // Enter leaves the step open; "Выход" then ends it
        size_t questions;
    };
    // With the rule off, Enter is ignored: that row expects IDCANCEL because "Выход" ends the step
    // afterwards, and its single question comes from that exit. With the rule on, Enter ends the
    // step itself with IDOK and asks once.
    const Case cases[] = {
        {false, plat::IDCANCEL, plat::IDCANCEL, false, 1}, {false, 1101, plat::IDOK, false, 0},
        {false, plat::IDOK, plat::IDCANCEL, true, 1},       {true, plat::IDCANCEL, plat::IDCANCEL, false, 1},
        {true, 1101, plat::IDOK, false, 1},                 {true, plat::IDOK, plat::IDOK, false, 1},
    };
    for (const Case& c : cases) {
        calibtest::TestHost test;
        calibframe::SaveRules rules;
        rules.askOnOk = c.askOnOk;
        CCoefficientSaver saver(test.host, rules);
        // Without a change there would be nothing to ask about, and the rows that expect a
        // question would fail.
        saver.MarkChanged();
        RunStep step(1203, 1101, 1171, saver);
        // Stays false unless the script for the ignored Enter sets it, so the one comparison with
        // enterIgnored fits both branches.
        bool open = false;
        plat::DialogScript& script = test.answerer.Dialog(1203);
        // Enter is sent as a command and the state is read in a separate step after it, so a step
        // that closes on Enter is caught before "Выход" is pressed.
        if (c.enterIgnored)
            script.Call([](plat::CDialog& d) { d.SendCommand(plat::IDOK); })
                .Call([&](plat::CDialog& d) { open = !d.ModalEnded(); })
                .End(plat::IDCANCEL);
        else
            script.End(c.press);
        // An answer is queued just where a question is expected. Cancel here does not hold the
        // user in the step: the dialog still ends with the result of the button pressed.
        if (c.questions)
            test.answerer.Answer(plat::IDCANCEL);
        EXPECT_EQ(int(step.DoModal()), c.result) << c.askOnOk << " " << c.press;
        EXPECT_EQ(open, c.enterIgnored);
        EXPECT_EQ(Questions(test.answerer), c.questions) << c.askOnOk << " " << c.press;
    }
}

TEST(RunStepLeaving, SaveButtonSavesThroughTheRules)
{
    calibtest::TestHost test;
    // No checks and no dated name, so saving raises no message box of its own and the count of 0
    // questions speaks for the exit alone.
    CCoefficientSaver saver(test.host, {});
    saver.MarkChanged();
    RunStep step(1203, 1101, 1171, saver);
    test.answerer.Dialog(1203).Click(1171).End(plat::IDCANCEL, "run_step_saved.png");
    step.DoModal();
    EXPECT_EQ(test.app.m_saves.size(), 1u);
    EXPECT_EQ(Questions(test.answerer), 0u);  // saved: "Выход" asks nothing
}

}  // namespace
