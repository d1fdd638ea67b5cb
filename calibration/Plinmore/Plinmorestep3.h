// Step 3, the run: the frame's multimeter run step on the LF multimeter, with the signal kind
// "~", "+" or "-" and its records tagLMULT and tagLMULT_DC.
#pragma once

#include "MultimeterRunStep.h"

namespace plinmore {

class CPlinmorestep3 : public calibframe::CMultimeterRunStep {
public:
    CPlinmorestep3(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int instrument,
                   QWidget* parent = nullptr);
};

}  // namespace plinmore
