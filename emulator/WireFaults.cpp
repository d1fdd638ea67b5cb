// Fault switches of the emulator's wire side.
#include "emulator/WireFaults.h"

#include <cstdlib>

// Replaces whatever count was left for this fault rather than adding to it.
void CWireFaults::Set(Fault fault, int count)
{
    std::lock_guard lock(m_mutex);
    m_left[fault] = count;
}

void CWireFaults::Clear()
{
    std::lock_guard lock(m_mutex);
    m_left.clear();
}

// The look and the countdown happen under one lock, so two threads cannot both use the last
// occasion. A negative count is never reduced and so lasts until Set or Clear.
bool CWireFaults::Take(Fault fault)
{
    std::lock_guard lock(m_mutex);
    auto it = m_left.find(fault);
    if (it == m_left.end() || it->second == 0)
        return false;
    if (it->second > 0)
        --it->second;
    return true;
}

bool CWireFaults::Parse(const std::string& text)
{
    static const std::map<std::string, Fault> names = {
        {"silence", silence},   {"wrong-echo", wrongEcho}, {"wrong-checksum", wrongChecksum},
        {"refusal", refusal},   {"drop-byte", dropByte},   {"late", late},
    };
    // Without a colon, substr takes the whole text as the name and the count stays at always;
    // "refusal:3" sets three occasions.
    size_t colon = text.find(':');
    auto it = names.find(text.substr(0, colon));
    if (it == names.end())
        return false;
    int count = always;
    if (colon != std::string::npos) {
        char* end = nullptr;
        long n = std::strtol(text.c_str() + colon + 1, &end, 10);
        if (*end != 0 || n < 0)
            return false;
        count = int(n);
    }
    Set(it->second, count);
    return true;
}
