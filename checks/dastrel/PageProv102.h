// The receiver's basic and coarse sensitivity (dialog 179 "Проверка и настройка"): the basic at
// D1's trip, the coarse where the user answers that the panel's Uгруб LED lit; their ratio and
// its decibels.
#pragma once

#include "DastrelMeasureRules.h"
#include "PvzuReceiverRules.h"

namespace dastrel {

class CPageProv102 : public CLedSensitivityPage, public pvzu::SensitivityIds {
public:
    explicit CPageProv102(CHostConnection* host) : CLedSensitivityPage(SensitivityRule102(), host) {}
};

}  // namespace dastrel
