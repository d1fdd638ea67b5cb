// Text at the edges: code page 1251 where bytes must match the Windows program, and the
// printf-style formatting the system's texts are written in (always the C numeric locale), and the
// escape that puts a text into an HTML page.
#pragma once

#include <string>

namespace plat {

// UTF-8 to code page 1251; characters without a 1251 form become '?'.
std::string ToCp1251(const std::string& utf8);
// Code page 1251 to UTF-8; the one undefined byte (0x98) becomes U+FFFD.
std::string FromCp1251(const std::string& cp1251);

// printf-style formatting into a std::string, locale-independent (decimal point '.').
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Text of a protocol cell or a message made safe to put into a page: '&', '<', '>' and '"' become
// their entities, everything else stays as it is.
std::string HtmlEscape(const std::string& utf8);

// The text with the Latin capitals A-Z made small and every other byte as it is: names compared
// without regard to case.
std::string AsciiLower(std::string text);

}  // namespace plat
