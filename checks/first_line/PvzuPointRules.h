// The ПВЗУ panels' generator frequencies, transmitter output and residual voltage pages as both
// panels' programs build them: the same dialogs, ids and meters (a panel's own differences
// change its rule's fields).
#pragma once

#include "FrequencyPointPage.h"
#include "OutputPowerPage.h"
#include "ResidualVoltagePage.h"

namespace pvzu {

// The generator block's frequencies (dialog 171 "Проверка ГСЧ") at its three places.
struct FrequencyIds {
    enum : int {
        IDD = 171,
        IDC_PLACE = 1126,  // 1126..1128, "НЕС", "Г1", "Г2"
        IDC_PLACE_COLUMN = 1136,
        IDC_FREQUENCY_COLUMN = 1137,
        IDC_MEASURED = 1171,
        IDC_FREQUENCY = 1175,
        IDC_METER = 1177,
        IDS_METER = 1177,  // "Измерено %s Мультиметром"
        IDC_HINT = 1179,   // and its caption 'Место измерения "%s"'
    };
};

// The transmitter's output into 75 Ω (dialog 172) at three levels of the operating supply.
struct OutputPowerIds {
    enum : int {
        IDD = 172,
        IDC_ROW = 1126,    // 1126..1131
        IDC_LEVEL = 1136,  // 1136..1138, "0,8 Uном", "Uном", "1,1 Uном"
        IDC_CURRENT = 1174,
        IDC_FREQUENCY = 1175,
        IDC_MEASURED = 1176,
        IDC_HINT = 1180,   // and its caption "Оперативное питание %s, В"
    };
};

// The transmitter's residual voltage (dialog 173): the reading's box and the frequency typed.
struct ResidualVoltageIds {
    enum : int {
        IDD = 173,
        IDC_POINT_BOX = 1180,
        IDC_FREQUENCY = 1182,
    };
};

// The family's ids with the page's hint box and reading label.
CCheckPageIds PageIds(int hintId, int measuredId);

CFrequencyPointRule FrequencyRule();
// The ПВЗУ-Е panel's: the meter's ranges follow the readings.
COutputPowerRule OutputPowerRule();
// On the panel's dialog: the selective voltmeter beside the page's meters, a tick every 100 ms
// from Start on, the spin button's four steps.
CResidualVoltageRule ResidualVoltageRule(plat::DialogTemplate dialog);

}  // namespace pvzu
