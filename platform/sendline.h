// A thread's own connection for its sends to one other process (internal to the platform
// layer). The thread reads the answers itself while it waits for them, so that an answer wakes
// the sender at once, not the socket's thread first: one thread hop less a send. Nested sends
// of the thread (from a send it serves while it waits) share the line; an answer read in an
// inner wait goes to the outer one's reply.
#pragma once

#include "platform/messageconnection.h"
#include "platform/messagequeue.h"

#include <map>
#include <memory>

namespace plat {

class SendLine {
public:
    // The calling thread's line to the process, connected anew when the last one failed;
    // nullptr when the process cannot be reached.
    static std::shared_ptr<SendLine> To(DWORD pid);

    SendLine(int fd, DWORD pid);
    ~SendLine();
    SendLine(const SendLine&) = delete;
    SendLine& operator=(const SendLine&) = delete;

    // A send's frame (and the data after it) written; its id, 0 when the line has failed.
    uint64_t Send(Frame frame, const std::string& data, std::shared_ptr<MessageQueue> waiter,
                  std::shared_ptr<SendReply> reply);
    // The last Send found the line closed with no send of it pending: the process closed it
    // as idle (its idle time, its share of connections), and a new line may reach it.
    bool ClosedWhileIdle() const { return m_closedWhileIdle; }
    // A send given up: its answer, if it still comes, is dropped.
    void Forget(uint64_t id) { m_pending.erase(id); }
    // What the waiting thread watches: the answers, and the rest of a long write.
    const WaitedSocket& Watched() const { return m_watched; }

private:
    struct Pending {
        std::shared_ptr<MessageQueue> waiter;
        std::shared_ptr<SendReply> reply;
    };

    void Take(short revents);
    void Read();
    // The process has gone (or closed the line): every send on it is answered invalidWindow.
    void Fail();

    Connection m_connection;
    std::map<uint64_t, Pending> m_pending;
    uint64_t m_lastId = 0;
    std::string m_inbox;
    bool m_failed = false;
    bool m_closedWhileIdle = false;
    WaitedSocket m_watched;
};

}  // namespace plat
