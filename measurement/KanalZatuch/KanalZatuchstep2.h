// The sweep-parameter step of the generator role (template 1002).
#pragma once

#include "KanalZatuchParams.h"

namespace ferrostek {

class CKanalZatuchstep2 : public CKanalZatuchParams {
public:
    CKanalZatuchstep2(QWidget* parent, const halvorsk::tagSetup& setup, bool outInfo);
};

}  // namespace ferrostek
