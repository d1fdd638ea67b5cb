// The operating-current source calibration started from the mode tree of a host on the
// emulator, whose DC source gives 1.04 times its words' level ("error dc 1.04"). The answerer
// plays the operator: it reads the source's output from the emulator as from the reference
// voltmeter and types the coefficient that brings it to the point's voltage within ±0.5 %. The
// five coefficients land in tagOPERTOK, go with the model mark through the file dialog into a
// coefficient file and are read back; an ordinary level command then comes out right.
#include "FrameOnEmulator.h"

#include "CoefficientTestApp.h"
#include "DlgOutputAdjustment.h"
#include "UlvashireIds.h"
#include "Ulvashirestep3.h"
#include "Wait.h"
#include "views/LeftView.h"
#include "platform/profile.h"

#include <cmath>

namespace ulvashire_host_test {

using namespace ulvashire;

constexpr unsigned ID_MODE_OPERTOK = 32812, ID_MODE_DC_15V = 32816;

class UlvashireInHost : public FrameOnEmulator {
protected:
    // model: the emulator's options of the 15 V source's model, or none for the 250 V one.
    void Start(const char* com, const std::vector<std::string>& model = {})
    {
        if (!model.empty()) {
            plat::SetRegistryKey("Talvirex\\Zemil KLD");
            plat::SetProfileName("Hollcarn");
            plat::WriteProfileInt("Settings", "Pribor_NEW_HF25", 1);
        }
        StartOnEmulator(com, model);
        CWiring wiring;
        ASSERT_TRUE(wiring.Parse("error dc 1.04"));
        m_emulator.Model().SetWiring(wiring);
        m_file = (m_folder / ("Z" + std::to_string(m_app->m_pVirtualPribor->m_nDeviceNumber.Get()) + "_opertok.cfg"))
                     .string();
    }
    static void WaitForTheRun(plat::CDialog& dialog)
    {
        while (static_cast<CUlvashirestep3&>(dialog).Kit().m_bRunning)
            halvorsk::Wait(0.01);
    }
    double Reference() { return std::fabs(m_emulator.Model().SourceLevel(CWiring::lfGen)); }
    // The operator types k × U / seen until the reference voltmeter shows U within a quarter of
    // the ±0.5 %.
    void Operator()
    {
        m_answerer.Dialog(IDD_ADJUSTMENT)
            .Call([this](plat::CDialog& d) {
                auto& adjustment = static_cast<calibframe::CDlgOutputAdjustment&>(d);
                const double U = adjustment.m_dPointLevel;
                m_texts.push_back(d.GetDlgItemText(IDC_VOLTAGE).toStdString());
                for (int turn = 0; turn < 8; ++turn) {
                    halvorsk::Wait(0.05);
                    const double seen = Reference();
                    if (std::fabs(seen / U - 1.0) <= 0.00125)
                        return;
                    d.SetDlgItemText(IDC_COEF, QString::number(adjustment.m_dCoef * U / seen, 'g', 12));
                    d.SendCommand(IDC_COEF, plat::EN_KILLFOCUS);
                }
            })
            .End(plat::IDOK);
    }
    void Calibrate(unsigned mode, const std::string& picture)
    {
        m_answerer.Dialog(IDD_STEP2).End(plat::IDOK, "host_dialog_1201_" + picture + ".png");
        m_answerer.Dialog(IDD_STEP3).Click(IDC_START).Call(WaitForTheRun).Click(IDC_SAVE)
            .End(plat::IDCANCEL, "host_dialog_1202_" + picture + ".png");
        for (int k = 0; k < 5; ++k)
            Operator();
        m_answerer.AnswerFile(m_file);
        m_frame->LeftView()->SendTreeCommand(mode);
        EXPECT_EQ(m_frame->m_bRestoreCoefficients, 0);
    }
    // The record read back from the file.
    halvorsk::tagOPERTOK ReadBack()
    {
        CoefficientTestApp readBack;
        readBack.m_pribor.m_nDeviceNumber = m_app->m_pVirtualPribor->m_nDeviceNumber.Get();
        std::string name = m_file;
        EXPECT_EQ(readBack.LoadCoefficientFile(name, 0, 0), 1);
        return readBack.m_OperTok;
    }

    std::string m_file;
    std::vector<std::string> m_texts;
};

TEST_F(UlvashireInHost, The250VSourceIsCalibratedSavedWithMark0AndCorrectsALevel)
{
    Start("COM134");
    ASSERT_EQ(m_app->m_pVirtualPribor->m_OperTok.m_nAux5, 0);
    Calibrate(ID_MODE_OPERTOK, "opertok");

    EXPECT_EQ(m_texts, (std::vector<std::string>{"12.50  Вэфф±0.5%", "25.00  Вэфф±0.5%", "50.00  Вэфф±0.5%",
                                                 "125.00  Вэфф±0.5%", "250.00  Вэфф±0.5%"}));
    const halvorsk::tagOPERTOK saved = ReadBack();
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(m_app->m_OperTok.m_Calibr.m_dPoint[k], 1 / 1.04, 0.005) << k;
        EXPECT_EQ(saved.m_Calibr.m_dPoint[k], m_app->m_OperTok.m_Calibr.m_dPoint[k]) << k;
    }
    EXPECT_EQ(saved.m_Calibr.m_nAux6, 0);

    // a level asked for in the ordinary way now comes out right
    const plat::HWND frame = m_frame->GetSafeHwnd();
    plat::SendMessage(frame, UM_DCSOURCE, CMD_ON, 0);
    plat::SendMessage(frame, UM_DCSOURCE, CMD_SET_LEVEL_DC, plat::LPARAM(LevelParam(100.0)));
    const int64_t giveUp = plat::RealMilliseconds() + 20000;
    while (plat::RealMilliseconds() < giveUp && std::fabs(Reference() - 100.0) > 1.0)
        halvorsk::Wait(0.05);  // the host ramps the level up
    EXPECT_NEAR(Reference(), 100.0, 1.0);
    plat::SendMessage(frame, UM_DCSOURCE, CMD_OFF, CMD_OFF);
}

TEST_F(UlvashireInHost, The15VSourceIsCalibratedAndSavedWithMark1)
{
    Start("COM135", {"--model", "new-hf", "--options2", "0x0F"});
    ASSERT_EQ(m_app->m_pVirtualPribor->m_OperTok.m_nAux5, 1);
    ASSERT_EQ(double(m_app->m_pSetup->m_dOperTokUMax), 15.0);
    Calibrate(ID_MODE_DC_15V, "upost");

    EXPECT_EQ(m_texts.front(), "750.00 мВэфф±0.5%");
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(m_app->m_OperTok.m_Calibr.m_dPoint[k], 1 / 1.04, 0.01) << k;
    EXPECT_EQ(ReadBack().m_Calibr.m_nAux6, 1);
}

}  // namespace ulvashire_host_test
