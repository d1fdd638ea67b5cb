// Fentrasp's application: the shared start-up with its profile and its document.
#include "FentraspApp.h"

#include "CheckDoc.h"
#include "CheckFrame.h"
#include "CheckView.h"
#include "FentraspProfile.h"

namespace fentrasp {

CFentraspApp::CFentraspApp() : CCheckApp(FentraspProfile()) {}

std::unique_ptr<CCheckDoc> CFentraspApp::CreateDocument() { return std::make_unique<CCheckDoc>(*this); }

CCheckView* CFentraspApp::CreateView(CCheckFrame& frame, QWidget* parent)
{
    return new CCheckView(*this, frame, parent);
}

}  // namespace fentrasp
