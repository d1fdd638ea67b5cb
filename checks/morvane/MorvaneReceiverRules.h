// Morvane's rules of the receiver pages the first line's bodies run: the sensitivity search and the
// impedance rows.
#pragma once

#include "ImpedanceRowsPage.h"
#include "ReceiverSensitivityPage.h"

namespace morvane {

CReceiverSensitivityRule MorvaneReceiverSensitivity();
CImpedanceRowsRule MorvaneImpedanceRows();

}  // namespace morvane
