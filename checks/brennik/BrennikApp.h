// The application object of Brennik, the ПВЗУ-М panel check program.
#pragma once

#include "CheckApp.h"

namespace brennik {

class CBrennikApp : public CCheckApp {
public:
    CBrennikApp();

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override;
    CCheckView* CreateView(CCheckFrame& frame, QWidget* parent) override;
};

}  // namespace brennik
