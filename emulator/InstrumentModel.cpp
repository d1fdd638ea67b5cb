// Answers of the emulated instrument.
#include "emulator/InstrumentModel.h"

#include <algorithm>

size_t CInstrumentModel::ReplyLength(uint8_t code, const std::vector<uint8_t>& payload)
{
    switch (code) {
    case 6: return 2;    // binary inputs
    case 7:
    case 8: return 1;
    case 23: return 8;   // count and sum of a measurement
    case 25: return 4;   // a period measurement's value
    case 26: return payload.empty() ? 0 : std::min<size_t>(payload[0], payload.size() - 1);
    case 27: return 8;   // back status
    case 33: return 4;   // the stop-watch's time
    case 43: return 6;   // firmware version
    case 44: return payload.size();
    default: return 0;
    }
}

CInstrumentModel::Answer CInstrumentModel::Command(uint8_t code, const std::vector<uint8_t>& payload,
                                                   bool nibbleFraming)
{
    {
        std::lock_guard lock(m_mutex);
        m_log.emplace_back(code, payload);
    }
    Answer answer;
    answer.data.assign(ReplyLength(code, payload), 0);
    if (code == 43)
        answer.data = {1, 0, 0, 0, 0, 0};
    if (code == 31 || code == 32)
        answer.status = 1;  // the stop-watch started or stopped
    if (code == 26 && nibbleFraming)
        answer.data.insert(answer.data.begin(), 0);
    return answer;
}

std::vector<std::pair<uint8_t, std::vector<uint8_t>>> CInstrumentModel::Log()
{
    std::lock_guard lock(m_mutex);
    return m_log;
}
