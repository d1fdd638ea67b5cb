// What the kernel's tests share: a link on a port that plays the instrument in the block
// framing, records every command (code and payload) and answers each from a script.
#pragma once

#include "common/link/KernelZemilHF.h"
#include "common/link/ZHFLink.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

using Bytes = std::vector<uint8_t>;

struct Sent {
    uint8_t code;
    Bytes payload;
    bool operator==(const Sent&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Sent& s)
{
    os << "{" << int(s.code) << ":";
    for (uint8_t b : s.payload)
        os << " " << int(b);
    return os << "}";
}

struct Reply {
    int8_t status = 0;
    Bytes data;  // shorter than expected: zeros follow
};

// The instrument behind the recording port.
struct ScriptedInstrument {
    std::vector<Sent> sent;
    std::map<uint8_t, std::deque<Reply>> replies;  // used up one by one; then status 0 and zeros
    std::map<uint8_t, Reply> always;               // the answer once the script is used up
    std::map<uint8_t, bool> failing;               // codes that get no reply

    void Answer(uint8_t code, Reply reply) { replies[code].push_back(std::move(reply)); }
};

class RecordingPort : public CLinkPort {
public:
    explicit RecordingPort(ScriptedInstrument& instrument) : m_instrument(instrument) {}

    void StartRead(uint8_t* dest, uint32_t n) override
    {
        m_dest = dest;
        m_wanted = n;
    }
    void StartWrite(const uint8_t* src, uint32_t n) override { m_request.assign(src, src + n); }
    Wait WaitWrite(uint32_t) override
    {
        const Bytes& r = m_request;
        Sent s{r[r.size() - 2], {}};
        if (r[1] == 0x56)
            s.payload.assign(r.begin() + 3, r.begin() + 3 + r[2]);
        m_instrument.sent.push_back(s);
        m_code = s.code;
        return done;
    }
    Wait WaitRead(uint32_t) override
    {
        if (m_instrument.failing[m_code])
            return timedOut;
        Reply reply;
        auto& queue = m_instrument.replies[m_code];
        if (!queue.empty()) {
            reply = queue.front();
            queue.pop_front();
        } else if (auto it = m_instrument.always.find(m_code); it != m_instrument.always.end()) {
            reply = it->second;
        }
        Bytes data(m_wanted - 2, 0);
        std::copy_n(reply.data.begin(), std::min(reply.data.size(), data.size()), data.begin());
        uint8_t sum = 0;
        for (uint8_t b : data)
            sum = uint8_t(sum + b);
        m_dest[0] = sum;
        m_dest[1] = uint8_t(reply.status);
        std::copy(data.begin(), data.end(), m_dest + 2);
        return done;
    }
    void Purge() override {}

private:
    ScriptedInstrument& m_instrument;
    Bytes m_request;
    uint8_t m_code = 0;
    uint8_t* m_dest = nullptr;
    uint32_t m_wanted = 0;
};

class KernelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_link.OpenLinkPort(std::make_unique<RecordingPort>(m_instrument), 1), 1);
        m_kernel.SetLinkDLL(&m_link);
        m_kernel.systemLinkOnOff(1);
    }
    std::vector<Sent> Take()
    {
        std::vector<Sent> sent;
        sent.swap(m_instrument.sent);
        return sent;
    }

    ScriptedInstrument m_instrument;
    CZHFLink m_link;
    CKernelZemilHF m_kernel;
};
