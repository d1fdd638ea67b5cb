// Text helpers: resources, numbers in text, backslashes, fixed-column lines, word search.
#include "StringHelpers.h"

#include "platform/resources.h"
#include "platform/text.h"

#include <QString>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tessaprim {

namespace {

// Fixed-column lines are edited in characters, so that a Russian letter takes one column.
std::u32string ToChars(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdU32String();
}

std::string FromChars(const std::u32string& chars)
{
    return QString::fromStdU32String(chars).toStdString();
}

}  // namespace

std::string LS(unsigned int id)
{
    return plat::LoadString(id);
}

char* GetLPString(std::string& text)
{
    // Cuts the string at its first zero byte, so its size matches what C functions wrote into its
    // buffer. The pointer returned holds until the string is next changed.
    text.resize(std::strlen(text.c_str()));
    return text.data();
}

char* GetLPString(char* destination, std::string& text)
{
    // The destination must have room for the text and its terminating zero.
    return std::strcpy(destination, GetLPString(text));
}

plat::LONG StrL(const char* text)
{
    using Limits = std::numeric_limits<plat::LONG>;
    // The clamp comes before the narrowing cast, so a number too large for LONG gives its limit
    // and not a wrapped value. Text without a leading number gives 0.
    return static_cast<plat::LONG>(
        std::clamp<long>(std::strtol(text, nullptr, 10), Limits::min(), Limits::max()));
}

double StrD(const char* text)
{
    // The "C" locale makes the point the decimal separator whatever locale the process has set; it
    // is created once and kept.
    static locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return strtod_l(text, nullptr, c);
}

std::string LStr(plat::LONG value)
{
    return plat::Format("%d", value);
}

plat::LONG LAtStr(const std::string& text)
{
    // Parsing starts at the first minus or digit and ends at the first character that does not
    // fit: "R12=470" gives 12.
    size_t start = text.find_first_of("-0123456789");
    return start == std::string::npos ? 0 : StrL(text.c_str() + start);
}

double EAtStr(const std::string& text)
{
    // Zero is left out of the set because leading zeros add nothing: "x 0.25" is read from ".25",
    // and a lone "0" finds no start and gives 0.
    size_t start = text.find_first_of(".-123456789");
    if (start == std::string::npos)
        return 0.0;
    return StrD(text.c_str() + start);
}

std::string EStr(double value, int decimals, int width)
{
    // The width is applied before the zeros are cut, so 2.5 with 3 decimals and width 8 becomes
    // three spaces and "2.5", shorter than the width.
    return TruncNullEndStr(plat::Format("%*.*f", width, decimals, value));
}

std::string TruncNullEndStr(std::string text)
{
    // Without a point the trailing zeros are part of the number, as in "100".
    if (text.find('.') == std::string::npos)
        return text;
    size_t last = text.find_last_not_of('0');
    if (text[last] != '.')
        return text.substr(0, last + 1);
    // One zero stays after the point: "3.000" becomes "3.0". The point itself ensures that the
    // search above finds a character.
    return text.substr(0, last + 1) + "0";
}

std::string DoubleSlash(const char* text)
{
    std::string result;
    for (const char* p = text; *p; ++p) {
        result += *p;
        if (*p == '\\')
            result += '\\';
    }
    return result;
}

std::string SingleSlash(const char* text)
{
    std::string rest = text;
    std::string result;
    while (!rest.empty()) {
        size_t slash = rest.find('\\');
        // The first backslash without a partner ends the work, and the rest is copied as it is;
        // this also covers a text whose last character is a backslash.
        if (slash == std::string::npos || slash + 1 >= rest.size() || rest[slash + 1] != '\\') {
            result += rest;
            break;
        }
        result += rest.substr(0, slash + 1);
        rest.erase(0, slash + 2);
    }
    return result;
}

std::string& SetAtSStr(std::string& line, const char* text, int column, unsigned int mode)
{
    std::u32string chars = ToChars(line);
    std::u32string written = ToChars(text);
    int n = static_cast<int>(written.size());
    column = std::max(column, 0);
    // In mode 0 a minus sign hangs to the left so that digits line up: "-5" at column 10 puts the
    // minus in 9 and the 5 in 10.
    if (!written.empty() && written[0] == U'-' && column >= 1 && mode == 0)
        --column;
    // In mode 2 the column is where the text ends: three characters at column 10 fill columns 7 to
    // 9.
    if (mode == 2)
        column = std::max(column - n, 0);  // a text longer than the column starts the line
    // Every mode pads as far as the text reaches, so no text is written past the line's end.
    size_t end = static_cast<size_t>(column) + n;
    if (chars.size() < end)
        chars.resize(end, U' ');
    // As many characters are replaced as are written, so the text further right keeps its columns.
    chars.replace(column, n, written);
    line = FromChars(chars);
    return line;
}

std::string& InsAtSStr(std::string& line, const char* text, int column)
{
    std::u32string chars = ToChars(line);
    column = std::max(column, 0);
    // At or beyond the end there is nothing to shift, so the writing routine pads with spaces; its
    // mode 0 also moves a minus sign left.
    if (static_cast<size_t>(column) >= chars.size())
        return SetAtSStr(line, text, column, 0);
    chars.insert(column, ToChars(text));
    line = FromChars(chars);
    return line;
}

int FindTextA(const std::string& text, const std::string& word, int wholeWord)
{
    if (word == text)
        return 1;
    size_t at = text.find(word);
    if (at == std::string::npos)
        return 0;
    if (wholeWord == 0)
        return 1;
    size_t after = at + word.size();
    // A word at the start has no character before it, so it passes when the text's first space or
    // slash follows it directly, as "R1" in "R1/R2".
    if (at == 0 && text.find_first_of(" /") == after)
        return 1;
    char before = text[at == 0 ? 0 : at - 1];
    if (before != ' ' && before != '/' && before != '(')
        return 0;
    // Reached with a separator in front, so the end of the text closes the word: "R2" in "R1/R2"
    // counts.
    if (after >= text.size())
        return 1;
    char next = text[after];
    return next == ' ' || next == '/' || next == ')' ? 1 : 0;
}

}  // namespace tessaprim
