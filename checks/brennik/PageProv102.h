// The receiver's sensitivity (dialog 179 "Проверка и настройка"): Uч осн at D1's trip, found
// from 0 V by 0.1 V and then 0.01 V; Uч груб where the user answers that the panel's Uгруб LED
// lit, the level rising a decibel a tick; their ratio and its decibels.
#pragma once

#include "PvzuReceiverRules.h"

namespace brennik {

// The ПВЗУ panels' sensitivity rule with this panel's search.
CLedSensitivityRule SensitivityRule102();

class CPageProv102 : public CLedSensitivityPage, public pvzu::SensitivityIds {
public:
    explicit CPageProv102(CHostConnection* host) : CLedSensitivityPage(SensitivityRule102(), host) {}
};

}  // namespace brennik
