// Xandorel's wizard on a stand-in host, the answerer playing the operator: the scheme first with
// step 1, "Назад" of the run back to it, ten spin clicks truncated into the calibration
// frequency, the HF coefficient stored alone on the older model and into the LF generator's and
// the meters' coefficients too on the wide-band model, where 2.0 stays 2.0. Every dialog
// pictured.
#include "ClockCalibrationRun.h"
#include "Wait.h"
#include "Xandorel.h"
#include "platform/resources.h"
#include "calibration/frame/tests/CalibrationTestHost.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using calibtest::Sent;

constexpr unsigned IDD_SCHEME = 1201, IDD_RUN = 1202, IDD_ADJUSTMENT = 1203;
constexpr int IDC_FREQUENCY = 1111, IDC_COEF = 1115, IDC_SPIN = 1116;

class XandorelRun : public testing::Test {
protected:
    calibtest::TestHost m_test;
    plat::ResourceModuleGuard m_module{"xandorel"};
    std::vector<std::string> m_captions;

    void SetUp() override { m_test.app.m_setup.m_dHGenUMax = 8.0; }
    plat::DialogScript& Caption(plat::DialogScript& script)
    {
        return script.Call([this](plat::CDialog& d) { m_captions.push_back(d.windowTitle().toStdString()); });
    }
    static void WaitForTheRun(plat::CDialog& dialog)
    {
        while (static_cast<calibframe::CClockCalibrationRun&>(dialog).Kit().m_bRunning)
            halvorsk::Wait(0.01);
    }
    static void Click(plat::CDialog& d, int times)
    {
        const QList<QToolButton*> arrows = d.GetDlgItem(IDC_SPIN)->findChildren<QToolButton*>();
        for (int k = 0; k < times; ++k)
            arrows.at(0)->click();
    }
    std::vector<Sent> Sends(plat::UINT message) const
    {
        std::vector<Sent> sent;
        for (const Sent& s : m_test.frame.m_sent)
            if (std::get<0>(s) == message)
                sent.push_back(s);
        return sent;
    }
    double Koef(int n) { return calibframe::ClockCoefficient(m_test.app.m_ZGen, n); }
};

TEST_F(XandorelRun, OlderModelTenClicksAreTruncatedAndOnlyTheHfCoefficientIsStored)
{
    std::string frequency;
    Caption(m_test.answerer.Dialog(IDD_SCHEME)).End(plat::IDOK, "dialog_1201_zgen_hf.png");
    plat::DialogScript& run = m_test.answerer.Dialog(IDD_RUN);
    run.Picture("dialog_1202_zgen_hf.png").Click(calibframe::CClockCalibrationRun::IDC_START).Call(WaitForTheRun);
    run.End(calibframe::CClockCalibrationRun::IDC_BACK);
    m_test.answerer.Dialog(IDD_ADJUSTMENT)
        .Call([&](plat::CDialog& d) {
            frequency = d.GetDlgItemText(IDC_FREQUENCY).toStdString();
            Click(d, 10);
        })
        .End(plat::IDOK, "dialog_1203_zgen_hf.png");
    Caption(m_test.answerer.Dialog(IDD_SCHEME)).End(plat::IDOK);
    m_test.answerer.Dialog(IDD_RUN).End(plat::IDCANCEL);
    m_test.answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");  // once
    xandorel::CXandorel xandorel;
    EXPECT_EQ(xandorel.Go(m_test.host), 0);

    EXPECT_EQ(m_captions, (std::vector<std::string>{
                              "Настройка параметров калибровки задающего генератора генератора ВЧ, Шаг 1 из ...",
                              "Настройка параметров калибровки задающего генератора генератора ВЧ, Шаг 1 из ..."}));
    EXPECT_EQ(frequency, "500.0 кГц±0.0001%");
    std::vector<Sent> expected = {{UM_HFGEN, CMD_ON, -1}, {UM_HFGEN, CMD_SET_FREQ_HF, 50000000},
                                  {UM_HFGEN, CMD_SET_LEVEL_HF, 8000}, {UM_HFGEN, CMD_SET_FREQ_CALIBR, 50000000}};
    // each click adds 1e-6 to the coefficient the edit shows (15 digits) and truncates: the
    // tenth, just below 1.00001, sends one below the rounded value
    for (plat::LPARAM click : {50000049, 50000099, 50000150, 50000199, 50000249, 50000300, 50000349, 50000400,
                               50000449, 50000499})
        expected.emplace_back(UM_HFGEN, CMD_SET_FREQ_CALIBR, click);
    expected.emplace_back(UM_HFGEN, CMD_SET_FREQ_CALIBR, 50000500);  // "Готово" took the focus: the edit's 1.00001
    expected.emplace_back(UM_HFGEN, CMD_OFF, CMD_OFF);
    expected.emplace_back(UM_HFGEN, CMD_OFF, CMD_OFF);
    EXPECT_EQ(Sends(UM_HFGEN), expected);
    EXPECT_DOUBLE_EQ(Koef(1), 1.00001);
    EXPECT_EQ(Koef(2), 1.0);
    EXPECT_EQ(Koef(7), 1.0);
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 1);  // the exit question's Cancel
}

TEST_F(XandorelRun, WideBandStoresOneValueIntoThreeCoefficientsAndTwoStaysTwo)
{
    m_test.app.m_setup.m_bNewHF25 = 1;
    std::string frequency;
    m_test.answerer.Dialog(IDD_SCHEME).End(plat::IDOK, "dialog_1201_zgen_hf25.png");
    plat::DialogScript& run = m_test.answerer.Dialog(IDD_RUN);
    run.Click(calibframe::CClockCalibrationRun::IDC_START).Call(WaitForTheRun);
    run.Click(calibframe::CClockCalibrationRun::IDC_SAVE).End(plat::IDCANCEL);
    m_test.answerer.Dialog(IDD_ADJUSTMENT)
        .Call([&](plat::CDialog& d) { frequency = d.GetDlgItemText(IDC_FREQUENCY).toStdString(); })
        .Text(IDC_COEF, "2.0")
        .End(plat::IDOK, "dialog_1203_zgen_hf25.png");
    xandorel::CXandorel xandorel;
    xandorel.Go(m_test.host);

    EXPECT_EQ(frequency, "2.5 МГц±0.0001%");
    const std::vector<Sent> sent = Sends(UM_HFGEN);
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent[2], Sent(UM_HFGEN, CMD_SET_LEVEL_HF, 5000));
    EXPECT_EQ(sent[sent.size() - 3], Sent(UM_HFGEN, CMD_SET_FREQ_CALIBR, 500000000));  // twice the nominal
    for (int n : {1, 2, 7})
        EXPECT_EQ(Koef(n), 2.0) << n;
    ASSERT_EQ(m_test.app.m_saves.size(), 1u);
    EXPECT_TRUE(calibtest::BoxTexts(m_test.answerer).empty());  // saved: nothing asked
}

}  // namespace
