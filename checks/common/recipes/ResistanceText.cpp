// Three significant figures by the digits before the decimal point.
#include "ResistanceText.h"

#include "platform/text.h"

std::string ResistanceText(double ohms)
{
    const std::string plain = plat::Format("%f", ohms);
    const int decimals = 3 - int(plain.find('.'));
    // Past three digits before the point the count is negative: the default six decimals.
    return decimals < 0 ? plain : plat::Format("%0.*f", decimals, ohms);
}
