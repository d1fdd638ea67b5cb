// The role step (template 1000): whether this set is the generator or the selective voltmeter
// of the channel's two ends; the line of the list is the role, kept in the pair's place.
#pragma once

#include "PairStep.h"

namespace ferrostek {

class CKanalZatuchstep1 : public measurement::CPairStep {
public:
    explicit CKanalZatuchstep1(QWidget* parent);
};

}  // namespace ferrostek
