// Bristmere's wizard on a stand-in host: the LF generator's start, point and calibration
// commands, 2.0 reset to 1.0 on leaving the edit, and "Пропустить" leaving the LF coefficient
// as it was with the exit question to come. Every dialog pictured.
#include "Bristmere.h"
#include "ClockCalibrationRun.h"
#include "Wait.h"
#include "platform/resources.h"
#include "calibration/frame/tests/CalibrationTestHost.h"

#include <gtest/gtest.h>

namespace {

using calibtest::Sent;

constexpr int IDC_FREQUENCY = 1111, IDC_SKIP = 1114, IDC_COEF = 1115;

class BristmereRun : public testing::Test {
protected:
    calibtest::TestHost m_test;
    plat::ResourceModuleGuard m_module{"bristmere"};
    static void WaitForTheRun(plat::CDialog& dialog)
    {
        while (static_cast<calibframe::CClockCalibrationRun&>(dialog).Kit().m_bRunning)
            halvorsk::Wait(0.01);
    }
};

TEST_F(BristmereRun, CommandsGoToTheLfGeneratorTwoIsResetAndSkipKeepsTheCoefficient)
{
    m_test.app.m_ZGen.m_dCoef[1] = 1.00001;  // the LF generator's coefficient [2]
    std::string frequency, caption, reset;
    m_test.answerer.Dialog(1201).Call([&](plat::CDialog& d) { caption = d.windowTitle().toStdString(); })
        .End(plat::IDOK, "dialog_1201_zgen_lf.png");
    plat::DialogScript& run = m_test.answerer.Dialog(1202);
    run.Click(calibframe::CClockCalibrationRun::IDC_START).Call(WaitForTheRun).End(plat::IDCANCEL, "dialog_1202_zgen_lf.png");
    m_test.answerer.Dialog(1203)
        .Call([&](plat::CDialog& d) {
            frequency = d.GetDlgItemText(IDC_FREQUENCY).toStdString();
            d.SetDlgItemText(IDC_COEF, "2.0");
            d.SendCommand(IDC_COEF, plat::EN_KILLFOCUS);
            reset = d.GetDlgItemText(IDC_COEF).toStdString();
        })
        .End(IDC_SKIP, "dialog_1203_zgen_lf.png");
    m_test.answerer.Answer(plat::IDOK, "коэффициенты не были сохранены");  // saves
    bristmere::CBristmere bristmere;
    bristmere.Go(m_test.host);

    EXPECT_EQ(caption, "Настройка параметров калибровки задающего генератора генератора НЧ, Шаг 1 из ...");
    EXPECT_EQ(frequency, "24.0 кГц±0.0001%");
    EXPECT_EQ(reset, "1");
    const std::vector<Sent> expected = {
        {UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF}, {UM_LFGEN, CMD_ON, -1}, {UM_LFGEN, CMD_SET_FREQ_LF, 2400000},
        {UM_LFGEN, CMD_SET_LEVEL_LF, 5000}, {UM_LFGEN, CMD_SET_FREQ_CALIBR, 2400024},  // trunc(24000 × k × 100)
        {UM_LFGEN, CMD_SET_FREQ_CALIBR, 2400000},
        {UM_LFGEN, CMD_SET_FREQ_CALIBR, 2400000},  // "Пропустить" took the focus from the edit
        {UM_LFGEN, CMD_OFF, CMD_OFF}, {UM_LFGEN, CMD_OFF, CMD_OFF}};
    EXPECT_EQ(m_test.frame.m_sent, expected);
    EXPECT_EQ(m_test.app.m_ZGen.m_dCoef[1], 1.00001);
    EXPECT_EQ(m_test.app.m_saves.size(), 1u);
}

}  // namespace
