// The application object of Gorlimb, the DODO-DUVU receiver check program.
#pragma once

#include "CheckApp.h"

namespace gorlimb {

class CANKAApp : public CCheckApp {
public:
    CANKAApp();

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override;
    CCheckView* CreateView(CCheckFrame& frame, QWidget* parent) override;
};

}  // namespace gorlimb
