// Three significant figures by the digits before the decimal point.
#include "ResistanceText.h"

#include "platform/text.h"

#include <algorithm>

std::string ResistanceText(double ohms, LargeResistance large)
{
    const std::string plain = plat::Format("%f", ohms);
    const int decimals = 3 - int(plain.find('.'));
    // Past three digits before the point the count is negative.
    if (decimals < 0 && large == LargeResistance::sixDecimals)
        return plain;
    return plat::Format("%0.*f", std::max(decimals, 0), ohms);
}
