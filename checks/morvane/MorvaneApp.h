// The application object of Morvane, the ПВЗ-90 transceiver check program.
#pragma once

#include "CheckApp.h"

namespace morvane {

class CMorvaneApp : public CCheckApp {
public:
    CMorvaneApp();

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override;
    CCheckView* CreateView(CCheckFrame& frame, QWidget* parent) override;
};

}  // namespace morvane
