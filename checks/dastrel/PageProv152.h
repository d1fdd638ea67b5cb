// The receiver current (dialog 189 "Проверка тока приемника"): the LF multimeter's current shown
// in milliamperes while the user adjusts it, and recorded on "Записать".
#pragma once

#include "DastrelMeasureRules.h"

namespace dastrel {

class CPageProv152 : public CReceiverCurrentPage {
public:
    enum : int {
        IDD = 189,
        IDC_MEASURED = 1218,
    };

    explicit CPageProv152(CHostConnection* host) : CReceiverCurrentPage(ReceiverCurrentRule152(), host) {}
};

}  // namespace dastrel
