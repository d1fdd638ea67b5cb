// The kernel against the emulator over a pseudo-terminal: a generator wired to a meter reads
// back its level, scanning walks the channels, the flash keeps what was written (in both
// framings), the stop-watch measures a relay-to-input delay of the wiring, and the alarms show
// in the back status.
#include "LinkFixture.h"

#include "common/link/KernelZemilHF.h"
#include "common/link/ZHFLink.h"
#include "emulator/Emulator.h"
#include "platform/clock.h"
#include "platform/serial.h"

#include <cmath>
#include <numeric>

namespace {

using Bytes = std::vector<uint8_t>;

class KernelEmulator : public LinkFixture {
protected:
    void Start(CEmulator::Framing framing, const CWiring& wiring = CWiring())
    {
        m_emulator.Model().SetWiring(wiring);
        ASSERT_TRUE(m_emulator.OpenPty(framing));
        ASSERT_TRUE(plat::SetComAlias("COM22", m_emulator.SlavePath()));
        m_emulator.Start();
        m_link.SetShowMessage(0);
        // the protocol test's 4 ms window can be missed on a busy machine: another opening
        for (int tries = 0; tries < 3; ++tries) {
            m_link.CloseLink();
            ASSERT_EQ(m_link.OpenLink(nullptr, nullptr, 0, nullptr, "COM22", 0), 1);
            if (m_link.zemilSendCommand(22, 0, nullptr, 0) == 0 && m_link.IsNewProtocol() == (framing == CEmulator::block))
                break;
        }
        m_kernel.SetLinkDLL(&m_link);
        m_kernel.systemLinkOnOff(1);
    }
    // 100 kHz at full scale on the HF generator.
    void HfOn()
    {
        ASSERT_EQ(m_kernel.genHF_Reset(), 1);
        ASSERT_EQ(m_kernel.genHF_SetFreqency(uint32_t(100000.0 / 24e6 * 4294967296.0), 0), 1);
        ASSERT_EQ(m_kernel.genHF_SetLevelSignal(255, 255), 1);
        ASSERT_EQ(m_kernel.genHF_Enable(1), 1);
    }

    CEmulator m_emulator;
    CZHFLink m_link;
    CKernelZemilHF m_kernel;
};

TEST_F(KernelEmulator, GeneratorWiredToMeterReadsItsLevel)
{
    CWiring wiring;
    wiring.SetGain(CWiring::hfGen, CWiring::hfU, 0.5);
    wiring.SetGain(CWiring::hfGen, CWiring::lfU, 0.0);
    Start(CEmulator::block, wiring);
    HfOn();
    EXPECT_DOUBLE_EQ(m_emulator.Model().SourceLevel(CWiring::hfGen), 20.0);  // the model's full scale
    ASSERT_EQ(m_kernel.GetMetrValue(4, 20), 0u);
    EXPECT_DOUBLE_EQ(m_kernel.Get_Vars_HF_Multimetr()->m_dU, 10000.0);  // mV through the gain of 0.5
    ASSERT_EQ(m_kernel.GetMetrValue(6, 20), 0u);
    EXPECT_NEAR(m_kernel.Get_Vars_HF_Multimetr()->m_dFU * 6e6, 100000.0, 100.0);
    ASSERT_EQ(m_kernel.GetMetrValue(0, 20), 0u);  // the LF voltmeter is not wired to it
    EXPECT_DOUBLE_EQ(m_kernel.Get_Vars_LF_Multimetr()->m_dU, 0.0);

    // a source that is off gives no signal
    ASSERT_EQ(m_kernel.genHF_Enable(0), 1);
    ASSERT_EQ(m_kernel.GetMetrValue(4, 20), 0u);
    EXPECT_DOUBLE_EQ(m_kernel.Get_Vars_HF_Multimetr()->m_dU, 0.0);

    // the DC source: the LF generator standing still, its sign the reply flag of channel 2
    ASSERT_EQ(m_kernel.genLF_Reset(), 1);
    ASSERT_EQ(m_kernel.genLF_SetZeroFreq(2048), 1);
    ASSERT_EQ(m_kernel.genLF_SetLevelSignal(255, 255), 1);
    ASSERT_EQ(m_kernel.genLF_Enable(1), 1);
    ASSERT_EQ(m_kernel.GetMetrValue(0, 20), 0u);
    EXPECT_DOUBLE_EQ(m_kernel.Get_Vars_LF_Multimetr()->m_dU, 250000.0);
    ASSERT_EQ(m_kernel.GetDCSign(2), 0u);
    EXPECT_EQ(m_kernel.Get_Vars_LF_Multimetr()->m_bStatusFU, 0);  // negative
}

TEST_F(KernelEmulator, ScanningWalksTheChannels)
{
    Start(CEmulator::block);
    HfOn();
    m_kernel.Get_Vars_LF_Multimetr()->m_dwTimeCode = 100;
    m_kernel.Get_Vars_HF_Multimetr()->m_dwTimeCode = 100;
    m_kernel.Get_Vars_SelVoltmetr()->m_dwTimeCode = 100;
    m_kernel.set_LF_Metr_ScanOnOff(0, 1);
    m_kernel.set_HF_Metr_ScanOnOff(0, 1);
    m_kernel.set_HF_Metr_ScanOnOff(2, 1);
    m_kernel.selvm__ScanOnOff(0, 1);
    // The selective voltmeter tuned to the generator's 100 kHz (its band the widest).
    ASSERT_EQ(m_kernel.selvm_Gen_resetAll(), 1);
    ASSERT_EQ(m_kernel.selvm_Gen_SetPreq(1, long(100000.0 / 24e6 * 4294967296.0)), 1);
    ASSERT_EQ(m_kernel.selvm_Gen_Synhro(), 1);
    m_kernel.set_InContact_ScanOnOff(1);
    m_kernel.Set_All_metr_On_Off(1);
    const T_LF_Multimetr* lf = m_kernel.Get_Vars_LF_Multimetr();
    const T_HF_Multimetr* hf = m_kernel.Get_Vars_HF_Multimetr();
    const T_SelVoltmetr* selv = m_kernel.Get_Vars_SelVoltmetr();
    for (int i = 0; i < 200 && !(lf->m_bNewU && hf->m_bNewU && hf->m_bNewFU && selv->m_bNew1); ++i) {
        m_kernel.Calling_by_Timer();
        plat::RealSleep(1);
    }
    EXPECT_DOUBLE_EQ(lf->m_dU, 20000.0);
    EXPECT_DOUBLE_EQ(hf->m_dU, 20000.0);
    EXPECT_NEAR(hf->m_dFU * 6e6, 100000.0, 300.0);
    EXPECT_DOUBLE_EQ(selv->m_dValue1, 20000.0);
    EXPECT_EQ(m_kernel.Get_Vars_InputContact()->m_bNewInputs, 1);
}

class KernelEmulatorFlash : public KernelEmulator, public ::testing::WithParamInterface<CEmulator::Framing> {};

TEST_P(KernelEmulatorFlash, WriteThenReadAndThePassport)
{
    CModelVariant variant;
    variant.m_nNumber = 3141;
    m_emulator.Model().SetVariant(variant);
    Start(GetParam());
    uint8_t page[32] = {};
    ASSERT_EQ(m_kernel.flashRead(0, 32, page), 1);
    EXPECT_EQ(page[0] | page[1] << 8, 3141);
    EXPECT_EQ(page[4], 0x0D);
    EXPECT_EQ(page[14], 0x09);

    Bytes data(40);
    std::iota(data.begin(), data.end(), uint8_t(0x80));
    ASSERT_EQ(m_kernel.flashEnterEnableWrite(), 1);
    ASSERT_EQ(m_kernel.flashWrite(0x400, long(data.size()), data.data()), 1);
    for (int i = 0; i < 100; ++i) {
        m_kernel.flashReadStatusRegister();
        if (m_kernel.flashGetVariable()->m_bReady)
            break;
        plat::RealSleep(1);
    }
    EXPECT_EQ(m_kernel.flashGetVariable()->m_bWriteEnabled, 0);
    Bytes back(40);
    ASSERT_EQ(m_kernel.flashRead(0x400, 40, back.data()), 1);
    EXPECT_EQ(back, data);
    // writing needs writing enabled first
    ASSERT_EQ(m_kernel.flashWrite(0x400, 1, page), 1);
    EXPECT_EQ(m_emulator.Model().FlashBytes(0x400, 1), Bytes{0x80});
}

INSTANTIATE_TEST_SUITE_P(BothFramings, KernelEmulatorFlash, ::testing::Values(CEmulator::block, CEmulator::nibble));

TEST_F(KernelEmulator, StopWatchMeasuresTheRelayDelay)
{
    CWiring wiring;
    ASSERT_TRUE(wiring.Parse("relay 0 3 100"));
    Start(CEmulator::block, wiring);
    m_kernel.contact_ResetMasks();
    m_kernel.contact_setStopBit(3, 1);  // input 3 closing (state 1: open before)
    m_kernel.contact_setReleBit(0, 1);  // relay 0 switched on
    ASSERT_EQ(m_kernel.contact_StartProcess_R2(), 1);
    EXPECT_EQ(m_kernel.contact_IzStartProcess(), 1);
    EXPECT_EQ(m_kernel.contact_IzStopProcess(), 0);
    int stopped = 0;
    const int64_t start = plat::RealMilliseconds();
    while (!(stopped = m_kernel.contact_IzStopProcess()) && plat::RealMilliseconds() - start < 5000)
        plat::RealSleep(5);
    ASSERT_EQ(stopped, 1);
    ASSERT_EQ(m_kernel.contact_GetTimeProcess(), 1);
    // 100 ms in the instrument's units, the 6 MHz clock over 256: 2344 (2343.75)
    EXPECT_EQ(m_kernel.Get_Vars_InputContact()->m_dwTime, 2344u);
    EXPECT_EQ(m_kernel.system_GetRele(0), 0);  // the instrument switched the relay, not the kernel
    ASSERT_EQ(m_kernel.system_GetBackControl(), 1);
    EXPECT_EQ(m_kernel.system_GetRele(0), 1);
    ASSERT_EQ(m_kernel.GetContact(), 0u);
    // inputs 3 and 0 (relay 0 drives it too) closed, read as 0; the free inputs read 1
    EXPECT_EQ(m_kernel.Get_Vars_InputContact()->m_dwInputs, 0xFFF6u);
}

TEST_F(KernelEmulator, AlarmsShowInTheBackStatus)
{
    Start(CEmulator::block);
    long one = 1;
    ASSERT_EQ(m_kernel.set_HF_Metr_RegisterCotrol(&one, &one, &one), 1);
    ASSERT_EQ(m_kernel.system_GetBackStatusMK(), 1);
    EXPECT_EQ(m_kernel.system_GetAvary_OverHeat(), 0);
    EXPECT_EQ(m_kernel.system_GetAvaryFlag(), 0);

    struct Case {
        CInstrumentModel::Fault fault;
        int overheat, hf, lf;
    };
    const Case cases[] = {{CInstrumentModel::overheat, 1, 0, 0}, {CInstrumentModel::hfFault, 0, 1, 0},
                          {CInstrumentModel::lfFault, 0, 0, 1}};
    for (const Case& c : cases) {
        m_emulator.Model().ClearFaults();
        m_emulator.Model().SetFault(c.fault, true);
        ASSERT_EQ(m_kernel.system_GetBackStatusMK(), 1);
        EXPECT_EQ(m_kernel.system_GetAvary_OverHeat(), c.overheat);
        EXPECT_EQ(m_kernel.system_GetAvary_AvHF(), c.hf);
        EXPECT_EQ(m_kernel.system_GetAvary_AvLF(), c.lf);
        EXPECT_EQ(m_kernel.system_GetAvaryFlag(), 1);
    }
    m_emulator.Model().ClearFaults();
    ASSERT_EQ(m_kernel.system_GetBackStatusMK(), 1);
    EXPECT_EQ(m_kernel.system_GetAvary_AvLF(), 0);

    // the register mirror
    m_kernel.Get_Vars_HF_Multimetr()->m_dwControl = 0;
    ASSERT_EQ(m_kernel.system_GetBackControl(), 1);
    EXPECT_EQ(m_kernel.Get_Vars_HF_Multimetr()->m_dwControl, 0x23u);  // range 1 of variant 0

    // silence on the wire: the kernel reports failure and keeps the last state
    m_emulator.Faults().Set(CWireFaults::silence, CWireFaults::always);
    EXPECT_EQ(m_kernel.system_GetBackStatusMK(), 0);
    EXPECT_EQ(m_kernel.UpdateVersion(), 0);
}

// The reading's answer that comes late has the length of the back status and zeros where the
// status has its alarm bits: taken for the status, it would read as overheat and both
// generator failures.
TEST_F(KernelEmulator, ALateReadingRaisesNoFalseAlarm)
{
    Start(CEmulator::block);
    ASSERT_EQ(m_kernel.GetDCSign(4), 0u);  // configures channel 4: the next one reads alone
    m_emulator.Faults().Set(CWireFaults::late, 1);
    m_kernel.GetDCSign(4);  // its retry takes one of the two answers; a slow machine may miss both
    int read = 0;
    for (int tries = 0; tries < 3 && !read; ++tries)
        read = m_kernel.system_GetBackStatusMK();
    ASSERT_EQ(read, 1);
    EXPECT_EQ(m_kernel.system_GetAvary_OverHeat(), 0);
    EXPECT_EQ(m_kernel.system_GetAvary_AvHF(), 0);
    EXPECT_EQ(m_kernel.system_GetAvary_AvLF(), 0);
}

}  // namespace
