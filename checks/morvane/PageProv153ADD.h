// The check in the channel, its second record page (dialog 221 "Двусторонняя проверка"): the
// same records and working-out as the first, under the circuit of the two-ended check for the
// instrument's model, loaded at the first activation.
#pragma once

#include "PageProv152ADD.h"

namespace morvane {

class CPageProv153ADD : public CPageProv152ADD {
public:
    enum : int { IDD = 221, IDB_CIRCUIT = 279 };  // 279 + tagSetup.m_bNewHF25

    explicit CPageProv153ADD(CHostConnection* host);

protected:
    void OnFirstActivation() override;
};

}  // namespace morvane
