// Replacing, number extraction and space removal on UTF-8 texts; every searched character is
// ASCII, so byte-wise work never splits a character it keeps.
#include "TextFunctions.h"

#include <algorithm>

namespace halvorsk {

std::string& ReplaceStr(std::string& s, const std::string& find, const std::string& repl)
{
    if (find.empty())
        return s;
    for (size_t at = s.find(find); at != std::string::npos; at = s.find(find, at + repl.size()))
        s.replace(at, find.size(), repl);
    return s;
}

std::string LeaveOnlyNumerals(const std::string& s)
{
    static const char kNumerals[] = "0123456789.+-";
    std::string text = DelSpace(s);
    size_t begin = text.find_first_of(kNumerals);
    if (begin == std::string::npos)
        return {};
    size_t end = text.find_first_not_of(kNumerals, begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

std::string DelSpace(const std::string& s)
{
    std::string text = s;
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

std::string DelBegSpace(const std::string& s)
{
    return DelSpace(s);
}

std::string DelSpaceEnd(const std::string& s)
{
    return DelSpace(s);
}

}  // namespace halvorsk
