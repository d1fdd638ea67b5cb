// Brennik's measuring pages as they stand before their measurements: each is the first line's
// bare page made from its rule (MeasuringPageRules.cpp), one class per page number.
#pragma once

#include "BareMeasuringPage.h"

namespace brennik {

// The rule of page `page` (51 for CPageProv51 and so on); std::out_of_range for another.
const CMeasuringPageRule& MeasuringPageRule(int page);

template <int PageNumber>
class CMeasuringPage : public CBareMeasuringPage {
public:
    CMeasuringPage() : CBareMeasuringPage(MeasuringPageRule(PageNumber)) {}
};

using CPageProv63 = CMeasuringPage<63>;
using CPageProv123 = CMeasuringPage<123>;

}  // namespace brennik
