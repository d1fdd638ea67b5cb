// Gorlimb's application: the shared start-up with its profile, its document and its view.
#include "ANKAApp.h"

#include "ANKADoc.h"
#include "ANKAView.h"
#include "CheckFrame.h"
#include "GorlimbProfile.h"

namespace gorlimb {

CANKAApp::CANKAApp() : CCheckApp(GorlimbProfile()) {}

std::unique_ptr<CCheckDoc> CANKAApp::CreateDocument() { return std::make_unique<CANKADoc>(*this); }

CCheckView* CANKAApp::CreateView(CCheckFrame& frame, QWidget* parent) { return new CANKAView(*this, frame, parent); }

}  // namespace gorlimb
