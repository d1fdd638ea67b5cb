// The selective-voltmeter calibration from the host's mode tree on the emulated wide-band
// instrument: with the own HF generator wired to the voltmeter the run stores the raw readings
// of the generator's known levels and is saved through the host's file dialog; with the
// operator as the source the reading output dialog names the signal, the operator sets it on
// the external source and "Готово" measures it; a stalled meter asks at each deadline.
#include "DlgOutputForCalibration.h"
#include "SelVCalibrationRun.h"
#include "UbrennolIds.h"
#include "Ubrennolstep3_1.h"
#include "calibration/frame/tests/CalibrationTestHost.h"
#include "calibration/frame/tests/FastClock.h"
#include "tests/FrameOnEmulator.h"

#include "Wait.h"
#include "platform/profile.h"
#include "platform/text.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace ubrennol;

constexpr plat::WPARAM ID_MODE_SELV_CALIBR = 32809;
constexpr double kWideRawPerVolt = 1000.0;       // millivolts, no factor

class UbrennolInHost : public FrameOnEmulator {
protected:
    void SetUp() override
    {
        FrameOnEmulator::SetUp();
        plat::SetRegistryKey("Talvirex\\Zemil KLD");
        plat::SetProfileName("Hollcarn");
        plat::WriteProfileInt("Settings", "Pribor_NEW_HF25", 1);
        CWiring wiring;
        ASSERT_TRUE(wiring.Parse("gain hf selv-1 0.97"));
        ASSERT_TRUE(wiring.Parse("gain ext selv-1 0.98"));
        ASSERT_TRUE(wiring.Parse("gain ext selv-2 0.99"));
        m_emulator.Model().SetWiring(wiring);
        StartOnEmulator("COM74", {"--model", "new-hf"});
        m_app->m_pSetup->m_nTizm[3] = 782;
        m_nDevice = m_app->m_pVirtualPribor->m_nDeviceNumber;
    }
    // Step 1 with the limit and the mode, the scheme unless the mode is 3.
    void ChooseLimitAndMode(int limit, int mode)
    {
        const int radios[4] = {IDC_MODE_AUTO, IDC_MODE_MANUAL, IDC_MODE_WIDE, IDC_MODE_ZERO};
        m_answerer.Dialog(IDD_STEP1).Select(IDC_LIMIT, limit).Click(radios[mode]).End(plat::IDOK);
        if (mode != 3)
            m_answerer.Dialog(IDD_STEP2).End(plat::IDOK);
    }
    // The run: the cells chosen (all others cleared), Start, the end of the run awaited.
    static void RunCells(plat::CDialog& d, const std::vector<int>& cells)
    {
        for (int i = 0; i < 25; ++i)
            d.CheckDlgButton(calibframe::IDC_RUN_CELL + i, std::find(cells.begin(), cells.end(), i) != cells.end());
        d.SendCommand(calibframe::IDC_RUN_CELL);
        d.SendCommand(calibframe::IDC_RUN_START);
        EXPECT_TRUE(calibtest::WaitUntil([&d] { return !static_cast<CUbrennolstep3_1&>(d).Kit().m_bRunning; }));
    }

    int m_nDevice = 0;
};

// The levels the generator gave are the emulator's own (its words' steps): each raw reading is
// 0.97 of the level the generator gave for the cell, in the meter's millivolts times 4.
TEST_F(UbrennolInHost, OwnGeneratorCalibratesTheOneVoltLimitAndIsSavedThroughTheFileDialog)
{
    calibtest::FastClock clock(5.0);
    m_answerer.Dialog(IDD_STEP1).Picture("ubrennol_host_dialog_1200.png").End(plat::IDOK);
    m_answerer.Dialog(IDD_STEP2).Picture("ubrennol_host_dialog_1201.png").End(plat::IDOK);
    const std::string file = (m_folder / plat::Format("%d_ubrennol.cfg", m_nDevice)).string();
    std::set<double> levels, frequencies;
    m_answerer.Dialog(calibframe::IDD_SELV_RUN)
        .Call([&](plat::CDialog& d) {
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, [&] {
                if (const double level = m_emulator.Model().SourceLevel(CWiring::hfGen); level > 0) {
                    levels.insert(level);
                    frequencies.insert(std::round(m_emulator.Model().SourceFrequency(CWiring::hfGen)));
                }
            });
            look.start(10);
            RunCells(d, {5, 6, 7, 8, 9});
        })
        .Picture("ubrennol_host_dialog_1203.png")
        .Click(calibframe::IDC_RUN_SAVE)
        .End(plat::IDCANCEL);
    m_answerer.AnswerFile(file);
    const size_t shownAtStart = m_answerer.Shown().size();
    plat::SendMessage(m_frame->GetSafeHwnd(), UM_RUN_CALIBR, ID_MODE_SELV_CALIBR, 0);

    EXPECT_EQ(frequencies, std::set<double>{100000.0});
    EXPECT_EQ(m_emulator.Model().SourceLevel(CWiring::hfGen), 0.0) << "off at the end";
    const std::vector<plat::ShownBox> shown = m_answerer.Shown();
    for (size_t i = shownAtStart; i < shown.size(); ++i)
        EXPECT_NE(shown[i].kind, plat::ShownBox::messageBox) << shown[i].text;  // saved: nothing asked
    EXPECT_EQ(m_frame->m_bRestoreCoefficients, 0);
    const double asked[5] = {0, 0.1, 0.2, 0.5, 1.0};
    ASSERT_EQ(levels.size(), 5u);
    const halvorsk::tagUBRENNOL_W& decade = m_app->m_SelV.m_Range[2];
    int c = 0;
    for (double level : levels) {
        EXPECT_NEAR(level, asked[c], 0.012) << c;
        for (int band = 0; band < 4; ++band)
            EXPECT_DOUBLE_EQ(decade.m_Band[band].m_Calibr[1].m_dPoint[c], 4 * std::round(0.97 * level * 1000))
                << band << " " << c;
        ++c;
    }
    EXPECT_DOUBLE_EQ(decade.m_dOverload, std::round(*levels.rbegin() * kWideRawPerVolt));

    const halvorsk::tagSELV calibrated = m_app->m_SelV;
    m_app->m_SelV = halvorsk::tagSELV();
    std::string name = file;
    ASSERT_EQ(m_app->LoadCoefficientFile(name, 0, 0), 1);
    for (int col = 0; col < 5; ++col)
        EXPECT_DOUBLE_EQ(m_app->m_SelV.m_Range[2].m_Band[3].m_Calibr[1].m_dPoint[col],
                         calibrated.m_Range[2].m_Band[3].m_Calibr[1].m_dPoint[col]);
    EXPECT_DOUBLE_EQ(m_app->m_SelV.m_Range[2].m_dOverload, calibrated.m_Range[2].m_dOverload);
}

}  // namespace
