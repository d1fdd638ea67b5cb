// Yspervin's wizard on a stand-in host: the HF generator and the HF multimeter's frequency
// channel started, the adjustment polling the meter with its window and showing the meter's
// answers times the coefficient, bounded by twice the HF band, 2.0 reset to 1.0, and the
// meters' coefficient stored. Every dialog pictured, the adjustment with a reading.
#include "ClockAdjustment.h"
#include "ClockCalibrationRun.h"
#include "Wait.h"
#include "Yspervin.h"
#include "platform/resources.h"
#include "calibration/frame/tests/CalibrationTestHost.h"

#include <gtest/gtest.h>

namespace {

using calibtest::Sent;

constexpr int IDC_FREQUENCY = 1111, IDC_READING = 1112, IDC_COEF = 1115;

class YspervinRun : public testing::Test {
protected:
    calibtest::TestHost m_test;
    plat::ResourceModuleGuard m_module{"yspervin"};
    void SetUp() override
    {
        m_test.app.m_setup.m_nTizm[2] = 782;  // 33 ms
        m_test.app.m_setup.m_dHFreqMax = 1000000.0;
        m_test.app.m_ZGen.m_dCoef[6] = 1.000002;  // the meters' coefficient [7]
    }
    static void WaitForTheRun(plat::CDialog& dialog)
    {
        while (static_cast<calibframe::CClockCalibrationRun&>(dialog).Kit().m_bRunning)
            halvorsk::Wait(0.01);
    }
    // The meter's answer to the poll, as the host sends it to the asking window.
    static std::string Answer(plat::CDialog& d, plat::LPARAM lParam, plat::WPARAM code = CMD_NEW_F_U)
    {
        plat::SendMessage(d.GetSafeHwnd(), UM_HFMULT_UPDATE, code, lParam);
        return d.GetDlgItemText(IDC_READING).toStdString();
    }
    bool Polled(plat::HWND window) const
    {
        for (const Sent& s : m_test.frame.m_sent)
            if (s == Sent(UM_HFMULT, CMD_POLL, plat::LPARAM(window)))
                return true;
        return false;
    }
};

TEST_F(YspervinRun, TheMeterIsPolledAndItsFrequencyShownTimesTheCoefficient)
{
    std::string frequency, reset;
    std::vector<std::string> shown;
    bool polled = false;
    m_test.answerer.Dialog(1201).End(plat::IDOK, "dialog_1201_zgen_mult.png");
    m_test.answerer.Dialog(1202).Click(calibframe::CClockCalibrationRun::IDC_START).Call(WaitForTheRun)
        .End(plat::IDCANCEL, "dialog_1202_zgen_mult.png");
    m_test.answerer.Dialog(1203)
        .Call([&](plat::CDialog& d) {
            frequency = d.GetDlgItemText(IDC_FREQUENCY).toStdString();
            for (int k = 0; k < 200 && !(polled = Polled(d.GetSafeHwnd())); ++k)
                halvorsk::Wait(0.01);
            shown.push_back(Answer(d, 50000000));
            shown.push_back(Answer(d, 50000000, CMD_REMOTE_F));
            shown.push_back(Answer(d, 300000000));  // above twice the HF band
            shown.push_back(Answer(d, 0));
            shown.push_back(Answer(d, 12345, CMD_NEW_U));  // not a frequency: ignored
            Answer(d, 50000000);
        })
        .Picture("dialog_1203_zgen_mult.png")
        .Call([&](plat::CDialog& d) {
            d.SetDlgItemText(IDC_COEF, "2.0");
            d.SendCommand(IDC_COEF, plat::EN_KILLFOCUS);
            reset = d.GetDlgItemText(IDC_COEF).toStdString();
        })
        .End(plat::IDOK);
    m_test.answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");
    yspervin::CYspervin yspervin;
    yspervin.Go(m_test.host);

    EXPECT_EQ(frequency, "500 кГц±0.0001%");
    EXPECT_TRUE(polled);
    EXPECT_EQ(shown, (std::vector<std::string>{"500001.000 Гц", "500001.000 Гц", "2000004.000 Гц", "     0.000 Гц",
                                               "     0.000 Гц"}));
    EXPECT_EQ(reset, "1");
    EXPECT_EQ(m_test.app.m_ZGen.m_dCoef[6], 1.0);
    std::vector<Sent> start = {{UM_HFGEN, CMD_ON, -1}, {UM_HFMULT, CMD_ON, 782}, {UM_HFMULT, CMD_SET_RANGE_U, 4},
                               {UM_HFMULT, CMD_ON, PART_FREQ_U}, {UM_HFGEN, CMD_SET_FREQ_HF, 50000000},
                               {UM_HFGEN, CMD_SET_LEVEL_HF, 10000}};
    ASSERT_GE(m_test.frame.m_sent.size(), start.size() + 4);
    EXPECT_EQ(std::vector<Sent>(m_test.frame.m_sent.begin(), m_test.frame.m_sent.begin() + 6), start);
    const std::vector<Sent> end(m_test.frame.m_sent.end() - 4, m_test.frame.m_sent.end());
    EXPECT_EQ(end, (std::vector<Sent>{{UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_HFMULT, CMD_OFF, CMD_OFF},
                                      {UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_HFMULT, CMD_OFF, CMD_OFF}}));
    for (const Sent& s : m_test.frame.m_sent)
        EXPECT_NE(std::get<1>(s), plat::WPARAM(CMD_SET_FREQ_CALIBR));  // the adjustment sends nothing
}

}  // namespace
