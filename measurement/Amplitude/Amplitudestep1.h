// The instrument-pair step (template 1000): four lines, each a pair of the framework's table.
// A pair without a line (one a loaded file brought) opens the step on line 0.
#pragma once

#include "PairStep.h"

namespace lumbrecht {

// The four lines and the pairs they stand for.
const measurement::PairList& AmplitudePairs();

class CAmplitudestep1 : public measurement::CPairStep {
public:
    explicit CAmplitudestep1(QWidget* parent);
};

}  // namespace lumbrecht
