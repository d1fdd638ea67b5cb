// The application object of Sabrintel, the АКА-32 transmitter check program.
#pragma once

#include "CheckApp.h"

namespace sabrintel {

class CSabrintelApp : public CCheckApp {
public:
    CSabrintelApp();

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override;
    CCheckView* CreateView(CCheckFrame& frame, QWidget* parent) override;
};

}  // namespace sabrintel
