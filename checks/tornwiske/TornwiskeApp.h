// The application object of Tornwiske, the АКА-16 transmitter check program.
#pragma once

#include "CheckApp.h"

namespace tornwiske {

class CTornwiskeApp : public CCheckApp {
public:
    CTornwiskeApp();

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override;
    CCheckView* CreateView(CCheckFrame& frame, QWidget* parent) override;
};

}  // namespace tornwiske
