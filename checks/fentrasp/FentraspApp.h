// The application object of Fentrasp, the DODO-DUVU transmitter check program.
#pragma once

#include "CheckApp.h"

namespace fentrasp {

class CFentraspApp : public CCheckApp {
public:
    CFentraspApp();

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override;
    CCheckView* CreateView(CCheckFrame& frame, QWidget* parent) override;
};

}  // namespace fentrasp
