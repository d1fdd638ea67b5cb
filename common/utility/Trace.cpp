// The debug trace file and the debug message box.
#include "Trace.h"

#include "platform/text.h"
#include "platform/ui.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace tessaprim {

namespace {

// A text file of the Windows program: every line feed is written as CR LF.
std::string TextMode(const char* text)
{
    std::string out;
    for (const char* c = text; *c; ++c) {
        if (*c == '\n')
            out += '\r';
        out += *c;
    }
    return out;
}

}  // namespace

int TRASE(const char* text)
{
    std::FILE* file = std::fopen("trase.txt", "ab");
    if (!file) {
        plat::AfxMessageBox("Error open TRASE.TXT file", plat::MB_OK);
        return 1;
    }
    std::string line = TextMode(text);
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
    return 1;
}

int TRASE(const char* text, int value)
{
    return TRASE((text + plat::Format(" %d\n", value)).c_str());
}

int TRASE(const char* text, double value, int decimals)
{
    return TRASE((text + plat::Format(" %0.*f\n", decimals, value)).c_str());
}

int TRASE(const char* text, const void* pointer)
{
    auto value = static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(pointer));
    return TRASE((text + plat::Format(" %llX\n", value)).c_str());
}

void DebugAfxMessageBox(const char* text)
{
    plat::AfxMessageBox(text, plat::MB_OK);
}

}  // namespace tessaprim
