// Ulvashire's wizard on a stand-in host, the answerer playing the operator: the scheme first as
// step 1 with the choice only through "Назад", the five points' texts and the microvolts the
// source is set to, the clamp, "Пропустить" and "Отмена"; the 15 V model's texts and model
// mark; no run for the ammeter. Every dialog pictured.
#include "Ulvashire.h"
#include "UlvashireIds.h"
#include "Ulvashirestep3.h"
#include "Wait.h"
#include "platform/resources.h"
#include "calibration/frame/tests/CalibrationTestHost.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace ulvashire;
using calibtest::Sent;

// Plays the operator through the whole plugin and checks the texts shown, the commands sent and
// the coefficients left in the host's record. Each test queues its dialogs before calling Go, and
// the scripts run inside that call, filling the fixture's lists or the test's locals for the
// checks that follow. The run dialog's script waits in WaitForTheRun while the timer opens the
// adjustment dialogs, which are answered from their own queue by Point.
class UlvashireRun : public testing::Test {
protected:
    calibtest::TestHost m_test;
    plat::ResourceModuleGuard m_module{"ulvashire"};
    std::vector<std::string> m_texts;  // caption | voltage | coefficient shown of each point
    std::vector<std::string> m_captions;

    // Point 0 is left out on purpose: its zero coefficient lies below the accepted range and tests
    // how the dialog corrects it.
    void SetUp() override
    {
        for (int k = 1; k < 5; ++k)
            m_test.app.m_OperTok.m_Calibr.m_dPoint[k] = 1.0;
    }
    // Holds the script until the run is over; otherwise it would press the exit button while
    // points are still pending. The cast is valid only for the run step's dialog.
    static void WaitForTheRun(plat::CDialog& dialog)
    {
        while (static_cast<CUlvashirestep3&>(dialog).Kit().m_bRunning)
            halvorsk::Wait(0.01);
    }
    // One point's dialog: its texts noted, then `act`, then the button.
    void Point(int button, std::function<void(plat::CDialog&)> act = {}, const std::string& picture = {})
    {
        m_test.answerer.Dialog(IDD_ADJUSTMENT)
            .Call([this, act](plat::CDialog& d) {
                // The texts are noted before act, so they show what the dialog opened with and not
                // what the operator changed.
                m_texts.push_back(d.windowTitle().toStdString() + " | " + d.GetDlgItemText(IDC_VOLTAGE).toStdString() +
                                  " | " + d.GetDlgItemText(IDC_COEF).toStdString());
                if (act)
                    act(d);
            })
            .End(button, picture);
    }
    // Takes the first tool button inside the spin control, which is the one that raises the
    // coefficient.
    static void ClickUp(plat::CDialog& d) { d.GetDlgItem(IDC_SPIN)->findChildren<QToolButton*>().at(0)->click(); }
    static void Type(plat::CDialog& d, const char* text)
    {
        d.SetDlgItemText(IDC_COEF, text);
        // Setting the text does not count as finishing the entry, so the loss of focus that makes
        // the dialog check the value is sent by hand.
        d.SendCommand(IDC_COEF, plat::EN_KILLFOCUS);
    }
    // Returns the script it was given so that further steps can be chained to it.
    plat::DialogScript& Caption(plat::DialogScript& script)
    {
        return script.Call([this](plat::CDialog& d) { m_captions.push_back(d.windowTitle().toStdString()); });
    }
    // Keeps only the level values, in the order they were sent, leaving out the commands that
    // switch the source on and off.
    std::vector<plat::LPARAM> Levels() const
    {
        std::vector<plat::LPARAM> levels;
        for (const Sent& s : m_test.frame.m_sent)
            if (std::get<1>(s) == plat::WPARAM(CMD_SET_LEVEL_CALIBR))
                levels.push_back(std::get<2>(s));
        return levels;
    }
};

TEST_F(UlvashireRun, OpensOnTheSchemeAndRunsTheFivePointsInMicrovolts)
{
    Caption(m_test.answerer.Dialog(IDD_STEP2)).End(IDC_BACK, "dialog_1201_opertok.png");
    m_test.answerer.Dialog(IDD_STEP1).End(plat::IDOK, "dialog_1200_opertok.png");
    Caption(m_test.answerer.Dialog(IDD_STEP2)).End(plat::IDOK);
    plat::DialogScript& run = m_test.answerer.Dialog(IDD_STEP3);
    Caption(run);
    run.Picture("dialog_1202_opertok.png").Click(IDC_START).Call(WaitForTheRun).End(plat::IDCANCEL);
    std::vector<plat::LPARAM> point2;
    Point(plat::IDOK, {}, "dialog_1203_opertok.png");  // 0 in the record: shown and kept as 0.3
    Point(IDC_SKIP);
    Point(plat::IDOK, [&](plat::CDialog& d) {
        const size_t before = Levels().size();
        ClickUp(d);
        const std::vector<plat::LPARAM> levels = Levels();
        // Starting one before the old end keeps the level sent on opening next to the one sent by
        // the click. This needs at least one level already sent, which the dialog does when it
        // opens.
        point2.assign(levels.begin() + long(before) - 1, levels.end());
    });
    std::string reset;
    Point(plat::IDOK, [&](plat::CDialog& d) {
        // 6 is out of range, and the field returns to 0.3 rather than to the nearest upper value.
        Type(d, "6");
        reset = d.GetDlgItemText(IDC_COEF).toStdString();
    });
    Point(plat::IDCANCEL);
    m_test.answerer.Answer(plat::IDOK, "коэффициенты не были сохранены");  // saves
    CUlvashire ulvashire;
    ulvashire.Go(m_test.host);

    EXPECT_EQ(m_captions, (std::vector<std::string>{"Настройка параметров калибровки, Шаг 1 из ...",
                                                    "Настройка параметров калибровки, Шаг 1 из ...",
                                                    "Калибровка источника опертока"}));
    EXPECT_EQ(m_texts, (std::vector<std::string>{
                           "Диапазон вых. напряжения 250  В | 12.50  Вэфф±0.5% | 0.3",
                           "Диапазон вых. напряжения 250  В | 25.00  Вэфф±0.5% | 1",
                           "Диапазон вых. напряжения 250  В | 50.00  Вэфф±0.5% | 1",
                           "Диапазон вых. напряжения 250  В | 125.00  Вэфф±0.5% | 1",
                           "Диапазон вых. напряжения 250  В | 250.00  Вэфф±0.5% | 1"}));
    // 50 V at coefficient 1 is 50000000 microvolts; one click adds 0.00025, and 50 V times 1.00025
    // is 50012500.
    EXPECT_EQ(point2, (std::vector<plat::LPARAM>{50000000, 50012500}));
    EXPECT_EQ(reset, "0.3");
    // By point: zero corrected to 0.3 and accepted, skipped, raised by one click, typed 6 turned
    // into 0.3, and cancelled, which leaves 1.0.
    const double stored[5] = {0.3, 1.0, 1.00025, 0.3, 1.0};
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(m_test.app.m_OperTok.m_Calibr.m_dPoint[k], stored[k]) << k;
    // Ends the test here on a short list, as front and back on an empty vector are undefined.
    ASSERT_GE(m_test.frame.m_sent.size(), 3u);
    EXPECT_EQ(m_test.frame.m_sent.front(), Sent(UM_DCSOURCE, CMD_ON, 0));
    EXPECT_EQ(m_test.frame.m_sent.back(), Sent(UM_DCSOURCE, CMD_OFF, CMD_OFF));
    EXPECT_EQ(m_test.app.m_saves.size(), 1u);
    EXPECT_EQ(m_test.app.m_OperTok.m_Calibr.m_nAux6, 0);  // the 250 V model's mark
}

TEST_F(UlvashireRun, The15VModelHasItsCaptionBoxTextsAndModelMark)
{
    // A nonzero m_nAux5 selects the 15 V model; the full scale is set separately and gives the
    // voltages.
    m_test.app.m_pribor.m_OperTok.m_nAux5 = 1;
    m_test.app.m_setup.m_dOperTokUMax = 15.0;
    std::string box;
    m_test.answerer.Dialog(IDD_STEP2).End(plat::IDOK);
    plat::DialogScript& run = m_test.answerer.Dialog(IDD_STEP3);
    // Saves with the dialog's own button after the run, so leaving must raise no question, as the
    // last check confirms.
    Caption(run);
    run.Call([&](plat::CDialog& d) { box = d.GetDlgItemText(IDC_RANGE).toStdString(); })
        .Picture("dialog_1202_upost.png").Click(IDC_START).Call(WaitForTheRun).Click(IDC_SAVE).End(plat::IDCANCEL);
    Point(plat::IDOK, {}, "dialog_1203_upost.png");
    Point(plat::IDCANCEL);
    CUlvashire ulvashire;
    ulvashire.Go(m_test.host);

    EXPECT_EQ(m_captions, std::vector<std::string>{"Калибровка источника постоянного напряжения 0..15В"});
    EXPECT_EQ(box, "15 В");
    ASSERT_EQ(m_texts.size(), 2u);
    // 15 V times 0.1, halved, is 0.75 V, which the label shows as 750.00 мВ; the next point, 1.5
    // V, stays in volts.
    EXPECT_EQ(m_texts[0], "Диапазон вых. напряжения 15  В | 750.00 мВэфф±0.5% | 0.3");
    EXPECT_EQ(m_texts[1], "Диапазон вых. напряжения 15  В | 1.50  Вэфф±0.5% | 1");
    EXPECT_EQ(m_test.app.m_OperTok.m_Calibr.m_nAux6, 1);
    EXPECT_TRUE(calibtest::BoxTexts(m_test.answerer).empty());
}

TEST_F(UlvashireRun, TheAmmeterHasNoRangeToCalibrate)
{
    // Starts as true, so the check fails unless the script really saw the button disabled.
    bool start = true;
    m_test.answerer.Dialog(IDD_STEP2).End(IDC_BACK);
    m_test.answerer.Dialog(IDD_STEP1).Select(IDC_INSTRUMENT, 1).End(plat::IDOK);
    m_test.answerer.Dialog(IDD_STEP2).End(plat::IDOK);
    m_test.answerer.Dialog(IDD_STEP3).Call([&](plat::CDialog& d) { start = d.GetDlgItem(IDC_START)->isEnabled(); })
        .End(plat::IDCANCEL);
    CUlvashire ulvashire;
    ulvashire.Go(m_test.host);
    EXPECT_FALSE(start);
    // With no run possible, not even the command that switches the source off may reach the frame.
    EXPECT_TRUE(m_test.frame.m_sent.empty());
}

}  // namespace
