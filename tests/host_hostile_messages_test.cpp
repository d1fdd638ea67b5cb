// Messages to the host from another process with values no caller of the host gives: addresses
// of the sender, and numbers out of every range, to each of the host's windows. The host stays
// up and answers.
#include "ProgramFixture.h"

#include "commands/CalibratorPort.h"
#include "ZemilMessages.h"
#include "include/HostInterface.h"
#include "platform/ipc.h"
#include "platform/windowtable.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The handles a window of process pid may have, as any process can work them out.
std::vector<plat::HWND> GuessedHandles(pid_t pid, uint32_t count)
{
    std::vector<plat::HWND> handles;
    for (uint32_t index = 1; index <= count; ++index)
        handles.push_back((index << plat::kHandlePidBits) | plat::HWND(pid));
    return handles;
}

// Whether the host's frame answers its find message.
bool Answers(plat::HWND frame)
{
    plat::LRESULT result = 0;
    return plat::SendMessageTimeout(frame, plat::RegisterWindowMessage(HOLLCARN_FIND_MESSAGE), 0, 0,
                                    plat::SMTO_NORMAL, 5000, &result) == plat::SendResult::ok
           && result == plat::LRESULT(plat::RegisterWindowMessage(HOLLCARN_FIND_MESSAGE));
}

// One 40-byte send frame written straight to the host's socket, as a hostile program writes it.
void RawFrame(pid_t host, plat::HWND hwnd, plat::UINT message, int32_t lParam)
{
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s/%d.sock", plat::RuntimeFolder().c_str(), host);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const uint32_t frame[10] = {2, 0, 1, 0, hwnd, message, 0, uint32_t(lParam), 0, 0};
    EXPECT_EQ(send(fd, frame, sizeof frame, MSG_NOSIGNAL), ssize_t(sizeof frame));
    char answer[40];
    EXPECT_EQ(recv(fd, answer, sizeof answer, MSG_WAITALL), ssize_t(sizeof answer));
    close(fd);
}

TEST(HostHostileMessages, AddressesAndWildValuesFromAnotherProcessLeaveTheHostAnswering)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    ASSERT_TRUE(host.IsRunning());
    plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    ASSERT_TRUE(Answers(frame));

    const std::vector<plat::HWND> windows = GuessedHandles(host.Id(), 48);
    // The frame that crashed the mode tree: its text read at an address of the sender.
    for (plat::HWND hwnd : windows)
        RawFrame(host.Id(), hwnd, UM_CALIBRATOR_LINE, 0x10);
    ASSERT_TRUE(host.IsRunning());

    // Every message the host's windows take from other programs, and those it takes only from
    // itself, with codes and values out of range.
    const plat::UINT messages[] = {UM_SERIAL_WRITE, UM_CALIBRATOR_LINE, UM_CALIBRATOR_BACKSPACE,
                                   UM_SERIAL_CLOSE, UM_DCSOURCE, UM_DCSOURCE_2, UM_HFGEN, UM_HFMULT,
                                   UM_LFGEN, UM_LFMULT, UM_RELAYS, UM_STOPWATCH, UM_SELV,
                                   UM_REMOTE_MODE, UM_SELV_ONOFF, UM_CONTACT_ONOFF, UM_INSTR_REFRESH};
    const struct { plat::WPARAM wParam; plat::LPARAM lParam; } values[] = {
        {0, 0x10}, {0xFFFFFFFF, -1}, {0x7FFFFFFF, 0x7FFFFFFF}, {CMD_ON, int32_t(0x80000000)}, {1000, 0x1000},
    };
    for (plat::HWND hwnd : windows)
        for (plat::UINT message : messages)
            for (const auto& v : values) {
                plat::LRESULT result = 0;
                plat::SendMessageTimeout(hwnd, message, v.wParam, v.lParam, plat::SMTO_NORMAL, 2000, &result);
            }
    EXPECT_TRUE(host.IsRunning());
    EXPECT_TRUE(Answers(frame));
}

}  // namespace
