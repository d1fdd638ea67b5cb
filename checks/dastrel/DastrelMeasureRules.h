// The rules of Dastrel's measuring pages on the first line's bodies besides the point and start
// unit pages: the transmitter's residual voltage, the input impedance at ten frequencies and
// the receiver's current, the manipulation characteristic, the input impedance characteristic
// the receiver's sensitivity, the line filter and the amplitude characteristic.
#pragma once

#include "AmplitudeCharacteristicPage.h"
#include "ImpedanceGridPage.h"
#include "ImpedanceRowsPage.h"
#include "LedSensitivityPage.h"
#include "LineFilterSweepPage.h"
#include "ManipulationPage.h"
#include "ReceiverCurrentPage.h"
#include "ResidualVoltagePage.h"

namespace dastrel {

CResidualVoltageRule ResidualVoltageRule81();
CImpedanceRowsRule ImpedanceRowsRule122();
CReceiverCurrentRule ReceiverCurrentRule152();
CManipulationPageRule ManipulationRule1121();
CImpedanceGridRule ImpedanceGridRule511();
CLedSensitivityRule SensitivityRule102();
CLineFilterSweepRule LineFilterRule132();
CAmplitudeCharacteristicRule AmplitudeRule1112();

}  // namespace dastrel
