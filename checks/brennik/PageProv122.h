// The input impedance at ten frequencies (dialog 183 "Проверка"): ten rows of a frequency and a
// generator voltage, one row a tick, R = U / I into the row, both HF instruments on a fixed
// measurement time; the ПВЗУ panels' page as it stands.
#pragma once

#include "PvzuReceiverRules.h"

namespace brennik {

class CPageProv122 : public CImpedanceRowsPage, public pvzu::ImpedanceRowsIds {
public:
    explicit CPageProv122(CHostConnection* host) : CImpedanceRowsPage(pvzu::ImpedanceRowsRule(), host) {}
};

}  // namespace brennik
