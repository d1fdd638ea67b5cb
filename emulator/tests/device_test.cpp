// The device under test in the emulator: its profile's text form, each line kind worked out by
// hand on sockets set by hand, the binary inputs' delays on a timeline of their own, sections
// laid over the rest, and the ПВЗ-90 profile's first data.
#include "emulator/DeviceModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

CDeviceProfile Profile(const std::string& text)
{
    CDeviceProfile profile;
    std::string error;
    EXPECT_TRUE(profile.Read(text, error)) << error;
    return profile;
}

DeviceSockets Hf(double level, double frequency)
{
    DeviceSockets sockets;
    sockets.level[CWiring::hfGen] = level;
    sockets.frequency[CWiring::hfGen] = frequency;
    return sockets;
}

double Reads(const CDeviceModel& device, CWiring::Meter meter, const DeviceSockets& sockets)
{
    const auto input = device.MeterInput(meter, sockets);
    return input ? CDeviceCircuit::Reading(*input) : NAN;
}

// The device's inputs over time: every change due by `until` made in its order.
class Timeline {
public:
    explicit Timeline(CDeviceModel& device) : m_device(device) {}
    uint16_t At(int64_t until)
    {
        while (m_device.NextChangeAt() <= until) {
            const int64_t at = m_device.NextChangeAt();
            m_inputs = m_device.ApplyDue(at, m_inputs);
            m_device.FollowInputs(m_inputs, at);
        }
        return m_inputs;
    }

private:
    CDeviceModel& m_device;
    uint16_t m_inputs = 0;
};

TEST(DeviceProfile, EveryKindReadAndABadLineRefusedByItsNumber)
{
    CDeviceProfile profile = Profile("# a device\npath hf rx\ncontact 2 rx 0.1 delay 5 closed\nfollow 4 relay 1\n"
                                     "gain hf hf-u 0.5\n[probe]\npoint lf-u 5\n[Пуск]\ncontact 2 closed\n");
    ASSERT_EQ(profile.Layers().size(), 3u);
    EXPECT_EQ(profile.Layers()[0].lines.size(), 3u);  // the wiring line stands apart
    EXPECT_EQ(profile.Layers()[2].lines.front().number, 9);
    EXPECT_TRUE(profile.Section("Пуск"));
    EXPECT_FALSE(profile.Section(""));
    EXPECT_EQ(profile.DrivenInputs(), 0x14);
    CWiring wiring;
    profile.ApplyWiring(wiring);
    EXPECT_EQ(wiring.Gain(CWiring::hfGen, CWiring::hfU), 0.5);

    for (const char* bad :
         {"path hf", "path hf hf-u gain", "path hf hf-u response 0 1", "path hf hf-u response 1000 1 2000",
          "path hf hf-u limit -1", "path hf hf-u gain 1 x", "path hf-u rx", "path rx rx", "path hf dc",
          "path hf rx while relay 2", "path hf rx unless", "point hf-x 1", "point hf-u", "point hf-u 1 -5",
          "load hf hf-u resistance 50", "load hf hf-i resistance 0", "load hf hf-i impedance 1000 0",
          "load hf hf-i current", "load hf hf-i", "load hf hf-i impedance 1000 50 phase",
          "load hf hf-i impedance 1000 50 phase 1000 91", "load hf hf-i impedance 1000 50 phase 0 10",
          "load hf hf-i resistance 50 phase 1000 10", "path hf rx series", "path hf rx series 0",
          "transmitter 10", "transmitter -1 455000",
          "contact 16 hf 1", "contact 0 hf 0", "contact 0 hf 1 release 2", "contact 0 hf 1 band 5 4",
          "contact 0 hf 1 below release 0.5", "contact 0 hf 1 pulse 0",
          "contact 0 hf 1 delay -1", "contact 0 hf 1 delay 1e12", "contact 0 hf nan", "contact 0 lf-u 1",
          "contact 0 hf 1 closed", "contact 1.5 hf 1", "follow 0 relay 2", "follow 0 input 0 delay 5",
          "follow 0 input 1", "follow 0 input 1 delay 5 0", "follow 0 coil 1", "wire", "gain hf hf-x 1",
          "[]", "[-x]", "[x", "[probe]\n[probe]", "[s]\ngain hf hf-u 1", "discriminator lf", "discriminator lf lf-u",
          "discriminator lf lf-u 0 1", "discriminator lf lf-u 3000", "discriminator lf-u probe 3000 1",
          "discriminator lf lf-u 3000 nan", "discriminator lf lf-u 3000 1 while relay 2", "command 0 hf 1 500",
          "command 0 hf 1 500 width 0", "command 0 hf 0 500 width 10", "command 0 hf 1 500 600 700 width 10",
          "command 0 lf-u 1 500 width 10", "command 0 hf 1 500 width 10 closed",
          "noise selv",
          "noise selv 1e-6 1000", "noise selv 1e-6 1000 1000", "noise selv -1 0 1000", "noise hf 1e-6 0 1000",
          "noise selv 1e-6 0 1000 tone", "noise selv 1e-6 0 1000 tone 1", "noise selv 1e-6 0 1000 tone -1 500",
          "noise selv 1e-6 0 1000 while relay 2"}) {
        // line 3, after a line where input 0 rests open
        const std::string text = std::string("# a device\ncontact 0 hf 2\n") + bad + "\n";
        CDeviceProfile kept = profile;
        std::string error;
        EXPECT_FALSE(kept.Read(text, error)) << bad;
        const std::string where = std::string(bad).find('\n') == std::string::npos ? "line 3: " : "line 4: ";
        EXPECT_EQ(error.rfind(where, 0), 0u) << bad << " -> " << error;
        EXPECT_EQ(kept.Layers().size(), 3u) << "a refused file leaves the profile as it was";
    }
    std::string error;
    EXPECT_FALSE(profile.ReadFile("/nonexistent/device.txt", error));
    EXPECT_NE(error.find("/nonexistent/device.txt"), std::string::npos);
}

// Stages in their order; a response linear on log f between its points, level beyond them:
// 200 kHz lies half way between 100 and 400 kHz, so the gain there is 0.75.
TEST(DeviceCircuit, PathThroughGainResponseAndLimit)
{
    CDeviceModel device(Profile("path hf rx gain 2 response 400000 1 100000 0.5 limit 1.5\n"
                                "path rx hf-u\npath lf lf-u limit 1 gain 3\n"));
    const struct {
        double level, frequency, reading;
    } cases[] = {{0.4, 200000, 0.6}, {0.4, 50000, 0.4}, {0.4, 100000, 0.4}, {0.4, 1000000, 0.8},
                 {1.0, 1000000, 1.5}, {-1.0, 1000000, -1.5}, {0, 200000, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(Reads(device, CWiring::hfU, Hf(c.level, c.frequency)), c.reading, 1e-12)
            << c.level << " V at " << c.frequency;
    // the frequency meter sees the voltmeter's input
    EXPECT_EQ(CDeviceCircuit::Strongest(*device.MeterInput(CWiring::hfFU, Hf(0.4, 200000))), 200000);
    EXPECT_FALSE(device.MeterInput(CWiring::hfI, Hf(0.4, 200000))) << "nothing reaches the ammeter";
    DeviceSockets lf;
    lf.level[CWiring::lfGen] = 2;
    lf.frequency[CWiring::lfGen] = 50;
    EXPECT_EQ(Reads(device, CWiring::lfU, lf), 3.0) << "limited first, then the gain";
    lf.frequency[CWiring::lfGen] = 0;
    EXPECT_EQ(Reads(device, CWiring::lfU, lf), 0.0) << "the LF generator standing still is \"dc\"";

    CDeviceModel ring(Profile("path hf a\npath a b\npath b a gain 10\npath b hf-u\n"));
    EXPECT_EQ(Reads(ring, CWiring::hfU, Hf(0.4, 200000)), 0.4) << "a ring of paths adds nothing";
}

// A floor of 1e-5 V/√Hz over 90-120 kHz read by its share within each band: √3100 times the
// density in the 3.1 kHz band, 5 times it in 25 Hz, all of the floor on the wide-band channel; the
// tone counted within a band that holds it, ends included; through a path the noise takes its gain.
TEST(DeviceCircuit, NoiseFloorByTheBandAndOneTone)
{
    CDeviceModel device(Profile("noise selv 1e-5 90000 120000 tone 0.002 101234\n"
                                "[through]\nnoise line 1e-5 90000 120000 unless relay 0\npath line selv gain 2\n"));
    const auto input = device.MeterInput(CWiring::selv1, DeviceSockets());
    ASSERT_TRUE(input);
    const double floor25 = 1e-5 * 5, floor3100 = 1e-5 * std::sqrt(3100.0), tone = 0.002;
    const struct {
        double low, high, level;
    } cases[] = {
        {102000 - 1550, 102000 + 1550, std::hypot(floor3100, tone)},
        {104000 - 12.5, 104000 + 12.5, floor25},
        {101240 - 12.5, 101240 + 12.5, std::hypot(floor25, tone)},
        {101220 - 12.5, 101220 + 12.5, floor25},
        {101234, 101259, std::hypot(floor25, tone)},
        {119990, 120015, 1e-5 * std::sqrt(10.0)},
        {130000, 130025, 0.0},
        {0, -1, std::hypot(1e-5 * std::sqrt(30000.0), tone)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CDeviceCircuit::Level(*input, c.low, c.high), c.level, 1e-12) << c.low << " .. " << c.high;
    ASSERT_TRUE(device.Select("through", 0, DeviceSockets()));
    const auto through = device.MeterInput(CWiring::selv1, DeviceSockets());
    EXPECT_NEAR(CDeviceCircuit::Level(*through, 104000 - 12.5, 104000 + 12.5), 2 * floor25, 1e-12);
    DeviceSockets relay;
    relay.relays = 1;
    EXPECT_EQ(CDeviceCircuit::Level(*device.MeterInput(CWiring::selv1, relay)), 0.0) << "no noise while relay 0 is on";
}

// Trip at 0.137 V within 452–458 kHz, release below 0.125 V; 30 ms to pick up, 10 to drop out.
TEST(DeviceModel, ContactHysteresisDelayAndBand)
{
    CDeviceModel device(Profile("contact 0 hf 0.137 band 452000 458000 release 0.125 delay 30 10\n"));
    Timeline inputs(device);
    device.Update(0, Hf(0.136, 455000));
    EXPECT_EQ(inputs.At(1000), 0);
    device.Update(1000, Hf(0.137, 455000));
    EXPECT_EQ(inputs.At(1029), 0);
    EXPECT_EQ(inputs.At(1030), 1);
    device.Update(1100, Hf(0.125, 455000));  // at the release level: still picked up
    EXPECT_EQ(inputs.At(2000), 1);
    device.Update(2000, Hf(0.1249, 455000));
    EXPECT_EQ(inputs.At(2009), 1);
    EXPECT_EQ(inputs.At(2010), 0);
    device.Update(3000, Hf(1.0, 460000));  // strong but outside the band
    EXPECT_EQ(inputs.At(4000), 0);
    device.Update(4000, Hf(0.2, 458000));  // a trip undone before its delay never shows
    device.Update(4020, Hf(0.1, 458000));
    EXPECT_EQ(device.NextChangeAt(), CDeviceModel::kNever);
    EXPECT_EQ(inputs.At(5000), 0);
}

// A contact on the signal's loss: below 0.1 V near 103 kHz it picks up as a pulse of 7.2 s,
// shown 4 s after the loss and gone at once at the pulse's end; it stays at rest while the loss
// lasts, picks up again on the next loss, and a signal back within the pick-up delay shows
// nothing.
TEST(DeviceModel, LossContactPulse)
{
    CDeviceModel device(Profile("path hf rx\ncontact 1 rx 0.1 band 102560 103560 below pulse 7200 delay 4000 0 closed\n"));
    Timeline inputs(device);
    device.Update(0, Hf(0.5, 103060));
    EXPECT_EQ(inputs.At(0), 0x2);
    device.Update(1000, Hf(0.0, 103060));
    EXPECT_EQ(inputs.At(4999), 0x2);
    EXPECT_EQ(inputs.At(5000), 0x0);
    EXPECT_EQ(inputs.At(8199), 0x0);
    EXPECT_EQ(inputs.At(8200), 0x2);
    EXPECT_EQ(inputs.At(30000), 0x2) << "the pulse spent while the loss lasts";
    device.Update(30000, Hf(0.5, 110000));  // a strong signal away from the band is a loss as well
    device.Update(31000, Hf(0.5, 103060));
    device.Update(32000, Hf(0.05, 103060));
    EXPECT_EQ(inputs.At(36000), 0x0) << "a new loss, a new pulse";
    device.Update(37000, Hf(0.5, 103060));
    EXPECT_EQ(inputs.At(37000), 0x2) << "gone with its cause";
    device.Update(40000, Hf(0.0, 103060));
    device.Update(42000, Hf(0.5, 103060));
    EXPECT_EQ(inputs.At(50000), 0x2);
}

// A command of two tones on D1 (resting open): it closes 200 ms after both tones are there, not
// with one of them, not with a weak one; the generator passing through the first command's pair
// on its way to the second's does not bring the second's report forward.
TEST(DeviceModel, ACommandOfTwoTonesPicksOnlyWithBoth)
{
    CDeviceModel device(Profile("command 0 hf 0.5 100500 101450 width 40 delay 200 0\n"
                                "command 0 hf 0.5 100500 101550 width 40 delay 250 0\n"
                                "command 0 hf 0.5 101380 width 40 delay 150 0\n"));
    Timeline inputs(device);
    const auto tones = [](double level, double first, double second) {
        DeviceSockets sockets = Hf(level, first);
        sockets.secondHf = second;
        return sockets;
    };
    const struct {
        const char* what;
        DeviceSockets sockets;
        int64_t closesAfter;  // ms; -1 never
    } kCases[] = {
        {"the first tone alone", tones(1.0, 100500, 0), -1},
        {"the second tone alone", tones(1.0, 101450, 0), -1},
        {"both", tones(1.0, 100500, 101450), 200},
        {"both the other way round", tones(1.0, 101450, 100500), 200},
        {"both, weak", tones(0.4, 100500, 101450), -1},
        {"a second tone of no command", tones(1.0, 100500, 101700), -1},
        {"the second command", tones(1.0, 100500, 101550), 250},
        {"a single-tone command", tones(1.0, 101380, 0), 150},
    };
    int64_t now = 0;
    for (const auto& c : kCases) {
        now += 1000;
        device.Update(now, c.sockets);
        if (c.closesAfter < 0) {
            EXPECT_EQ(device.NextChangeAt(), CDeviceModel::kNever) << c.what;
        } else {
            EXPECT_EQ(inputs.At(now + c.closesAfter - 1) & 1, 0) << c.what;
            EXPECT_EQ(inputs.At(now + c.closesAfter) & 1, 1) << c.what;
        }
        now += 1000;
        device.Update(now, Hf(1.0, 103060));
        EXPECT_EQ(inputs.At(now) & 1, 0) << c.what << ": open again once the command ends";
    }
    device.Update(now += 1000, tones(1.0, 100500, 101450));
    device.Update(now + 5, tones(1.0, 100500, 101550));
    EXPECT_EQ(device.NextChangeAt(), now + 5 + 250);
    EXPECT_EQ(inputs.At(now + 5 + 250) & 1, 1);
    const CDeviceModel::InputChange last = device.Changes().back();
    EXPECT_EQ((std::vector<int64_t>{last.input, last.closed, last.at, last.causedAt}),
              (std::vector<int64_t>{0, 1, now + 255, now + 5}));
}

// D2 follows D1 40 ms after it; input 2 rests closed and opens 25 ms after relay 0 goes on,
// closing again 5 ms after it goes off; D1 closes at once when the section "Пуск" is laid.
TEST(DeviceModel, FollowersOfAnInputAndOfARelay)
{
    CDeviceModel device(Profile("contact 0\nfollow 1 input 0 delay 40\nfollow 2 relay 0 delay 25 5 closed\n"
                                "[Пуск]\ncontact 0 closed\n"));
    Timeline inputs(device);
    DeviceSockets sockets;
    device.Update(0, sockets);
    EXPECT_EQ(inputs.At(0), 0x4) << "a resting state shows at once";
    ASSERT_TRUE(device.Select("Пуск", 100, sockets));
    EXPECT_EQ(inputs.At(100), 0x5);
    EXPECT_EQ(inputs.At(139), 0x5);
    EXPECT_EQ(inputs.At(140), 0x7);
    sockets.relays = 1;
    device.Update(200, sockets);
    EXPECT_EQ(inputs.At(224), 0x7);
    EXPECT_EQ(inputs.At(225), 0x3);
    sockets.relays = 0;
    device.Update(300, sockets);
    EXPECT_EQ(inputs.At(305), 0x7);
    ASSERT_TRUE(device.Select("-Пуск", 400, sockets));
    EXPECT_EQ(inputs.At(400), 0x6);
    EXPECT_EQ(inputs.At(440), 0x4);
}

// 10 V into |Z| of 50 Ω at 100 kHz and 200 Ω at 1 MHz: |Z| is 125 Ω half way on log f
// (316.2 kHz), 0.08 A. The transmitter's 15 V into 75 Ω is 0.2 A, its residual 0.75 mV while
// relay 0 stops it. Uм = 25 × 2 V = 50 V lies 4/9 of the way from 10 V (5 mA) to 100 V (30 mA):
// 16.11 mA; 20 mA flow at rest while relay 1 is on.
TEST(DeviceModel, LoadsSeenByTheAmmeters)
{
    CDeviceModel device(Profile("load hf hf-i impedance 1000000 200 100000 50\n"
                                "transmitter 15 455000 unless relay 0\ntransmitter 0.00075 455000 while relay 0\n"
                                "load tx hf-i resistance 75\npath tx selv\n"
                                "path lf um gain 25\npath um lf-u\nload um lf-i current 10 0.005 100 0.03\n"
                                "point lf-i 0.02 while relay 1\n"));
    const double middle = std::sqrt(100000.0 * 1000000.0);
    EXPECT_NEAR(Reads(device, CWiring::hfI, Hf(10, middle)), std::hypot(0.08, 0.2), 1e-12)
        << "the generator's and the transmitter's currents at their own frequencies";
    EXPECT_NEAR(Reads(device, CWiring::hfI, Hf(0, middle)), 0.2, 1e-12);
    DeviceSockets stopped;
    stopped.relays = 1;
    EXPECT_NEAR(Reads(device, CWiring::selv1, stopped), 0.00075, 1e-15);
    EXPECT_NEAR(Reads(device, CWiring::selv2, Hf(0, 0)), 15, 1e-12);
    DeviceSockets lf;
    lf.level[CWiring::lfGen] = 2;
    lf.frequency[CWiring::lfGen] = 50;
    lf.relays = 1;  // the transmitter stopped, so that only the LF side is seen
    EXPECT_NEAR(Reads(device, CWiring::lfU, lf), 50, 1e-12);
    EXPECT_NEAR(CDeviceCircuit::Level(*device.MeterInput(CWiring::lfI, lf), 40, 60), 0.005 + 0.025 * 40 / 90, 1e-12);
    lf.relays = 2;
    lf.level[CWiring::lfGen] = 0;
    EXPECT_NEAR(Reads(device, CWiring::lfI, lf), 0.02, 1e-15);
    EXPECT_EQ(CDeviceCircuit::ByLevel({{10, 0.005}, {100, 0.03}}, -200), -0.03) << "held beyond, its sign kept";
}

// A series resistance divides the level with the impedance of the loads on the path's target:
// 10 V through 150 Ω into 100 Ω at 60° (50 + j86.6 Ω) is 10 / |200 + j86.6| = 45.88 mA and
// 4.588 V across it; into two 100 Ω in parallel 2.5 V and 25 mA in each; with nothing on the
// target the whole level. The phase runs linear on log f between its points: 30° half way.
TEST(DeviceCircuit, SeriesResistanceIntoTheImpedanceOnTheTarget)
{
    const char* const text = "path hf rx series 150\npath rx hf-u\n"
                             "load rx hf-i impedance 1000 100 phase 1000 60 100000 0\n"
                             "path hf open series 150\npath open selv\n"
                             "[parallel]\nload rx hf-i impedance 1000 100\nload rx hf-i resistance 100\n";
    CDeviceModel device(Profile(text));
    const double current = 10.0 / std::abs(std::complex<double>(200.0, 100.0 * std::sin(std::numbers::pi / 3)));
    EXPECT_NEAR(Reads(device, CWiring::hfI, Hf(10, 1000)), current, 1e-12);
    EXPECT_NEAR(Reads(device, CWiring::hfU, Hf(10, 1000)), current * 100.0, 1e-12);
    EXPECT_NEAR(Reads(device, CWiring::selv1, Hf(10, 1000)), 10.0, 1e-12) << "nothing loads the target";
    const double middle = 10000.0, atThirty = 10.0 / std::abs(150.0 + std::polar(100.0, std::numbers::pi / 6));
    EXPECT_NEAR(Reads(device, CWiring::hfI, Hf(10, middle)), atThirty, 1e-12);
    EXPECT_NEAR(Reads(device, CWiring::hfI, Hf(10, 100000)), 0.04, 1e-12) << "resistive: 10 V into 250 Ω";
    ASSERT_TRUE(device.Select("parallel", 0, Hf(10, 1000)));
    EXPECT_NEAR(Reads(device, CWiring::hfU, Hf(10, 1000)), 2.5, 1e-12);
    EXPECT_NEAR(Reads(device, CWiring::hfI, Hf(10, 1000)), 0.05, 1e-12);
}

// A section's lines to a target replace those under it while it lies, the last laid on top;
// the other targets stay. A picked-up contact replaced by one of a higher trip stays picked up
// while its signal holds above the new release.
TEST(DeviceModel, SectionsLaidOverAndTakenOff)
{
    CDeviceModel device(Profile("path hf hf-u\npath hf hf-i gain 0.01\ncontact 0 hf 0.1 release 0.05\n"
                                "[probe 5 V]\npoint hf-u 5.02\n[probe 18 V]\npoint hf-u 18.1\n"
                                "[high trip]\ncontact 0 hf 0.5 release 0.2\n"));
    Timeline inputs(device);
    const DeviceSockets sockets = Hf(0.3, 455000);
    device.Update(0, sockets);
    EXPECT_EQ(inputs.At(0), 1);
    EXPECT_DOUBLE_EQ(Reads(device, CWiring::hfU, sockets), 0.3);
    ASSERT_TRUE(device.Select("probe 5 V", 10, sockets));
    EXPECT_DOUBLE_EQ(Reads(device, CWiring::hfU, sockets), 5.02);
    EXPECT_DOUBLE_EQ(Reads(device, CWiring::hfI, sockets), 0.003);
    ASSERT_TRUE(device.Select("probe 18 V", 20, sockets));
    EXPECT_DOUBLE_EQ(Reads(device, CWiring::hfU, sockets), 18.1);
    ASSERT_TRUE(device.Select("probe 5 V", 30, sockets));
    EXPECT_DOUBLE_EQ(Reads(device, CWiring::hfU, sockets), 5.02) << "laid again: on top";
    ASSERT_TRUE(device.Select("-probe 5 V", 40, sockets));
    EXPECT_DOUBLE_EQ(Reads(device, CWiring::hfU, sockets), 18.1);
    ASSERT_TRUE(device.Select("-probe 18 V", 50, sockets));
    EXPECT_DOUBLE_EQ(Reads(device, CWiring::hfU, sockets), 0.3);
    EXPECT_FALSE(device.Select("probe 24 V", 60, sockets));
    EXPECT_TRUE(device.Select("-probe 18 V", 60, sockets)) << "taking off what does not lie changes nothing";
    EXPECT_TRUE(device.Selected().empty());

    ASSERT_TRUE(device.Select("high trip", 100, sockets));
    EXPECT_EQ(inputs.At(200), 1);
    device.Update(200, Hf(0.19, 455000));
    EXPECT_EQ(inputs.At(300), 0);
    device.Update(300, Hf(0.3, 455000));
    EXPECT_EQ(inputs.At(400), 0) << "below the new trip";
    ASSERT_TRUE(device.Select("-high trip", 400, sockets));
    EXPECT_EQ(inputs.At(400), 1);
}

// The installed ПВЗ-90 profile: the HF voltmeter reads the receiver input; both outputs stand
// closed at rest; stepping the level near 455 kHz by 1 mV, D1 opens 30 ms after 0.137 V, D2
// after 0.188 V; away from the receiving frequency neither moves.
TEST(Pvz90, ReceiverContactsNearTheReceivingFrequency)
{
    CDeviceProfile profile;
    std::string error;
    ASSERT_TRUE(profile.ReadFile(CDeviceProfile::InstalledPath("pvz90"), error)) << error;
    CDeviceModel device(profile);
    Timeline inputs(device);
    int64_t now = 0;
    double d1 = 0, d2 = 0;
    for (int mv = 100; mv <= 200; ++mv, now += 100) {
        const DeviceSockets sockets = Hf(mv / 1000.0, 455000);
        EXPECT_DOUBLE_EQ(Reads(device, CWiring::hfU, sockets), mv / 1000.0);
        device.Update(now, sockets);
        const uint16_t before = inputs.At(now + 29), shown = inputs.At(now + 30);
        d1 = d1 ? d1 : (before & ~shown & 1 ? mv / 1000.0 : 0);  // open at 30 ms, not before
        d2 = d2 ? d2 : (before & ~shown & 2 ? mv / 1000.0 : 0);
    }
    EXPECT_DOUBLE_EQ(d1, 0.137);
    EXPECT_DOUBLE_EQ(d2, 0.188);
    device.Update(now, Hf(0.1, 455000));
    EXPECT_EQ(inputs.At(now + 30), 3);
    device.Update(now + 100, Hf(2.0, 470000));
    EXPECT_EQ(inputs.At(now + 200), 3);
}

// The installed ПВЗ-90 profile on the R, |Z| measurement's wiring: the HF generator's 10 V
// through its 150 Ω into the receiver input, 62 Ω at −20° at 440 kHz (58.26 − j21.21 Ω), 75 Ω
// at 455 kHz, 98 Ω at 35° at 470 kHz (80.28 + j56.21 Ω). The HF multimeter reads the current
// and the voltage across the input, the selective voltmeter nothing; the measurement's
// formula, (U² − U2²) / (I² · 150²) = 1 + 2R / 150, gives R back, below |Z| = U2 / I. At rest
// the input lies straight on the generator and U / I is |Z|.
TEST(Pvz90, InputImpedanceOnTheSeriesMethodsWiring)
{
    CDeviceProfile profile;
    std::string error;
    ASSERT_TRUE(profile.ReadFile(CDeviceProfile::InstalledPath("pvz90"), error)) << error;
    CDeviceModel device(profile);
    const struct {
        double frequency, z, degrees;
    } cases[] = {{440000, 62, -20}, {455000, 75, 0}, {470000, 98, 35}};
    for (const auto& c : cases)
        EXPECT_NEAR(10.0 / Reads(device, CWiring::hfI, Hf(10, c.frequency)), c.z, 1e-9) << c.frequency;
    ASSERT_TRUE(device.Select("Измерение R, |Z|", 0, Hf(10, 440000)));
    for (const auto& c : cases) {
        const DeviceSockets sockets = Hf(10, c.frequency);
        const double i = Reads(device, CWiring::hfI, sockets), u2 = Reads(device, CWiring::hfU, sockets);
        EXPECT_EQ(Reads(device, CWiring::selv1, sockets), 0.0) << c.frequency;
        EXPECT_NEAR(u2 / i, c.z, 1e-9) << c.frequency;
        const std::complex<double> z = std::polar(c.z, c.degrees * std::numbers::pi / 180.0);
        EXPECT_NEAR(i, 10.0 / std::abs(150.0 + z), 1e-12) << c.frequency;
        EXPECT_NEAR(((100.0 - u2 * u2) / (i * i * 22500.0) - 1.0) * 75.0, z.real(), 1e-9) << c.frequency;
    }
}

// The installed ROR-O receiver profile: the HF multimeter reads the receiver input; near the
// control frequency D1 stands open from the warning level 0.255 V up and closes 100 ms after
// the level falls below it; away from it the warning stands (D1 closed); with its wire left off
// D1 stays open; D2, the alarm's break contact, is open throughout.
TEST(RorORx, WarningContactNearTheControlFrequencyAndTheAlarmOpen)
{
    CDeviceProfile profile;
    std::string error;
    ASSERT_TRUE(profile.ReadFile(CDeviceProfile::InstalledPath("ror-o-rx"), error)) << error;
    CDeviceModel device(profile);
    Timeline inputs(device);
    int64_t now = 0;
    double closed = 0;
    for (int step = 0; step < 49 && !closed; ++step, now += 500) {
        const double level = 0.5 - step * 0.01;
        const DeviceSockets sockets = Hf(level, 103060);
        EXPECT_DOUBLE_EQ(Reads(device, CWiring::hfU, sockets), level);
        device.Update(now, sockets);
        const uint16_t before = inputs.At(now + 99), after = inputs.At(now + 100);
        if (step == 0) {
            EXPECT_EQ(after, 0) << "D1 and D2 open at 0.5 V";
        } else if (after & 1) {
            closed = level;
            EXPECT_EQ(before & 1, 0) << "closed 100 ms after the fall, not before";
        }
    }
    EXPECT_NEAR(closed, 0.25, 1e-9) << "the first level below 0.255 V";
    device.Update(now, Hf(0.5, 103060));
    EXPECT_EQ(inputs.At(now), 0) << "open as soon as the level is back";
    device.Update(now, Hf(2.0, 110000));
    EXPECT_EQ(inputs.At(now + 200), 1) << "D1 closed away from the control frequency, D2 open";
    ASSERT_TRUE(device.Select("D1 не подключен", now + 1000, Hf(0.5, 103060)));
    device.Update(now + 1000, Hf(0.5, 103060));
    EXPECT_EQ(inputs.At(now + 1200), 0) << "D1 unwired";
}

}  // namespace

namespace {

DeviceSockets Lf(double level, double frequency)
{
    DeviceSockets sockets;
    sockets.level[CWiring::lfGen] = level;
    sockets.frequency[CWiring::lfGen] = frequency;
    return sockets;
}

// A discriminator's direct level follows the frequency of its input, linear between its
// points, held beyond, signed; nothing without an input; a section reverses it.
TEST(DeviceCircuit, DiscriminatorSignedByFrequencyReversedByALeadSwap)
{
    CDeviceModel device(Profile("path probe lf-u\ndiscriminator lf probe 3000 -1 3100 0 3200 0.6\n"
                                "[swapped]\npath probe lf-u gain -1\n"));
    const struct {
        double frequency, reading;
    } cases[] = {{2900, -1}, {3000, -1}, {3050, -0.5}, {3100, 0}, {3150, 0.3}, {3200, 0.6}, {3500, 0.6}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Reads(device, CWiring::lfU, Lf(1.4, c.frequency)), c.reading, 1e-12) << c.frequency;
        const auto input = device.MeterInput(CWiring::lfU, Lf(1.4, c.frequency));
        ASSERT_TRUE(input && input->size() == 1u);
        EXPECT_EQ(input->front().frequency, 0.0) << "a direct level";
    }
    EXPECT_EQ(Reads(device, CWiring::lfU, Lf(0, 3000)), 0.0) << "no input, no output";
    EXPECT_EQ(Reads(device, CWiring::lfU, Lf(1.4, 0)), 0.0) << "the generator standing still is no input";
    ASSERT_TRUE(device.Select("swapped", 0, Lf(1.4, 3000)));
    EXPECT_NEAR(Reads(device, CWiring::lfU, Lf(1.4, 3000)), 1.0, 1e-12);
    EXPECT_NEAR(Reads(device, CWiring::lfU, Lf(1.4, 3200)), -0.6, 1e-12);
}

// The ROR-O receiver's probe: a test point per stabiliser and supply, the Ф 3,12 filter's pass
// band, and the discriminator's sockets (each taking the probe from the one before) reversed by
// the lead swap whichever socket is probed.
TEST(RorORx, ProbeOnTestPointsTheFilterAndTheDiscriminator)
{
    CDeviceProfile profile;
    std::string error;
    ASSERT_TRUE(profile.ReadFile(CDeviceProfile::InstalledPath("ror-o-rx"), error)) << error;
    CDeviceModel device(profile);
    const DeviceSockets sockets = Lf(2.0, 3120);
    EXPECT_EQ(Reads(device, CWiring::lfU, sockets), 0.0) << "the probe on nothing";
    ASSERT_TRUE(device.Select("Uстаб 4 при 1,1 Uном", 0, sockets));
    EXPECT_EQ(Reads(device, CWiring::lfU, sockets), 24.31);
    ASSERT_TRUE(device.Select("-Uстаб 4 при 1,1 Uном", 0, sockets)) << "the probe taken off the test point";
    ASSERT_TRUE(device.Select("Ф 3,12", 0, sockets));
    EXPECT_NEAR(Reads(device, CWiring::lfU, Lf(2.0, 3120)), 1.0, 1e-12);
    EXPECT_NEAR(Reads(device, CWiring::lfU, Lf(2.0, 2900)), 0.024, 1e-12);
    ASSERT_TRUE(device.Select("Гнезда 1-2", 0, sockets));
    EXPECT_NEAR(Reads(device, CWiring::lfU, Lf(1.4, 3000)), -0.64, 1e-12);
    ASSERT_TRUE(device.Select("Выводы НЧ вольтметра наоборот", 0, sockets));
    ASSERT_TRUE(device.Select("Гнезда 1-6", 0, sockets));
    EXPECT_NEAR(Reads(device, CWiring::lfU, Lf(1.4, 3120)), -0.7, 1e-12) << "still swapped";
}

}  // namespace

// The ROR-O receiver's command outputs on D1: closed while the tone lies within 22.5 Hz of a
// command's nominal frequency, open a whole hertz further out on either side, between the
// commands and at the control frequency, and open when the tone is too weak.
TEST(RorORx, CommandOutputsCloseWithinTheirBands)
{
    CDeviceProfile profile;
    std::string error;
    ASSERT_TRUE(profile.ReadFile(CDeviceProfile::InstalledPath("ror-o-rx"), error)) << error;
    CDeviceModel device(profile);
    Timeline inputs(device);
    int64_t now = 0;
    ASSERT_TRUE(device.Select("команды на D1", now, Hf(5.0, 103060)));
    const struct {
        double level, frequency;
        int d1;
    } kCases[] = {
        {5.0, 103060, 0}, {5.0, 101140, 1}, {5.0, 101118, 1}, {5.0, 101117, 0}, {5.0, 101162, 1},
        {5.0, 101163, 0}, {5.0, 101200, 0}, {5.0, 101980, 1}, {5.0, 101957, 0}, {5.0, 102003, 0},
        {1.0, 101500, 1}, {0.9, 101500, 0},
    };
    for (const auto& c : kCases) {
        now += 10;
        device.Update(now, Hf(c.level, c.frequency));
        EXPECT_EQ(inputs.At(now) & 1, c.d1) << c.level << " V at " << c.frequency << " Hz";
    }
}

// The ROR-O receiver's HF channel: the noise floor and the interferer with the far-end
// transmitter off; with it on, the control signal at 103 060 Hz beside them.
TEST(RorORx, ChannelNoiseAndTheFarEndTransmitter)
{
    CDeviceProfile profile;
    std::string error;
    ASSERT_TRUE(profile.ReadFile(CDeviceProfile::InstalledPath("ror-o-rx"), error)) << error;
    CDeviceModel device(profile);
    const DeviceSockets sockets;
    const auto band = [&](double centre, double width) {
        const auto input = device.MeterInput(CWiring::selv1, sockets);
        return input ? CDeviceCircuit::Level(*input, centre - width / 2, centre + width / 2) : 0.0;
    };
    ASSERT_TRUE(device.Select("Дальний передатчик выключен", 0, sockets));
    EXPECT_NEAR(band(102000, 3100), std::hypot(1e-5 * std::sqrt(3100.0), 0.002), 1e-12);
    EXPECT_NEAR(band(101240, 25), std::hypot(5e-5, 0.002), 1e-12);
    EXPECT_NEAR(band(103060, 25), 5e-5, 1e-12);
    ASSERT_TRUE(device.Select("Дальний передатчик включен", 0, sockets));
    EXPECT_NEAR(band(103060, 25), std::hypot(5e-5, 0.08176), 1e-12);
    ASSERT_TRUE(device.Select("Дальний передатчик выключен", 0, sockets));
    EXPECT_NEAR(band(103060, 25), 5e-5, 1e-12) << "off again";
}
