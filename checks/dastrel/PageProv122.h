// The input impedance at ten frequencies (dialog 183): ten rows of a frequency and a generator
// voltage, one row a tick, R = U / I into the row; both HF instruments work on a fixed
// measurement time. Its sheet is run by id only: the tree lists check 149 in its place.
#pragma once

#include "DastrelMeasureRules.h"
#include "PvzuReceiverRules.h"

namespace dastrel {

class CPageProv122 : public CImpedanceRowsPage, public pvzu::ImpedanceRowsIds {
public:
    explicit CPageProv122(CHostConnection* host) : CImpedanceRowsPage(ImpedanceRowsRule122(), host) {}
};

}  // namespace dastrel
