// What a port of the emulator has answered but not yet sent: an answer held back to come late,
// and every answer after it, which waits behind it so that the order on the wire stays the
// order of the requests, as an instrument busy with one request answers the next one after it.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

class CHeldOutput {
public:
    bool Holding() const { return !m_held.empty(); }
    // Holds bytes until dueMs, or until the answer before them has gone if that is later.
    void Hold(const std::vector<uint8_t>& bytes, int64_t dueMs);
    // The bytes whose time has come at nowMs, in their order.
    std::vector<uint8_t> TakeDue(int64_t nowMs);
    // When the next bytes are due; only while holding.
    int64_t NextDue() const { return m_held.front().dueMs; }

private:
    struct Held {
        int64_t dueMs;
        std::vector<uint8_t> bytes;
    };
    std::deque<Held> m_held;
};
