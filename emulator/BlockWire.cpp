// Requests and replies of the block framing.
#include "emulator/BlockWire.h"

void CBlockWire::Receive(uint8_t byte, int64_t nowMs, std::vector<uint8_t>& out)
{
    // The gap is tested only when the next byte comes; one of exactly 40 ms still continues the
    // request.
    if (!m_request.empty() && nowMs - m_last > kInterByteTimeoutMs)
        m_request.clear();
    m_last = nowMs;
    // The fault is asked for last, so it is used up only by a byte that opens a request. That byte
    // is not kept, and the rest of the request then finds no start to follow.
    if (m_request.empty() && byte == kS && m_faults.Take(CWireFaults::refusal)) {
        out.push_back(kRefusal);
        return;
    }
    if (Take(byte))
        Answer(out);
}

// Adds a byte to the request; true once it is complete and its checksum holds.
bool CBlockWire::Take(uint8_t byte)
{
    m_request.push_back(byte);
    const std::vector<uint8_t>& r = m_request;
    const size_t n = r.size();
    bool fits = r[0] == kS && (n < 2 || r[1] == kV || r[1] == kC);
    if (fits && n >= 2 && r[1] == kV && n >= 3) {
        // With r[2] = 2 the payload stands at 3 and 4, the command part at 5 and 6, the command at
        // 7 and the checksum at 8: 2 + 7 = 9 bytes.
        size_t command = 3 + r[2];  // where the 'S' of the command part stands
        fits = r[2] != 0 && (n <= command || r[command] == kS) && (n <= command + 1 || r[command + 1] == kC);
    }
    if (!fits) {
        m_request.clear();
        // The byte that broke the request may itself open the next one.
        if (byte == kS)
            m_request.push_back(byte);
        return false;
    }
    if (n < 3)
        return false;
    size_t length = r[1] == kC ? 4 : size_t(r[2]) + 7;
    if (n < length)
        return false;
    // The checksum byte is summed too, so a whole request comes to 0 modulo 256.
    uint8_t sum = 0;
    for (uint8_t b : r)
        sum = uint8_t(sum + b);
    if (sum != 0)
        m_request.clear();  // a spoiled request is not answered
    return sum == 0;
}

void CBlockWire::Answer(std::vector<uint8_t>& out)
{
    const std::vector<uint8_t>& r = m_request;
    std::vector<uint8_t> payload;
    if (r[1] == kV)
        payload.assign(r.begin() + 3, r.begin() + 3 + r[2]);
    // The command stands just before the checksum in both forms. It is read before the clear,
    // because r refers to m_request itself.
    CInstrumentModel::Answer answer = m_model.Command(r[r.size() - 2], payload, false);
    m_request.clear();
    // The model has already carried out the command; only its reply is lost.
    if (m_faults.Take(CWireFaults::silence))
        return;
    // The reply's checksum is the plain sum of the data, without the status: F0 and 20 (hex) give
    // 10.
    uint8_t sum = 0;
    for (uint8_t b : answer.data)
        sum = uint8_t(sum + b);
    if (m_faults.Take(CWireFaults::wrongChecksum))
        sum = uint8_t(sum + 1);
    std::vector<uint8_t> reply{sum, uint8_t(answer.status)};
    reply.insert(reply.end(), answer.data.begin(), answer.data.end());
    if (m_faults.Take(CWireFaults::dropByte))
        reply.pop_back();
    out.insert(out.end(), reply.begin(), reply.end());
}
