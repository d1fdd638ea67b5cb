// The ПВЗУ panels' start block pages as both panels' programs build them: the same dialogs, ids,
// meters, levels and indicators; a panel's dialog number, picture and ramp change its rule's
// fields.
#pragma once

#include "PickupDropoutPage.h"
#include "StartBlockReturnDelayPage.h"

namespace pvzu {

// The start and stop voltages' dialog (175 "Проверка БИ ПУСКА") beside its cells.
struct PickupDropoutIds {
    enum : int {
        IDD = 175,
        IDC_D1 = 1120,
        IDC_LEVEL = 1183,
        IDB_CIRCUIT = 264,
        IDS_HINT = 1190,  // "Ищем напряжение %s, В" with 1190 + pass
    };
};

// The return delay's dialog ("Проверка задержки БИ ПУСКА на возврат") beside its cell.
struct ReturnDelayIds {
    enum : int {
        IDC_D1 = 1120,
        IDC_POINT_BOX = 1180,
        IDC_ACTION_TIME = 1188,
        IDB_CIRCUIT = 265,
        IDS_NO_START = 1122,
        IDS_NO_STOP = 1123,
        kD1Number = 17,
    };
};

// Where a panel's dialog differs: its number, the static of the scheme picture, the newer
// instrument model's bitmap, and the style of the buttons the page works without.
struct StartBlockDialog {
    plat::UINT nDialog;
    int nPicture;
    unsigned nNewerBitmap;
    plat::UINT nIdleButtons;
};

// The timer at twice the LF multimeter's measurement time, the LF multimeter on range 3 read
// without a wait, the level's step waiting twice that measurement time; the ramp is the panel's.
CPickupDropoutRule PickupDropoutRule(const StartBlockDialog& dialog);
// 15 V on the block for 1 s; D1 must read 0; the stop-watch started by relay 0 and stopped by
// D1, polled on the page's 1 ms timer, its generator's level 15 V.
CStartBlockReturnDelayRule ReturnDelayRule(const StartBlockDialog& dialog);

}  // namespace pvzu
