// Morvane's rules of the receiver pages the first line's bodies run: the sensitivity search.
#pragma once

#include "ReceiverSensitivityPage.h"

namespace morvane {

CReceiverSensitivityRule MorvaneReceiverSensitivity();

}  // namespace morvane
