// The misbehaviour the emulator can be told to show on the wire, each for a number of
// occasions or for good; set from any thread while the emulator runs.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class CWireFaults {
public:
    enum Fault {
        silence,        // the byte or request gets no answer at all
        wrongEcho,      // an echo or a reply data nibble comes back spoiled
        wrongChecksum,  // a block reply carries a wrong checksum
        refusal,        // the answer is the refusal byte 0x18
        dropByte,       // one byte of the answer is left out
        late,           // the answer comes kLateMs late, and what is answered after it waits behind it
    };
    static constexpr int always = -1;
    // Longer than the link's 200 ms wait for a reply, shorter than its wait and its retry together.
    static constexpr int64_t kLateMs = 300;

    // Switches a fault on for count occasions (always: until cleared; 0: off).
    void Set(Fault fault, int count);
    void Clear();
    // True when the fault is to show now; uses up one occasion.
    bool Take(Fault fault);

    // "silence", "wrong-echo", "wrong-checksum", "refusal", "drop-byte", "late", with ":count" or not.
    bool Parse(const std::string& text);

private:
    std::mutex m_mutex;
    std::map<Fault, int> m_left;
};
