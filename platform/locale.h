// The C numeric locale, always: the system writes and reads numbers with a decimal point
// (files, settings, texts on the wire), whatever the user's locale. Every program that builds
// a QApplication or QCoreApplication gets it forced right after Qt set the user's locale;
// ForceCNumericLocale does it by hand for code that changed the locale itself.
#pragma once

#include <string>

namespace plat {

// Numbers, dates and month names of the C runtime, and Qt's default locale, become "C".
void ForceCNumericLocale();

// strtod and atof in the C locale whatever the global locale is.
double StrToD(const char* text, char** end = nullptr);
double AToF(const std::string& text);

}  // namespace plat
