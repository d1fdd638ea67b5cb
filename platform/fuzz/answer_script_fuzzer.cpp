// Feeds arbitrary text to the answerer's script reader; what it reads must load into an
// answerer, and reading it again must give the same script.
#include "platform/answerscript.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<plat::AnswerScript> script = plat::AnswerScript::Parse(text, &error);
    if (!script) {
        if (error.rfind("line ", 0) != 0)
            std::abort();
        return 0;
    }
    std::optional<plat::AnswerScript> again = plat::AnswerScript::Parse(text);
    if (!again || again->Boxes().size() != script->Boxes().size() || again->Dialogs().size() != script->Dialogs().size())
        std::abort();
    plat::TestAnswerer answerer;
    script->LoadInto(answerer);
    return 0;
}
