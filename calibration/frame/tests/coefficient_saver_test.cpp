// Saving the coefficients: the record checks' questions, the user's file or a dated one, the
// saved flag as the write's result and the unsaved question with the host's restore request.
#include "CalibrationTestHost.h"
#include "CoefficientSaver.h"
#include "RegistryHelpers.h"

#include <gtest/gtest.h>

namespace {

using calibframe::CCoefficientSaver;
using calibframe::kUnsavedQuestion;

class Saver : public testing::Test {
protected:
    calibtest::TestHost m_test;
    bool m_bRecordGood = true;
    int m_nMarks = 0;
    calibframe::SaveRules Rules()
    {
        return {{{[this] { return m_bRecordGood; },
                 [] { return std::string("Калибровка по переменному напряжению прошла неудачно."); }}},
                [this] { ++m_nMarks; }};
    }
};

TEST_F(Saver, SavesTheRegisteredFileThroughTheUsersChoice)
{
    halvorsk::SaveCfgFileNameToReestor("software\\Talvirex\\Zemil KLD", "Option", "c:\\cfg\\17_a.cfg");
    CCoefficientSaver saver(m_test.host, Rules());
    m_test.frame.m_bRestoreCoefficients = 1;
    EXPECT_TRUE(saver.Save());
    ASSERT_EQ(m_test.app.m_saves.size(), 1u);
    const calibtest::SaveCall& call = m_test.app.m_saves[0];
    EXPECT_EQ(call.name, "c:\\cfg\\17_a.cfg");
    EXPECT_EQ(std::tie(call.ask, call.version, call.quiet, call.backup), std::make_tuple(1, 0, 0, 0));
    EXPECT_EQ(saver.m_bSaved, 1);
    EXPECT_EQ(m_nMarks, 1);
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 0);
    EXPECT_TRUE(m_test.answerer.Shown().empty());
}

TEST_F(Saver, ADatedNameIsWrittenWithoutAsking)
{
    calibframe::SaveRules rules = Rules();
    rules.datedName = [] { return std::string("c:\\auto_cfg\\17\\17_dated.cfg"); };
    CCoefficientSaver saver(m_test.host, rules);
    EXPECT_TRUE(saver.Save());
    ASSERT_EQ(m_test.app.m_saves.size(), 1u);
    const calibtest::SaveCall& call = m_test.app.m_saves[0];
    EXPECT_EQ(call.name, "c:\\auto_cfg\\17\\17_dated.cfg");
    EXPECT_EQ(std::tie(call.ask, call.version, call.quiet, call.backup), std::make_tuple(0, 0, 1, 0));
}

TEST_F(Saver, AFailedCheckAsksAndNoWritesNothing)
{
    m_bRecordGood = false;
    CCoefficientSaver saver(m_test.host, Rules());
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
    for (const Case c : {Case{plat::IDCANCEL, 1, 1}, Case{plat::IDOK, 0, 1}, Case{plat::IDOK, 1, 0}}) {
        calibtest::TestHost test;
        test.app.m_nSaveResult = c.writeResult;
        CCoefficientSaver saver(test.host, {});
        EXPECT_FALSE(saver.AskWhenUnsaved());  // nothing changed yet
        saver.MarkChanged();
        test.answerer.Answer(c.answer);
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
    m_test.app.m_nSaveResult = 0;
    CCoefficientSaver saver(m_test.host, Rules());
    saver.MarkChanged();
    EXPECT_FALSE(saver.Save());
    EXPECT_EQ(saver.m_bSaved, 0);
    m_test.answerer.Answer(plat::IDCANCEL);
    EXPECT_TRUE(saver.AskWhenUnsaved());
}

}  // namespace
