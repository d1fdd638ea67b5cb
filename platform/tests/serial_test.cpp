// COM ports on pseudo-terminals: settings read back from the line, raw bytes, time-outs,
// purging, queue sizes, exclusive opening and a vanished far end.
#include "platform/clock.h"
#include "platform/serial.h"

#include <gtest/gtest.h>

#include "platform/registry.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <fstream>
#include <unistd.h>

namespace {

class SerialPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_master = plat::OpenPseudoTerminal(m_slave);
        ASSERT_GE(m_master, 0);
        ASSERT_TRUE(m_port.Open(m_slave)) << m_port.LastError();
    }
    void TearDown() override
    {
        m_port.Close();
        if (m_master >= 0)
            ::close(m_master);
    }
    std::string ReadMaster(size_t n)
    {
        std::string got;
        int64_t end = plat::RealMilliseconds() + 1000;
        while (got.size() < n && plat::RealMilliseconds() < end) {
            char b[256];
            ssize_t k = ::read(m_master, b, sizeof b);
            if (k > 0)
                got.append(b, size_t(k));
            else
                plat::RealSleep(1);
        }
        return got;
    }

    int m_master = -1;
    std::string m_slave;
    plat::SerialPort m_port;
};

// Any baud rate reaches the line; a pseudo-terminal forces 8 data bits and no parity, so
// the other settings come back as they were set.
TEST_F(SerialPty, BaudRatesReachTheLineAndSettingsAreKept)
{
    for (uint32_t baud : {28800u, 9600u, 4800u, 115200u, 250000u, 1200u}) {
        plat::DCB dcb;
        dcb.BaudRate = baud;
        dcb.ByteSize = 7;
        dcb.Parity = plat::MARKPARITY;
        dcb.StopBits = plat::TWOSTOPBITS;
        dcb.XonLim = 12;
        ASSERT_TRUE(m_port.SetCommState(dcb)) << baud << " " << m_port.LastError();
        plat::DCB back;
        ASSERT_TRUE(m_port.GetCommState(back));
        EXPECT_EQ(back.BaudRate, baud);
        EXPECT_EQ(back.Parity, plat::MARKPARITY);
        EXPECT_EQ(back.XonLim, 12);
    }
    for (auto spoil : {+[](plat::DCB& d) { d.ByteSize = 9; }, +[](plat::DCB& d) { d.BaudRate = 0; },
                       +[](plat::DCB& d) { d.Parity = 5; }}) {
        plat::DCB bad;
        spoil(bad);
        EXPECT_FALSE(m_port.SetCommState(bad));
        EXPECT_EQ(m_port.LastError(), EINVAL);
    }
}

TEST_F(SerialPty, EveryByteValuePassesUnchanged)
{
    ASSERT_TRUE(m_port.SetCommState(plat::DCB{}));
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    ASSERT_EQ(m_port.Write(all.data(), all.size(), 1000), 256);
    EXPECT_EQ(ReadMaster(256), all);
    ASSERT_EQ(::write(m_master, all.data(), all.size()), 256);
    char in[256];
    ASSERT_EQ(m_port.Read(in, sizeof in, 1000), 256);
    EXPECT_EQ(std::string(in, 256), all);
}

TEST_F(SerialPty, ReadsEndAtTheirTimeOuts)
{
    char b[8];
    int64_t start = plat::RealMilliseconds();
    EXPECT_EQ(m_port.Read(b, 4, 50), 0);
    EXPECT_GE(plat::RealMilliseconds() - start, 49);

    ASSERT_EQ(::write(m_master, "ab", 2), 2);
    EXPECT_EQ(m_port.Read(b, 4, 50), 2);

    plat::COMMTIMEOUTS now{plat::MAXDWORD, 0, 0, 0, 0};  // what is there, at once
    ASSERT_TRUE(m_port.SetCommTimeouts(now));
    start = plat::RealMilliseconds();
    EXPECT_EQ(m_port.Read(b, 4), 0);
    ASSERT_EQ(::write(m_master, "xyz", 3), 3);
    plat::RealSleep(5);
    EXPECT_EQ(m_port.Read(b, 8), 3);
    EXPECT_LT(plat::RealMilliseconds() - start, 40);

    plat::COMMTIMEOUTS total{0, 10, 30, 0, 0};  // 10 ms a byte and 30 ms more
    ASSERT_TRUE(m_port.SetCommTimeouts(total));
    start = plat::RealMilliseconds();
    EXPECT_EQ(m_port.Read(b, 2), 0);
    EXPECT_GE(plat::RealMilliseconds() - start, 49);
}

TEST_F(SerialPty, PurgeEmptiesWhatIsWaiting)
{
    ASSERT_EQ(::write(m_master, "0123456789", 10), 10);
    plat::RealSleep(5);
    EXPECT_EQ(m_port.BytesWaiting(), 10u);
    uint32_t errors = 99;
    plat::COMSTAT stat;
    ASSERT_TRUE(m_port.ClearCommError(&errors, &stat));
    EXPECT_EQ(errors, 0u);
    EXPECT_EQ(stat.cbInQue, 10u);
    ASSERT_TRUE(m_port.Purge(plat::PURGE_RXABORT | plat::PURGE_RXCLEAR | plat::PURGE_TXABORT | plat::PURGE_TXCLEAR));
    EXPECT_EQ(m_port.BytesWaiting(), 0u);
}

TEST_F(SerialPty, OpeningIsExclusiveAndFailuresKeepTheReason)
{
    plat::SerialPort second;
    EXPECT_FALSE(second.Open(m_slave));
    EXPECT_EQ(second.LastError(), EBUSY);
    EXPECT_FALSE(second.Open("/dev/no-such-serial-device"));
    EXPECT_EQ(second.LastError(), ENOENT);
    EXPECT_FALSE(second.IsOpen());
    m_port.Close();
    EXPECT_TRUE(second.Open("\\\\.\\" + m_slave));
}

TEST_F(SerialPty, AVanishedFarEndIsAnError)
{
    ::close(m_master);
    m_master = -1;
    char b[4];
    EXPECT_EQ(m_port.Read(b, 4, 200), -1);
    EXPECT_EQ(m_port.LastError(), EIO);
}

// COMn names of the alias table: given to a pseudo-terminal, moved, removed; entries of
// devices that are gone are dropped and the first UART is COM1.
TEST_F(SerialPty, ComNamesComeFromTheAliasTable)
{
    auto folder = std::filesystem::temp_directory_path() / ("serialcomm-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("ZEMIL_REGISTRY_DIR", folder.c_str(), 1);
    m_port.Close();

    ASSERT_TRUE(plat::SetComAlias("COM27", m_slave));
    EXPECT_EQ(plat::ComDevice("com27"), m_slave);
    EXPECT_TRUE(m_port.Open("\\\\.\\COM27"));
    m_port.Close();

    std::string other;
    int second = plat::OpenPseudoTerminal(other);
    ASSERT_TRUE(plat::SetComAlias("COM27", other));
    EXPECT_EQ(plat::ComDevice("COM27"), other);
    plat::RemoveComAlias("COM27");
    EXPECT_FALSE(m_port.Open("COM27"));
    EXPECT_EQ(m_port.LastError(), ENOENT);
    EXPECT_FALSE(m_port.Open("usb"));
    EXPECT_EQ(m_port.LastError(), ENOENT);

    ::close(second);
    // A device that goes away: a node of this test's own, as a freed pseudo-terminal's number
    // may be taken at once by a test running beside this one.
    const auto gone = folder / "ttyGone";
    std::ofstream(gone).put('\n');
    ASSERT_TRUE(plat::SetComAlias("COM28", gone.string()));
    std::filesystem::remove(gone);
    plat::UpdateSerialComm();
    EXPECT_EQ(plat::ComDevice("COM28"), "");
    // A pseudo-terminal named by a process that has ended: its name may be another one's now.
    pid_t owner = ::fork();
    if (owner == 0)
        ::_exit(plat::SetComAlias("COM29", m_slave) ? 0 : 1);
    int status = -1;
    ::waitpid(owner, &status, 0);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(plat::ComDevice("COM29"), "");
    if (::access("/sys/class/tty/ttyS0/type", F_OK) == 0 && plat::ComDevice("COM1") != "") {
        EXPECT_EQ(plat::ComDevice("COM1"), "/dev/ttyS0");
    }

    ::unsetenv("ZEMIL_REGISTRY_DIR");
    std::filesystem::remove_all(folder);
}

}  // namespace
