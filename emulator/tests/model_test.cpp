// The emulator's instrument model on its own: the flash pages a model variant lays out (bytes
// written out by hand), the wiring's text form, and measurements, the stop-watch and the
// device under test on a manual clock.
#include "emulator/InstrumentModel.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ModelVariant, FlashPagesOfBothLayouts)
{
    CModelVariant variant;
    ASSERT_TRUE(variant.Parse("--number", "123"));
    ASSERT_TRUE(variant.Parse("--options1", "0x05"));
    ASSERT_TRUE(variant.Parse("--dc", "15"));
    EXPECT_FALSE(variant.Parse("--dc", "16"));
    variant.m_coefficients = Bytes(40, 0xC5);
    CSerialFlash flash;
    variant.Fill(flash);
    EXPECT_EQ(flash.Get(0, 16), (Bytes{0x7B, 0, 0, 0, 0x05, 0, 16, 0, 12, 0, 0xEA, 0x07, 0, 0, 0x0F, 0}));
    EXPECT_EQ(flash.Get(32, 8), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));  // the option record, page 1
    EXPECT_EQ(flash.Get(20 * 32, 9), (Bytes{40, 0, 0, 0, 0, 0, 0, 0, 0xFF}));
    EXPECT_EQ(flash.Get(21 * 32 + 39, 2), (Bytes{0xC5, 0xFF}));
    EXPECT_FALSE(variant.NewHF());
    EXPECT_EQ(variant.DcFullScale(), 15.0);
    EXPECT_EQ(variant.LfFullScale(), 5.0);

    ASSERT_TRUE(variant.Parse("--layout", "old"));
    CSerialFlash old;
    variant.Fill(old);
    EXPECT_EQ(old.Get(32 * 32, 1), Bytes{1});
    EXPECT_EQ(old.Get(32, 1), Bytes{0xFF});
}

TEST(Wiring, TextForm)
{
    CWiring wiring;
    EXPECT_TRUE(wiring.Parse("gain lf selv-2 0.25"));
    EXPECT_EQ(wiring.Gain(CWiring::lfGen, CWiring::selv2), 0.25);
    EXPECT_TRUE(wiring.Parse("gain ext lf-u 1.02"));
    EXPECT_EQ(wiring.Gain(CWiring::ext, CWiring::lfU), 1.02);
    EXPECT_TRUE(wiring.Parse("relay 1 0 30"));  // replaces relay 0's link to input 0
    EXPECT_TRUE(wiring.Parse("pickup hf 1.5 7 20"));
    ASSERT_EQ(wiring.Pickups().size(), 3u);
    EXPECT_EQ(wiring.Pickups()[2].level, 1.5);
    EXPECT_TRUE(wiring.Parse("error hf 0.95 1250000"));
    EXPECT_TRUE(wiring.Parse("error lf 1.2"));
    struct Factor {
        CWiring::Source source;
        double frequency, factor;
    };
    // the HF error only within 1 % of its frequency, the LF one everywhere, none elsewhere
    for (const Factor& f : {Factor{CWiring::hfGen, 1250000, 0.95}, {CWiring::hfGen, 1237500, 0.95},
                            {CWiring::hfGen, 1262500, 0.95}, {CWiring::hfGen, 1237000, 1.0},
                            {CWiring::hfGen, 24000, 1.0}, {CWiring::lfGen, 70, 1.2}, {CWiring::lfGen, 0, 1.2},
                            {CWiring::ext, 70, 1.0}})
        EXPECT_EQ(wiring.OutputFactor(f.source, f.frequency), f.factor) << f.source << " " << f.frequency;
    EXPECT_TRUE(wiring.Parse("line 100000 0.5"));
    EXPECT_TRUE(wiring.Parse("line 0 0"));
    ASSERT_EQ(wiring.Lines().size(), 2u);
    EXPECT_EQ(wiring.Lines()[0].frequency, 100000.0);
    EXPECT_EQ(wiring.Lines()[0].level, 0.5);
    EXPECT_FALSE(wiring.FineSamples(CWiring::selv1));
    EXPECT_TRUE(wiring.Parse("fine selv-1"));
    EXPECT_TRUE(wiring.FineSamples(CWiring::selv1));
    EXPECT_FALSE(wiring.FineSamples(CWiring::selv2));
    EXPECT_TRUE(wiring.Parse("error dc 1.04"));
    EXPECT_EQ(wiring.DcFactor(), 1.04);
    EXPECT_EQ(wiring.OutputFactor(CWiring::lfGen, 0), 1.2);  // the LF generator's own error stays
    EXPECT_TRUE(wiring.Parse("send /tmp/the channel.txt "));
    EXPECT_EQ(wiring.SendPath(), "/tmp/the channel.txt");
    EXPECT_TRUE(wiring.Parse("far channel"));
    EXPECT_EQ(wiring.FarPath(), "channel");
    EXPECT_EQ(wiring.Gain(CWiring::far, CWiring::selv1), 0.0) << "the far set reaches no meter by itself";
    EXPECT_TRUE(wiring.Parse("clock meter 1.000002"));
    EXPECT_EQ(wiring.ClockFactor(CWiring::meterClock), 1.000002);
    EXPECT_EQ(wiring.ClockFactor(CWiring::hfClock), 1.0);
    for (const char* bad : {"gain hf hf-x 1", "relay 0 16 1", "pickup dc 1 1 1", "relay 0 1 -5", "wire", "error dc",
                            "error dc -1", "error dc 1 2", "clock hf", "clock hf 0", "clock lf -1", "clock dc 1",
                            "clock hf 1 2", "clock meter inf", "error hf", "error hf -1", "error hf 1 -5", "error hf 1 abc", "error hf nan",
                            "gain cal selv-1 0.97 100000 0.95", "gain cal selv-1 0.97 x", "relay 0 1 20 no",
                            "relay 0 1 20 nc", "pickup hf 1 5 30 nc", "line 100000", "line -1 0.5", "line 100000 -0.5",
                            "line 100000 inf", "line 100000 0.5 x", "fine", "fine selv-3", "send", "far  "})
        EXPECT_FALSE(wiring.Parse(bad)) << bad;
}

// A gain by frequency: the points in any order, linear between them, level beyond them.
TEST(Wiring, GainFollowsTheSourceFrequency)
{
    CWiring wiring;
    ASSERT_TRUE(wiring.Parse("gain cal selv-1 0.95 500000 0.97 100000"));
    const struct {
        double frequency, gain;
    } cases[] = {{0, 0.97}, {100000, 0.97}, {300000, 0.96}, {500000, 0.95}, {2500000, 0.95}};
    for (const auto& c : cases)
        EXPECT_NEAR(wiring.Gain(CWiring::cal, CWiring::selv1, c.frequency), c.gain, 1e-12) << c.frequency;
    EXPECT_EQ(wiring.Gain(CWiring::cal, CWiring::selv2, 300000), 1.0);
    ASSERT_TRUE(wiring.Parse("gain cal selv-1 0.9"));
    EXPECT_EQ(wiring.Gain(CWiring::cal, CWiring::selv1, 300000), 0.9);
}

// An object's frequency response on a path, frequency first: a band-pass on the LF generator's
// path to the LF voltmeter, linear between the points, level beyond them; the other paths keep
// their gain; a line without a point, with half a point or a negative frequency is refused.
TEST(Wiring, FrequencyResponseOfAnObjectOnAPath)
{
    CWiring wiring;
    ASSERT_TRUE(wiring.Parse("response lf lf-u 1000 0.1 2000 1 3000 0.1"));
    const struct {
        double frequency, gain;
    } cases[] = {{0, 0.1}, {1000, 0.1}, {1500, 0.55}, {2000, 1.0}, {2750, 0.325}, {3000, 0.1}, {9000, 0.1}};
    for (const auto& c : cases)
        EXPECT_NEAR(wiring.Gain(CWiring::lfGen, CWiring::lfU, c.frequency), c.gain, 1e-12) << c.frequency;
    EXPECT_EQ(wiring.Gain(CWiring::hfGen, CWiring::lfU, 2000), 1.0);
    for (const char* bad : {"response lf lf-u", "response lf lf-u 1000", "response lf lf-u -1 1",
                            "response lf lf-u 1000 x", "response xx lf-u 1 1", "response lf lf-x 1 1"})
        EXPECT_FALSE(wiring.Parse(bad)) << bad;
    EXPECT_NEAR(wiring.Gain(CWiring::lfGen, CWiring::lfU, 2000), 1.0, 1e-12);
}

// A level transfer: from 0 to the first point, linear between the points in any order, level
// beyond the last, the input's sign kept; refused without a point or with a negative level.
TEST(Wiring, LevelTransferWithAKnee)
{
    CWiring wiring;
    EXPECT_EQ(wiring.Transfer(CWiring::hfGen, CWiring::selv1, 3.0), 3.0);
    ASSERT_TRUE(wiring.Parse("transfer hf selv-1 2 0.8 1 0.5"));
    const struct {
        double input, output;
    } cases[] = {{0.0, 0.0}, {0.5, 0.25}, {1.0, 0.5}, {1.5, 0.65}, {2.0, 0.8}, {5.0, 0.8}, {-1.0, -0.5}};
    for (const auto& c : cases)
        EXPECT_NEAR(wiring.Transfer(CWiring::hfGen, CWiring::selv1, c.input), c.output, 1e-12) << c.input;
    EXPECT_EQ(wiring.Transfer(CWiring::hfGen, CWiring::hfU, 3.0), 3.0);
    for (const char* bad : {"transfer hf selv-1", "transfer hf selv-1 1", "transfer hf selv-1 -1 1",
                            "transfer hf selv-1 1 x", "transfer xx selv-1 1 1", "transfer hf selv-9 1 1"})
        EXPECT_FALSE(wiring.Parse(bad)) << bad;
}

// The load on the HF generator: 10 V through 75 Ω and 150 Ω into 25 Ω is 40 mA, 1 V across
// the load and 3 V after the series resistance; an inductance adds its reactance at the
// frequency; the other meters keep their gains.
TEST(Wiring, LoadOnTheHfGenerator)
{
    CWiring wiring;
    ASSERT_TRUE(wiring.Parse("load 75 150 25 0 0"));
    EXPECT_NEAR(*wiring.LoadReading(CWiring::hfI, 10.0, 24000.0), 0.04, 1e-12);
    EXPECT_NEAR(*wiring.LoadReading(CWiring::hfU, 10.0, 24000.0), 1.0, 1e-12);
    EXPECT_NEAR(*wiring.LoadReading(CWiring::selv1, 10.0, 24000.0), 3.0, 1e-12);
    EXPECT_FALSE(wiring.LoadReading(CWiring::lfU, 10.0, 24000.0));
    // 1 mH at 100000/(2π) Hz: ωL = 100 Ω.
    ASSERT_TRUE(wiring.Parse("load 75 150 25 0.001 0"));
    const double f = 100000.0 / (2.0 * 3.141592653589793);
    const double current = 10.0 / std::hypot(250.0, 100.0);
    EXPECT_NEAR(*wiring.LoadReading(CWiring::hfI, 10.0, f), current, 1e-12);
    EXPECT_NEAR(*wiring.LoadReading(CWiring::hfU, 10.0, f), current * std::hypot(25.0, 100.0), 1e-12);
    EXPECT_NEAR(*wiring.LoadReading(CWiring::selv2, 10.0, f), 10.0 - current * std::hypot(175.0, 100.0), 1e-12);
    for (const char* bad : {"load 75 150 25 0", "load -1 150 25 0 0", "load 0 0 0 1 0"})
        EXPECT_FALSE(wiring.Parse(bad)) << bad;
}

class ModelOnManualClock : public ::testing::Test {
protected:
    void SetUp() override { plat::InstallClock(&m_clock); }
    void TearDown() override { plat::InstallClock(nullptr); }
    CInstrumentModel::Answer Send(uint8_t code, Bytes payload = {}) { return m_commanded->Command(code, payload, false); }

    plat::ManualClock m_clock;
    CInstrumentModel m_model;
    CInstrumentModel* m_commanded = &m_model;  // the model Send talks to
};

// The operator's reference source is a source as the generators are: its signed level and its
// frequency, whatever the instrument's generators do.
TEST_F(ModelOnManualClock, ExternalSourceAsTheOperatorSetsIt)
{
    EXPECT_EQ(m_model.SourceLevel(CWiring::ext), 0.0);
    m_model.SetExternalSource(-15.0, 0.0);
    EXPECT_EQ(m_model.SourceLevel(CWiring::ext), -15.0);
    m_model.SetExternalSource(3.0, 70.0);
    EXPECT_EQ(m_model.SourceLevel(CWiring::ext), 3.0);
    EXPECT_EQ(m_model.SourceFrequency(CWiring::ext), 70.0);
    m_model.SetCalibratorOutput(0.5, 100000.0);  // the calibrator is a source of its own
    EXPECT_EQ(m_model.SourceLevel(CWiring::cal), 0.5);
    EXPECT_EQ(m_model.SourceFrequency(CWiring::cal), 100000.0);
    EXPECT_EQ(m_model.SourceLevel(CWiring::ext), 3.0);
}

// A long run keeps only the newest commands, the last one always among them.
TEST_F(ModelOnManualClock, CommandLogIsBounded)
{
    for (size_t i = 0; i < CInstrumentModel::kLogLimit; ++i)
        Send(6);
    Send(27);
    const auto log = m_model.Log();
    EXPECT_LE(log.size(), CInstrumentModel::kLogLimit);
    EXPECT_GE(log.size(), CInstrumentModel::kLogLimit / 2);
    EXPECT_EQ(log.back().first, 27);
}

TEST_F(ModelOnManualClock, MeasurementIsReadyAfterItsTime)
{
    Send(35, {0x11});                    // HF on
    Send(11, {0, 255, 1, 255});          // full scale: 20 V
    Send(3, {0x08});                     // meter source 1
    Send(1, {0x30});                     // HF voltage
    Send(21, {0x00, 0x75});              // 117 x 256 periods of 6 MHz: 4.992 ms
    EXPECT_EQ(Send(22).status, 1);
    m_clock.Advance(4);
    EXPECT_EQ(Send(22).status, 1);
    m_clock.Advance(1);
    EXPECT_EQ(Send(22).status, 0);
    EXPECT_EQ(Send(23).data, (Bytes{117, 0, 0, 0, 0xA0, 0xB4, 0x23, 0}));  // 117 samples of 20000 mV
    // a synthesizer batch: frequency register 1 of 0x01111111 (100 kHz at 24 MHz), selected
    Send(20, {0, 6, 0x11, 0x34, 0x11, 0x25, 0x11, 0x36, 0x01, 0x27, 0x00, 0x58, 0x00, 0xC0});
    EXPECT_NEAR(m_model.SourceFrequency(CWiring::hfGen), 100000.0, 0.01);
}

// A stalled meter keeps every measurement busy until the stall ends, then answers as before.
TEST_F(ModelOnManualClock, StalledMetersAreReadyOnlyAfterTheStall)
{
    m_model.StallMeters(100);
    Send(21, {0x00, 0x75});  // ready after 5 ms without the stall
    m_clock.Advance(99);
    EXPECT_EQ(Send(22).status, 1);
    m_clock.Advance(1);
    EXPECT_EQ(Send(22).status, 0);
    m_model.StallMeters(50);
    m_clock.Advance(10);
    EXPECT_EQ(Send(22).status, 1);
    m_model.StallMeters(0);
    EXPECT_EQ(Send(22).status, 0);
}

// The generator gives its words' level times its wired error, only near the error's frequency.
TEST_F(ModelOnManualClock, OutputErrorOfAGeneratorNearItsFrequency)
{
    CWiring wiring;
    ASSERT_TRUE(wiring.Parse("error hf 0.95 100000"));
    m_model.SetWiring(wiring);
    Send(35, {0x11});            // HF on
    Send(11, {0, 255, 1, 255});  // full scale: 20 V
    EXPECT_EQ(m_model.SourceLevel(CWiring::hfGen), 20.0);  // standing still: no error there
    Send(20, {0, 6, 0x11, 0x34, 0x11, 0x25, 0x11, 0x36, 0x01, 0x27, 0x00, 0x58, 0x00, 0xC0});  // 100 kHz
    EXPECT_DOUBLE_EQ(m_model.SourceLevel(CWiring::hfGen), 19.0);
}

// The old HF generator's span is linear in the coarse word, and at the coarse words the host
// compensates its fine word gains with frequency: at 100 kHz word 200 of coarse 15 acts as
// 221 + (200 - 221) / (1 - 0.045) = 199.010; coarse 14 has no such gain. The new one's span
// bends: 20 x 15 / (15 + 255 - 225 / 255) x 200 / 255.
TEST_F(ModelOnManualClock, HfWordsOfBothModelsAtTheirFrequency)
{
    CModelVariant old;
    ASSERT_TRUE(old.Parse("--model", "old-hf"));
    m_model.SetVariant(old);
    Send(35, {0x11});
    Send(20, {0, 6, 0x11, 0x34, 0x11, 0x25, 0x11, 0x36, 0x01, 0x27, 0x00, 0x58, 0x00, 0xC0});  // 100 kHz
    Send(11, {0, 200, 1, 15});
    EXPECT_NEAR(m_model.SourceLevel(CWiring::hfGen), 20.0 * 15 / 255 * 199.0105 / 255, 1e-5);
    Send(11, {0, 200, 1, 14});
    EXPECT_NEAR(m_model.SourceLevel(CWiring::hfGen), 20.0 * 14 / 255 * 200 / 255, 1e-12);
    m_model.SetVariant(CModelVariant());
    Send(11, {0, 200, 1, 15});
    EXPECT_NEAR(m_model.SourceLevel(CWiring::hfGen), 0.874317, 1e-6);
}

// A master oscillator off its nominal: the synthesiser's frequency follows its clock, the
// counter's frequency reading divides by its own; the DC source carries its own error.
TEST_F(ModelOnManualClock, ClockFactorsAndTheDcSourcesError)
{
    CWiring wiring;
    ASSERT_TRUE(wiring.Parse("clock hf 1.000002"));
    ASSERT_TRUE(wiring.Parse("clock meter 1.25"));
    ASSERT_TRUE(wiring.Parse("error dc 1.04"));
    m_model.SetWiring(wiring);
    Send(35, {0x33});            // HF and LF on
    Send(11, {0, 255, 1, 255});  // HF full scale
    Send(20, {0, 6, 0x11, 0x34, 0x11, 0x25, 0x11, 0x36, 0x01, 0x27, 0x00, 0x58, 0x00, 0xC0});  // 100 kHz
    EXPECT_NEAR(m_model.SourceFrequency(CWiring::hfGen), 100000.2, 0.01);
    Send(3, {0x04});                     // meter source 4: the HF voltage channel's frequency
    Send(21, {0x5B, 0x8E});              // 23438 × 256 periods of the counter's clock
    m_clock.Advance(1001);
    const Bytes data = Send(23).data;
    const double count = data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24;
    const double sum = data[4] | data[5] << 8 | data[6] << 16 | uint32_t(data[7]) << 24;
    EXPECT_NEAR(CInstrumentModel::kCountHz * sum / count, 100000.2 / 1.25, 1.0);
    Send(12, {0, 255, 1, 255});  // the LF generator standing still: the DC source at full scale
    EXPECT_DOUBLE_EQ(m_model.SourceLevel(CWiring::lfGen), 1.04 * 250.0);
}

// The counter counts whole periods of the signal against its clock's ticks between their edges:
// at its shortest measuring time (4688 × 256 ticks, 200 ms) it tells the frequency to one tick in
// 1.2 million (under a tenth of a hertz at 100 kHz), far below the 5 Hz that whole periods in a
// fixed gate would resolve.
TEST_F(ModelOnManualClock, TheCounterTellsAnyFrequencyAtItsShortestMeasuringTime)
{
    Send(35, {0x11});            // HF on
    Send(11, {0, 255, 1, 255});  // full scale
    Send(3, {0x04});             // meter source 4: the HF voltage channel's frequency
    const uint8_t registerBytes[4] = {0x34, 0x25, 0x36, 0x27};  // frequency register 1, byte 0 first
    for (const uint32_t word : {0x01111111u, 0x004B80C0u, 0x004B87BEu, 0x004B8871u, 0x011157ACu}) {
        Bytes batch{0, 6};
        for (int k = 0; k < 4; ++k) {
            batch.push_back(uint8_t(word >> (8 * k)));
            batch.push_back(registerBytes[k]);
        }
        batch.insert(batch.end(), {0x00, 0x58, 0x00, 0xC0});
        Send(20, batch);
        const double hz = m_model.SourceFrequency(CWiring::hfGen);
        Send(21, {0x12, 0x50});  // 4688
        m_clock.Advance(250);
        const Bytes data = Send(23).data;
        const double count = data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24;
        const double sum = data[4] | data[5] << 8 | data[6] << 16 | uint32_t(data[7]) << 24;
        EXPECT_NEAR(count, 4688 * 256, hz > 0 ? 6e6 / hz : 0) << hz << " Hz: the gate closes on the first edge after its time";
        EXPECT_NEAR(CInstrumentModel::kCountHz * sum / count, hz, hz / count) << hz;
    }
}

// The stop-watch's start on input 0 by the state the kernel gives it (0 or 1 in mask B, any
// other in mask A) and the contact's position at arming and 10 ms later. A state names the
// position before the event: state 1 (open) is met while the contact is closed, state 0
// (closed) while it is open, either from the moment of arming; any other by a change since
// arming. The input word reads a closed input as 0.
TEST_F(ModelOnManualClock, StopWatchStartByStateAndContactPosition)
{
    enum Kind { state0, state1, other };
    struct Case {
        Kind kind;
        bool closedAtArming, closedAfter;
        int8_t startedAtArming, startedAfter;
    };
    const Case cases[] = {
        {state1, false, false, 0, 0}, {state1, false, true, 0, 1}, {state1, true, true, 1, 1},
        {state1, true, false, 1, 1},  {state0, true, true, 0, 0},  {state0, true, false, 0, 1},
        {state0, false, false, 1, 1}, {state0, false, true, 1, 1}, {other, true, true, 0, 0},
        {other, true, false, 0, 1},   {other, false, true, 0, 1},  {other, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(int(c.kind)) + (c.closedAtArming ? " closed" : " open") +
                                 (c.closedAfter ? " to closed" : " to open");
        m_model.SetInputs(c.closedAtArming ? 0xFFFE : 0xFFFF);
        const Bytes word = Send(6).data;
        EXPECT_EQ(word, (c.closedAtArming ? Bytes{0xFE, 0xFF} : Bytes{0xFF, 0xFF})) << name;
        const uint8_t maskA = c.kind == other ? 0x01 : 0x00, maskB = c.kind == state1 ? 0x01 : 0x00;
        Send(30, {maskA, 0, maskB, 0, 0x01, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(Send(31).status, c.startedAtArming) << name;
        m_clock.Advance(10);
        m_model.SetInputs(c.closedAfter ? 0xFFFE : 0xFFFF);
        EXPECT_EQ(Send(31).status, c.startedAfter) << name;
    }
}

// Start and stop on the same input by its two states: state 1 is met at arming while the
// contact is closed, state 0 once it opens, here 35 ms later.
TEST_F(ModelOnManualClock, StopWatchStartAndStopByTheTwoStatesOfOneInput)
{
    m_model.SetInputs(0xFFFE);  // input 0 closed
    Send(30, {0x00, 0, 0x01, 0, 0x01, 0, 0x00, 0, 0x00, 0, 0x01, 0});
    EXPECT_EQ(Send(31).status, 1);
    m_clock.Advance(35);
    EXPECT_EQ(Send(32).status, 0) << "not stopped while the contact stays closed";
    m_model.SetInputs(0xFFFF);
    EXPECT_EQ(Send(32).status, 1);
    // 35 ms in the instrument's units, the 6 MHz clock over 256: 820 (820.3)
    EXPECT_EQ(Send(33).data, (Bytes{0x34, 0x03, 0, 0}));
}

// A relay's contact closes its input 20 ms after the relay goes on. A start by a relay
// switches it to the state's bit (1 on, 0 off); the stop here is its own contact leaving the
// position it had: closing after state 1, opening after state 0, 20 ms later.
TEST_F(ModelOnManualClock, RelayContactsAndTheStartByARelay)
{
    EXPECT_EQ(Send(6).data, (Bytes{0xFF, 0xFF}));
    Send(3, {0x01});  // relay 0 on
    m_clock.Advance(19);
    EXPECT_EQ(Send(6).data, (Bytes{0xFF, 0xFF}));
    m_clock.Advance(1);
    EXPECT_EQ(Send(6).data, (Bytes{0xFE, 0xFF}));
    struct Case {
        uint8_t relaysBefore, state;
        Bytes wordAfter;
    };
    for (const Case& c : {Case{0x00, 1, {0xFE, 0xFF}}, Case{0x01, 0, {0xFF, 0xFF}}}) {
        Send(3, {c.relaysBefore});
        m_clock.Advance(100);
        Send(34, {0, 0, c.state, 0, 0x01, 0, 0x01, c.state});
        EXPECT_EQ(Send(31).status, 1) << int(c.state);
        m_clock.Advance(19);
        EXPECT_EQ(Send(32).status, 0) << int(c.state);
        m_clock.Advance(1);
        EXPECT_EQ(Send(32).status, 1) << int(c.state);
        EXPECT_EQ(Send(6).data, c.wordAfter) << int(c.state);
        // 20 ms in the instrument's units, the 6 MHz clock over 256: 469 (468.75)
        EXPECT_EQ(Send(33).data, (Bytes{0xD5, 0x01, 0, 0})) << int(c.state);
    }
}

// The selective voltmeter on spectral lines and the HF generator: the selective channel reads
// what lies within the commanded band around oscillator 1 less half of oscillator 3, the
// wide-band channel the root-sum-square of everything, each in millivolts.
class SelectiveVoltmeterOnLines : public ModelOnManualClock {
protected:
    void SetUp() override
    {
        ModelOnManualClock::SetUp();
        CWiring wiring;
        for (const char* line : {"line 100000 0.5", "line 103000 0.3", "gain hf selv-1 0.5"})
            ASSERT_TRUE(wiring.Parse(line)) << line;
        m_model.SetWiring(wiring);
        Send(35, {0x11});            // HF on
        Send(11, {0, 255, 1, 255});  // full scale: 20 V ...
        Synthesize(0, 200000.0);     // ... at 200 kHz
        Send(3, {0x00});               // meter source 0: the selective voltmeter
    }
    // Oscillator `target` (0 the HF generator, 2..5 the voltmeter's 1..4) on f Hz.
    void Synthesize(uint8_t target, double f)
    {
        const auto word = uint32_t(std::llround(f / CInstrumentModel::kClockHz * 4294967296.0));
        Bytes batch{target, 5};
        for (uint32_t a = 0; a < 4; ++a)
            for (uint8_t byte : {uint8_t(word >> 8 * a), uint8_t(a)})
                batch.push_back(byte);
        batch.insert(batch.end(), {0x00, 0xC0});  // out of reset
        Send(20, batch);
    }
    // Tuned to f with the band of `code` (3, 5, 8, 16), as the host tunes it.
    void Tune(double f, uint8_t code, double bandwidth)
    {
        Synthesize(2, f + bandwidth / 2);
        Synthesize(4, bandwidth);
        Send(28, {code});
    }
    // The reading of the selective (true) or wide-band channel, mV.
    double Read(bool selective)
    {
        Send(4, {uint8_t(selective ? 0x10 : 0x00), 0, 0});
        Send(21, {0x00, 0x10});
        m_clock.Advance(10);
        const Bytes data = Send(23).data;
        const uint32_t count = data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24;
        const uint32_t sum = data[4] | data[5] << 8 | data[6] << 16 | uint32_t(data[7]) << 24;
        return double(sum) / count;
    }
};

TEST_F(SelectiveVoltmeterOnLines, TheSelectiveChannelReadsTheBandAroundItsTuningTheWideBandAll)
{
    const struct {
        double tuned;
        uint8_t code;
        double bandwidth, mV;
    } cases[] = {
        {100000, 5, 1740, 500},  {100800, 5, 1740, 500}, {101500, 5, 1740, 0},   {103000, 5, 1740, 300},
        {200000, 5, 1740, 10000},  // 20 V through its gain of a half
        {101500, 3, 3100, std::hypot(500, 300)},  // the wide band holds both lines
        {100020, 8, 400, 500},   {100020, 16, 25, 0},   {50000, 5, 1740, 0},
    };
    for (const auto& c : cases) {
        Tune(c.tuned, c.code, c.bandwidth);
        EXPECT_NEAR(m_model.SelVTuningFrequency(), c.tuned, 0.01);
        EXPECT_NEAR(Read(true), c.mV, 1.0) << c.tuned << " Hz, band " << c.bandwidth;
        // 0.5 V, 0.3 V and the generator's 20 V at gain 1
        EXPECT_NEAR(Read(false), std::sqrt(0.25e6 + 0.09e6 + 400e6), 1.0) << c.tuned;
    }
}

// The impulse mode keys the HF generator (20 V at 200 kHz) on and off, marks and spaces equal:
// a narrow band around the carrier hears half its level, a wider one the side tones at the odd
// multiples of the keying rate too, the wide-band channel about 1/sqrt(2) of it; the mode byte
// gives 50 or 600 Hz, code 40 the mark level, code 39 the steady output again.
TEST_F(SelectiveVoltmeterOnLines, TheImpulseModeKeysTheHfOutput)
{
    constexpr double kPi = 3.14159265358979323846;
    const double carrier = 10000 / 2.0, first = 10000 / kPi, third = 10000 / (3 * kPi);  // mV through gain 0.5
    const struct {
        uint8_t mode;
        uint8_t code;
        double bandwidth, selective;
    } cases[] = {
        {1, 16, 25, carrier},                                                                    // 50 Гц
        {1, 8, 400, std::sqrt(carrier * carrier + 2 * first * first + 2 * third * third)},      // ±50, ±150 Hz
        {2, 8, 400, carrier},                                                                    // 600 Гц
        {3, 8, 400, std::sqrt(carrier * carrier + 2 * first * first + 2 * third * third)},      // the mains'
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << ", band " << c.bandwidth);
        Send(38, {0, 0, 1, 0, 0, 0, 1, 0, c.mode, 117});
        Tune(200000, c.code, c.bandwidth);
        EXPECT_NEAR(Read(true), c.selective, 1.0);
        EXPECT_NEAR(Read(false), std::sqrt(0.25e6 + 0.09e6 + 0.5 * 400e6), 0.006 * 20000);
    }
    Tune(200000, 16, 25);
    Send(11, {0, 128, 1, 127});  // a lower level
    EXPECT_LT(Read(true), 0.5 * carrier);
    Send(40, {0, 255, 1, 255, 0, 0, 1, 0});  // the mark level: the full scale again
    EXPECT_NEAR(Read(true), carrier, 1.0);
    Send(39);
    EXPECT_NEAR(Read(true), 2 * carrier, 1.0) << "steady again, at the mark level";
}

// Two sets at the ends of an HF channel, each its own model: what the sending set's HF generator
// gives (20 V at 200 kHz) reaches the hearing set's selective voltmeter through the channel file
// as the source "far", through the wiring's gain or a device's path; tuned elsewhere, with the
// generator off or without a file the voltmeter hears nothing.
class TwoSetsOnAChannel : public SelectiveVoltmeterOnLines {
protected:
    void SetUp() override
    {
        SelectiveVoltmeterOnLines::SetUp();
        m_channel = (std::filesystem::temp_directory_path() / ("channel-" + std::to_string(::getpid()))).string();
        CWiring sending;
        ASSERT_TRUE(sending.Parse("send " + m_channel));
        m_sending.SetWiring(sending);
        m_commanded = &m_sending;
        Send(35, {0x11});
        Send(11, {0, 255, 1, 255});
        Synthesize(0, 200000.0);
        m_commanded = &m_model;
        CWiring hearing;
        for (const std::string& line : {"far " + m_channel, std::string("gain far selv-1 0.05"),
                                        std::string("gain far selv-2 0.05")})
            ASSERT_TRUE(hearing.Parse(line)) << line;
        m_model.SetWiring(hearing);
        Send(35, {0x01});  // the hearing set's own generator off
    }
    void TearDown() override
    {
        std::filesystem::remove(m_channel);
        SelectiveVoltmeterOnLines::TearDown();
    }

    std::string m_channel;
    CInstrumentModel m_sending;
};

TEST_F(TwoSetsOnAChannel, TheSendingSetsGeneratorReachesTheHearingSetsVoltmeter)
{
    Tune(200000.0, 5, 1740);
    EXPECT_NEAR(Read(true), 1000.0, 1.0);  // 20 V through the gain of 0.05
    Tune(210000.0, 5, 1740);
    EXPECT_NEAR(Read(true), 0.0, 0.5);
    EXPECT_NEAR(Read(false), 1000.0, 1.0) << "the wide band holds it wherever it is tuned";

    CDeviceProfile channel;
    std::string error;
    ASSERT_TRUE(channel.Read("path far selv gain 0.5 response 100000 0.2 400000 0.1\n", error)) << error;
    m_model.SetDevice(channel);
    Tune(200000.0, 5, 1740);
    EXPECT_NEAR(Read(true), 20000.0 * 0.5 * 0.15, 1.0);  // halfway on log f between its points

    m_commanded = &m_sending;
    Send(35, {0x01});  // the sending set's generator off
    m_commanded = &m_model;
    EXPECT_NEAR(Read(true), 0.0, 0.5);
    m_commanded = &m_sending;
    Send(35, {0x11});
    m_commanded = &m_model;
    EXPECT_NEAR(Read(true), 1500.0, 1.0);
    std::filesystem::remove(m_channel);
    EXPECT_NEAR(Read(true), 0.0, 0.5) << "no file is silence";
}

TEST(ChannelEnd, AFileLineIsTwoNumbersOfZeroOrMore)
{
    const CChannelEnd::Tone tone{2630000.0, 0.7745966692414834};
    EXPECT_EQ(CChannelEnd::Parse(CChannelEnd::Text(tone)), tone);
    EXPECT_EQ(CChannelEnd::Parse(" 24000\t0 \r\n"), (CChannelEnd::Tone{24000.0, 0.0}));
    for (const char* bad : {"", "24000", "24000 1 2", "24000 -1", "-1 1", "nan 1", "24000 inf", "24000 1x"})
        EXPECT_FALSE(CChannelEnd::Parse(bad)) << bad;
}

TEST_F(ModelOnManualClock, StopWatchByInputs)
{
    CWiring wiring;
    ASSERT_TRUE(wiring.Parse("pickup hf 1 5 30"));
    m_model.SetWiring(wiring);
    m_model.SetInputs(0xFFFE);  // input 0 closed
    // start when input 0 changes (mask A), stop when input 5 closes (state 1 in mask B)
    Send(30, {0x01, 0, 0x00, 0, 0x01, 0, 0x00, 0, 0x20, 0, 0x20, 0});
    EXPECT_EQ(Send(31).status, 0);
    m_clock.Advance(10);
    Send(3, {0x00});
    m_model.SetInputs(0xFFFF);  // input 0 opens, seen at its time by the next command
    Send(6);
    EXPECT_EQ(Send(31).status, 1);
    Send(11, {0, 255, 1, 255});
    Send(35, {0x11});  // input 5 closes 30 ms later
    m_clock.Advance(29);
    EXPECT_EQ(Send(32).status, 0);
    m_clock.Advance(1);
    EXPECT_EQ(Send(32).status, 1);
    // 30 ms in the instrument's units, the 6 MHz clock over 256: 703 (703.125)
    EXPECT_EQ(Send(33).data, (Bytes{0xBF, 0x02, 0, 0}));
}

// The HF generator's second synthesizer puts its tone on the device only while both run: a
// command of the two tones closes D1 20 ms after the second comes on, and opens once it goes.
TEST_F(ModelOnManualClock, TheSecondHfToneReachesTheDeviceWhileBothSynthesizersRun)
{
    CDeviceProfile profile;
    std::string error;
    ASSERT_TRUE(profile.Read("command 0 hf 0.5 100000 101450 width 40 delay 20 0\n", error)) << error;
    m_model.SetDevice(profile);
    Send(35, {0x11});
    Send(20, {0, 6, 0x11, 0x34, 0x11, 0x25, 0x11, 0x36, 0x01, 0x27, 0x00, 0x58, 0x00, 0xC0});  // 100 kHz
    Send(20, {7, 6, 0xB1, 0x34, 0x06, 0x25, 0x15, 0x36, 0x01, 0x27, 0x00, 0x58, 0x00, 0xC0});  // 101450 Hz
    Send(11, {0, 200, 1, 15});
    m_clock.Advance(100);
    EXPECT_EQ(Send(6).data, (Bytes{0xFF, 0xFF})) << "one tone while the second synthesizer stands apart";
    Send(46, {4});
    m_clock.Advance(19);
    EXPECT_EQ(Send(6).data, (Bytes{0xFF, 0xFF}));
    m_clock.Advance(1);
    EXPECT_EQ(Send(6).data, (Bytes{0xFE, 0xFF}));
    Send(46, {0});
    EXPECT_EQ(Send(6).data, (Bytes{0xFF, 0xFF}));
}

// The operator's reference source through the device: half of it on the HF voltmeter, input 3
// closing 20 ms after it reaches 1 V. The device drives input 0, so relay 0's contact no longer does;
// input 1 still follows relay 1 as the wiring has it. The stop-watch times D1 to D2, which
// follows 40 ms later.
TEST_F(ModelOnManualClock, MetersAndInputsFollowTheDeviceUnderTest)
{
    Send(3, {0x01});
    m_clock.Advance(20);
    EXPECT_EQ(Send(6).data, (Bytes{0xFE, 0xFF})) << "relay 0's contact";
    CDeviceProfile profile;
    std::string error;
    ASSERT_TRUE(profile.Read("path ext hf-u gain 0.5\ncontact 3 ext 1 delay 20\ncontact 0\n"
                              "follow 2 input 0 delay 40\n[Пуск]\ncontact 0 closed\n", error));
    m_model.SetDevice(profile);
    EXPECT_EQ(Send(6).data, (Bytes{0xFF, 0xFF})) << "the device's input is open until the device sets it";
    m_model.SetExternalSource(3.0, 455000);
    Send(3, {0x08});          // meter source 1
    Send(1, {0x30});          // HF voltage
    Send(21, {0x00, 0x75});   // about 5 ms
    m_clock.Advance(19);
    EXPECT_EQ(Send(23).data, (Bytes{117, 0, 0, 0, 0x8C, 0xAD, 0x02, 0}));  // 117 samples of 1500 mV
    EXPECT_EQ(Send(6).data, (Bytes{0xFF, 0xFF}));
    m_clock.Advance(1);
    EXPECT_EQ(Send(6).data, (Bytes{0xF7, 0xFF}));  // input 3 closed
    Send(3, {0x0B});  // both relays on, meter source kept
    m_clock.Advance(20);
    EXPECT_EQ(Send(6).data, (Bytes{0xF5, 0xFF}));  // and input 1

    Send(30, {0x01, 0, 0x00, 0, 0x01, 0, 0x04, 0, 0x00, 0, 0x04, 0});  // from a change of D1 to one of input 2
    m_clock.Advance(10);
    ASSERT_TRUE(m_model.SelectSection("Пуск"));
    EXPECT_FALSE(m_model.SelectSection("Стоп"));
    m_clock.Advance(100);
    EXPECT_EQ(Send(32).status, 1);
    // 40 ms in the instrument's units, the 6 MHz clock over 256: 938 (937.5)
    EXPECT_EQ(Send(33).data, (Bytes{0xAA, 0x03, 0, 0}));
}

// Off the sockets the device leaves the meters and the inputs to the wiring's loop-backs (the
// HF voltmeter sees the operator's source whole, relay 0 drives input 0 again); put back, it is
// the device at rest with the section selected while it was off.
TEST_F(ModelOnManualClock, DeviceTakenOffTheSocketsAndPutBack)
{
    CDeviceProfile profile;
    std::string error;
    ASSERT_TRUE(profile.Read("path ext hf-u gain 0.5\ncontact 0 closed\n[Четверть]\npath ext hf-u gain 0.25\n", error))
        << error;
    m_model.SetDevice(profile);
    m_model.SetExternalSource(2.0, 455000);
    Send(3, {0x08});  // meter source 1, both relays off
    Send(1, {0x30});  // HF voltage
    const auto millivolts = [&] {
        Send(21, {0x00, 0x75});
        m_clock.Advance(20);
        const Bytes data = Send(23).data;
        const auto le32 = [&](size_t at) { return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | data[at + 3] << 24; };
        return le32(4) / le32(0);
    };
    EXPECT_EQ(millivolts(), 1000);
    EXPECT_EQ(Send(6).data, (Bytes{0xFE, 0xFF})) << "the device's contact, closed";

    m_model.ConnectDevice(false);
    EXPECT_EQ(millivolts(), 2000);
    EXPECT_EQ(Send(6).data, (Bytes{0xFF, 0xFF})) << "input 0 follows relay 0, which is off";
    Send(3, {0x09});
    m_clock.Advance(20);
    EXPECT_EQ(Send(6).data, (Bytes{0xFE, 0xFF}));
    Send(3, {0x08});
    m_clock.Advance(20);
    EXPECT_EQ(Send(6).data, (Bytes{0xFF, 0xFF}));
    EXPECT_TRUE(m_model.SelectSection("Четверть"));
    EXPECT_FALSE(m_model.SelectSection("Стоп"));
    EXPECT_EQ(millivolts(), 2000) << "a section selected off the sockets waits for the device";

    m_model.ConnectDevice(true);
    EXPECT_EQ(millivolts(), 500);
    EXPECT_EQ(Send(6).data, (Bytes{0xFE, 0xFF}));
}

}  // namespace
