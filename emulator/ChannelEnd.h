// One end of an HF channel between two sets, each on its own emulator: the sending set writes
// what its HF generator gives (frequency and level at its socket) into a file whenever that
// changes, the set at the channel's other end reads the file as its source "far". The file holds
// one line "FREQUENCY LEVEL" (Hz, V) and is written whole: a new file renamed over the old, so a
// reader never sees half of one. A file that is missing, or whose line is not two finite numbers
// of 0 or more, is silence.
#pragma once

#include <optional>
#include <string>

class CChannelEnd {
public:
    struct Tone {
        double frequency = 0.0;  // Hz
        double level = 0.0;      // V, 0 while the generator is off
        bool operator==(const Tone&) const = default;
    };

    // The file's text of a tone, and the tone of a file's text (nothing for a text that is none).
    static std::string Text(const Tone& tone);
    static std::optional<Tone> Parse(const std::string& text);

    // The sending side: writes the tone to `path` unless it is the one written last; false when
    // the file could not be written (it is tried again with the next tone).
    bool Send(const std::string& path, const Tone& tone);
    // The hearing side: what the file says now.
    static Tone Hear(const std::string& path);

private:
    std::optional<Tone> m_sent;
};
