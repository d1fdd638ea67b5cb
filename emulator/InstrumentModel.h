// The instrument behind the emulator's wire: what each command code answers. This first stage
// gives every code a well-formed answer of the length the system expects of it.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

class CInstrumentModel {
public:
    struct Answer {
        int8_t status = 0;
        std::vector<uint8_t> data;
    };

    // The answer to one command. In the nibble framing the serial-flash transfer (26) clocks
    // one byte more, which comes first.
    Answer Command(uint8_t code, const std::vector<uint8_t>& payload, bool nibbleFraming);
    // Every command carried out so far (code and payload), oldest first.
    std::vector<std::pair<uint8_t, std::vector<uint8_t>>> Log();

private:
    static size_t ReplyLength(uint8_t code, const std::vector<uint8_t>& payload);

    std::mutex m_mutex;
    std::vector<std::pair<uint8_t, std::vector<uint8_t>>> m_log;
};
