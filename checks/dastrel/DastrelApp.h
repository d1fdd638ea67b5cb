// The application object of Dastrel, the ПВЗУ-Е panel check program.
#pragma once

#include "CheckApp.h"

namespace dastrel {

class CDastrelApp : public CCheckApp {
public:
    CDastrelApp();

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override;
    CCheckView* CreateView(CCheckFrame& frame, QWidget* parent) override;
};

}  // namespace dastrel
