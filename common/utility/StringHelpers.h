// Text helpers that nearly every deliverable uses: string resources, numbers read from and
// written to text, backslash escaping, fixed-column lines and word search. Texts are UTF-8;
// columns in fixed-column lines count characters, as the code page 1251 bytes did.
#pragma once

#include "platform/wintypes.h"

#include <string>

namespace tessaprim {

// The string resource with that id (current resource module first); empty when there is none.
std::string LS(unsigned int id);

// The string cut at its first zero character, and its characters (valid until it next changes).
char* GetLPString(std::string& text);
// Copies those characters and the terminating zero into a destination large enough for them.
char* GetLPString(char* destination, std::string& text);

// The text read as atol reads it (saturating at the LONG range).
plat::LONG StrL(const char* text);
// The text read as atof reads it, in the C numeric locale whatever the program's locale.
double StrD(const char* text);
// "%d"
std::string LStr(plat::LONG value);
// StrL from the first character of "-0123456789"; 0 when there is none.
plat::LONG LAtStr(const std::string& text);
// atof from the first character of ".-123456789" (leading zeros skipped); 0.0 when there is none.
double EAtStr(const std::string& text);
// "%*.*f" with trailing zeros trimmed by TruncNullEndStr.
std::string EStr(double value, int decimals, int width);
// Trailing zeros after a decimal point trimmed, one kept after the point: 12.500 -> 12.5, 12.000 -> 12.0.
std::string TruncNullEndStr(std::string text);

// Every backslash doubled, and back.
std::string DoubleSlash(const char* text);
std::string SingleSlash(const char* text);

// Writes the text into a fixed-column line from the column. Mode 0: left-aligned (a leading
// minus stands before the column); mode 2: right-aligned, ending just before the column; any
// other mode: from the column. The line is padded with spaces as far as the text needs.
std::string& SetAtSStr(std::string& line, const char* text, int column, unsigned int mode);
// Inserts the text at a column inside the line; beyond its end, SetAtSStr with mode 0.
std::string& InsAtSStr(std::string& line, const char* text, int column);

// 1 when the word occurs in the text (the first occurrence), as a whole word delimited by
// spaces, '/' and brackets when wholeWord is not 0; else 0. Case-sensitive.
int FindTextA(const std::string& text, const std::string& word, int wholeWord);

}  // namespace tessaprim
