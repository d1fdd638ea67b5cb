// Plinmore's wizard on a stand-in host, the answerer playing the operator: the voltmeter's
// "30 B" range point by point with the commands the meter gets and the raw readings stored, the
// "+" polarity warning, the record checks' question when saving, and the exit question. Every
// step pictured.
#include "Plinmore.h"
#include "PlinmoreIds.h"
#include "Plinmorestep3.h"
#include "Wait.h"
#include "platform/resources.h"
#include "calibration/frame/tests/CalibrationTestHost.h"

#include <gtest/gtest.h>

namespace {

using namespace plinmore;
using calibtest::Sent;

class PlinmoreRun : public testing::Test {
protected:
    calibtest::TestHost m_test;
    plat::ResourceModuleGuard m_module{"plinmore"};  // as the host runs a plug-in
    void SetUp() override
    {
        m_test.app.m_setup.m_nTizm[1] = 782;  // 33 ms a tick
    }
    // The LF multimeter messages the frame got.
    std::vector<Sent> MeterMessages() const
    {
        std::vector<Sent> sent;
        for (const Sent& s : m_test.frame.m_sent)
            if (std::get<0>(s) == UM_LFMULT)
                sent.push_back(s);
        return sent;
    }
    // Steps 1 and 2 for the meter, the run step's boxes and mode, "Старт", and the wait for the
    // run's end; `exit` then ends the run step.
    plat::DialogScript& RunStep(int instrument, const std::string& picture)
    {
        m_test.answerer.Dialog(IDD_STEP1).Select(IDC_INSTRUMENT, instrument).End(plat::IDOK, picture + "_step1.png");
        m_test.answerer.Dialog(IDD_STEP2).End(plat::IDOK, picture + "_step2.png");
        return m_test.answerer.Dialog(IDD_STEP3);
    }
    // The texts of the message boxes shown (the dialogs left out).
    std::vector<std::string> Boxes() const { return calibtest::BoxTexts(m_test.answerer); }
    static void WaitForTheRun(plat::CDialog& dialog)
    {
        auto& step = static_cast<CPlinmorestep3&>(dialog);
        while (step.Kit().m_bRunning)
            halvorsk::Wait(0.01);
    }
    // A reading dialog the operator answers after setting the source to `value`.
    void Point(double value, int button, std::vector<std::string>* texts = nullptr, const std::string& picture = {})
    {
        m_test.answerer.Dialog(IDD_OUTPUT)
            .Call([this, value, texts](plat::CDialog& d) {
                m_test.frame.m_source = value;
                if (texts)
                    texts->push_back(d.windowTitle().toStdString() + " | " + d.GetDlgItemText(IDC_OUT_VALUE).toStdString());
            })
            .End(button, picture);
    }
};

TEST_F(PlinmoreRun, VoltmeterAlternatingThirtyVoltsStoresTheRawReadingsOfItsFivePoints)
{
    m_test.answerer.Dialog(IDD_STEP1).Select(IDC_INSTRUMENT, 0).End(plat::IDOK);
    m_test.answerer.Dialog(IDD_STEP2).End(IDC_BACK);  // back shows step 1 again
    plat::DialogScript& run = RunStep(0, "plinmore_u");
    run.Check(IDC_RANGE_U1, 0).Check(IDC_RANGE_U1 + 1, 0).Check(IDC_RANGE_U1 + 3, 0).Picture("dialog_1206_u.png");
    run.Click(IDC_START).Call(WaitForTheRun).End(plat::IDCANCEL);
    std::vector<std::string> texts;
    const double nominal[5] = {0, 3, 6, 15, 30};
    for (int k = 0; k < 5; ++k)
        Point(1.02 * nominal[k], plat::IDOK, &texts, k == 1 ? "dialog_1213.png" : "");
    m_test.answerer.Answer(plat::IDCANCEL);  // leave without saving
    CPlinmore plinmore;
    EXPECT_EQ(plinmore.Go(m_test.host), 0);

    const std::vector<Sent> expected = {
        {UM_LFMULT, CMD_ON, 782}, {UM_LFMULT, CMD_SET_RANGE_U, 1}, {UM_LFMULT, CMD_ON, PART_VOLTMETER},
        {UM_LFMULT, CMD_ON, PART_FREQ_U}, {UM_LFMULT, CMD_ON, PART_FREQ_U}, {UM_LFMULT, CMD_RESTART_FREQ, 0},
        {UM_LFMULT, CMD_SET_RANGE_U, 2}, {UM_LFMULT, CMD_SET_RANGE_U, 3}};
    std::vector<Sent> sent = MeterMessages();
    std::erase_if(sent, [](const Sent& s) { return std::get<1>(s) == CMD_READ_U && std::get<2>(s) == READ_RAW; });
    ASSERT_GE(sent.size(), expected.size() + 2);
    EXPECT_EQ(std::vector<Sent>(sent.begin(), sent.begin() + long(expected.size())), expected);
    EXPECT_EQ(sent[expected.size()], Sent(UM_LFMULT, CMD_SET_RANGE_U, 4));
    EXPECT_EQ(sent.back(), Sent(UM_LFMULT, CMD_OFF, CMD_OFF));
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(m_test.app.m_LMult.m_Calibr[2].m_dPoint[k], 1.02 * nominal[k]) << k;
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Предел калибровки 30  В | 0Вэфф (закоротка)", "Предел калибровки 30  В | 3.0  Вэфф±1%",
                         "Предел калибровки 30  В | 6.0  Вэфф±1%", "Предел калибровки 30  В | 15.0  Вэфф±1%",
                         "Предел калибровки 30  В | 30.0  Вэфф±1%"}));
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 1);  // the exit question's Cancel
    EXPECT_EQ(Boxes().size(), 1u);      // asked once
}

TEST_F(PlinmoreRun, ReversedPlusPolarityIsAskedAgainWithTheWarningAndASavedRunAsksNothing)
{
    plat::DialogScript& run = RunStep(0, "plinmore_plus");
    run.Check(IDC_RANGE_U1 + 1, 0).Check(IDC_RANGE_U1 + 2, 0).Check(IDC_RANGE_U1 + 3, 0).Click(IDC_MODE_PLUS);
    run.Click(IDC_START).Call(WaitForTheRun).Click(IDC_SAVE).End(plat::IDCANCEL);
    bool warned = false;
    const double before = m_test.app.m_LMultDC.m_Calibr[0].m_dPoint[0];
    m_test.answerer.Dialog(IDD_OUTPUT)
        .Call([this](plat::CDialog&) {
            m_test.frame.m_source = -0.021;
            m_test.app.m_pribor.m_LMult.m_dU = -9999.0;  // the host's mark of a negative direct voltage
        })
        .End(plat::IDOK);
    m_test.answerer.Dialog(IDD_OUTPUT)
        .Call([&](plat::CDialog& d) {
            warned = d.GetDlgItem(IDC_OUT_POLARITY)->isVisible();
            m_test.app.m_pribor.m_LMult.m_dU = 0.0;
            m_test.frame.m_source = 0.013;  // turned round
        })
        .End(plat::IDOK, "dialog_1213_polarity.png");
    for (int k = 1; k < 5; ++k)
        Point(0, IDC_OUT_SKIP);
    CPlinmore plinmore;
    plinmore.Go(m_test.host);
    EXPECT_TRUE(warned);
    ASSERT_NE(before, 0.013);
    EXPECT_EQ(m_test.app.m_LMultDC.m_Calibr[0].m_dPoint[0], 0.013) << "the turned reading, not the reversed one";
    ASSERT_EQ(m_test.app.m_saves.size(), 1u);
    EXPECT_EQ(m_test.app.m_saves[0].ask, 1);
    EXPECT_TRUE(Boxes().empty());  // saved: no question at the exit
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 0);
}

TEST_F(PlinmoreRun, ARecordFailingItsCheckAsksBeforeSavingAndAmmeterRunsItsTwoRanges)
{
    m_test.app.m_LMult.m_Calibr[0].m_dPoint[1] = 5.0;  // no longer increasing
    plat::DialogScript& run = RunStep(1, "plinmore_i");
    run.Picture("dialog_1206_i.png").Click(IDC_MODE_MINUS).Click(IDC_START).Call(WaitForTheRun).Click(IDC_SAVE);
    run.End(plat::IDCANCEL);
    for (int k = 0; k < 10; ++k)
        Point(0.001 * (k + 1), plat::IDOK);
    m_test.answerer.Answer(plat::IDNO);      // the check's question: do not save
    m_test.answerer.Answer(plat::IDCANCEL);  // the exit question
    CPlinmore plinmore;
    plinmore.Go(m_test.host);
    EXPECT_TRUE(m_test.app.m_saves.empty());
    ASSERT_EQ(Boxes().size(), 2u);
    const std::string question = Boxes()[0];
    EXPECT_NE(question.find("Калибровка по переменному току прошла неудачно."), std::string::npos) << question;
    EXPECT_DOUBLE_EQ(m_test.app.m_LMultDC.m_Calibr[10].m_dPoint[4], 0.005);
    EXPECT_DOUBLE_EQ(m_test.app.m_LMultDC.m_Calibr[11].m_dPoint[0], 0.006);
}

}  // namespace
