// The demo as a user meets it: the host on the emulator copies the emulator's factory
// coefficient file out of its flash with its own command and loads it; then every meter and
// range reads the wired value within the emulator's resolution (a millivolt), auto-range
// included, and the frequency meter reads the generator's frequency.
#include "FrameOnEmulator.h"

#include "ZemilMessages.h"
#include "commands/MeterCommands.h"
#include "common/link/KernelZemilHF.h"
#include "dialogs/DlgReadFlash.h"
#include "emulator/FactoryCoefficients.h"
#include "platform/clock.h"
#include "TestPicture.h"

#include <cmath>
#include <fstream>
#include <iterator>

using namespace halvorsk;

namespace demo_readings_test {

constexpr double kHfLevel = 20.0;  // V, the HF generator at full scale
constexpr double kHfFrequency = 100000.0;
constexpr uint32_t kMeasureMs = 50;

// One meter read: the message and read code, the range it is read on and its full scale,
// the emulator's meter it reads and where the frame keeps the reading.
struct MeterCase {
    const char* name;
    plat::UINT message;
    plat::WPARAM read;
    plat::WPARAM setRange;
    int range;
    double fullScale;
    CWiring::Meter meter;
    double CMainFrameBase::*reading;
};

std::vector<MeterCase> EveryRange()
{
    std::vector<MeterCase> cases;
    for (int r = 2; r <= 5; ++r)
        cases.push_back({"HF U", UM_HFMULT, CMD_READ_U, CMD_SET_RANGE_U, r, 0.01 * std::pow(10.0, r - 1),
                         CWiring::hfU, &CMainFrameBase::m_dHfU});
    for (int r = 1; r <= 2; ++r)
        cases.push_back({"HF I", UM_HFMULT, CMD_READ_I, CMD_SET_RANGE_I, r, r == 1 ? 0.1 : 1.0, CWiring::hfI,
                         &CMainFrameBase::m_dHfI});
    for (int r = 1; r <= 4; ++r)
        cases.push_back({"LF U", UM_LFMULT, CMD_READ_U, CMD_SET_RANGE_U, r, 0.3 * std::pow(10.0, r - 1),
                         CWiring::lfU, &CMainFrameBase::m_dLfU});
    for (int r = 1; r <= 2; ++r)
        cases.push_back({"LF I", UM_LFMULT, CMD_READ_I, CMD_SET_RANGE_I, r, r == 1 ? 0.1 : 1.0, CWiring::lfI,
                         &CMainFrameBase::m_dLfI});
    for (int r = 1; r <= 5; ++r)
        cases.push_back({"SelV", UM_SELV, CMD_READ_U, CMD_SET_RANGE_U, r, 0.01 * std::pow(10.0, r - 1),
                         CWiring::selv1, &CMainFrameBase::m_dSelVLevel});
    return cases;
}

class DemoReadings : public FrameOnEmulator {
protected:
    void SetUp() override
    {
        FrameOnEmulator::SetUp();
        StartEmulator("COM36");
        StartHost();
        LoadFactoryFile();
        std::lock_guard lock(m_frame->m_link.Lock());
        CKernelZemilHF& k = *m_frame->m_link.m_pKernel;
        ASSERT_EQ(k.genHF_Reset(), 1);
        ASSERT_EQ(k.genHF_SetFreqency(uint32_t(kHfFrequency / 24e6 * 4294967296.0), 0), 1);
        ASSERT_EQ(k.genHF_SetLevelSignal(255, 255), 1);
        ASSERT_EQ(k.genHF_Enable(1), 1);
    }
    // The factory command as a user gives it: a file named, the copy started, applied.
    void LoadFactoryFile()
    {
        m_factoryCopy = (m_folder / "1001.cfg").string();
        m_answerer.AnswerFile(m_factoryCopy);
        m_answerer.Answer(plat::IDYES);
        OnModal<CDlgReadFlash>([](CDlgReadFlash& dialog) {
            dialog.OnStart();
            zemiltest::SavePicture(dialog, "flash_read_dialog.png");
            dialog.OnOK();
        });
        // The copy pauses 50 ms before each of the file's 700 pages: those pauses pass on a
        // clock of their own, so that the start is not half a minute of exchanges in which a
        // loaded machine can stall the link past its time-outs.
        plat::ManualClock pauses;
        plat::InstallClock(&pauses);
        m_frame->SendMessage(plat::WM_COMMAND, 32781, 0);
        plat::InstallClock(nullptr);
    }
    void Send(plat::UINT message, plat::WPARAM code, plat::LPARAM value)
    {
        plat::SendMessage(m_frame->GetSafeHwnd(), message, code, value);
    }
    void Wire(CWiring::Meter meter, double gain)
    {
        CWiring wiring;
        wiring.SetGain(CWiring::hfGen, meter, gain);
        m_emulator.Model().SetWiring(wiring);
    }
    // The selective voltmeter tuned to the generator, on range 1, the widest band.
    void SelVOn()
    {
        tagSELV_W& request = *m_app->m_pSelVW;
        request.m_nAux1 = 0;
        request.m_nRange = 1;
        request.m_dFreq = kHfFrequency;
        request.m_nAux4 = 1000;
        request.m_nAux5 = 0;
        Send(UM_SELV, CMD_ON, 0);
    }

    std::string m_factoryCopy;
};

TEST_F(DemoReadings, FactoryFileIsWrittenOutAndBecomesTheCurrentOne)
{
    std::ifstream in(m_factoryCopy, std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), FactoryCoefficients());
    EXPECT_EQ(m_app->m_pVirtualPribor->m_szCfgFileName.Text(), "1001");
    EXPECT_EQ(m_app->m_pVirtualPribor->m_nCfgDeviceNumber.Get(), 1001) << "made for this instrument";
}

TEST_F(DemoReadings, EveryMeterAndRangeReadsTheWiredValue)
{
    SelVOn();
    Send(UM_REMOTE_MODE, CMD_ON, 0);
    for (const MeterCase& c : EveryRange()) {
        SCOPED_TRACE(std::string(c.name) + " range " + std::to_string(c.range));
        const double wired = 0.6 * c.fullScale;
        Wire(c.meter, wired / kHfLevel);
        Send(c.message, c.setRange, c.range);
        m_frame->m_pMeterCommands->AutoRangeMeter(c.message, c.read, kMeasureMs);
        EXPECT_NEAR(m_frame->*c.reading, wired, 0.0005 + 1e-6 * wired);
    }
}

TEST_F(DemoReadings, AutoRangeFindsTheRangeAndReadsTheWiredValue)
{
    SelVOn();
    Send(UM_REMOTE_MODE, CMD_ON, 0);
    m_frame->m_bAutoRangeHfU = 1;
    m_frame->m_bAutoRangeSelV = 1;
    Wire(CWiring::hfU, 0.3);  // 6 V
    Send(UM_HFMULT, CMD_SET_RANGE_U, 2);
    m_frame->m_pMeterCommands->AutoRangeMeter(UM_HFMULT, CMD_READ_U, kMeasureMs);
    EXPECT_EQ(m_app->m_pVirtualPribor->m_HMult.m_nRangeU.Get(), 4);
    EXPECT_NEAR(m_frame->m_dHfU, 6.0, 0.0005);

    Wire(CWiring::selv1, 0.004);  // 80 mV
    Send(UM_SELV, CMD_SET_RANGE_U, 5);
    m_frame->m_pMeterCommands->AutoRangeMeter(UM_SELV, CMD_READ_U, kMeasureMs);
    EXPECT_EQ(m_app->m_pVirtualPribor->m_SelV.m_nRange.Get(), 2);
    EXPECT_NEAR(m_frame->m_dSelVLevel, 0.08, 0.0005);
}

TEST_F(DemoReadings, FrequencyMetersReadTheGenerator)
{
    Send(UM_REMOTE_MODE, CMD_ON, 0);
    const struct {
        plat::UINT message;
        CWiring::Meter meter;
        plat::WPARAM read;
    } meters[] = {{UM_HFMULT, CWiring::hfFU, CMD_READ_F_U}, {UM_HFMULT, CWiring::hfFI, CMD_READ_F_I}};
    for (const auto& m : meters) {
        Wire(m.meter, 0.5);
        m_frame->m_pMeterCommands->AutoRangeMeter(m.message, m.read, kMeasureMs);
    }
    EXPECT_NEAR(m_app->m_pVirtualPribor->m_HMult.m_dFreqU, kHfFrequency, 50.0);
    EXPECT_NEAR(m_app->m_pVirtualPribor->m_HMult.m_dFreqI, kHfFrequency, 50.0);
}

// One 1 V tone at the selective voltmeter: its wide-band field, the second detector's reading,
// holds at least what the selective channel reads of the tone, on every range that shows it.
TEST_F(DemoReadings, WideBandReadingOfOneToneIsAtLeastTheSelectiveOne)
{
    SelVOn();
    Send(UM_REMOTE_MODE, CMD_ON, 0);
    CWiring wiring;
    wiring.SetGain(CWiring::hfGen, CWiring::selv1, 1.0 / kHfLevel);
    wiring.SetGain(CWiring::hfGen, CWiring::selv2, 1.0 / kHfLevel);
    m_emulator.Model().SetWiring(wiring);
    for (int range : {3, 4}) {
        SCOPED_TRACE(range);
        Send(UM_SELV, CMD_SET_RANGE_U, range);
        m_frame->m_pMeterCommands->AutoRangeMeter(UM_SELV, CMD_READ_U, kMeasureMs);
        m_frame->m_pMeterCommands->AutoRangeMeter(UM_SELV, CMD_POLL, kMeasureMs);
        EXPECT_NEAR(m_frame->m_dSelVLevel, 1.0, 0.0005);
        EXPECT_GE(m_frame->m_dSelVPoll, m_frame->m_dSelVLevel - 0.0005);
        EXPECT_NEAR(m_frame->m_dSelVPoll, 1.0, 0.005);
    }
}

}  // namespace demo_readings_test
