// Morvane's rules of the receiver pages the first line's bodies run: the sensitivity search, the
// impedance rows and the manipulation characteristic.
#pragma once

#include "ImpedanceRowsPage.h"
#include "ManipulationPage.h"
#include "ReceiverSensitivityPage.h"

namespace morvane {

CReceiverSensitivityRule MorvaneReceiverSensitivity();
CImpedanceRowsRule MorvaneImpedanceRows();
CManipulationPageRule MorvaneManipulation();

}  // namespace morvane
