// A connection of the message socket to another process (internal to the platform layer): the
// frame that crosses and the socket that carries it, written without waiting.
#pragma once

#include "platform/wintypes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace plat {

class MessageQueue;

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

    // Who reads a peer's connection (and its inbox): the socket's thread, or the thread that
    // owns the windows its frames go to, which then wakes for them itself.
    std::mutex readMutex;
    std::weak_ptr<MessageQueue> reader;  // under readMutex; none: the socket's thread
    std::atomic<bool> delegated{false};  // reader is set
    std::atomic<uint64_t> readerReads{0};
    int readerWatch = 0;  // the reader's watch of the socket
    // The socket's thread's look at a reader that may have stopped reading (its own): since
    // when it waits to see the reader's count of reads move.
    int64_t checkSince = 0;
    uint64_t checkReads = 0;

    Connection(int fd, DWORD pid);

    // A peer's connection with nothing asked and nothing left to answer (the socket thread's);
    // part of a frame in the inbox asks nothing yet.
    bool Idle();
    // False when the connection has failed (now or before).
    bool Write(const std::string& bytes);
    bool FlushNow();
    bool Waiting();
    bool Failed();
    int Fd();
    void Close();
    // The socket taken out of the connection (writes fail from now on); -1 when closed.
    int Release();

private:
    // Under writeMutex: sends what the socket takes now.
    bool Flush();
};

}  // namespace plat
