// The bare floor of an exchange over a pseudo-terminal: a partner on the terminal's master
// answers every request of `request` bytes with `reply` bytes at once, and the caller sends and
// reads on the slave side in raw mode, as the link does, with nothing of the link between. What
// an exchange costs here the kernel costs; the link can only add to it. The partner is a thread
// of this process where the link's emulator is one, another process where the instrument lies
// outside the program measured.
#pragma once

#include <string>
#include <sys/types.h>
#include <thread>

class PtyEcho {
public:
    static constexpr int kMostBytes = 64;  // a request or reply, cut to 1..kMostBytes
    enum class Partner { thread, process };
    // How the caller reads: a read that sleeps until the reply, or one bounded in time as a
    // line's read must be (it waits in poll() first, at most 200 ms, then reads what came).
    enum class Reading { blocking, timed };

    PtyEcho(int request, int reply, Partner partner, Reading reading = Reading::blocking);
    ~PtyEcho();
    PtyEcho(const PtyEcho&) = delete;
    PtyEcho& operator=(const PtyEcho&) = delete;

    // False when no terminal or no partner could be had.
    bool IsOpen() const { return m_slave >= 0 && (m_process > 0 || m_thread.joinable()); }
    // One request written and its whole reply read; false when the partner has gone.
    bool Exchange();

private:
    // The partner's loop until the slave side closes: only read and write, as a child of a
    // threaded process may.
    static void Answer(int master, int request, int reply);

    int m_request;
    int m_reply;
    Reading m_reading;
    int m_slave = -1;
    int m_master = -1;  // the thread partner's side
    char m_bytes[kMostBytes] = {};
    pid_t m_process = -1;
    std::thread m_thread;
};
