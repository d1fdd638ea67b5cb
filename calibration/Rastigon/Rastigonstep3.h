// Step 3, the run: the frame's multimeter run step on the HF multimeter, alternating signals
// only: the meter is set to the row's range at each point, and "Готово" stores the meter's raw
// reading, taken half a second later, into the range's element of the host's tagHMULT.
#pragma once

#include "MultimeterRunStep.h"

namespace rastigon {

class CRastigonstep3 : public calibframe::CMultimeterRunStep {
public:
    CRastigonstep3(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int instrument,
                   QWidget* parent = nullptr);
};

}  // namespace rastigon
