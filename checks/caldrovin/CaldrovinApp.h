// The application object of Caldrovin, the АКА-32 receiver check program.
#pragma once

#include "CheckApp.h"

namespace caldrovin {

class CCaldrovinApp : public CCheckApp {
public:
    CCaldrovinApp();

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override;
};

}  // namespace caldrovin
