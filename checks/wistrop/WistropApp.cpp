// Wistrop's application: the shared start-up with its profile and its document.
#include "WistropApp.h"

#include "WistropDoc.h"
#include "WistropProfile.h"

namespace wistrop {

CWistropApp::CWistropApp() : CCheckApp(WistropProfile()) {}

std::unique_ptr<CCheckDoc> CWistropApp::CreateDocument() { return std::make_unique<CWistropDoc>(*this); }

}  // namespace wistrop
