// Dastrel's application: the shared start-up with its profile and its document.
#include "DastrelApp.h"

#include "CheckFrame.h"
#include "DastrelDoc.h"
#include "DastrelProfile.h"
#include "DastrelView.h"

namespace dastrel {

CDastrelApp::CDastrelApp() : CCheckApp(DastrelProfile()) {}

std::unique_ptr<CCheckDoc> CDastrelApp::CreateDocument() { return std::make_unique<CDastrelDoc>(*this); }

CCheckView* CDastrelApp::CreateView(CCheckFrame& frame, QWidget* parent)
{
    return new CDastrelView(*this, frame, parent);
}

}  // namespace dastrel
