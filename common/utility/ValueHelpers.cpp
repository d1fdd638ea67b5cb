// Helpers for values shown to or typed by the user.
#include "ValueHelpers.h"

#include "Rounding.h"
#include "StringHelpers.h"

#include "platform/text.h"
#include "platform/ui.h"

#include <QWidget>

#include <cmath>
#include <cstdlib>

namespace tessaprim {

namespace {

// The class library's prompt for a number outside a range (%1 the lowest, %2 the highest).
constexpr unsigned kRangePrompt = 61715;

// %1 and %2 replaced by the two texts, in one pass.
std::string FormatString2(const std::string& pattern, const std::string& first,
                          const std::string& second)
{
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A percent sign at the end, or before any other character, is copied as it is. Inserted
        // text is not scanned again, so a "%2" inside the first text stays.
        if (pattern[i] == '%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            text += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace

int IsEqual(double a, double b, int n)
{
    // An n outside 1 to 9 leaves the factor at 1. With n = 2, 1.239 and 1.231 both become 123 and
    // are equal, while 1.2399 and 1.2401 become 123 and 124 and are not, however close they are.
    double m = n >= 1 && n <= 9 ? std::pow(10.0, n) : 1.0;
    return TruncToInt(m * a) == TruncToInt(m * b) ? 1 : 0;
}

int Getprecision(double v)
{
    // The sign plays no part, and zero falls into the first band and gets 5; 0.05 gets 2.
    double magnitude = std::fabs(v);
    if (magnitude < 0.0001)
        return 5;
    if (magnitude < 0.001)
        return 4;
    if (magnitude < 0.01)
        return 3;
    if (magnitude < 0.1)
        return 2;
    if (magnitude < 1)
        return 1;
    return 0;
}

void CheckVariableOnExcess1000(double& v, int& scaled)
{
    // At most one division is made: 2500 becomes 2.5, but 2500000 becomes 2500.
    if (v >= 1000) {
        v /= 1000;
        scaled = 1;
    } else {
        scaled = 0;
    }
}

double NormalizeValue(double& v, int& exponent, int unit)
{
    int k = unit == 3 ? 1 : 0;
    double result = v;
    // The added 2 moves exponent -2 to case 0. Exponent -1 gives case 1 and a division by 1000;
    // exponent 0 with unit 3 gives case 3 and a multiplication by 1000.
    switch (exponent + k + 2) {
    case 0: result = v / 1e6; break;
    case 1: result = v / 1e3; break;
    case 3: result = v * 1e3; break;
    case 4: result = v * 1e6; break;
    default: break;
    }
    v = result;
    exponent = 0;
    return result;
}

int CheckVariableOnEntryInARange(double value, double min, double max, std::string name,
                                 QWidget* focus)
{
    // Both bounds are allowed. A NaN fails the comparisons and is therefore reported as out of
    // range.
    if (min <= value && value <= max)
        return 1;
    std::string prompt = FormatString2(LS(kRangePrompt), Gcvt(min, 15), Gcvt(max, 15));
    plat::AfxMessageBox(name + prompt, plat::MB_ICONEXCLAMATION | plat::MB_OK, kRangePrompt);
    if (focus)
        focus->setFocus();
    return 0;
}

std::string Gcvt(double value, int digits)
{
    // Infinities and NaN have no exponent for the parsing below to find.
    if (!std::isfinite(value))
        return plat::Format("%g", value);
    // The decimal exponent of the value itself, before rounding to the digits.
    std::string exact = plat::Format("%.16e", value);
    int magnitude = value == 0.0 ? 0 : std::atoi(exact.c_str() + exact.find('e') + 1);
    std::string text;
    if (magnitude < -1 || magnitude > digits - 1) {
        text = plat::Format("%.*e", digits - 1, value);
        // The C library writes at least two exponent digits, so the exponent is taken off and
        // written again with three: e-02 becomes e-002.
        size_t e = text.find('e');
        int exponent = std::atoi(text.c_str() + e + 1);
        text = text.substr(0, e) +
               plat::Format("e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    } else {
        // Digits before and after the point together make up the wanted count: 100 with 15 digits
        // has magnitude 2 and gets 12 decimals.
        text = plat::Format("%.*f", digits - magnitude - 1, value);
    }
    // Zeros after the point go, the point itself stays.
    size_t point = text.find('.');
    // Without decimals there is no point, and the zeros belong to the whole part: 100 with 3
    // digits must stay 100.
    if (point == std::string::npos)
        return text;
    size_t stop = text.find('e');
    size_t end = stop == std::string::npos ? text.size() : stop;
    // The search runs back from just before the exponent and stops at the point at the latest, so
    // 100.000 keeps "100.".
    size_t kept = text.find_last_not_of('0', end - 1) + 1;
    text.erase(kept, end - kept);
    return text;
}

}  // namespace tessaprim
