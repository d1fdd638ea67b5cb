// Rastigon's wizard on a stand-in host, the answerer playing the operator: the default voltmeter
// run with the range commands in their order (the hidden 10 mV row skipped, its range sent all
// the same), the raw readings stored into elements 1..4, the ammeter's two rows into elements 5
// and 6, and the record check's question when saving. Every dialog pictured.
#include "Rastigon.h"
#include "RastigonIds.h"
#include "Rastigonstep3.h"
#include "Wait.h"
#include "platform/resources.h"
#include "calibration/frame/tests/CalibrationTestHost.h"
#include "FasterClock.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using namespace rastigon;
using calibtest::Sent;

class RastigonRun : public testing::Test {
protected:
    calibtest::TestHost m_test;
    FasterClock m_clock{20.0};  // the half second after each "Готово"
    plat::ResourceModuleGuard m_module{"rastigon"};
    std::vector<std::string> m_texts;  // caption | value of each point

    void SetUp() override { m_test.app.m_setup.m_nTizm[2] = 782; }
    static void WaitForTheRun(plat::CDialog& dialog)
    {
        while (static_cast<CRastigonstep3&>(dialog).Kit().m_bRunning)
            halvorsk::Wait(0.01);
    }
    plat::DialogScript& RunStep(int instrument, const std::string& picture)
    {
        m_test.answerer.Dialog(IDD_STEP1).Select(IDC_INSTRUMENT, instrument).End(plat::IDOK, picture + "_step1.png");
        m_test.answerer.Dialog(IDD_STEP2).End(plat::IDOK, picture + "_step2.png");
        return m_test.answerer.Dialog(IDD_STEP3);
    }
    // A reading dialog the operator answers with the reference source at `value`.
    void Point(double value, int button, const std::string& picture = {})
    {
        m_test.answerer.Dialog(IDD_OUTPUT)
            .Call([this, value](plat::CDialog& d) {
                m_test.frame.m_source = value;
                m_texts.push_back(d.windowTitle().toStdString() + " | " + d.GetDlgItemText(IDC_OUT_VALUE).toStdString());
            })
            .End(button, picture);
    }
    // The HF multimeter's messages but its reads.
    std::vector<Sent> MeterCommands() const
    {
        std::vector<Sent> sent;
        for (const Sent& s : m_test.frame.m_sent)
            if (std::get<0>(s) == UM_HFMULT && std::get<1>(s) != CMD_READ_U && std::get<1>(s) != CMD_READ_I)
                sent.push_back(s);
        return sent;
    }
};

TEST_F(RastigonRun, DefaultVoltmeterRunSkipsTheTenMillivoltRowAndStoresTheRawReadings)
{
    bool tenMillivoltShown = true;
    plat::DialogScript& run = RunStep(0, "rastigon_u");
    run.Call([&](plat::CDialog& d) { tenMillivoltShown = d.GetDlgItem(IDC_RANGE_U1)->isVisible(); });
    run.Picture("dialog_1202_hmult_u.png").Click(IDC_START).Call(WaitForTheRun).End(plat::IDCANCEL);
    const double part[5] = {0, 0.1, 0.2, 0.5, 1};
    for (int r = 1; r < 5; ++r)
        for (int k = 0; k < 5; ++k)
            Point(0.97 * 0.01 * std::pow(10.0, r) * part[k] * 4000, plat::IDOK, r == 1 && k == 1 ? "dialog_1205_hmult_reading.png" : "");
    m_test.answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");
    CRastigon rastigon;
    rastigon.Go(m_test.host);

    EXPECT_FALSE(tenMillivoltShown);
    std::vector<Sent> expected = {{UM_HFMULT, CMD_ON, 782}, {UM_HFMULT, CMD_SET_RANGE_U, 2},
                                  {UM_HFMULT, CMD_ON, PART_VOLTMETER}, {UM_HFMULT, CMD_ON, PART_FREQ_U},
                                  {UM_HFMULT, CMD_SET_RANGE_U, 1}};  // the skipped row's tick
    for (int range = 2; range <= 5; ++range)
        for (int k = 0; k < 9; ++k)  // before each point's dialog, and after each but the last
            expected.emplace_back(UM_HFMULT, CMD_SET_RANGE_U, range);
    expected.emplace_back(UM_HFMULT, CMD_OFF, CMD_OFF);
    expected.emplace_back(UM_HFMULT, CMD_OFF, CMD_OFF);
    EXPECT_EQ(MeterCommands(), expected);
    for (int r = 1; r < 5; ++r)
        for (int k = 0; k < 5; ++k)
            EXPECT_DOUBLE_EQ(m_test.app.m_HMult.m_Calibr[r].m_dPoint[k], 0.97 * 0.01 * std::pow(10.0, r) * part[k] * 4000)
                << r << " " << k;
    ASSERT_EQ(m_texts.size(), 20u);
    EXPECT_EQ(m_texts[0], "Предел калибровки 100 мВ | 0Вэфф (закоротка)");
    EXPECT_EQ(m_texts[1], "Предел калибровки 100 мВ | 10.0 мВэфф±1%");
    EXPECT_EQ(m_texts[19], "Предел калибровки 100  В | 100.0  Вэфф±1%");
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 1);
}

TEST_F(RastigonRun, AmmeterRunEndsAfterItsTwoRowsAndAFailedCheckAsksBeforeSaving)
{
    const double untouched = m_test.app.m_HMult.m_Calibr[5].m_dPoint[3];
    plat::DialogScript& run = RunStep(1, "rastigon_i");
    run.Picture("dialog_1202_hmult_i.png").Click(IDC_START).Call(WaitForTheRun).Click(IDC_SAVE).End(plat::IDCANCEL);
    for (int k = 0; k < 10; ++k)
        Point(0.001 * (k + 1), k == 3 ? IDC_OUT_SKIP : plat::IDOK);
    m_test.answerer.Answer(plat::IDNO, "Калибровка по току прошла неудачно.");
    m_test.answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");
    CRastigon rastigon;
    rastigon.Go(m_test.host);

    EXPECT_EQ(m_texts[0], "Предел калибровки 100 мA | 0Aэфф (разрыв)");
    EXPECT_EQ(m_texts[5], "Предел калибровки 1  A | 0Aэфф (разрыв)");
    EXPECT_DOUBLE_EQ(m_test.app.m_HMult.m_Calibr[5].m_dPoint[2], 0.003);
    EXPECT_DOUBLE_EQ(m_test.app.m_HMult.m_Calibr[5].m_dPoint[3], untouched);  // skipped
    EXPECT_DOUBLE_EQ(m_test.app.m_HMult.m_Calibr[6].m_dPoint[4], 0.010);
    const std::vector<Sent> sent = MeterCommands();
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent[1], Sent(UM_HFMULT, CMD_SET_RANGE_I, 1));
    EXPECT_EQ(sent[2], Sent(UM_HFMULT, CMD_ON, PART_AMMETER));
    EXPECT_EQ(sent[sent.size() - 3], Sent(UM_HFMULT, CMD_SET_RANGE_I, 2));
    EXPECT_TRUE(m_test.app.m_saves.empty());
}

}  // namespace
