// Morvane's application: the shared start-up with its profile and its document.
#include "MorvaneApp.h"

#include "CheckFrame.h"
#include "MorvaneDoc.h"
#include "MorvaneProfile.h"
#include "MorvaneView.h"

namespace morvane {

CMorvaneApp::CMorvaneApp() : CCheckApp(MorvaneProfile()) {}

std::unique_ptr<CCheckDoc> CMorvaneApp::CreateDocument() { return std::make_unique<CMorvaneDoc>(*this); }

CCheckView* CMorvaneApp::CreateView(CCheckFrame& frame, QWidget* parent)
{
    return new CMorvaneView(*this, frame, parent);
}

}  // namespace morvane
