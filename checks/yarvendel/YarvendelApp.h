// The application object of Yarvendel, the ROR-O transmitter check program.
#pragma once

#include "CheckApp.h"

namespace yarvendel {

class CYarvendelApp : public CCheckApp {
public:
    CYarvendelApp();

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override;
};

}  // namespace yarvendel
