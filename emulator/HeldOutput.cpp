// Answers held back on one port of the emulator.
#include "emulator/HeldOutput.h"

#include <algorithm>

void CHeldOutput::Hold(const std::vector<uint8_t>& bytes, int64_t dueMs)
{
    // An answer is never due before the one ahead of it: after one due at 500, one asked for 300
    // waits until 500, so TakeDue can stop at the first entry not yet due.
    if (!m_held.empty())
        dueMs = std::max(dueMs, m_held.back().dueMs);
    m_held.push_back({dueMs, bytes});
}

std::vector<uint8_t> CHeldOutput::TakeDue(int64_t nowMs)
{
    std::vector<uint8_t> due;
    while (!m_held.empty() && m_held.front().dueMs <= nowMs) {
        due.insert(due.end(), m_held.front().bytes.begin(), m_held.front().bytes.end());
        m_held.pop_front();
    }
    return due;
}
