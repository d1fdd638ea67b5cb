// Caldrovin's application: the shared start-up with its profile and its document.
#include "CaldrovinApp.h"

#include "CaldrovinDoc.h"
#include "CaldrovinProfile.h"

namespace caldrovin {

CCaldrovinApp::CCaldrovinApp() : CCheckApp(CaldrovinProfile()) {}

std::unique_ptr<CCheckDoc> CCaldrovinApp::CreateDocument() { return std::make_unique<CCaldrovinDoc>(*this); }

}  // namespace caldrovin
