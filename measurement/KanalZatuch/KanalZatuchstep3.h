// The connection-scheme step (template 1004): how this set joins its end of the channel, drawn
// for its role; "Назад" goes through OK.
#pragma once

#include "SchemeStep.h"

namespace ferrostek {

class CKanalZatuchstep3 : public measurement::CSchemeStep {
public:
    CKanalZatuchstep3(QWidget* parent, int role);
};

}  // namespace ferrostek
