// The meters through the host against the emulator: the frame's scanning brings the wired
// signal into the kernel and a read sent to the main frame stores the last scanned value, for
// the HF and LF multimeters and the selective voltmeter, following a change of the wiring; a
// read that follows a change the host made is measured after it; in remote mode a read
// measures at once and ranges itself.
#include "FrameOnEmulator.h"

#include "ZemilMessages.h"
#include "commands/MeterCommands.h"
#include "common/link/KernelZemilHF.h"
#include "emulator/DeviceProfile.h"
#include "platform/clock.h"

#include <QCoreApplication>

#include <cmath>

using namespace halvorsk;

namespace meter_emulator_test {

// The emulator reads millivolts, which the host scales by its meter factor 4: the raw reading
// of a volt.
constexpr double kRawPerVolt = 4000.0;

// The curve that reads the emulator's level in volts at full scale fs; `extra` gives the new
// model's low-level points (a tenth of the first three nominal values) instead.
void Straight(tagCALIBR& c, double fs, bool extra = false)
{
    const double points[5] = {0, 0.1 * fs, 0.2 * fs, 0.5 * fs, fs};
    for (int k = 0; k < 5; ++k)
        c.m_dPoint[k] = kRawPerVolt * (extra && k > 0 && k < 4 ? points[k] / 10 : points[k]);
}

constexpr double kHfLevel = 20.0;  // V, the HF generator at full scale
constexpr plat::LPARAM kTimeCode = 1000;  // about 43 ms

class MeterEmulator : public FrameOnEmulator {
protected:
    void SetUp() override
    {
        FrameOnEmulator::SetUp();
        StartEmulator("COM24");
        StartHost();
        for (int range = 1; range <= 5; ++range) {
            const double fs = 0.01 * std::pow(10.0, range - 1);
            Straight(m_app->m_HMult.m_Calibr[range - 1], fs);
            for (int k = 0; k < 5; ++k)
                Straight(m_app->m_SelV.m_Range[range - 1].m_Band[0].m_Calibr[k], fs, k == 2);
        }
        Straight(m_app->m_LMult.m_Calibr[3], 300.0);
        std::lock_guard lock(m_frame->m_link.Lock());
        CKernelZemilHF& k = *m_frame->m_link.m_pKernel;
        ASSERT_EQ(k.genHF_Reset(), 1);
        ASSERT_EQ(k.genHF_SetFreqency(uint32_t(100000.0 / 24e6 * 4294967296.0), 0), 1);
        ASSERT_EQ(k.genHF_SetLevelSignal(255, 255), 1);
        ASSERT_EQ(k.genHF_Enable(1), 1);
    }
    void Send(plat::UINT message, plat::WPARAM code, plat::LPARAM value)
    {
        plat::SendMessage(m_frame->GetSafeHwnd(), message, code, value);
    }
    // Clears the kernel's new flag, then lets the frame's timer scan until it is set again.
    bool ScanAgain(int& isNew)
    {
        {
            std::lock_guard lock(m_frame->m_link.Lock());
            isNew = 0;
        }
        const int64_t giveUp = plat::RealMilliseconds() + 20000;
        while (plat::RealMilliseconds() < giveUp) {
            QCoreApplication::processEvents();
            std::lock_guard lock(m_frame->m_link.Lock());
            if (isNew)
                return true;
        }
        return false;
    }
    void SetHfGain(CWiring::Meter meter, double gain)
    {
        CWiring wiring;
        wiring.SetGain(CWiring::hfGen, meter, gain);
        m_emulator.Model().SetWiring(wiring);
    }
    T_HF_Multimetr& Hf() { return *m_frame->m_link.m_pKernel->Get_Vars_HF_Multimetr(); }
    tagVirtualPribor& Pribor() { return *m_app->m_pVirtualPribor; }
};

TEST_F(MeterEmulator, HfMultimeterReadsTheScannedWiredLevelAndFrequency)
{
    Send(UM_HFMULT, CMD_ON, kTimeCode);
    Send(UM_HFMULT, CMD_SET_RANGE_U, 5);
    Send(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    Send(UM_HFMULT, CMD_ON, PART_FREQ_U);
    for (double gain : {1.0, 0.25}) {
        SetHfGain(CWiring::hfU, gain);
        ASSERT_TRUE(ScanAgain(Hf().m_bNewU));
        Send(UM_HFMULT, CMD_READ_U, 0);
        EXPECT_NEAR(Pribor().m_HMult.m_dU, kHfLevel * gain, 1e-9) << gain;
        EXPECT_NEAR(m_frame->m_dHfU, kHfLevel * gain, 1e-9);
    }
    SetHfGain(CWiring::hfFU, 1.0);
    ASSERT_TRUE(ScanAgain(Hf().m_bNewFU));
    Send(UM_HFMULT, CMD_READ_F_U, 0);
    EXPECT_NEAR(Pribor().m_HMult.m_dFreqU, 100000.0, 50.0);
}

TEST_F(MeterEmulator, LfMultimeterAndSelectiveVoltmeterFollowTheWiring)
{
    Send(UM_LFMULT, CMD_SET_RANGE_U, 4);
    Send(UM_LFMULT, CMD_ON, kTimeCode);
    Send(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SetHfGain(CWiring::lfU, 0.5);
    ASSERT_TRUE(ScanAgain(m_frame->m_link.m_pKernel->Get_Vars_LF_Multimetr()->m_bNewU));
    Send(UM_LFMULT, CMD_READ_U, 0);
    EXPECT_NEAR(Pribor().m_LMult.m_dU, kHfLevel * 0.5, 1e-9);
    Send(UM_LFMULT, CMD_OFF, CMD_OFF);

    tagSELV_W& request = *m_app->m_pSelVW;
    request.m_nAux1 = 0;
    request.m_nRange = 5;
    request.m_dFreq = 100000.0;
    request.m_nAux4 = int(kTimeCode);
    request.m_nAux5 = 0;
    Send(UM_SELV, CMD_ON, 0);
    for (double gain : {0.1, 0.3}) {
        SetHfGain(CWiring::selv1, gain);
        ASSERT_TRUE(ScanAgain(m_frame->m_link.m_pKernel->Get_Vars_SelVoltmetr()->m_bNew1));
        Send(UM_SELV, CMD_READ_U, 0);
        EXPECT_NEAR(Pribor().m_SelV.m_dU, kHfLevel * gain, 1e-9) << gain;
        EXPECT_NEAR(m_frame->m_dSelVLevel, kHfLevel * gain, 1e-9);
    }
}

// Spectral lines at the selective voltmeter's input, the generator wired away: the selective
// reading follows the host's tuning (each line at its frequency, nothing between them), the
// wide-band reading is the root-sum-square of both lines.
TEST_F(MeterEmulator, SelectiveVoltmeterReadsTheLineItIsTunedToAndThePollAllLines)
{
    CWiring wiring;
    for (const char* line : {"line 100000 0.5", "line 130000 0.2", "gain hf selv-1 0", "gain hf selv-2 0"})
        ASSERT_TRUE(wiring.Parse(line)) << line;
    m_emulator.Model().SetWiring(wiring);
    StraightWideBandCurves(true);
    Send(UM_REMOTE_MODE, CMD_ON, 0);
    tagSELV_W& request = *m_app->m_pSelVW;
    request.m_nAux1 = 0;
    request.m_nRange = 5;
    request.m_dFreq = 100000.0;
    request.m_nAux4 = int(kTimeCode);
    request.m_nAux5 = 0;
    Send(UM_SELV, CMD_ON, 0);
    for (const auto& [hz, volts] : {std::pair{100000.0, 0.5}, {115000.0, 0.0}, {130000.0, 0.2}, {24000.0, 0.0}}) {
        Send(UM_SELV, CMD_SET_FREQ_HF, plat::LPARAM(hz * 100));
        EXPECT_NEAR(m_emulator.Model().SelVTuningFrequency(), hz, 0.5);
        m_frame->m_pMeterCommands->AutoRangeMeter(UM_SELV, CMD_READ_U, 20);
        EXPECT_NEAR(m_frame->m_dSelVLevel, volts, 1e-9) << hz;
    }
    m_frame->m_pMeterCommands->AutoRangeMeter(UM_SELV, CMD_POLL, 20);
    EXPECT_NEAR(m_frame->m_dSelVPoll, std::round(std::hypot(500.0, 200.0)) / 1000.0, 1e-9);
    Send(UM_REMOTE_MODE, CMD_OFF, 0);
}

// The scanning's last value is of before the change, and so may be the measurement it has under
// way; the read comes before the frame's timer runs again, so only a measurement the read
// itself starts can answer it.
TEST_F(MeterEmulator, AReadRightAfterAChangeIsAnsweredWithAMeasurementBegunAfterIt)
{
    CDeviceProfile device;
    std::string error;
    ASSERT_TRUE(device.Read("path hf hf-u gain 0.25 unless relay 0\npath hf hf-u gain 0.5 while relay 0\n", error))
        << error;
    m_emulator.Model().SetDevice(device);
    Send(UM_HFMULT, CMD_ON, kTimeCode);
    Send(UM_HFMULT, CMD_SET_RANGE_U, 5);
    Send(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    Send(UM_HFMULT, CMD_ON, PART_FREQ_I);
    const struct {
        const char* change;
        plat::UINT message;
        plat::WPARAM code;
        plat::LPARAM value;
        plat::WPARAM read;
        double before, after;
    } cases[] = {
        {"relay 0 on", UM_RELAYS, CMD_OUTPUT_ON, 0, CMD_READ_U, kHfLevel * 0.25, kHfLevel * 0.5},
        {"generator retuned", UM_HFGEN, CMD_SET_FREQ_HF, 20000000, CMD_READ_F_I, 100000.0, 200000.0},
        {"generator off", UM_HFGEN, CMD_OFF, 0, CMD_READ_U, kHfLevel * 0.5, 0.0},
    };
    for (const auto& c : cases) {
        const bool voltage = c.read == CMD_READ_U;
        const SharedDouble& reading = voltage ? Pribor().m_HMult.m_dU : Pribor().m_HMult.m_dFreqI;
        const double tolerance = voltage ? 1e-9 : 50.0;
        ASSERT_TRUE(ScanAgain(voltage ? Hf().m_bNewU : Hf().m_bNewFI)) << c.change;
        Send(UM_HFMULT, c.read, 0);
        EXPECT_NEAR(reading, c.before, tolerance) << c.change;
        Send(c.message, c.code, c.value);
        Send(UM_HFMULT, c.read, 0);
        EXPECT_NEAR(reading, c.after, tolerance) << c.change;
    }
}

// A measurement the read starts that is not ready soon after its measuring time is not taken as
// a value (a negative request then stores none): the scanning polls it on and stores it when the
// meter answers.
TEST_F(MeterEmulator, AReadAfterAChangeLeavesAMeasurementNotReadyToTheScanning)
{
    SetHfGain(CWiring::hfU, 1.0);
    Send(UM_HFMULT, CMD_ON, kTimeCode);
    Send(UM_HFMULT, CMD_SET_RANGE_U, 5);
    Send(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    ASSERT_TRUE(ScanAgain(Hf().m_bNewU));
    Send(UM_HFMULT, CMD_READ_U, 0);
    EXPECT_NEAR(Pribor().m_HMult.m_dU, kHfLevel, 1e-9);
    m_emulator.Model().StallMeters(1000000);
    Send(UM_HFGEN, CMD_OFF, 0);
    Send(UM_HFMULT, CMD_READ_U, -1);
    EXPECT_EQ(Pribor().m_HMult.m_dU, -9999.0);
    m_emulator.Model().StallMeters(0);
    const int64_t giveUp = plat::RealMilliseconds() + 20000;
    while (!Hf().m_bNewU && plat::RealMilliseconds() < giveUp)
        QCoreApplication::processEvents();
    Send(UM_HFMULT, CMD_READ_U, 0);
    EXPECT_NEAR(Pribor().m_HMult.m_dU, 0.0, 1e-9);
}

TEST_F(MeterEmulator, RemoteReadMeasuresAtOnceAndRangesUp)
{
    SetHfGain(CWiring::hfU, 1.0);
    Send(UM_REMOTE_MODE, CMD_ON, 0);
    ASSERT_EQ(m_frame->m_bRemoteMode, 1);
    m_frame->m_bAutoRangeHfU = 1;
    Send(UM_HFMULT, CMD_SET_RANGE_U, 2);
    EXPECT_EQ(m_frame->m_pMeterCommands->AutoRangeMeter(UM_HFMULT, CMD_READ_U, 20), 0);
    EXPECT_EQ(Pribor().m_HMult.m_nRangeU, 5);
    EXPECT_NEAR(Pribor().m_HMult.m_dU, kHfLevel, 1e-9);
    Send(UM_REMOTE_MODE, CMD_OFF, 0);
    EXPECT_EQ(m_frame->m_bRemoteMode, 0);
}

}  // namespace meter_emulator_test
