// CChannelEnd: the channel file's line, written whole and read back.
#include "emulator/ChannelEnd.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// A longer file is no channel file; it is not read further.
constexpr std::streamsize kLongestText = 256;

}  // namespace

std::string CChannelEnd::Text(const Tone& tone)
{
    char line[80];
    // Seventeen significant digits bring a double back exactly when it is read again.
    std::snprintf(line, sizeof line, "%.17g %.17g\n", tone.frequency, tone.level);
    return line;
}

std::optional<CChannelEnd::Tone> CChannelEnd::Parse(const std::string& text)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    Tone tone;
    // Nothing but white space may follow the second number: "1000 0.5" is a tone, "1000 0.5 x" is
    // not.
    if (!(in >> tone.frequency >> tone.level) || !(in >> std::ws).eof())
        return std::nullopt;
    for (double v : {tone.frequency, tone.level})
        if (!std::isfinite(v) || v < 0.0)
            return std::nullopt;
    return tone;
}

bool CChannelEnd::Send(const std::string& path, const Tone& tone)
{
    if (m_sent == tone)
        return true;
    // The new file lies beside the old, so the rename stays within one directory. The inner block
    // closes it before it is renamed.
    const std::string next = path + ".new";
    {
        std::ofstream out(next, std::ios::binary | std::ios::trunc);
        out << Text(tone);
        if (!out.flush())
            return false;
    }
    if (std::rename(next.c_str(), path.c_str()) != 0)
        return false;
    // Noted only after the rename, so a failed write is tried again even for the same tone.
    m_sent = tone;
    return true;
}

CChannelEnd::Tone CChannelEnd::Hear(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text(size_t(kLongestText), '\0');
    in.read(text.data(), kLongestText);
    text.resize(size_t(in.gcount()));
    // A full buffer means 256 bytes or more, so 255 is the longest text parsed. A missing file
    // gives an empty text, which Parse turns down.
    if (in.gcount() == kLongestText)
        return {};
    return Parse(text).value_or(Tone{});
}
