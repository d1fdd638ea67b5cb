// The kernel's measurement scanning against a recording link: which commands each timer step
// sends for the channels switched on, the results stored, the poll budget, and the blocking
// single measurement with its time code and wait.
#include "KernelFixture.h"

#include "platform/clock.h"

namespace {

using Scan = KernelFixture;

// Keeps the order of the commands and drops their payloads, for tests where the sequence matters
// and the bytes do not. A command sent again after a failure appears again.
std::vector<uint8_t> Codes(const std::vector<Sent>& sent)
{
    std::vector<uint8_t> codes;
    for (const Sent& s : sent)
        codes.push_back(s.code);
    return codes;
}

// Builds the answer to command 23: two 32-bit words, low byte first, the count and then the sum.
// The kernel stores sum / count, so CountSum(4, 10) becomes 2.5. The status travels beside the
// eight bytes, not in them.
Reply CountSum(uint32_t count, uint32_t sum, int8_t status = 0)
{
    return {status, {uint8_t(count), uint8_t(count >> 8), uint8_t(count >> 16), uint8_t(count >> 24), uint8_t(sum),
                     uint8_t(sum >> 8), uint8_t(sum >> 16), uint8_t(sum >> 24)}};
}

TEST_F(Scan, OneChannelIsConfiguredOnce)
{
    // 4688 is 0x1250 and goes out high byte first, hence the payload {0x12, 0x50} of command 21.
    m_kernel.Get_Vars_HF_Multimetr()->m_dwTimeCode = 4688;
    m_kernel.set_HF_Metr_ScanOnOff(1, 1);
    m_kernel.Set_All_metr_On_Off(1);
    m_instrument.Answer(22, {1, {}});  // not ready at the first poll
    m_instrument.Answer(23, CountSum(4, 10));
    m_instrument.Answer(23, CountSum(0, 7));
    // Four steps: select the channel (commands 1 and 3), start (21), a poll answered "not ready",
    // then a poll and the read within the same step.
    for (int i = 0; i < 4; ++i)
        m_kernel.Calling_by_Timer();
    EXPECT_EQ(Take(), (std::vector<Sent>{
                          {1, {0x20}}, {3, {0x08}}, {21, {0x12, 0x50}}, {22, {}}, {22, {}}, {23, {}}}));
    EXPECT_DOUBLE_EQ(m_kernel.Get_Vars_HF_Multimetr()->m_dI, 2.5);
    EXPECT_EQ(m_kernel.Get_Vars_HF_Multimetr()->m_bNewI, 1);
    // The selecting step now sends nothing, because the channel's registers are already set. That
    // leaves the start, then the poll with its read.
    for (int i = 0; i < 3; ++i)
        m_kernel.Calling_by_Timer();
    EXPECT_EQ(Take(), (std::vector<Sent>{{21, {0x12, 0x50}}, {22, {}}, {23, {}}}));
    EXPECT_DOUBLE_EQ(m_kernel.Get_Vars_HF_Multimetr()->m_dI, 7.0);  // a count of 0 stores the sum
}

TEST_F(Scan, TwoChannelsAlternateTheirConfiguration)
{
    m_kernel.Get_Vars_LF_Multimetr()->m_dwTimeCode = 0x0102;
    m_kernel.Get_Vars_HF_Multimetr()->m_dwTimeCode = 0x0304;
    m_kernel.set_LF_Metr_ScanOnOff(0, 1);
    m_kernel.set_HF_Metr_ScanOnOff(0, 1);
    m_kernel.set_InContact_ScanOnOff(1);
    m_kernel.Set_All_metr_On_Off(1);
    // The inputs arrive low byte first: {0x21, 0x43} is 0x4321.
    m_instrument.always[6] = {0, {0x21, 0x43}};
    m_instrument.always[23] = CountSum(2, 9);
    // Nine steps make three measurements of three steps each: select, start, poll with read.
    for (int i = 0; i < 9; ++i)
        m_kernel.Calling_by_Timer();
    const std::vector<Sent> sent = Take();
    const std::vector<Sent> lfChannel{{2, {0x18}}, {3, {0x10}}};
    const std::vector<Sent> hfChannel{{1, {0x30}}, {3, {0x08}}};
    std::vector<Sent> expected;
    // One measurement as seen on the wire. Command 6 closes each of the three steps, after the
    // measuring commands of that step. The setup is sent in all three cycles, since the other
    // channel has changed command 3 in between (0x10 against 0x08).
    auto cycle = [&](const std::vector<Sent>& setup, Bytes code) {
        expected.insert(expected.end(), setup.begin(), setup.end());
        expected.insert(expected.end(), {{6, {}}, {21, code}, {6, {}}, {22, {}}, {23, {}}, {6, {}}});
    };
    cycle(lfChannel, {0x01, 0x02});
    cycle(hfChannel, {0x03, 0x04});
    cycle(lfChannel, {0x01, 0x02});
    EXPECT_EQ(sent, expected);
    EXPECT_DOUBLE_EQ(m_kernel.Get_Vars_LF_Multimetr()->m_dU, 4.5);
    EXPECT_DOUBLE_EQ(m_kernel.Get_Vars_HF_Multimetr()->m_dU, 4.5);
    EXPECT_EQ(m_kernel.Get_Vars_InputContact()->m_dwInputs, 0x4321u);
    EXPECT_EQ(m_kernel.Get_Vars_InputContact()->m_bNewInputs, 1);
}

// What the meters measure has changed: no value is new any more, and the measurement under way
// is not read; the scanning selects afresh and starts a new one.
TEST_F(Scan, ForgettingClearsTheNewValuesAndAbandonsTheMeasurementUnderWay)
{
    m_kernel.set_HF_Metr_ScanOnOff(1, 1);
    EXPECT_FALSE(m_kernel.IsChannelScanned(5)) << "the all-meters flag is off";
    m_kernel.Set_All_metr_On_Off(1);
    EXPECT_TRUE(m_kernel.IsChannelScanned(5));
    EXPECT_FALSE(m_kernel.IsChannelScanned(4));
    m_instrument.always[23] = CountSum(1, 5);
    // The first three steps complete a measurement, which makes channel 5 new; the last two leave
    // a second one started but not read.
    for (int i = 0; i < 5; ++i)  // select, start, poll and read; select, start again
        m_kernel.Calling_by_Timer();
    // Set by hand, so that the clearing is checked on the other two meters as well as on the one
    // scanned.
    m_kernel.Get_Vars_LF_Multimetr()->m_bNewU = 1;
    m_kernel.Get_Vars_SelVoltmetr()->m_bNew2 = 1;
    ASSERT_TRUE(m_kernel.HasNewValue(5));
    Take();
    m_kernel.ForgetMeasurements();
    for (uint32_t c = 0; c < 10; ++c)
        EXPECT_FALSE(m_kernel.HasNewValue(c)) << c;
    m_kernel.Calling_by_Timer();
    EXPECT_EQ(Take(), std::vector<Sent>{}) << "selected afresh (configured already), not polled";
    m_kernel.Calling_by_Timer();
    m_kernel.Calling_by_Timer();
    EXPECT_EQ(Codes(Take()), (std::vector<uint8_t>{21, 22, 23}));
    EXPECT_TRUE(m_kernel.HasNewValue(5));
}

// Channel 0 without its advance flag is measured again and again; its latched value stays.
TEST_F(Scan, AdvanceFlagHoldsTheChannel)
{
    m_kernel.Get_Vars_LF_Multimetr()->m_bAdvance[2] = 0;
    m_kernel.set_LF_Metr_ScanOnOff(0, 1);
    m_kernel.set_HF_Metr_ScanOnOff(0, 1);
    m_kernel.Set_All_metr_On_Off(1);
    m_instrument.always[23] = CountSum(1, 3);
    // Twelve steps at three per measurement give the four reads expected below. Had the scan moved
    // on, some of them would belong to the HF channel.
    for (int i = 0; i < 12; ++i)
        m_kernel.Calling_by_Timer();
    const std::vector<uint8_t> codes = Codes(Take());
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1), 0);  // the HF register is never written
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 23), 4);
    const T_LF_Multimetr* lf = m_kernel.Get_Vars_LF_Multimetr();
    // The held channel's result goes to m_dULast, while m_dU and its new flag stay as they were.
    EXPECT_DOUBLE_EQ(lf->m_dULast, 3.0);
    EXPECT_DOUBLE_EQ(lf->m_dU, 0.0);
    EXPECT_EQ(lf->m_bNewU, 0);
}

TEST_F(Scan, SecondSelectiveChannelWatchesOverload)
{
    T_SelVoltmetr* selv = m_kernel.Get_Vars_SelVoltmetr();
    selv->m_dOverload[2] = 1.0;
    selv->m_dOverload[4] = 100.0;
    struct Case {
        long range;
        int before, after;
    };
    // The measured value is 2 / 1 = 2.0. Range 2 has the limit 1.0, so the flag is raised; range 4
    // has 100.0, so it is cleared. Range 12 leaves the flag as it was, which takes two cases to
    // show.
    const Case cases[] = {{2, 0, 1}, {4, 1, 0}, {12, 1, 1}, {12, 0, 0}};
    m_kernel.selvm__ScanOnOff(1, 1);
    m_kernel.Set_All_metr_On_Off(1);
    m_instrument.always[23] = CountSum(1, 2);
    for (const Case& c : cases) {
        long range = c.range;
        m_kernel.selvm_SetRegisterControl(&range, nullptr);
        selv->m_bOverload = c.before;
        // Three steps finish one whole measurement, so each case is judged on a reading taken with
        // its own range.
        for (int i = 0; i < 3; ++i)
            m_kernel.Calling_by_Timer();
        EXPECT_EQ(selv->m_bOverload, c.after) << c.range;
        EXPECT_DOUBLE_EQ(selv->m_dValue2, 2.0);
    }
}

// By periods: commands 24 and 25, and the period time-out as the poll budget.
TEST_F(Scan, PeriodModeReadsAfterItsBudget)
{
    T_LF_Multimetr* lf = m_kernel.Get_Vars_LF_Multimetr();
    lf->m_dwFreqMode = 1;
    lf->m_dwPeriodA = 3;
    lf->m_dwPeriodB = 53;
    m_kernel.set_LF_Metr_SetTimeout_FreqPeriod(false, 3);
    EXPECT_EQ(lf->m_nPeriodTimeout, 150);
    m_kernel.set_LF_Metr_ScanOnOff(2, 1);
    m_kernel.Set_All_metr_On_Off(1);
    // Ready is never reported, so only the used-up budget can lead to the read.
    m_instrument.always[22] = {1, {}};
    // 0x04D2 is 1234, low byte first. Command 25 brings a single value that is stored without
    // division, and its status 1 lands in m_bStatusFU.
    m_instrument.Answer(25, {1, {0xD2, 0x04, 0, 0}});
    // Selecting, starting and 151 polls at one per step put the read in step 153. The remaining
    // steps begin another measurement but cannot use up its budget.
    for (int i = 0; i < 200; ++i)
        m_kernel.Calling_by_Timer();
    const std::vector<Sent> sent = Take();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0], (Sent{3, {0x14}}));
    EXPECT_EQ(sent[1], (Sent{24, {3, 53}}));
    const std::vector<uint8_t> codes = Codes(sent);
    auto read = std::find(codes.begin(), codes.end(), 25);
    ASSERT_NE(read, codes.end());
    EXPECT_EQ(std::count(codes.begin(), read, 22), 151);  // 150 polls of budget, then one more
    EXPECT_DOUBLE_EQ(lf->m_dFU, 1234.0);
    EXPECT_EQ(lf->m_bStatusFU, 1);
    EXPECT_EQ(lf->m_bNewFU, 1);
}

TEST_F(Scan, FailedCommandsDropTheMeasurement)
{
    m_kernel.set_HF_Metr_ScanOnOff(0, 1);
    m_kernel.Set_All_metr_On_Off(1);
    m_instrument.failing[21] = true;
    // Select, then a start that fails and is sent twice, then a fresh selection that sends
    // nothing.
    for (int i = 0; i < 3; ++i)
        m_kernel.Calling_by_Timer();
    m_instrument.failing[21] = false;
    m_instrument.failing[23] = true;
    // The start now succeeds. The next step polls and sends the failing read twice, and the last
    // selects again.
    for (int i = 0; i < 3; ++i)
        m_kernel.Calling_by_Timer();
    EXPECT_EQ(Codes(Take()), (std::vector<uint8_t>{1, 3, 21, 21, 21, 22, 23, 23}));
    EXPECT_EQ(m_kernel.Get_Vars_HF_Multimetr()->m_bNewU, 0);
    // abandoned measurement: the next step selects afresh
    m_instrument.failing[23] = false;
    m_kernel.Calling_by_Timer();
    // Drops the measurement just started: the following step selects, silently, instead of
    // polling. Without the reset, 22 and 23 would follow the 21.
    m_kernel.systemResetScan();
    m_kernel.Calling_by_Timer();
    EXPECT_EQ(Codes(Take()), (std::vector<uint8_t>{21}));
}

// Puts the kernel's waits on a clock the test holds, so their length can be compared exactly.
class ManualClockScan : public KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        plat::InstallClock(&m_clock);
    }
    // The installed pointer refers to a member of this fixture and must be withdrawn before the
    // fixture is destroyed.
    void TearDown() override { plat::InstallClock(nullptr); }
    plat::ManualClock m_clock;
};

TEST_F(ManualClockScan, BlockingMeasurementWaitsItsTime)
{
    struct Case {
        uint32_t timeMs;
        Bytes code;
        int64_t wait;
    };
    m_kernel.Get_Vars_SelVoltmetr()->m_dwTimeCode = 4688;
    // 100 ms on the 6 MHz clock over 256 is 2343.75, rounded to 2344 = 0x0928. A time of 0 falls
    // back on the meter's own code, 4688, which is about 200 ms.
    const Case cases[] = {{100, {0x09, 0x28}, 100}, {0, {0x12, 0x50}, 200}};
    for (const Case& c : cases) {
        // A new kernel for each case has no channel configured and no budget left from a scan, so
        // both cases send the same setup.
        CKernelZemilHF kernel;
        kernel.SetLinkDLL(&m_link);
        kernel.Get_Vars_SelVoltmetr()->m_dwTimeCode = 4688;
        m_instrument.Answer(22, {1, {}});
        m_instrument.Answer(23, CountSum(8, 20));
        const int64_t start = m_clock.Now();
        EXPECT_EQ(kernel.GetMetrValue(8, c.timeMs), 0u);
        EXPECT_EQ(m_clock.Now() - start, c.wait);
        // a kernel that never scanned has no poll budget: one poll, then the read
        EXPECT_EQ(Take(), (std::vector<Sent>{{4, {0x10, 0, 0}}, {3, {0x00}}, {21, c.code}, {22, {}}, {23, {}}}));
        EXPECT_DOUBLE_EQ(kernel.Get_Vars_SelVoltmetr()->m_dValue1, 2.5);
    }
    // Channels run from 0 to 9; 10 is refused.
    EXPECT_EQ(m_kernel.GetMetrValue(10, 0), CKernelZemilHF::kFailed);
    m_instrument.failing[23] = true;
    EXPECT_EQ(m_kernel.GetMetrValue(8, 1), CKernelZemilHF::kFailed);
}

// An instrument that never reports ready ends the blocking measurement after a bounded wait.
TEST_F(ManualClockScan, BlockingMeasurementGivesUpPolling)
{
    m_kernel.set_HF_Metr_ScanOnOff(0, 1);
    m_kernel.Set_All_metr_On_Off(1);
    m_kernel.Calling_by_Timer();  // a selection leaves the budget of 2^30 polls
    m_instrument.always[22] = {1, {}};
    m_instrument.Answer(23, CountSum(1, 5));
    // Read from the real clock, as the limit on polling passes in real time even with the manual
    // clock installed.
    const int64_t start = plat::RealMilliseconds();
    // Giving up on the polls is not a failure: the read still follows, and its 5 / 1 is stored.
    EXPECT_EQ(m_kernel.GetMetrValue(4, 1), 0u);
    const int64_t took = plat::RealMilliseconds() - start;
    EXPECT_GE(took, 1900);
    EXPECT_LT(took, 10000);
    EXPECT_DOUBLE_EQ(m_kernel.Get_Vars_HF_Multimetr()->m_dU, 5.0);
}

TEST_F(Scan, DcSignReadsWithoutStarting)
{
    // The sign is the status of the answer, so count and sum can be 0. Neither a start (21) nor a
    // poll (22) is sent.
    m_instrument.Answer(23, CountSum(0, 0, 1));
    EXPECT_EQ(m_kernel.GetDCSign(2), 0u);
    EXPECT_EQ(Take(), (std::vector<Sent>{{3, {0x14}}, {23, {}}}));
    EXPECT_EQ(m_kernel.Get_Vars_LF_Multimetr()->m_bStatusFU, 1);
    EXPECT_EQ(m_kernel.GetDCSign(12), CKernelZemilHF::kFailed);
}

// After the link is switched on the first channel is set up, whichever it is (channel 0 too).
TEST_F(Scan, FirstChannelAfterSwitchingOnIsSetUp)
{
    m_kernel.set_LF_Metr_ScanOnOff(0, 1);
    m_kernel.Set_All_metr_On_Off(1);
    m_kernel.Calling_by_Timer();
    EXPECT_EQ(Take(), (std::vector<Sent>{{2, {0x18}}, {3, {0x10}}}));
    // Switching the link on makes the kernel forget which channel is configured. A scan reset
    // alone would keep that, and the next selection would send nothing.
    m_kernel.systemLinkOnOff(1);
    m_kernel.systemResetScan();
    m_kernel.Calling_by_Timer();
    EXPECT_EQ(Take(), (std::vector<Sent>{{2, {0x18}}, {3, {0x10}}}));
}

}  // namespace
