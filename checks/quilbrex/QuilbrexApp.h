// The application object of Quilbrex, the ROR-O receiver check program.
#pragma once

#include "CheckApp.h"

namespace quilbrex {

class CQuilbrexApp : public CCheckApp {
public:
    CQuilbrexApp();

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override;
};

}  // namespace quilbrex
