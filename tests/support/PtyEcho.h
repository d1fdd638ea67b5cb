// The bare floor of an exchange over a pseudo-terminal: another process on the terminal's
// master answers every request of `request` bytes with `reply` bytes at once, and this process
// sends and reads on the slave side in raw mode, as the link does, with nothing of the link
// between. What an exchange costs here the kernel costs; the link can only add to it.
#pragma once

#include <string>
#include <sys/types.h>

class PtyEcho {
public:
    static constexpr int kMostBytes = 64;  // a request or reply, cut to 1..kMostBytes


    PtyEcho(int request, int reply);
    ~PtyEcho();
    PtyEcho(const PtyEcho&) = delete;
    PtyEcho& operator=(const PtyEcho&) = delete;

    // False when no terminal or no answering process could be had.
    bool IsOpen() const { return m_slave >= 0 && m_partner > 0; }
    // One request written and its whole reply read; false when the partner has gone.
    bool Exchange();

private:
    [[noreturn]] static void Answer(int master, int request, int reply);

    int m_request;
    int m_reply;
    int m_slave = -1;
    char m_bytes[kMostBytes] = {};
    pid_t m_partner = -1;
};
