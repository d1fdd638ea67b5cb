// The kernel's operations byte for byte against a recording link, each sequence written out by
// hand: registers and their bit maps, the synthesizer batches, the stop-watch, the flash and
// the command layer's limits; replies decoded from hand-written bytes; and the closed gate.
#include "KernelFixture.h"

#include <functional>
#include <numeric>

namespace {

// The words of a synthesizer reset (low byte first) behind target and count; the second HF
// synthesizer's phase register 0 holds 3072.
Bytes ResetBatch(uint8_t target, bool phase3072 = false)
{
    // Each word is a value byte followed by a byte holding the operation and register. A phase is
    // split over two words: 3072 is 0xC00, so its low byte 0x00 goes with 0x18 and its upper part
    // 0x0C with 0x09. The 20 words and the two leading bytes make 42 bytes.
    return {target, 20,   0x00, 0xF8, 0x00, 0xB0, 0x00, 0x30, 0x00, 0x21, 0x00, 0x32, 0x00, 0x23,
            0x00,   0x34, 0x00, 0x25, 0x00, 0x36, 0x00, 0x27, 0x00, 0x18, uint8_t(phase3072 ? 0x0C : 0x00), 0x09,
            0x00,   0x1A, 0x00, 0x0B, 0x00, 0x1C, 0x00, 0x0D, 0x00, 0x1E, 0x00, 0x0F, 0x00, 0x60, 0x00, 0xC0};
}

using Kernel = KernelFixture;

TEST_F(Kernel, SingleCommandsByteForByte)
{
    struct Case {
        const char* what;
        std::function<int(CKernelZemilHF&)> op;
        std::vector<Sent> sent;
    };
    long zero = 0, one = 1, three = 3, four = 4;
    // Every case gets a kernel of its own, so the stored registers start from 0 and a payload
    // shows just the bits set by that case. Where a case makes two calls, the second payload shows
    // what was kept: relay 1 after relay 0 sends 0x03, not 0x02. Level and resistor values are cut
    // to their low byte, so 0x105 goes out as 5. The pairs 0, x, 1, y number the two channels.
    const Case cases[] = {
        {"relay 0 on", [](CKernelZemilHF& k) { return k.system_SetRele(0, 1); }, {{3, {0x01}}}},
        {"relay 1 on", [](CKernelZemilHF& k) { k.system_SetRele(0, 1); return k.system_SetRele(1, 1); },
         {{3, {0x01}}, {3, {0x03}}}},
        {"LF filter", [](CKernelZemilHF& k) { return k.system_ControlFilterLF(1); }, {{3, {0x40}}}},
        {"HF power 1, 0", [](CKernelZemilHF& k) { return k.system_ControlHF_ACDCPower(1, 0); }, {{3, {0xA0}}}},
        {"HF power 0, 1", [](CKernelZemilHF& k) { return k.system_ControlHF_ACDCPower(0, 1); }, {{3, {0x00}}}},
        {"LF probe d = 0", [&](CKernelZemilHF& k) { return k.set_LF_Metr_RegisterCotrol(nullptr, nullptr, nullptr, &zero); },
         {{2, {0x00}}}},
        {"LF all given", [&](CKernelZemilHF& k) { return k.set_LF_Metr_RegisterCotrol(&zero, &zero, &zero, &one); },
         {{2, {0x5F}}}},
        {"LF range 3 clears bits 0-1",
         [&](CKernelZemilHF& k) { k.set_LF_Metr_RegisterCotrol(nullptr, &zero, nullptr, nullptr);
                                  return k.set_LF_Metr_RegisterCotrol(nullptr, &three, nullptr, nullptr); },
         {{2, {0x03}}, {2, {0x00}}}},
        {"HF range 4, variant 0", [&](CKernelZemilHF& k) { return k.set_HF_Metr_RegisterCotrol(&one, &four, &one); },
         {{1, {0x25}}}},
        {"HF range 4, variant 1",
         [&](CKernelZemilHF& k) { k.set_HF_Metr_VersionU(1); return k.set_HF_Metr_RegisterCotrol(&zero, &four, &zero); },
         {{1, {0x3E}}}},
        {"HF variant 2", [&](CKernelZemilHF& k) { k.set_HF_Metr_VersionU(2); return k.set_HF_Metr_RegisterCotrol(nullptr, &four, nullptr); },
         {{1, {0x00}}}},
        {"band 3", [](CKernelZemilHF& k) { return k.selvm_SetBandFrequency(3); }, {{4, {0x02, 0, 0}}, {28, {16}}}},
        {"band 7", [](CKernelZemilHF& k) { return k.selvm_SetBandFrequency(7); }, {{4, {0x00, 0, 0}}, {28, {7}}}},
        {"band-pass word", [](CKernelZemilHF& k) { return k.selvm_SetBPFilter(0x1234); }, {{4, {0x00, 0x34, 0x12}}}},
        {"analog array on", [](CKernelZemilHF& k) { return k.selvm_SetAnadigmControl(1); }, {{4, {0x04, 0, 0}}}},
        {"input resistor", [](CKernelZemilHF& k) { return k.selvm_SetRVarInput(0x105, 6); }, {{5, {0, 5, 1, 6}}}},
        {"common resistor", [](CKernelZemilHF& k) { return k.selvm_SetRVarCommon(7, 8); }, {{29, {0, 7, 1, 8}}}},
        {"HF level", [](CKernelZemilHF& k) { return k.genHF_SetLevelSignal(0x12, 0x34); }, {{11, {0, 0x12, 1, 0x34}}}},
        {"LF level", [](CKernelZemilHF& k) { return k.genLF_SetLevelSignal(0x56, 0x78); }, {{12, {0, 0x56, 1, 0x78}}}},
        {"HF on", [](CKernelZemilHF& k) { return k.genHF_Enable(1); }, {{35, {0x11}}}},
        {"LF off", [](CKernelZemilHF& k) { return k.genLF_Enable(0); }, {{35, {0x02}}}},
        {"impulse stop", [](CKernelZemilHF& k) { return k.genHF_Stop_Impulse(); }, {{39, {}}}},
        {"version", [](CKernelZemilHF& k) { return k.UpdateVersion(); }, {{43, {}}}},
        {"inputs", [](CKernelZemilHF& k) { return int(k.GetContact() == 0); }, {{6, {}}}},
        {"manual frequency stop", [](CKernelZemilHF& k) { return k.freq_metr_StopManual(); }, {{23, {}}}},
        {"back status", [](CKernelZemilHF& k) { return k.system_GetBackStatusMK(); }, {{27, {}}}},
        {"analog array config of 0", [](CKernelZemilHF& k) { return k.selvm_SetAnadigmConfig(0, nullptr); }, {{45, {0}}}},
    };
    // The operation's result and its bytes are checked separately, as a refused call could also
    // leave a plausible record. For the inputs case, success is a reading of 0, which is what the
    // link gives without a scripted answer.
    for (const Case& c : cases) {
        CKernelZemilHF kernel;
        kernel.SetLinkDLL(&m_link);
        EXPECT_EQ(c.op(kernel), 1) << c.what;
        EXPECT_EQ(Take(), c.sent) << c.what;
    }
    // refused arguments send nothing
    EXPECT_EQ(m_kernel.system_SetRele(2, 1), 0);
    // 2 is neither on nor off and marks a relay number that does not exist.
    EXPECT_EQ(m_kernel.system_GetRele(5), 2);
    EXPECT_EQ(m_kernel.selvm_Gen_SetPreq(5, 1), 0);
    EXPECT_EQ(m_kernel.genHF_SetFreqency(1, 2), 0);
    EXPECT_EQ(m_kernel.genHF_Start_Impulse(3, 0), 0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Kernel, SelectiveVoltmeterRangeBits)
{
    struct Case {
        long range;
        uint8_t before, after;
    };
    // A range rewrites the upper three bits and, for some ranges, bit 3; the rest must survive.
    // Starting from 0xFF shows what is cleared, from 0x00 what is set. Range 13 turns 0xFF into
    // 0x5F (upper bits 010), range 12 sets bit 3, and ranges 11 and 23 clear it. The unknown range
    // 99 clears the upper three bits and leaves bit 3 alone, giving 0x1F.
    const Case cases[] = {
        {13, 0xFF, 0x5F}, {0, 0x00, 0xE0}, {3, 0x08, 0x88}, {11, 0x08, 0x20}, {12, 0x00, 0x08},
        {23, 0xFF, 0x77}, {24, 0x00, 0xA0}, {99, 0xFF, 0x1F},
    };
    for (const Case& c : cases) {
        m_kernel.Get_Vars_SelVoltmetr()->m_dwControl = c.before;
        // Set beforehand to show that choosing a range also drops an overload noted for the
        // previous one.
        m_kernel.Get_Vars_SelVoltmetr()->m_bOverload = 1;
        long range = c.range;
        ASSERT_EQ(m_kernel.selvm_SetRegisterControl(&range, nullptr), 1);
        EXPECT_EQ(Take(), (std::vector<Sent>{{4, {c.after, 0, 0}}})) << c.range;
        EXPECT_EQ(m_kernel.Get_Vars_SelVoltmetr()->m_nRange, c.range);
        EXPECT_EQ(m_kernel.Get_Vars_SelVoltmetr()->m_bOverload, 0);
    }
    // The range is not given here, so the register still holds 0x1F from the last case, and
    // clearing bit 4 gives 0x0F.
    long channel = 1;
    m_kernel.selvm_SetRegisterControl(nullptr, &channel);
    EXPECT_EQ(Take().back().payload[0], 0x0F);  // bit 4 cleared for the second channel
}

TEST_F(Kernel, HfGeneratorBatches)
{
    // Both synthesizers are reset, addressed as 0 and 7, then the levels are set to zero and the
    // output is switched off. The order is part of the check.
    ASSERT_EQ(m_kernel.genHF_Reset(), 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{
                          {20, ResetBatch(0)}, {20, ResetBatch(7, true)}, {11, {0, 0, 1, 0}}, {35, {0x01}}}));
    // after a reset the next frequency goes to register 1, then to 0
    ASSERT_EQ(m_kernel.genHF_SetFreqency(0x12345678, 0), 1);
    // The frequency is split into four bytes, lowest first, each followed by its operation byte:
    // 0x12345678 gives 78, 56, 34, 12. The fifth word then selects the register just written (0x58
    // for register 1, 0x50 for register 0), so the register in use is not the one being changed.
    ASSERT_EQ(m_kernel.genHF_SetFreqency(0x00000010, 0), 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{
                          {20, {0, 5, 0x78, 0x34, 0x56, 0x25, 0x34, 0x36, 0x12, 0x27, 0x00, 0x58}},
                          {20, {0, 5, 0x10, 0x30, 0x00, 0x21, 0x00, 0x32, 0x00, 0x23, 0x00, 0x50}}}));

    // the second synthesizer only keeps its frequency while the two-generator mode is off
    ASSERT_EQ(m_kernel.genHF_SetFreqency(0xABCD, 1), 1);
    EXPECT_TRUE(Take().empty());
    // Switching on loads the kept frequency 0xABCD into synthesizer 7, sends three words to target
    // 8, which stands for both, and finally reports the mode with command 46. A second call with
    // the same mode is a success that sends nothing.
    ASSERT_EQ(m_kernel.genHF_Set2Gen(1), 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{
                          {20, {7, 5, 0xCD, 0x34, 0xAB, 0x25, 0x00, 0x36, 0x00, 0x27, 0x00, 0x58}},
                          {20, {8, 3, 0x00, 0x42, 0x00, 0xD0, 0x00, 0xC0}}, {46, {4}}}));
    EXPECT_EQ(m_kernel.genHF_Set2Gen(1), 1);
    EXPECT_TRUE(Take().empty());
    // in the two-generator mode every frequency change is followed by a reset pulse to both
    ASSERT_EQ(m_kernel.genHF_SetFreqency(0x01020304, 1), 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{
                          {20, {7, 5, 0x04, 0x30, 0x03, 0x21, 0x02, 0x32, 0x01, 0x23, 0x00, 0x50}},
                          {20, {8, 2, 0x00, 0xD0, 0x00, 0xC0}}}));
    // Switching off writes frequency 0 to synthesizer 7. Its registers go on alternating: 1 on
    // switching on, 0 for 0x01020304 and 1 again here.
    ASSERT_EQ(m_kernel.genHF_Set2Gen(0), 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{
                          {20, {7, 5, 0x00, 0x34, 0x00, 0x25, 0x00, 0x36, 0x00, 0x27, 0x00, 0x58}},
                          {20, {8, 3, 0x00, 0x40, 0x00, 0xD0, 0x00, 0xC0}}, {46, {0}}}));

    // impulse levels are the record's low bytes, in the order 2, 3, 0, 1
    T_HF_Generator* gen = m_kernel.genHF_GetVariable();
    // The first level is 0x110 on purpose: 0x10 is sent, which shows that the upper bits are
    // dropped and do not spill into the next byte.
    const uint32_t levels[4] = {0x110, 0x21, 0x32, 0x43};
    std::copy(levels, levels + 4, gen->m_dwLevel);
    // The last two bytes are the kind plus one and the second argument. 78 is sent as it is, -5
    // with kind 2 becomes 0, and -1 with kind 0 becomes 234. Command 40 sends the two given
    // maximum levels in place of levels 2 and 3.
    ASSERT_EQ(m_kernel.genHF_Start_Impulse(0, -1), 1);
    ASSERT_EQ(m_kernel.genHF_Start_Impulse(1, 78), 1);
    ASSERT_EQ(m_kernel.genHF_Start_Impulse(2, -5), 1);
    ASSERT_EQ(m_kernel.genHF_Impulse_SetLevelMax(0x99, 0x88), 1);
    EXPECT_EQ(gen->m_bImpulse, 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{
                          {38, {0, 0x32, 1, 0x43, 0, 0x10, 1, 0x21, 1, 234}},
                          {38, {0, 0x32, 1, 0x43, 0, 0x10, 1, 0x21, 2, 78}},
                          {38, {0, 0x32, 1, 0x43, 0, 0x10, 1, 0x21, 3, 0}},
                          {40, {0, 0x99, 1, 0x88, 0, 0x10, 1, 0x21}}}));
}

TEST_F(Kernel, LfAndSelectiveGeneratorBatches)
{
    ASSERT_EQ(m_kernel.genLF_Reset(), 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{{20, ResetBatch(1)}, {12, {0, 0, 1, 0}}, {35, {0x02}}}));
    // The same register alternation as in the HF generator, but the selecting words end in 0x68
    // and 0x60. A quarter turn is phase 1024 of 4096, or 0x400, sent as 0x00 0x18 and 0x04 0x09.
    // For 0x123 the phase words are 0x23 0x18 and 0x01 0x09, and the batch closes with the reset
    // pulse 0xD0, 0xC0.
    ASSERT_EQ(m_kernel.genLF_SetFreqency(0x11223344), 1);
    ASSERT_EQ(m_kernel.genLF_SetFreqency(0), 1);  // 0 Hz: a quarter turn and a reset pulse
    ASSERT_EQ(m_kernel.genLF_SetZeroFreq(0x123), 1);
    ASSERT_EQ(m_kernel.genLF_SetPhazaZF(0xFFF), 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{
                          {20, {1, 5, 0x44, 0x34, 0x33, 0x25, 0x22, 0x36, 0x11, 0x27, 0x00, 0x68}},
                          {20, {1, 9, 0x00, 0x30, 0x00, 0x21, 0x00, 0x32, 0x00, 0x23, 0x00, 0x60, 0x00, 0x18, 0x04,
                                0x09, 0x00, 0xD0, 0x00, 0xC0}},
                          {20, {1, 10, 0x00, 0x34, 0x00, 0x25, 0x00, 0x36, 0x00, 0x27, 0x00, 0x58, 0x23, 0x18, 0x01,
                                0x09, 0x00, 0x68, 0x00, 0xD0, 0x00, 0xC0}},
                          {20, {1, 2, 0xFF, 0x18, 0x0F, 0x09}}}));

    // Target 6 reaches all four generators at once; a single one is addressed as its number plus
    // one, so generator 4 is target 5 and generator 1 is target 2. Repeating an unchanged
    // frequency still sends it, to the other register.
    ASSERT_EQ(m_kernel.selvm_Gen_resetAll(), 1);
    ASSERT_EQ(m_kernel.selvm_Gen_SetPreq(4, 0x100), 1);
    ASSERT_EQ(m_kernel.selvm_Gen_SetPreq(4, 0x100), 1);
    // Phases alternate between two registers too. After a reset the first one goes to register 1,
    // and the closing 0x42 selects it: 0x321 is sent as 0x21 0x1A and 0x03 0x0B.
    ASSERT_EQ(m_kernel.selvm_Gen_SetPhaze(4, 0x321), 1);
    ASSERT_EQ(m_kernel.selvm_Gen_SetPreq(1, 0x100), 1);  // generator 1 has toggles of its own
    ASSERT_EQ(m_kernel.selvm_Gen_Synhro(), 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{
                          {20, ResetBatch(6)},
                          {20, {5, 5, 0x00, 0x34, 0x01, 0x25, 0x00, 0x36, 0x00, 0x27, 0x00, 0x58}},
                          {20, {5, 5, 0x00, 0x30, 0x01, 0x21, 0x00, 0x32, 0x00, 0x23, 0x00, 0x50}},
                          {20, {5, 3, 0x21, 0x1A, 0x03, 0x0B, 0x00, 0x42}},
                          {20, {2, 5, 0x00, 0x34, 0x01, 0x25, 0x00, 0x36, 0x00, 0x27, 0x00, 0x58}},
                          {20, {6, 2, 0x00, 0xD0, 0x00, 0xC0}}}));

    // a failed batch leaves the toggle: the next try writes the same register
    m_instrument.failing[20] = true;
    EXPECT_EQ(m_kernel.genLF_SetFreqency(5), 0);
    m_instrument.failing[20] = false;
    Take();
    ASSERT_EQ(m_kernel.genLF_SetFreqency(5), 1);
    // Index 2 is the value byte of the first word and index 3 its operation byte, where 0x30 means
    // register 0 and 0x34 register 1.
    EXPECT_EQ(Take()[0].payload[2 + 1], 0x30);  // register 0 again
}

TEST_F(Kernel, StopWatchMasksAndProcesses)
{
    // Bit numbers wrap at 32, so 35 is bit 3. The start mask 0x000A holds bits 3 and 1, while the
    // word 0x0002 holds bit 1 alone, because bit 3 was given the value 0. Any other value counts
    // as set, as the 2 here and the 7 further down show.
    m_kernel.contact_setStopBit(3, 1);
    m_kernel.contact_setStartBit(35, 0);  // bit 3
    m_kernel.contact_setStartBit(1, 2);
    ASSERT_EQ(m_kernel.contact_StartProcess_R1(), 1);
    // Without this the start bits and stop bit 3 would go out again. The next payload holds bit 9
    // alone, sent low byte first as 0x00 0x02.
    m_kernel.contact_ResetMasks();
    m_kernel.contact_setStopBit(9, 7);
    m_kernel.contact_setReleBit(1, 1);
    // A value of 0 still selects the relay: the two relay bytes are the mask 0x03 and the states
    // 0x02, so relay 0 takes part and is off. In the third process one byte takes the place of
    // these two.
    m_kernel.contact_setReleBit(0, 0);
    m_kernel.contact_setReleBit(2, 2);  // changes nothing
    ASSERT_EQ(m_kernel.contact_StartProcess_R2(), 1);
    m_kernel.contact_setReleEnableGen(1, 1, 0, 1);
    ASSERT_EQ(m_kernel.contact_StartProcess_R3(), 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{
                          {30, {0x02, 0, 0x00, 0, 0x0A, 0, 0x00, 0, 0x08, 0, 0x08, 0}},
                          {34, {0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x03, 0x02}},
                          {36, {0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x31}}}));

    // Commands 31 and 32 answer by their status alone, while 33 carries the time in four bytes,
    // low byte first: 0x000F4240 is 1000000.
    m_instrument.Answer(31, {1, {}});
    m_instrument.Answer(32, {0, {}});
    m_instrument.Answer(33, {0, {0x40, 0x42, 0x0F, 0x00}});
    EXPECT_EQ(m_kernel.contact_IzStartProcess(), 1);
    EXPECT_EQ(m_kernel.contact_IzStopProcess(), 0);
    EXPECT_EQ(m_kernel.contact_GetTimeProcess(), 1);
    EXPECT_EQ(m_kernel.Get_Vars_InputContact()->m_dwTime, 1000000u);
    EXPECT_EQ(Take(), (std::vector<Sent>{{31, {}}, {32, {}}, {33, {}}}));
}

TEST_F(Kernel, FlashTransfers)
{
    // a read of 200 bytes carries 120 of them
    Bytes reply(123);
    // Every reply byte equals its own index, which makes an offset visible. The first three arrive
    // while the opcode and the address are being sent, so the data begins with 3 and its last
    // byte, at 119, is 122. The filler 0xEE at 120 proves that the buffer behind the 120 bytes is
    // left alone.
    std::iota(reply.begin(), reply.end(), uint8_t(0));
    m_instrument.Answer(26, {0, reply});
    Bytes got(200, 0xEE);
    ASSERT_EQ(m_kernel.flashRead(0x1234, 200, got.data()), 1);
    // 123 counts what follows it: the opcode, two address bytes with the high one first, and 120
    // bytes of 0xFF that are sent merely to fetch the data.
    Bytes expected{123, 0x03, 0x12, 0x34};
    expected.resize(124, 0xFF);
    EXPECT_EQ(Take(), (std::vector<Sent>{{26, expected}}));
    EXPECT_EQ(got[0], 3);
    EXPECT_EQ(got[119], 122);
    EXPECT_EQ(got[120], 0xEE);

    const uint8_t data[] = {1, 2, 3};
    // The status is the second byte, as the first arrives with the opcode. 0x8D is 1000 1101: bit
    // 0 set means busy, bit 1 clear means writing is not enabled, bits 2 and 3 give 3, and bit 7
    // is the protection.
    m_instrument.Answer(26, {0, {0xFF, 0x8D}});
    ASSERT_EQ(m_kernel.flashReadStatusRegister(), 1);
    const T_Flash_Memory* flash = m_kernel.flashGetVariable();
    EXPECT_EQ(flash->m_bReady, 0);
    EXPECT_EQ(flash->m_bWriteEnabled, 0);
    EXPECT_EQ(flash->m_nProtectBits, 3);
    EXPECT_EQ(flash->m_bProtectEnable, 1);
    ASSERT_EQ(m_kernel.flashWriteStatusRegister(), 1);
    ASSERT_EQ(m_kernel.flashEnterEnableWrite(), 1);
    ASSERT_EQ(m_kernel.flashWrite(0x0020, 3, data), 1);
    ASSERT_EQ(m_kernel.flashExitEnableWrite(), 1);
    // A write without data is refused before anything is sent, unlike the read without a buffer
    // below. The six transfers are therefore the status read, the status write, enable, write,
    // disable and that read.
    EXPECT_EQ(m_kernel.flashWrite(0, 3, nullptr), 0);
    EXPECT_EQ(m_kernel.flashRead(0, 32, nullptr), 0);  // sent all the same
    EXPECT_EQ(Take().size(), 6u);

    m_instrument.Answer(26, {0, {0xFF, 0x02}});
    m_kernel.flashReadStatusRegister();
    EXPECT_EQ(flash->m_bReady, 1);
    EXPECT_EQ(flash->m_bWriteEnabled, 1);
    ASSERT_EQ(m_kernel.flashEnterEnableWrite(), 1);
    ASSERT_EQ(m_kernel.flashWrite(0x0020, 3, data), 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{{26, {2, 0x05, 0xFF}}, {26, {1, 0x06}}, {26, {6, 0x02, 0x00, 0x20, 1, 2, 3}}}));

    // a failed status read reads as 0xFF
    m_instrument.failing[26] = true;
    // The call still returns 1, so a caller cannot learn of the failure from the result. The value
    // 0xFF reads as busy, which keeps the memory from looking ready.
    EXPECT_EQ(m_kernel.flashReadStatusRegister(), 1);
    EXPECT_EQ(flash->m_bReady, 0);
    EXPECT_EQ(flash->m_nProtectBits, 3);
    m_instrument.failing[26] = false;

    // sector commands: option bytes by the sector protocol version, the flag from the status
    bool ok = false;
    // The answers are used up in this order, one per command. Status 0 sets the flag to true and
    // status 1 to false, while the return value tells only whether the command went through.
    m_instrument.Answer(44, {0, {}});
    m_instrument.Answer(44, {1, {}});
    m_instrument.Answer(44, {0, {}});
    Take();
    ASSERT_EQ(m_kernel.flashSec_SetBaseAddress(0x01020304, &ok), 1);
    EXPECT_TRUE(ok);
    // The three bytes behind the second one change from 3, 1, 1 counted from the option start to
    // zeros with this version. The address follows low byte first in either version.
    m_kernel.flashSec_SetVersionProtocol(1);
    ASSERT_EQ(m_kernel.flashSec_SetBaseAddress(0x100, &ok), 1);
    EXPECT_FALSE(ok);
    ASSERT_EQ(m_kernel.flashSec_OnCheckModule(2, 0x0A0B0C0D, nullptr), 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{{44, {0, 3, 1, 1, 4, 3, 2, 1}},
                                         {44, {0, 0, 0, 0, 0x00, 0x01, 0, 0}},
                                         {44, {1, 8, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A}}}));
}

TEST_F(Kernel, RepliesDecoded)
{
    // -1 marks words that have not been read yet.
    EXPECT_EQ(m_kernel.GetVersionVariable()->m_nWord[0], -1);
    EXPECT_EQ(m_kernel.GetVersionVariable()->m_nWord[3], -1);
    // Six bytes make four words: two bytes with the high one first, two single bytes, and two
    // bytes again. 0x07E6 is 2022 and 0x0102 is 258. The next answer shows that the single bytes
    // are signed: 0xFF is -1 and 0x80 is -128.
    m_instrument.Answer(43, {0, {0x07, 0xE6, 0x0C, 0x1F, 0x01, 0x02}});
    ASSERT_EQ(m_kernel.UpdateVersion(), 1);
    const int words[4] = {2022, 12, 31, 258};
    EXPECT_TRUE(std::equal(words, words + 4, m_kernel.GetVersionVariable()->m_nWord));
    m_instrument.Answer(43, {0, {0x00, 0x01, 0xFF, 0x80, 0x00, 0x00}});
    m_kernel.UpdateVersion();
    EXPECT_EQ(m_kernel.GetVersionVariable()->m_nWord[1], -1);
    EXPECT_EQ(m_kernel.GetVersionVariable()->m_nWord[2], -128);

    // back status: alarm status byte 4 (active low), alarm flag byte 5 when not 0, inputs 6-7
    EXPECT_EQ(m_kernel.system_GetAvary_OverHeat(), 0);
    // Two answers are queued for two reads. An alarm is reported where its bit is 0: 0xFB clears
    // bit 2, the overheating, and 0xFC clears bits 0 and 1, the HF and LF alarms. The inputs come
    // low byte first, so 0x34 0x92 is 0x9234.
    m_instrument.Answer(27, {0, {0x11, 0x22, 0x33, 0x44, 0xFB, 0x05, 0x34, 0x92}});
    m_instrument.Answer(27, {0, {0x11, 0x22, 0x33, 0x44, 0xFC, 0x00, 0x00, 0x00}});
    ASSERT_EQ(m_kernel.system_GetBackStatusMK(), 1);
    EXPECT_EQ(m_kernel.Get_Vars_InputContact()->m_dwInputs, 0x9234u);
    EXPECT_EQ(m_kernel.system_GetAvary_OverHeat(), 1);
    EXPECT_EQ(m_kernel.system_GetAvary_AvHF(), 0);
    ASSERT_EQ(m_kernel.system_GetBackStatusMK(), 1);
    EXPECT_EQ(m_kernel.system_GetAvary_OverHeat(), 0);
    EXPECT_EQ(m_kernel.system_GetAvary_AvHF(), 1);
    EXPECT_EQ(m_kernel.system_GetAvary_AvLF(), 1);
    EXPECT_EQ(m_kernel.system_GetAvaryFlag(), 5);  // kept through a byte 5 of 0
    // Reading the flag clears it, so the same alarm is not handed out twice.
    EXPECT_EQ(m_kernel.system_GetAvaryFlag(), 0);
    m_instrument.failing[27] = true;
    EXPECT_EQ(m_kernel.system_GetBackStatusMK(), 0);
    EXPECT_EQ(m_kernel.system_GetAvary_AvHF(), 1);  // the previous state
    m_instrument.failing[27] = false;

    // back control: the four registers, each a signed byte
    m_instrument.Answer(27, {0, {0x80, 0x12, 0x03, 0x7F, 0, 0, 0, 0}});
    ASSERT_EQ(m_kernel.system_GetBackControl(), 1);
    EXPECT_EQ(m_kernel.Get_Vars_HF_Multimetr()->m_dwControl, 0xFFFFFF80u);
    EXPECT_EQ(m_kernel.Get_Vars_LF_Multimetr()->m_dwControl, 0x12u);
    EXPECT_EQ(m_kernel.system_GetRele(0), 1);
    EXPECT_EQ(m_kernel.system_GetRele(1), 1);
    EXPECT_EQ(m_kernel.Get_Vars_SelVoltmetr()->m_dwControl, 0x7Fu);
}

TEST_F(Kernel, CommandLayerLimits)
{
    CKernelCommand layer;
    layer.SetLink(&m_link);
    layer.BeginBatch(3);
    // 63 words fill the batch: with target and count they make 2 + 126 = 128 bytes, the largest
    // payload the nibble framing takes. The 64th word is refused and must not disturb those
    // already stored.
    for (uint16_t w = 0; w < 63; ++w)
        ASSERT_EQ(layer.AddWord(uint16_t(0x0100 + w)), 1);
    EXPECT_EQ(layer.AddWord(0xFFFF), 0);
    EXPECT_EQ(layer.AddFrequency(0, 1), 0);
    ASSERT_EQ(layer.SendBatch(), 1);
    std::vector<Sent> sent = Take();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].payload.size(), 128u);
    EXPECT_EQ(sent[0].payload[1], 63);
    // The last word is 0x0100 + 62 = 0x013E, so its low byte 62 is at 126 and its high byte 0x01
    // at 127.
    EXPECT_EQ(sent[0].payload[127], 0x01);
    EXPECT_EQ(sent[0].payload[126], 62);

    // a transfer of 200 bytes carries the first 127
    Bytes out(200);
    std::iota(out.begin(), out.end(), uint8_t(0));
    // The count byte takes one of the 128 payload bytes, which leaves 127 for data. The call still
    // reports success, so a caller has to split longer transfers itself.
    ASSERT_EQ(layer.FlashTransfer(200, out.data(), nullptr), 1);
    EXPECT_EQ(layer.FlashTransfer(1, nullptr, nullptr), 0);
    sent = Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload.size(), 128u);
    EXPECT_EQ(sent[0].payload[0], 127);
    EXPECT_EQ(sent[0].payload[127], 126);

    // the analog array's configuration in chunks of 127; the first failed chunk ends it
    Bytes config(300, 0x5A);
    // 300 is 127 + 127 + 46, and each chunk is led by its own count, so the last payload has 47
    // bytes.
    ASSERT_EQ(m_kernel.selvm_SetAnadigmConfig(300, config.data()), 1);
    sent = Take();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].payload[0], 127);
    EXPECT_EQ(sent[2].payload.size(), 47u);
    EXPECT_EQ(sent[2].payload[0], 46);
    m_instrument.failing[45] = true;
    EXPECT_EQ(m_kernel.selvm_SetAnadigmConfig(300, config.data()), 0);
    EXPECT_EQ(Take().size(), 2u);  // the first chunk and its retry in the framing
}

// Every kernel operation that sends a command, on the given buffer and out-values.
using KernelOp = std::function<uint32_t(CKernelZemilHF&)>;
// The operations refer to buffer, one and ok and do not copy them, so these must outlive the list.
// Readings that return a value are turned into 0 for kFailed and 1 otherwise, so that one check
// fits all entries. flashReadStatusRegister is left out because it returns 1 even when it fails.
std::vector<KernelOp> SendingOperations(uint8_t (&buffer)[32], long& one, bool& ok)
{
    return {
        [](CKernelZemilHF& k) { return k.system_SetRele(0, 1); },
        [](CKernelZemilHF& k) { return k.system_ControlFilterLF(1); },
        [](CKernelZemilHF& k) { return k.system_ControlHF_ACDCPower(1, 1); },
        [](CKernelZemilHF& k) { return k.system_GetBackStatusMK(); },
        [](CKernelZemilHF& k) { return k.system_GetBackControl(); },
        [](CKernelZemilHF& k) { return k.UpdateVersion(); },
        [&](CKernelZemilHF& k) { return k.set_LF_Metr_RegisterCotrol(&one, &one, &one, &one); },
        [&](CKernelZemilHF& k) { return k.set_HF_Metr_RegisterCotrol(&one, &one, &one); },
        [&](CKernelZemilHF& k) { return k.selvm_SetRegisterControl(&one, &one); },
        [](CKernelZemilHF& k) { return k.selvm_SetBandFrequency(1); },
        [](CKernelZemilHF& k) { return k.selvm_SetBPFilter(1); },
        [](CKernelZemilHF& k) { return k.selvm_SetAnadigmControl(1); },
        [&](CKernelZemilHF& k) { return k.selvm_SetAnadigmConfig(3, buffer); },
        [](CKernelZemilHF& k) { return k.selvm_SetRVarInput(1, 1); },
        [](CKernelZemilHF& k) { return k.selvm_SetRVarCommon(1, 1); },
        [](CKernelZemilHF& k) { return k.genHF_Reset(); },
        [](CKernelZemilHF& k) { return k.genHF_SetFreqency(1, 0); },
        [](CKernelZemilHF& k) { return k.genHF_Set2Gen(1); },
        [](CKernelZemilHF& k) { return k.genHF_SetLevelSignal(1, 1); },
        [](CKernelZemilHF& k) { return k.genHF_Enable(1); },
        [](CKernelZemilHF& k) { return k.genHF_Start_Impulse(0, 0); },
        [](CKernelZemilHF& k) { return k.genHF_Stop_Impulse(); },
        [](CKernelZemilHF& k) { return k.genHF_Impulse_SetLevelMax(1, 1); },
        [](CKernelZemilHF& k) { return k.genLF_Reset(); },
        [](CKernelZemilHF& k) { return k.genLF_SetFreqency(1); },
        [](CKernelZemilHF& k) { return k.genLF_SetZeroFreq(1); },
        [](CKernelZemilHF& k) { return k.genLF_SetPhazaZF(1); },
        [](CKernelZemilHF& k) { return k.genLF_SetLevelSignal(1, 1); },
        [](CKernelZemilHF& k) { return k.genLF_Enable(1); },
        [](CKernelZemilHF& k) { return k.selvm_Gen_resetAll(); },
        [](CKernelZemilHF& k) { return k.selvm_Gen_Synhro(); },
        [](CKernelZemilHF& k) { return k.selvm_Gen_SetPreq(1, 1); },
        [](CKernelZemilHF& k) { return k.selvm_Gen_SetPhaze(1, 1); },
        [](CKernelZemilHF& k) { return k.contact_StartProcess_R1(); },
        [](CKernelZemilHF& k) { return k.contact_StartProcess_R2(); },
        [](CKernelZemilHF& k) { return k.contact_StartProcess_R3(); },
        [](CKernelZemilHF& k) { return k.contact_IzStartProcess(); },
        [](CKernelZemilHF& k) { return k.contact_IzStopProcess(); },
        [](CKernelZemilHF& k) { return k.contact_GetTimeProcess(); },
        [](CKernelZemilHF& k) { return k.flashWriteStatusRegister(); },
        [](CKernelZemilHF& k) { return k.flashEnterEnableWrite(); },
        [](CKernelZemilHF& k) { return k.flashExitEnableWrite(); },
        [&](CKernelZemilHF& k) { return k.flashRead(0, 32, buffer); },
        [&](CKernelZemilHF& k) { return k.flashWrite(0, 32, buffer); },
        [&](CKernelZemilHF& k) { return k.flashSec_SetBaseAddress(0, &ok); },
        [&](CKernelZemilHF& k) { return k.flashSec_OnCheckModule(0, 0, &ok); },
        [](CKernelZemilHF& k) { return k.freq_metr_StopManual(); },
        [](CKernelZemilHF& k) { return k.GetMetrValue(4, 1) == CKernelZemilHF::kFailed ? 0u : 1u; },
        [](CKernelZemilHF& k) { return k.GetDCSign(2) == CKernelZemilHF::kFailed ? 0u : 1u; },
        [](CKernelZemilHF& k) { return k.GetContact() == CKernelZemilHF::kFailed ? 0u : 1u; },
    };
}

// Switched off, nothing goes on the wire and every operation fails; the stored values change.
TEST_F(Kernel, LinkSwitchedOff)
{
    uint8_t buffer[32] = {};
    long one = 1;
    bool ok = false;
    // The operations run in list order on one kernel, so the stored values checked at the end are
    // those left by the whole sequence.
    const std::vector<KernelOp> failing = SendingOperations(buffer, one, ok);
    m_kernel.systemLinkOnOff(0);
    for (size_t i = 0; i < std::size(failing); ++i)
        EXPECT_EQ(failing[i](m_kernel), 0u) << "operation " << i;
    // Scanning is enabled and the timer called by hand, to show that the periodic readings respect
    // the switch as well as the direct calls do.
    m_kernel.set_HF_Metr_ScanOnOff(0, 1);
    m_kernel.set_InContact_ScanOnOff(1);
    m_kernel.Set_All_metr_On_Off(1);
    for (int i = 0; i < 5; ++i)
        m_kernel.Calling_by_Timer();
    EXPECT_TRUE(Take().empty());

    EXPECT_EQ(m_kernel.flashReadStatusRegister(), 1);  // always; a failed read is 0xFF
    EXPECT_EQ(m_kernel.flashGetVariable()->m_bReady, 0);
    EXPECT_EQ(m_kernel.system_GetRele(0), 1);
    // The register keeps the value formed from four arguments of 1 although it was never sent. The
    // two-generator flag below differs: it stays 0 when its commands fail.
    EXPECT_EQ(m_kernel.Get_Vars_LF_Multimetr()->m_dwControl, 0x49u);
    EXPECT_EQ(m_kernel.GetVersionVariable()->m_nWord[0], -1);
    EXPECT_EQ(m_kernel.genHF_GetVariable()->m_b2Gen, 0);

    // switched on again with no link: the gate is open and every command fails in the link
    m_kernel.systemLinkOnOff(1);
    m_kernel.SetLinkDLL(nullptr);
    EXPECT_EQ(m_kernel.system_SetRele(0, 1), 0);
    EXPECT_EQ(m_kernel.UpdateVersion(), 0);
    EXPECT_EQ(m_kernel.GetContact(), CKernelZemilHF::kFailed);
    EXPECT_TRUE(Take().empty());
}

// A copy carries the whole state, the link included.
TEST_F(Kernel, CopyKeepsStateAndLink)
{
    m_kernel.system_SetRele(1, 1);
    m_kernel.genHF_Reset();
    Take();
    CKernelZemilHF copy(m_kernel);
    // The copy goes through both the copy constructor and the assignment onto a fresh kernel, so a
    // member missed by either would show below.
    std::unique_ptr<CKernelZemilHF> assigned = std::make_unique<CKernelZemilHF>();
    *assigned = copy;
    EXPECT_EQ(assigned->system_GetRele(1), 1);
    EXPECT_EQ(assigned->genHF_GetVariable()->m_nToggle1, 1);
    // 0x03 can only arise if relay 1 came along in the stored register, and its arrival in the
    // record shows that the link was copied too.
    ASSERT_EQ(assigned->system_SetRele(0, 1), 1);
    EXPECT_EQ(Take(), (std::vector<Sent>{{3, {0x03}}}));
}

}  // namespace
