// A device line that holds while a signal inside the device is above a level, or unless it is:
// a transmitter that sends its command only while the command input is driven, and its control
// signal otherwise; a line that would hang on its own output is refused with its number.
#include "emulator/DeviceModel.h"

#include <gtest/gtest.h>

namespace signal_condition_test {

DeviceSockets Lf(double level)
{
    DeviceSockets sockets;
    sockets.level[CWiring::lfGen] = level;
    sockets.frequency[CWiring::lfGen] = 50;
    return sockets;
}

// The command input "cmd" is the LF generator through an amplifier of 100; the transmitter
// sends the control signal unless the input is above 50 V, the command while it is.
TEST(SignalCondition, ALineHoldsAboveTheLevelAndFollowsThePathsLevel)
{
    CDeviceProfile profile;
    std::string error;
    ASSERT_TRUE(profile.Read("path lf cmd gain 100\ntransmitter 1.2 27650 unless cmd above 50\n"
                             "transmitter 2 30000 while cmd above 50\npath tx hf-u\n",
                             error))
        << error;
    CDeviceModel device(profile);
    const struct {
        double drive;
        double volts, hertz;
    } cases[] = {{0.0, 1.2, 27650}, {0.5, 1.2, 27650}, {0.49, 1.2, 27650}, {0.51, 2.0, 30000}, {5.0, 2.0, 30000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drive);
        const auto input = device.MeterInput(CWiring::hfU, Lf(c.drive));
        ASSERT_TRUE(input);
        ASSERT_EQ(input->size(), 1u) << "one of the two, never both";
        EXPECT_DOUBLE_EQ(input->front().level, c.volts);
        EXPECT_EQ(input->front().frequency, c.hertz);
    }
}

TEST(SignalCondition, ALineOnItsOwnOutputOrWithoutALevelIsRefusedByItsNumber)
{
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"path lf cmd gain 2 while cmd above 1", "its own output cmd"},
        {"transmitter 1 1000 unless tx above 0.5", "its own output tx"},
        {"path lf rx while cmd", "expected path"},
        {"path lf rx while cmd above", "expected path"},
        {"path lf rx unless hf-u above 1", "expected path"},
        {"point lf-u 1 while cmd below 1", "expected point"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CDeviceProfile profile;
        std::string error;
        EXPECT_FALSE(profile.Read(std::string("# a device\npath lf cmd\n") + c.line + "\n", error));
        EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

}  // namespace signal_condition_test
