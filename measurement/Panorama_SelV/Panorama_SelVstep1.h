// The instrument-pair step (template 1100): which pair of instruments the panorama uses; the
// line of the list is the pair on both models.
#pragma once

#include "PairStep.h"

namespace zintobar {

class CPanorama_SelVstep1 : public measurement::CPairStep {
public:
    explicit CPanorama_SelVstep1(QWidget* parent);
};

}  // namespace zintobar
