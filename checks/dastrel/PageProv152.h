// The receiver current (dialog 189 "Проверка тока приемника"): the LF multimeter's current shown
// in milliamperes while the user adjusts it, and recorded on "Записать".
#pragma once

#include "DastrelMeasureRules.h"
#include "PvzuReceiverRules.h"

namespace dastrel {

class CPageProv152 : public CReceiverCurrentPage, public pvzu::ReceiverCurrentIds {
public:
    explicit CPageProv152(CHostConnection* host) : CReceiverCurrentPage(ReceiverCurrentRule152(), host) {}
};

}  // namespace dastrel
