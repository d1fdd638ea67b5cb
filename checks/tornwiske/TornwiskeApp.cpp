// Tornwiske's application: the shared start-up with its profile, its document and its view.
#include "TornwiskeApp.h"

#include "CheckFrame.h"
#include "TornwiskeDoc.h"
#include "TornwiskeProfile.h"
#include "TornwiskeView.h"

namespace tornwiske {

CTornwiskeApp::CTornwiskeApp() : CCheckApp(TornwiskeProfile()) {}

std::unique_ptr<CCheckDoc> CTornwiskeApp::CreateDocument() { return std::make_unique<CTornwiskeDoc>(*this); }

CCheckView* CTornwiskeApp::CreateView(CCheckFrame& frame, QWidget* parent)
{
    return new CTornwiskeView(*this, frame, parent);
}

}  // namespace tornwiske
