// The sweep-parameter step of the selective-voltmeter role (template 1010).
#pragma once

#include "KanalZatuchParams.h"

namespace ferrostek {

class CKanalZatuchstep2_2 : public CKanalZatuchParams {
public:
    CKanalZatuchstep2_2(QWidget* parent, const halvorsk::tagSetup& setup, bool outInfo);
};

}  // namespace ferrostek
