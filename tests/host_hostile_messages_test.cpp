// Messages to the host from another process with values no caller of the host gives: addresses
// of the sender, and numbers out of every range, to each of the host's windows. The host stays
// up and answers.
#include "ProgramFixture.h"
#include "RawPeer.h"

#include "commands/CalibratorPort.h"
#include "ZemilMessages.h"
#include "include/HostInterface.h"
#include "platform/ipc.h"
#include "platform/windowlist.h"
#include "platform/windowtable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The handles a window of process pid may have, as any process can work them out.
std::vector<plat::HWND> GuessedHandles(pid_t pid, uint32_t count)
{
    std::vector<plat::HWND> handles;
    for (uint32_t index = 1; index <= count; ++index)
        handles.push_back((index << plat::kHandlePidBits) | plat::HWND(pid));
    return handles;
}

// One send frame written straight to the host's socket, as a hostile program writes it.
void RawFrame(pid_t host, plat::HWND hwnd, plat::UINT message, int32_t lParam)
{
    RawPeer peer;
    ASSERT_TRUE(peer.Connect(host));
    EXPECT_TRUE(peer.SendFrame(hwnd, message, 0, lParam));
    EXPECT_TRUE(peer.ReadAnswer());
}

TEST(HostHostileMessages, AddressesAndWildValuesFromAnotherProcessLeaveTheHostAnswering)
{
    ProgramFixture world;
    plat::Process host = world.StartHost();
    ASSERT_TRUE(host.IsRunning());
    plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    ASSERT_TRUE(ProgramFixture::HostAnswers(frame));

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
                                   UM_REMOTE_MODE, UM_SELV_ONOFF, UM_CONTACT_ONOFF, UM_INSTR_REFRESH,
                                   UM_RUN_MEASURE, UM_RUN_CALIBR, UM_RUN_TEST, UM_RUN_PROGRAM, UM_SERIAL_OPEN};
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
    EXPECT_TRUE(ProgramFixture::HostAnswers(frame));
    EXPECT_TRUE(ProgramFixture::Boxes().empty()) << ProgramFixture::Boxes()[0].second;
}

// The messages whose lParam is an address in the host (the text to write to the calibrator's
// port, the calibrator's answer line to the mode tree) reach no window of the running host from
// another process. The answer line's number is also the DC source's second command number, a
// value, which the frame and the control window take.
TEST(HostHostileMessages, AddressCarryingMessagesAreRefusedByEveryWindowOfTheHost)
{
    const struct {
        plat::UINT message;
        std::set<std::string> takenAsValueBy;
    } addressMessages[] = {
        {UM_SERIAL_WRITE, {}},
        {UM_CALIBRATOR_LINE, {"HollcarnMainFrame", "CControlWnd"}},
    };
    ProgramFixture world;
    plat::Process host = world.StartHost();
    ASSERT_TRUE(host.IsRunning());
    std::set<std::string> classes;
    for (plat::HWND hwnd : GuessedHandles(host.Id(), 64)) {
        plat::WindowRecord record;
        if (!plat::WindowList::Find(hwnd, record))
            continue;  // no window of that handle
        classes.insert(record.className);
        for (const auto& [message, takenAsValueBy] : addressMessages) {
            plat::LRESULT result = 0;
            const plat::SendResult sent =
                plat::SendMessageTimeout(hwnd, message, 0, 0x10, plat::SMTO_NORMAL, 2000, &result);
            if (!takenAsValueBy.count(record.className)) {
                EXPECT_EQ(sent, plat::SendResult::invalidWindow) << record.className << " took " << message;
            }
        }
    }
    EXPECT_TRUE(classes.count("CLeftView") && classes.count("HollcarnMainFrame") && classes.count("CControlWnd"))
        << classes.size() << " windows";
    EXPECT_TRUE(host.IsRunning());
}

}  // namespace
