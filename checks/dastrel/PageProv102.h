// The receiver's basic and coarse sensitivity (dialog 179 "Проверка и настройка"): the basic at
// D1's trip, the coarse where the user answers that the panel's Uгруб LED lit; their ratio and
// its decibels.
#pragma once

#include "DastrelMeasureRules.h"

namespace dastrel {

class CPageProv102 : public CLedSensitivityPage {
public:
    enum : int {
        IDD = 179,
        IDC_D1 = 1120,
        IDC_D2 = 1121,
        IDC_LEVEL = 1183,
        IDS_HINT = 1194,  // "Ищем напряжение %s" with 1194 + point
        IDC_LED_YES = 1212,
        IDC_LED_NO = 1213,
        IDC_LED_GROUP = 1216,
        kSettingCell = 5,
    };

    explicit CPageProv102(CHostConnection* host) : CLedSensitivityPage(SensitivityRule102(), host) {}
};

}  // namespace dastrel
