// The USB chip calls on virtual devices laid out by hand: listing, exclusive opening, reads that
// wait for all bytes or their time-out, purging, EEPROM strings; and a real-device listing that
// finds nothing without failing.
#include "platform/clock.h"
#include "platform/d2xx.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace plat::d2xx;

namespace {

// These tests describe USB chips by a folder: "N.info" holds the serial number and description of
// index N, and "0.sock" is the far end of device 0. The ZEMIL_D2XX variable leads the library to
// that folder, so both must be in place before a listing or an opening. A test opens device 0
// through OpenFirst, which also accepts the connection, and then plays the chip's other side on
// m_peer. The last test takes the variable away and asks the real driver.
constexpr uint32_t kBySerial = LIST_BY_INDEX | BY_SERIAL_NUMBER;
constexpr uint32_t kByDescription = LIST_BY_INDEX | BY_DESCRIPTION;

class VirtualD2xx : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number in the name keeps test processes that run at the same time out of
        // each other's folder.
        m_folder = fs::temp_directory_path() / ("d2xx-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        Info(0, "ZHF1234", "Zemil HF");
        Info(1, "", "Spare cable");
        ::setenv("ZEMIL_D2XX", m_folder.c_str(), 1);
        m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, (m_folder / "0.sock").c_str());
        ASSERT_EQ(::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The backlog lets a connect succeed before anyone accepts it, so OpenFirst can call Open
        // and then accept on one thread.
        ASSERT_EQ(::listen(m_listener, 2), 0);
    }
    void TearDown() override
    {
        if (m_peer >= 0)
            ::close(m_peer);
        ::close(m_listener);
        ::unsetenv("ZEMIL_D2XX");
        fs::remove_all(m_folder);
    }
    void Info(int index, const std::string& serial, const std::string& description)
    {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a listing reads it.
        std::ofstream(m_folder / (std::to_string(index) + ".info")) << serial << '\n' << description << '\n';
    }
    Handle OpenFirst()
    {
        Handle h = nullptr;
        EXPECT_EQ(Open(0, &h), Ok);
        // Blocks until a connection is there, so call this just where Open must succeed, and once
        // per test, since m_peer holds one descriptor.
        m_peer = ::accept(m_listener, nullptr, nullptr);
        return h;
    }

    fs::path m_folder;
    int m_listener = -1;
    int m_peer = -1;
};

TEST_F(VirtualD2xx, ListsSerialNumbersAndDescriptionsByIndex)
{
    char buffer[64];
    ASSERT_EQ(ListDevices(0, buffer, kBySerial), Ok);
    EXPECT_STREQ(buffer, "ZHF1234");
    ASSERT_EQ(ListDevices(1, buffer, kBySerial), Ok);
    EXPECT_STREQ(buffer, "");
    ASSERT_EQ(ListDevices(1, buffer, kByDescription), Ok);
    EXPECT_STREQ(buffer, "Spare cable");
    EXPECT_EQ(ListDevices(2, buffer, kBySerial), DeviceNotFound);
    EXPECT_EQ(ListDevices(0, buffer, BY_SERIAL_NUMBER), InvalidParameter);

    // ListDevices is given no buffer size: the 100 characters come back as 63 and a closing zero,
    // which fills the 64 bytes exactly.
    Info(2, std::string(100, 'x'), "long");
    ASSERT_EQ(ListDevices(2, buffer, kBySerial), Ok);
    EXPECT_EQ(std::string(buffer).size(), 63u);
}

TEST_F(VirtualD2xx, OneOpenerAtATimeAndOnlyServedDevices)
{
    Handle h = OpenFirst();
    ASSERT_NE(h, nullptr);
    char buffer[64];
    EXPECT_EQ(ListDevices(0, buffer, kBySerial), InvalidHandle);  // open: not asked
    Handle second = nullptr;
    EXPECT_EQ(Open(0, &second), DeviceNotOpened);
    EXPECT_EQ(Open(1, &second), DeviceNotOpened);  // listed, but nobody serves it
    EXPECT_EQ(Open(5, &second), DeviceNotFound);
    EXPECT_EQ(Close(h), Ok);
    EXPECT_EQ(Close(nullptr), InvalidHandle);
    EXPECT_EQ(SetBaudRate(nullptr, 28800), InvalidHandle);
}

TEST_F(VirtualD2xx, ReadsWaitForAllBytesOrTheTimeOut)
{
    Handle h = OpenFirst();
    ASSERT_EQ(SetTimeouts(h, 60, 60), Ok);
    uint32_t count = 0;
    ASSERT_EQ(Write(h, "\x53\x43\x16\x54", 4, &count), Ok);
    EXPECT_EQ(count, 4u);
    char got[8] = {};
    ASSERT_EQ(::recv(m_peer, got, 4, MSG_WAITALL), 4);
    EXPECT_EQ(std::string(got, 4), "\x53\x43\x16\x54");

    ASSERT_EQ(::send(m_peer, "ab", 2, 0), 2);
    int64_t start = plat::RealMilliseconds();
    // A time-out is no error: the status is Ok and the short count, 2 of 3, tells the caller about
    // it.
    ASSERT_EQ(Read(h, got, 3, &count), Ok);
    EXPECT_EQ(count, 2u);
    // One millisecond less than the 60 set leaves room for a clock that counts whole milliseconds.
    EXPECT_GE(plat::RealMilliseconds() - start, 59);

    ASSERT_EQ(::send(m_peer, "xyz", 3, 0), 3);
    // Gives "xyz" time to arrive; bytes that came after the purge would show up in the next read
    // in place of "12".
    plat::RealSleep(5);
    ASSERT_EQ(Purge(h, PURGE_RX | PURGE_TX), Ok);
    ASSERT_EQ(::send(m_peer, "12", 2, 0), 2);
    ASSERT_EQ(Read(h, got, 2, &count), Ok);
    EXPECT_EQ(std::string(got, count), "12");

    ::close(m_peer);
    // Keeps TearDown from closing the same descriptor number a second time.
    m_peer = -1;
    EXPECT_EQ(Read(h, got, 2, &count), IoError);
    Close(h);
}

TEST_F(VirtualD2xx, ProgrammedStringsShowAtTheNextListing)
{
    Handle h = OpenFirst();
    ProgramData data;
    data.SerialNumber = "ZHF77";
    data.Description = "Zemil HF new";
    ASSERT_EQ(ProgramEEPROM(h, &data), Ok);
    EXPECT_EQ(ProgramEEPROM(h, nullptr), InvalidParameter);
    EXPECT_EQ(CyclePort(h), Ok);
    // The device must be closed before it is listed again, since an open one answers
    // InvalidHandle.
    Close(h);
    char buffer[64];
    ASSERT_EQ(ListDevices(0, buffer, kBySerial), Ok);
    EXPECT_STREQ(buffer, "ZHF77");
}

TEST(RealD2xx, ListingWithoutDevicesFindsNone)
{
    ::unsetenv("ZEMIL_D2XX");
    plat::d2xx::SetVIDPID(0x0403, 0x6001);
    char buffer[64];
    Status status = ListDevices(0, buffer, kBySerial);
    if (status == Ok)
        GTEST_SKIP() << "a real device is attached";
    EXPECT_EQ(status, DeviceNotFound);
    Handle h = nullptr;
    EXPECT_EQ(Open(0, &h), DeviceNotFound);
    plat::d2xx::SetVIDPID(0, 0);
}

}  // namespace
