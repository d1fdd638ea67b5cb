// Code page 1251 conversion on glibc iconv, and printf-style formatting in the C locale.
#include "platform/text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace plat {

namespace {

// One converter per direction; iconv descriptors are not thread-safe, so each is locked.
class Converter {
public:
    // Takes the target first, as iconv_open does. When it throws, the destructor does not run, so
    // the invalid descriptor never reaches iconv_close.
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(m_cd); }

    // Converts; an input sequence the target cannot hold is replaced and skipped.
    std::string Convert(const std::string& in, const char* replacement, size_t skipOnError)
    {
        std::lock_guard lock(m_mutex);
        // The descriptor is kept between calls; this puts it back to its initial state, so nothing
        // carries over from the previous string.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        std::vector<char> buffer(in.size() * 4 + 16);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        while (srcLeft > 0) {
            char* dst = buffer.data();
            size_t dstLeft = buffer.size();
            // Moves src and srcLeft past what it converted, so the next pass resumes there after a
            // full buffer or a skipped sequence.
            size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            // Done before looking at rc, because a failed call may still have converted the bytes
            // ahead of the failure.
            out.append(buffer.data(), dst - buffer.data());
            if (rc != static_cast<size_t>(-1))
                break;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: replace the offending sequence.
            out += replacement;
            // EINVAL means the input ends inside a sequence, so the whole rest goes under one
            // replacement. The minimum keeps srcLeft from wrapping below zero.
            size_t skip = errno == EINVAL ? srcLeft : std::min(srcLeft, SkipLength(src, skipOnError));
            src += skip;
            srcLeft -= skip;
        }
        return out;
    }

private:
    // Length of the UTF-8 sequence at p (skipOnError 0), or skipOnError bytes.
    static size_t SkipLength(const char* p, size_t skipOnError)
    {
        if (skipOnError)
            return skipOnError;
        unsigned char c = static_cast<unsigned char>(*p);
        // The lead byte tells the length: 0xE6 opens three bytes, so such a character becomes one
        // '?' and not three.
        if (c >= 0xF0) return 4;
        if (c >= 0xE0) return 3;
        if (c >= 0xC0) return 2;
        return 1;
    }

    iconv_t m_cd;
    std::mutex m_mutex;
};

}  // namespace

std::string ToCp1251(const std::string& utf8)
{
    static Converter converter("CP1251", "UTF-8");
    return converter.Convert(utf8, "?", 0);
}

std::string FromCp1251(const std::string& cp1251)
{
    static Converter converter("UTF-8", "CP1251");
    return converter.Convert(cp1251, "\xEF\xBF\xBD", 1);
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Measures only. It works on the copy because vsnprintf uses up its argument list and the
    // second call needs args intact.
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (size > 0) {
        // One byte more for the terminating zero, cut off again below: "%d" with 42 measures 2,
        // writes into 3 and ends at 2. An error or an empty result skips this and returns an empty
        // string.
        out.resize(size + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(size);
    }
    va_end(args);
    return out;
}

std::string HtmlEscape(const std::string& utf8)
{
    std::string escaped;
    escaped.reserve(utf8.size());
    // One pass over the source, so the '&' of an added entity is not escaped again; calling this
    // twice would turn "&lt;" into "&amp;lt;".
    for (char c : utf8) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string AsciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace plat
