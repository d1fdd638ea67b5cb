// The receiver current (dialog 189 "Проверка тока приемника"): the LF multimeter's current shown
// in milliamperes while the user adjusts it, recorded on "Записать"; the ПВЗУ panels' page as
// it stands.
#pragma once

#include "PvzuReceiverRules.h"

namespace brennik {

class CPageProv152 : public CReceiverCurrentPage, public pvzu::ReceiverCurrentIds {
public:
    explicit CPageProv152(CHostConnection* host) : CReceiverCurrentPage(pvzu::ReceiverCurrentRule(), host) {}
};

}  // namespace brennik
