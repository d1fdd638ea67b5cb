// A connection of the message socket to another process (internal to the platform layer): the
// frame that crosses and the socket that carries it, written without waiting.
#pragma once

#include "platform/wintypes.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace plat {

enum FrameKind : uint32_t { kPost = 1, kSend = 2, kReply = 3 };

// Everything that crosses: numbers only, 32 bits each (the id pairs an answer with its send).
// A WM_COPYDATA send carries dwData in lParam and the size of the data that follows the frame
// in result.
struct Frame {
    uint32_t kind = 0;
    uint32_t flags = 0;
    uint64_t id = 0;
    uint32_t hwnd = 0;
    uint32_t message = 0;
    uint32_t wParam = 0;
    int32_t lParam = 0;
    int32_t status = 0;
    int32_t result = 0;
};
static_assert(sizeof(Frame) == 40);

std::string Bytes(const Frame& frame);

// What a peer may leave unread before it is dropped.
constexpr size_t kMaxUnread = 1u << 20;

// The socket path of a process in the current runtime folder; empty when there is none.
std::string SocketPath(DWORD pid);
// A socket connected to the process's message socket, not blocking; -1 when it cannot be.
int ConnectToProcess(DWORD pid);

// One socket to another process. Writes never wait: what the peer does not take at once waits
// in the connection's outbox for a later flush, and a peer that leaves too much unread has
// failed and is dropped.
struct Connection {
    int fd;
    DWORD pid;  // the process served by the other end; 0 for a peer that connected to us
    DWORD peer = 0;  // the process of a peer that connected to us
    std::mutex writeMutex;
    std::string outbox;
    bool failed = false;
    std::string inbox;
    std::atomic<int> unanswered{0};
    std::atomic<int64_t> lastActive;  // the last frame read or answer written

    Connection(int fd, DWORD pid);

    // A peer's connection with nothing asked and nothing left to answer (the socket thread's).
    bool Idle();
    // False when the connection has failed (now or before).
    bool Write(const std::string& bytes);
    bool FlushNow();
    bool Waiting();
    bool Failed();
    void Close();

private:
    // Under writeMutex: sends what the socket takes now.
    bool Flush();
};

}  // namespace plat
