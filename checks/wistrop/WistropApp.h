// The application object of Wistrop, the ПВЗЛ transceiver check program.
#pragma once

#include "CheckApp.h"

namespace wistrop {

class CWistropApp : public CCheckApp {
public:
    CWistropApp();

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override;
};

}  // namespace wistrop
