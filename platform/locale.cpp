// Forcing the C locale for numbers and dates, once when the Qt application starts, and
// parsing numbers in the C locale.
#include "platform/locale.h"

#include <QCoreApplication>
#include <QLocale>

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace plat {

void ForceCNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    QLocale::setDefault(QLocale::c());
}

double StrToD(const char* text, char** end)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text, end, c);
}

double AToF(const std::string& text) { return StrToD(text.c_str()); }

}  // namespace plat

namespace {

void ForceAtStartup() { plat::ForceCNumericLocale(); }

}  // namespace

// Runs inside every Qt application's constructor, after Qt adopted the user's locale.
Q_COREAPP_STARTUP_FUNCTION(ForceAtStartup)
