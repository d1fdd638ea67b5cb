// Fuzz target of the link's replies: a port that answers every request with the next bytes of
// the input, under both framings (the first byte picks one), for a run of the kernel's commands
// with and without data. Whatever comes back, every exchange ends with a code.
#include "common/link/ZHFLink.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

namespace {

// Hands out the input as the instrument's bytes; a read past its end times out.
class ReplyPort : public CLinkPort {
public:
    ReplyPort(const uint8_t* data, size_t size) : m_input(data, data + size) {}

    void StartRead(uint8_t* dest, uint32_t n) override
    {
        m_dest = dest;
        m_wanted = n;
    }
    void StartWrite(const uint8_t*, uint32_t) override {}
    Wait WaitWrite(uint32_t) override { return done; }
    Wait WaitRead(uint32_t) override
    {
        for (; m_wanted && !m_input.empty(); --m_wanted) {
            *m_dest++ = m_input.front();
            m_input.pop_front();
        }
        return m_wanted ? timedOut : done;
    }
    void Purge() override { m_wanted = 0; }

private:
    std::deque<uint8_t> m_input;
    uint8_t* m_dest = nullptr;
    uint32_t m_wanted = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CZHFLink link;
    link.SetShowMessage(0);
    if (link.OpenLinkPort(std::make_unique<ReplyPort>(data + 1, size - 1), data[0] & 1) != 1)
        return 0;
    const uint8_t payload[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    uint8_t reply[64];
    struct Exchange { uint32_t command, payloadLength, replyLength; };
    for (const Exchange& e : {Exchange{22, 0, 0}, Exchange{25, 0, 4}, Exchange{21, 2, 0}, Exchange{26, 8, 64},
                              Exchange{43, 0, 6}, Exchange{27, 0, 2}}) {
        link.zemilSendCommand(e.command, e.payloadLength, payload, e.replyLength);
        link.zemilGetResvData(reply, e.replyLength);
    }
    link.CloseLink();
    return 0;
}
